/*
 * Carries a clock setting from a loader record to the dialog's fields and back. Fill widens the
 * record's bytes, Check refuses a time or drift out of range, and Normalised repairs the date,
 * both for display and when BuildRecord encodes it. Edits enable the write only after SetReady,
 * and Write disables it again once the clock and the drift have both gone out.
 */
#include "ihm/doc/CIhmClockSettingLogic.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"

#include <chrono>

namespace
{

constexpr const char* kDatePatterns[] = {"dd/MM/yyyy", "MM/dd/yyyy", "yyyy/MM/dd"};

struct SRange
{
    int SIhmClockFields::*field;
    int minimum;
    int maximum;
    int fieldNumber;
};

} // namespace

void CIhmClockSettingLogic::Fill(const SHorlogeCible& clock)
{
    m_fields.hour = clock.hour;
    m_fields.minute = clock.minute;
    m_fields.second = clock.second;
    m_fields.day = clock.day;
    m_fields.month = clock.month;
    m_fields.year = clock.year + kFirstYear;
    // The byte is reread as signed before it is widened: 0xFB gives -5, where a plain conversion
    // would give 251.
    m_fields.drift = static_cast<int8_t>(clock.drift);
}

void CIhmClockSettingLogic::SetDateFormat(int format)
{
    // Keeps m_dateFormat a valid index, which GetDatePattern relies on to read the table
    // unchecked.
    if (format >= 0 && format < static_cast<int>(std::size(kDatePatterns)))
        m_dateFormat = format;
}

const char* CIhmClockSettingLogic::GetDatePattern() const
{
    return kDatePatterns[m_dateFormat];
}

void CIhmClockSettingLogic::SetReady()
{
    m_ready = true;
    m_writeEnabled = false;
}

void CIhmClockSettingLogic::OnEdited()
{
    if (m_ready)
        m_writeEnabled = true;
}

SIhmDialogCheck CIhmClockSettingLogic::Check(const SIhmClockFields& fields) const
{
    // The date has no row here because BuildRecord repairs it. The first row that fails ends the
    // check, so minute 75 with drift 90 reports only 0..59 and field 1.
    static constexpr SRange kRanges[] = {
        {&SIhmClockFields::hour, 0, 23, 0},
        {&SIhmClockFields::minute, 0, 59, 1},
        {&SIhmClockFields::second, 0, 59, 2},
        {&SIhmClockFields::drift, -kDriftLimit, kDriftLimit, 3},
    };
    for (const SRange& range : kRanges)
    {
        const int value = fields.*range.field;
        if (value < range.minimum || value > range.maximum)
            return {kPromptIntRange, IhmIntRangePrompt(range.minimum, range.maximum),
                    MB_ICONEXCLAMATION, range.fieldNumber};
    }
    return {};
}

SIhmClockFields CIhmClockSettingLogic::Normalised(SIhmClockFields fields)
{
    using namespace std::chrono;
    if (fields.year < kFirstYear || fields.year > kLastYear)
        fields.year = kFirstYear;
    if (fields.month < 1 || fields.month > 12)
        fields.month = 1;
    // Needs the year and month already repaired, since the last day depends on both: 29 February
    // 2023 becomes 1 February, while 29 February 2024 stays.
    const year_month_day_last last{year{fields.year} / month{static_cast<unsigned>(fields.month)} /
                                   std::chrono::last};
    if (fields.day < 1 || fields.day > static_cast<int>(static_cast<unsigned>(last.day())))
        fields.day = 1;
    return fields;
}

SHorlogeCible CIhmClockSettingLogic::BuildRecord(const SIhmClockFields& typed)
{
    using namespace std::chrono;
    const SIhmClockFields fields = Normalised(typed);
    const year_month_day date{year{fields.year}, month{static_cast<unsigned>(fields.month)},
                              day{static_cast<unsigned>(fields.day)}};
    SHorlogeCible clock{};
    clock.second = static_cast<u8>(fields.second);
    clock.minute = static_cast<u8>(fields.minute);
    clock.hour = static_cast<u8>(fields.hour);
    // The ISO weekday counts Monday 1 to Sunday 7; the controller Monday 0 to Sunday 6.
    clock.weekday = static_cast<u8>(weekday{sys_days{date}}.iso_encoding() - 1);
    clock.day = static_cast<u8>(fields.day);
    clock.month = static_cast<u8>(fields.month);
    // The repaired year always fits the byte: 2000 gives 0 and 2255 gives 255.
    clock.year = static_cast<u8>(fields.year - kFirstYear);
    clock.drift = static_cast<u8>(static_cast<int8_t>(fields.drift));
    return clock;
}

bool CIhmClockSettingLogic::Write(const SIhmClockFields& fields, IIhmClockWriter& writer)
{
    // The fields are kept even when nothing gets written.
    m_fields = fields;
    if (!writer.HasDevice())
        return false;
    SHorlogeCible clock = BuildRecord(fields);
    // A failed clock write skips the drift. If only the drift fails, the clock is already set and
    // the write stays enabled for another try.
    if (!writer.WriteClock(clock) || !writer.WriteDrift(clock))
        return false;
    m_writeEnabled = false;
    return true;
}
