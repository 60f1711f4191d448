#pragma once

// The button and modifier flags and the key codes the program views read from their window's
// events, with the values of the records and tables that name them.

#include "base/BaseTypes.h"

namespace IhmInput
{
inline constexpr u32 kLeftButton = 0x0001; ///< MK_LBUTTON
inline constexpr u32 kShift = 0x0004;      ///< MK_SHIFT
inline constexpr u32 kControl = 0x0008;    ///< MK_CONTROL
inline constexpr u32 kAlt = 0x0020;        ///< MK_ALT

inline constexpr int kKeyBack = 0x08;
inline constexpr int kKeyShift = 0x10;
inline constexpr int kKeySpace = 0x20;
inline constexpr int kKeyPageUp = 0x21;
inline constexpr int kKeyPageDown = 0x22;
inline constexpr int kKeyEnd = 0x23;
inline constexpr int kKeyHome = 0x24;
inline constexpr int kKeyInsert = 0x2D;
inline constexpr int kKeyDelete = 0x2E;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;
} // namespace IhmInput
