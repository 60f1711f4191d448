// Which reader reads the block data of a block in a stream of an old format.

#include "fct/old/FctOldBlockReaders.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"

namespace
{

constexpr u16 kTypeDisplay = 7;
constexpr u16 kTypeInConst = 49;
constexpr u16 kTypeTotaliser = 90;
constexpr u16 kTypeLdCompare = 151;
constexpr u16 kTypeLdTimer = 153;
constexpr u16 kTypeLdText = 154;
constexpr u16 kTypeLdContact = 161;

using OldReader = void (*)(CFctBase&, CBaseBuffer&);

// Picks the reader from the format and block type; nullptr means that no special reader applies.
// FctHasOldBlockData and FctReadOldBlockData both ask here, so their answers cannot disagree.
OldReader FindReader(u8 family, u8 minor, u16 type)
{
    // The minor number plays no part for family 1.
    if (family == 1)
    {
        switch (type)
        {
        case kTypeDisplay:
            return FctReadOldDisplay;
        case kTypeInConst:
            return FctReadOldInConst;
        case kTypeTotaliser:
            return FctReadOldTotaliser;
        default:
            return nullptr;
        }
    }
    // The same type can change reader with the minor: type 151 has one reader up to 14, another at
    // 15 and 16, and none from 17 on.
    if (family == 2 && minor <= 14)
    {
        switch (type)
        {
        case kTypeLdCompare:
            return FctReadOldLdCompare;
        case kTypeLdTimer:
            return FctReadOldLdTimer;
        case kTypeLdText:
            return FctReadOldLdText;
        default:
            return nullptr;
        }
    }
    // The timer and text elements have no special reader at these minors.
    if (family == 2 && (minor == 15 || minor == 16))
    {
        switch (type)
        {
        case kTypeLdCompare:
            return FctReadOldLdCompare16;
        case kTypeLdContact:
            return FctReadOldLdContact;
        default:
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

bool FctHasOldBlockData(u8 family, u8 minor, u16 type)
{
    return FindReader(family, minor, type) != nullptr;
}

void FctReadOldBlockData(CFctBase& block, CBaseBuffer& stream)
{
    // Without a reader nothing is taken from the stream, so a caller that must read the data some
    // other way can ask FctHasOldBlockData first.
    if (OldReader reader =
            FindReader(stream.GetFormatFamily(), stream.GetFormatMinor(), block.GetType()))
    {
        reader(block, stream);
    }
}
