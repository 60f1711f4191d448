/*
 * Holds modem settings and translates the automatic choice's stored name to the shown one and
 * back. Serialize writes no record header, since the modem is saved inside its station's record.
 */
#include "ihm/commmodule/CBaseModem.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"

namespace
{

constexpr unsigned kTextAuto = 41504;

} // namespace

void CBaseModem::Reset()
{
    name = kAutoName;
    initString.clear();
    networkType = 0;
    kind = 0;
}

void CBaseModem::Assign(const CBaseModem& other)
{
    if (&other == this)
        return;
    name = other.GetDisplayName();
    initString = other.initString;
    networkType = other.networkType;
    // The kind is copied as it is, so a copy of an automatic modem still answers IsAuto although
    // its name is now the shown text.
    kind = other.kind;
}

std::string CBaseModem::GetDisplayName() const
{
    return name == kAutoName ? IhmLoadString(kTextAuto) : name;
}

void CBaseModem::SetDisplayName(const std::string& text)
{
    name = text == IhmLoadString(kTextAuto) ? std::string(kAutoName) : text;
}

void CBaseModem::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(networkType);
        stream.WriteString(name);
        stream.WriteString(initString);
        stream.WriteU32(kind);
        return;
    }
    stream.ReadU32(networkType);
    stream.ReadString(name);
    stream.ReadString(initString);
    // Reading a kind word from a format without one would swallow the bytes that follow the modem.
    // The name tests below are case-sensitive.
    if (stream.GetFormatMinor() > 1)
        stream.ReadU32(kind);
    else if (name == kAutoName)
        kind = kKindAuto;
    else if (name == "OTHER")
        kind = kKindCustom;
    else
        kind = kKindListed;
}
