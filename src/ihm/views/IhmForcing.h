#pragma once

// Which forcing commands an element's forcing state offers: 32890 change for one cycle, 32891
// force and hold, 32892 release.

#include "base/BaseTypes.h"

inline constexpr u32 kIhmCommandForcePulse = 32890;
inline constexpr u32 kIhmCommandForceHold = 32891;
inline constexpr u32 kIhmCommandForceRelease = 32892;

/// States 3 and 4 (not forced) offer 32890 and 32891, states 1 and 2 (forced) only 32892; any
/// other state offers none.
bool IhmIsForceCommandEnabled(s32 forceState, u32 commandId);
/// The action byte of a forcing command: 1, 2 or 3; 0 for another command.
int IhmForceAction(u32 commandId);
