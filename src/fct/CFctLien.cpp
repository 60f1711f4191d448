/*
 * Describes a link from a source block's pin to a destination block's input, naming both blocks by
 * number instead of by pointer. Serialize stores the base object's part first, then the fields,
 * and reads them back in the same order and widths.
 */
#include "fct/CFctLien.h"

#include "base/CBaseBuffer.h"

CFctLien::CFctLien()
{
    SetType(kTypeCode);
}

CFctLien::CFctLien(u16 sourceNumber, u8 sourcePin, u32 sourceKind, u16 destinationNumber,
                   u8 destinationInput)
    : sourceNumber(sourceNumber), sourcePin(sourcePin), sourceKind(sourceKind),
      destinationNumber(destinationNumber), destinationInput(destinationInput)
{
    SetType(kTypeCode);
}

bool CFctLien::Serialize(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU16(sourceNumber);
        stream.WriteU8(sourcePin);
        // The kind takes one byte in the stream though the member is wider, so kinds must stay
        // within 0..255; reading goes through a u8 temporary for the same reason.
        stream.WriteU8(static_cast<u8>(sourceKind));
        stream.WriteU16(destinationNumber);
        stream.WriteU8(destinationInput);
    }
    else
    {
        u8 kind = 0;
        stream.ReadU16(sourceNumber);
        stream.ReadU8(sourcePin);
        stream.ReadU8(kind);
        stream.ReadU16(destinationNumber);
        stream.ReadU8(destinationInput);
        sourceKind = kind;
    }
    return true;
}

// Compares the five link fields only; state held by the base object plays no part.
bool CFctLien::IsSameLink(const CFctLien& other) const
{
    return sourceNumber == other.sourceNumber && sourcePin == other.sourcePin &&
           sourceKind == other.sourceKind && destinationNumber == other.destinationNumber &&
           destinationInput == other.destinationInput;
}
