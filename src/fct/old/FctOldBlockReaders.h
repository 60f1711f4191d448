#pragma once

// The readers of the block data of the block types that changed between the generations and
// between the early versions: they replace the whole block-data read of the current format for
// their block (pins added or removed, parameters stored by position or under other names or
// codes, the LCD display grown from 12 to 18 columns). A count or data type other than the
// reader expects gives the block text 37119, so that it is removed at the end of the load.

#include "base/BaseTypes.h"

class CBaseBuffer;
class CFctBase;

/// True when the block data of that type in a stream of that format is read by one of these.
bool FctHasOldBlockData(u8 family, u8 minor, u16 type);
/// Reads the block data through the reader of the stream's format and the block's type;
/// nothing for a block that has none.
void FctReadOldBlockData(CFctBase& block, CBaseBuffer& stream);

// Partner-branded range up to minor 14.
/// Ladder text element (type 154).
void FctReadOldLdText(CFctBase& block, CBaseBuffer& stream);
/// Ladder compare element (type 151).
void FctReadOldLdCompare(CFctBase& block, CBaseBuffer& stream);
/// Old ladder timer element (type 153).
void FctReadOldLdTimer(CFctBase& block, CBaseBuffer& stream);

// Partner-branded range, minors 15 and 16.
/// Ladder input contact (type 161).
void FctReadOldLdContact(CFctBase& block, CBaseBuffer& stream);
/// Ladder compare element (type 151).
void FctReadOldLdCompare16(CFctBase& block, CBaseBuffer& stream);

// Previous controller generation.
/// Numeric constant (type 49).
void FctReadOldInConst(CFctBase& block, CBaseBuffer& stream);
/// Totaliser (type 90).
void FctReadOldTotaliser(CFctBase& block, CBaseBuffer& stream);
/// LCD display (type 7).
void FctReadOldDisplay(CFctBase& block, CBaseBuffer& stream);
