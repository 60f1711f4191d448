#pragma once

// A remote station: a communication module reached by modem, the address being its data phone
// number.

#include "base/CBaseObjet.h"
#include "ihm/commmodule/CBaseModem.h"

#include <string>

class CBaseStation : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000016;

    CBaseStation();

    /// Storing: the record header, name, address, SMS server number, e-mail-by-SMS number, PIN
    /// code, then the modem. Reading: skips the record header.
    bool Serialize(CBaseBuffer& stream) override;

    /// Empty name, address and numbers, and the modem's defaults.
    void SetDefaults();
    /// Name, address, the three numbers and the modem; the identity stays this object's.
    void CopyFrom(const CBaseStation& other);

    std::string name;
    std::string address; ///< the data phone number
    std::string smsServerNumber;
    std::string emailBySmsNumber;
    std::string pinCode; ///< the SIM's, up to 4 characters
    CBaseModem modem;
};
