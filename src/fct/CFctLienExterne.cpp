/*
 * Ties an inner block's pin to a macro pin with a label, and stores that tie after the base
 * object's part, reading in the order written.
 */
#include "fct/CFctLienExterne.h"

#include "base/CBaseBuffer.h"

// The owner is not serialised, so loading keeps the one given here.
CFctLienExterne::CFctLienExterne(IFctMacroDef* owner) : m_owner(owner)
{
    SetType(kTypeCode);
}

bool CFctLienExterne::Serialize(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU16(innerNumber);
        stream.WriteU8(pinIndex);
        stream.WriteU8(static_cast<u8>(pinKind));
        stream.WriteU8(macroPinId);
        stream.WriteString(label);
    }
    else
    {
        u8 kind = 0;
        stream.ReadU16(innerNumber);
        stream.ReadU8(pinIndex);
        stream.ReadU8(kind);
        stream.ReadU8(macroPinId);
        stream.ReadString(label);
        pinKind = kind;
    }
    return true;
}
