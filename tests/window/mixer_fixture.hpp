// What the mixer tests share: how long a device may take to open, and a tone to play.
#pragma once

#include "platform/content/symbol.hpp"

#include <chrono>

namespace fg::test {

// Long enough for any device that opens at all.
constexpr std::chrono::seconds kPatience{10};

inline Symbol tone(const char* name, double hz, double seconds)
{
    Symbol s;
    s.name = name;
    s.def = SoundDef{"", hz, seconds};
    return s;
}

} // namespace fg::test
