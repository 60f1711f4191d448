#pragma once

// A recipient of the communication module's messages: name, phone number or e-mail address,
// the rights and the acknowledgement settings the module is given for it.

#include "base/CBaseObjet.h"

#include <string>

class CBaseDestinataire : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000015;

    /// Access rights.
    static constexpr u32 kAccessNone = 1;
    static constexpr u32 kAccessRead = 2;
    static constexpr u32 kAccessModify = 3;
    /// Recipient types.
    static constexpr u32 kTypeAlarmUnit = 1;
    static constexpr u32 kTypeMobilePhone = 2;
    static constexpr u32 kTypeEmail = 3;

    CBaseDestinataire();

    /// Storing: the record header, name and address, the three flags as one byte each (second
    /// acknowledgement copy first), then access right, the two attempt counts, acknowledgement
    /// delay, control-command right and recipient type as u32. Reading: skips the record
    /// header; a flag reads as set only when its byte is 1.
    bool Serialize(CBaseBuffer& stream) override;

    /// Empty name and address and the default settings.
    void SetDefaults();
    /// Name, address and every setting; the identity stays this object's.
    void CopyFrom(const CBaseDestinataire& other);
    bool IsEqual(const CBaseDestinataire& other) const;
    /// Type e-mail, or an address holding "@".
    bool IsEmail() const;

    std::string name;
    std::string address;
    u32 ackAllowed = 0;     ///< 0 / 1; its second copy is kept equal
    u32 variableModify = 0; ///< 0 / 1
    u32 accessRight = kAccessNone;
    u32 controlRight = 0;  ///< 0 none, 4 all but RUN/STOP, 5 all
    u32 attempts = 1;      ///< connection attempts, 1..10; written twice
    u32 ackDelay = 5;      ///< minutes, 1..60
    u32 recipientType = 0; ///< 0 not set, 1 alarm unit, 2 mobile phone, 3 e-mail
};
