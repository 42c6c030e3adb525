#pragma once

namespace fg {

// A visitor made of one lambda for each alternative of a variant: a missing alternative does not compile.
template <typename... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace fg
