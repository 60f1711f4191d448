#pragma once

// Rules of the parameters that the base of every block reads: which types can lock their
// parameters, how the physical-output parameter ("N0_SORTIE_PHYSIQUE") packs an output and a
// module, and how a comment typed on the common page is kept.

#include "base/BaseTypes.h"

#include <string>

class CFctBase;

/// The physical-output parameter: the output number (1 to 31, 0 none) in the low 5 bits, the
/// module number from bit 5 up.
inline constexpr int kPhysicalOutputMask = 0x1F;
inline constexpr int kPhysicalModuleShift = 5;

/// The block's physical-output parameter (output | module << 5); 0 without the parameter.
s32 FctGetPhysicalOutput(const CFctBase& block);

/// The icon mode of a block that shows a custom picture.
inline constexpr int kIconModeCustomPicture = 255;

/// Types whose parameters can be locked on the controller.
bool FctTypeHasLockFlag(u16 type);

/// The item code of the monitoring library's state record for a physical-output parameter
/// value: 32 codes per module, the output's own code being its number - 1. False when the value
/// names no output.
bool FctDecodePhysicalOutput(s32 value, int& code);

/// A word value clamped to [inMin, inMax] and, when the two differ, mapped linearly onto
/// [outMin, outMax] (inMin gives outMin, inMax gives outMax), the quotient truncated. Computed
/// in 64 bits: the product of two 16-bit spans overflows 32 bits.
s32 FctConvertLinear(s32 value, s32 inMin, s32 inMax, s32 outMin, s32 outMax);

/// The comment as a block keeps it: every "\r\r\n" that a wrapping edit inserts at a soft line
/// break becomes "\r\n".
std::string FctFoldSoftLineBreaks(std::string text);
