/*
 * Holds one message recipient and moves it to and from the saved stream. Serialize writes and
 * reads the fields in the same fixed order, so both branches must change together. CopyFrom and
 * IsEqual each list the fields by hand, and a new field has to be added to both.
 */
#include "ihm/commmodule/CBaseDestinataire.h"

#include "base/CBaseBuffer.h"

CBaseDestinataire::CBaseDestinataire()
{
    SetType(kTypeCode);
}

bool CBaseDestinataire::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        stream.WriteString(name);
        stream.WriteString(address);
        // Any non-zero value is written as 1, because the reader takes only 1 as set.
        stream.WriteU8(ackAllowed != 0 ? 1 : 0); // the second copy
        stream.WriteU8(ackAllowed != 0 ? 1 : 0);
        stream.WriteU8(variableModify != 0 ? 1 : 0);
        stream.WriteU32(accessRight);
        stream.WriteU32(attempts);
        stream.WriteU32(attempts); // the copy the module is given
        stream.WriteU32(ackDelay);
        stream.WriteU32(controlRight);
        stream.WriteU32(recipientType);
        return true;
    }
    stream.Skip8();
    stream.ReadString(name);
    stream.ReadString(address);
    bool ackCopy = false;
    bool ack = false;
    bool modify = false;
    stream.ReadBool(ackCopy);
    stream.ReadBool(ack);
    stream.ReadBool(modify);
    // Only the second byte counts. The first copy is read just to move the stream on, as is the
    // second attempt count below.
    ackAllowed = ack ? 1 : 0;
    variableModify = modify ? 1 : 0;
    u32 attemptsCopy = 0;
    stream.ReadU32(accessRight);
    stream.ReadU32(attempts);
    stream.ReadU32(attemptsCopy);
    stream.ReadU32(ackDelay);
    stream.ReadU32(controlRight);
    stream.ReadU32(recipientType);
    return true;
}

void CBaseDestinataire::SetDefaults()
{
    // The defaults are the member initialisers of a fresh object: access right none, 1 attempt, 5
    // minutes.
    CopyFrom(CBaseDestinataire());
}

void CBaseDestinataire::CopyFrom(const CBaseDestinataire& other)
{
    name = other.name;
    address = other.address;
    ackAllowed = other.ackAllowed;
    variableModify = other.variableModify;
    accessRight = other.accessRight;
    controlRight = other.controlRight;
    attempts = other.attempts;
    ackDelay = other.ackDelay;
    recipientType = other.recipientType;
}

bool CBaseDestinataire::IsEqual(const CBaseDestinataire& other) const
{
    // Flags are compared as stored: 1 and 2 differ here although both are written as 1.
    return name == other.name && address == other.address && ackAllowed == other.ackAllowed &&
           variableModify == other.variableModify && accessRight == other.accessRight &&
           controlRight == other.controlRight && attempts == other.attempts &&
           ackDelay == other.ackDelay && recipientType == other.recipientType;
}

bool CBaseDestinataire::IsEmail() const
{
    // The "@" decides even when the type says otherwise, for example with type 0.
    return recipientType == kTypeEmail || address.find('@') != std::string::npos;
}
