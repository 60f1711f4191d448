#pragma once

// What the two supervision blocks share: the address range of eight words that parameter 0
// ("P1_ADRESSE") holds as its first address, the icon mode that shows the range, and the address
// cleared when a block arrives from a clipboard or drag payload.

#include "base/BaseTypes.h"

#include <array>
#include <string>

class CBaseBuffer;
class CFctBase;

/// The first addresses of a block's three ranges.
using FctSupervisionRanges = std::array<s16, 3>;

/// Icon mode 1, 2 or 3 for the first, second or third range of the programmed address, else 0.
void FctUpdateSupervisionIcon(CFctBase& block, const FctSupervisionRanges& ranges);
/// Loading a payload (not a project file or an undo snapshot): the address becomes 0.
void FctClearSupervisionAddressOnPaste(CFctBase& block, CBaseBuffer& stream);
/// The heading text, a line feed, then "first-last" of the address for the active mode, "?" for
/// an address that starts no range.
std::string FctSupervisionRangeText(const CFctBase& block, unsigned heading,
                                    const FctSupervisionRanges& ranges);
