/*
 * Reads and writes the fixed-offset fields of the module's configuration record. Text fields are
 * written padded with blanks and read back without them, so both directions must agree on offsets
 * and sizes.
 */
#include "ihm/doc/IhmModuleRecord.h"

#include "ihm/commmodule/CBaseStation.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t kInitString = 0;
constexpr std::size_t kInitStringSize = 128;
constexpr std::size_t kModemType = 128;
constexpr std::size_t kPin = 129;
constexpr std::size_t kPinSize = 4;
constexpr std::size_t kNotAuto = 133;
constexpr std::size_t kConstant134 = 134;
constexpr std::size_t kStationName = 135;
constexpr std::size_t kStationNameSize = 30;
constexpr std::size_t kEmailBySms = 165;
constexpr std::size_t kNumberSize = 20;
constexpr std::size_t kSmsServer = 185;
constexpr std::size_t kModemName = 205;
constexpr std::size_t kModemNameSize = 32;

void CopyPadded(u8* field, std::size_t size, const std::string& text)
{
    // Blanks go in first, then the text over them. Longer text is cut to the field, and no NUL is
    // written, so a reader must go by the size.
    std::memset(field, ' ', size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

} // namespace

std::string IhmModuleRecordText(const u8* record, std::size_t offset, std::size_t size)
{
    // The field may fill all its bytes without a NUL; find then returns npos and the whole field
    // is kept. A blank field gives an empty string.
    std::string text(reinterpret_cast<const char*>(record + offset), size);
    text = text.substr(0, text.find('\0'));
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string IhmModuleStationName(const u8* record)
{
    return IhmModuleRecordText(record, kStationName, kStationNameSize);
}

void IhmFillModuleConfiguration(const CBaseStation& station, u8* record)
{
    CopyPadded(record + kInitString, kInitStringSize, station.modem.initString);
    record[kModemType] = static_cast<u8>(station.modem.networkType);
    // Four bytes of PIN: a NUL after a full PIN would spill into the next field.
    std::memset(record + kPin, 0, kPinSize);
    // A shorter PIN keeps zeros behind it, which end the text when IhmModuleRecordText reads it
    // back.
    std::memcpy(record + kPin, station.pinCode.data(), std::min(kPinSize, station.pinCode.size()));
    // Inverted sense: 0 stands for the automatic modem.
    record[kNotAuto] = station.modem.IsAuto() ? 0 : 1;
    record[kConstant134] = 3;
    CopyPadded(record + kStationName, kStationNameSize, station.name);
    CopyPadded(record + kEmailBySms, kNumberSize, station.emailBySmsNumber);
    CopyPadded(record + kSmsServer, kNumberSize, station.smsServerNumber);
    CopyPadded(record + kModemName, kModemNameSize, station.modem.GetDisplayName());
}
