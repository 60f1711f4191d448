/*
 * Stores and loads the binding of one macro pin to an inner block's pin. Both directions must keep
 * the same field order, as the stream carries no field names.
 */
#include "fct/macro/CFctLienExterne.h"

#include "base/CBaseBuffer.h"
#include "fct/core/FctPinRecord.h"

CFctLienExterne::CFctLienExterne(IFctMacroDef* owner) : m_owner(owner)
{
    SetType(kTypeCode);
}

bool CFctLienExterne::Serialize(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    FctSerializePin(stream, innerNumber, pinIndex, pinKind);
    if (stream.IsStoring())
    {
        stream.WriteU8(macroPinId);
        stream.WriteString(label);
    }
    else
    {
        stream.ReadU8(macroPinId);
        stream.ReadString(label);
    }
    return true;
}
