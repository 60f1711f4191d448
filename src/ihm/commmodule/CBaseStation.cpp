/*
 * Holds one remote station and saves it with its modem as a single record. Reading mirrors writing
 * field by field, so a change of order must be made in both branches.
 */
#include "ihm/commmodule/CBaseStation.h"

#include "base/CBaseBuffer.h"

CBaseStation::CBaseStation()
{
    SetType(kTypeCode);
}

bool CBaseStation::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        stream.WriteString(name);
        stream.WriteString(address);
        stream.WriteString(smsServerNumber);
        stream.WriteString(emailBySmsNumber);
        stream.WriteString(pinCode);
        modem.Serialize(stream);
        return true;
    }
    // Steps over the header that CBaseObjet::Serialize wrote, so this object keeps its own type
    // and id.
    stream.Skip8();
    stream.ReadString(name);
    stream.ReadString(address);
    stream.ReadString(smsServerNumber);
    stream.ReadString(emailBySmsNumber);
    stream.ReadString(pinCode);
    modem.Serialize(stream);
    return true;
}

void CBaseStation::SetDefaults()
{
    name.clear();
    address.clear();
    smsServerNumber.clear();
    emailBySmsNumber.clear();
    pinCode.clear();
    // This leaves the modem's kind at 0, so IsAuto is false although the name is "AUTO".
    modem.Reset();
}

void CBaseStation::CopyFrom(const CBaseStation& other)
{
    if (&other == this)
        return;
    name = other.name;
    address = other.address;
    smsServerNumber = other.smsServerNumber;
    emailBySmsNumber = other.emailBySmsNumber;
    pinCode = other.pinCode;
    modem.Assign(other.modem);
}
