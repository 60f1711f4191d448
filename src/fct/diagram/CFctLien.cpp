/*
 * Carries a link as plain block numbers and pin indices rather than pointers, so it can be
 * streamed and compared without the blocks.
 */
#include "fct/diagram/CFctLien.h"

#include "fct/core/FctPinRecord.h"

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
    FctSerializePin(stream, sourceNumber, sourcePin, sourceKind);
    FctSerializePin(stream, destinationNumber, destinationInput);
    return true;
}

// The kind counts too: output 1 and setpoint output 1 of the same block are different sources.
bool CFctLien::IsSameLink(const CFctLien& other) const
{
    return sourceNumber == other.sourceNumber && sourcePin == other.sourcePin &&
           sourceKind == other.sourceKind && destinationNumber == other.destinationNumber &&
           destinationInput == other.destinationInput;
}
