#pragma once

namespace fg {

// The device's menu key. Other keys carry the code the front end reads from the keyboard;
// this one lies outside that range so that no ordinary key can be taken for it.
inline constexpr int kMenuKeyCode = 0x01000012;

} // namespace fg
