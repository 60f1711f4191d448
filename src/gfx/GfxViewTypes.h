#pragma once

// The type ids of the program views (their object type codes), which the graphics compare to
// decide how they behave in the view that holds them.

#include "base/BaseTypes.h"

namespace GfxViewType
{
inline constexpr u32 kBase = 0x10000000;
inline constexpr u32 kFbd = 0x10000001;
inline constexpr u32 kSupervision = 0x10000002;
inline constexpr u32 kFrontPanel = 0x10000004;
inline constexpr u32 kPalette = 0x10000008;
inline constexpr u32 kTables = 0x10000010;
inline constexpr u32 kPrint = 0x10000020;
inline constexpr u32 kLadder = 0x10000040;
inline constexpr u32 kLadderFrontPanel = 0x10000080;
inline constexpr u32 kLadderParams = 0x10000100;
inline constexpr u32 kLadderTexts = 0x10000200;
inline constexpr u32 kIntroduction = 0x10000400;
inline constexpr u32 kOperatingFile = 0x10000800;
inline constexpr u32 kClone = 0x10001000;
inline constexpr u32 kMacro = 0x10004000;
inline constexpr u32 kCloneLadder = 0x10008000;
} // namespace GfxViewType
