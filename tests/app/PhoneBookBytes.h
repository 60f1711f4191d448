#pragma once

// Address-book files written by hand, field by field, least significant byte first: the head
// ("ORVANEL_J9", NUL, u32 version, two u32 0), then the station book and the recipient book,
// each a u32 type code 0x20000013, u32 identifier and u16 count before its entries.

#include <cstdint>
#include <string>

class CPhoneBookBytes
{
public:
    CPhoneBookBytes& U8(std::uint8_t value)
    {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    CPhoneBookBytes& U16(std::uint16_t value)
    {
        return U8(static_cast<std::uint8_t>(value)).U8(static_cast<std::uint8_t>(value >> 8));
    }
    CPhoneBookBytes& U32(std::uint32_t value)
    {
        return U16(static_cast<std::uint16_t>(value)).U16(static_cast<std::uint16_t>(value >> 16));
    }
    CPhoneBookBytes& Str(const std::string& text)
    {
        bytes += text;
        return U8(0);
    }
    CPhoneBookBytes& Head(std::uint32_t version)
    {
        return Str("ORVANEL_J9").U32(version).U32(0).U32(0);
    }
    CPhoneBookBytes& Book(std::uint32_t id, std::uint16_t count)
    {
        return U32(0x20000013).U32(id).U16(count);
    }

    std::string bytes;
};

/// The ids a file names: the station book, its station, the recipient book, its recipient.
struct SPhoneBookIds
{
    std::uint32_t stationBook;
    std::uint32_t station;
    std::uint32_t recipientBook;
    std::uint32_t recipient;
};

/// A version-2 file with one station ("Depot", data number "0612345678", SMS server "0609",
/// e-mail by SMS "0610", PIN "1234", a custom GSM modem "MyModem" with "ATZ") and one recipient
/// ("Ana", "ana@site.fr", acknowledgement allowed, read right, 3 attempts, 10 minutes, control
/// commands but RUN/STOP, e-mail).
inline std::string OneStationOneRecipient(const SPhoneBookIds& ids)
{
    CPhoneBookBytes file;
    file.Head(2).Book(ids.stationBook, 1);
    file.U32(0x20000016).U32(ids.station).Str("Depot").Str("0612345678").Str("0609").Str("0610");
    file.Str("1234").U32(2).Str("MyModem").Str("ATZ").U32(3);
    file.Book(ids.recipientBook, 1);
    file.U32(0x20000015).U32(ids.recipient).Str("Ana").Str("ana@site.fr");
    file.U8(1).U8(1).U8(0).U32(2).U32(3).U32(3).U32(10).U32(4).U32(3);
    return file.bytes;
}
