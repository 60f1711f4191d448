#pragma once

// The ladder symbol style, one setting for the whole application kept in the settings file:
// how the ladder cells draw their contacts and coils. The main window's three commands set it;
// the cells read it when they draw.

#include "base/BaseTypes.h"

namespace GfxLdSymbol
{
inline constexpr u32 kElectrical = 0; ///< blades and a coil box
inline constexpr u32 kBlock = 1;      ///< boxes three fifths of the cell wide
inline constexpr u32 kLadder = 2;     ///< bars and a coil in parentheses
} // namespace GfxLdSymbol

/// Takes the style; a value other than 0, 1 or 2 is taken as 0.
void GfxSetLadderSymbolStyle(u32 style);
/// The style; a value other than 0, 1 or 2 read from the settings file is taken as 0.
u32 GfxGetLadderSymbolStyle();
