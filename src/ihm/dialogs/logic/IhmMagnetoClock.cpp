/*
 * Converts between a civil date and the clock record and carries it over the link: a read decodes
 * a snapshot, a write lays the date over a fresh snapshot and requests the write of the whole
 * record.
 */
#include "ihm/dialogs/logic/IhmMagnetoClock.h"

#include "ihm/dialogs/logic/IIhmMagnetoClockLink.h"

void IhmMagnetoEncodeClock(const SIhmDateTime& date, SHorlogeCible& clock)
{
    // 2000 is 0x7D0, so (year & 0xFF) + 0x30 modulo 256 is year - 2000 for 2000..2255.
    clock.year = static_cast<uint8_t>((date.year & 0xFF) + 0x30);
    clock.month = static_cast<uint8_t>(date.month);
    clock.day = static_cast<uint8_t>(date.day);
    // An invalid date has weekday -1, which would be stored as 255; 0 is stored instead.
    clock.weekday = static_cast<uint8_t>(IhmWeekday(date) < 0 ? 0 : IhmWeekday(date));
    clock.hour = static_cast<uint8_t>(date.hour);
    clock.minute = static_cast<uint8_t>(date.minute);
    clock.second = static_cast<uint8_t>(date.second);
}

SIhmDateTime IhmMagnetoDecodeClock(const SHorlogeCible& clock)
{
    SIhmDateTime date{2000 + clock.year, clock.month,  clock.day,
                      clock.hour,        clock.minute, clock.second};
    return IhmIsValidDateTime(date) ? date : SIhmDateTime{};
}

int IhmMagnetoReadClock(const IIhmMagnetoClockLink* link, SIhmDateTime& date)
{
    if (link == nullptr)
        return 0;
    SHorlogeCible clock{};
    link->GetClockSnapshot(clock);
    // A record holding an impossible date still returns 1; the caller then gets the default date,
    // whose month and day of 0 make it invalid.
    date = IhmMagnetoDecodeClock(clock);
    return 1;
}

int IhmMagnetoWriteClock(IIhmMagnetoClockLink* link, const SIhmDateTime& date)
{
    if (link == nullptr)
        return 0;
    SHorlogeCible clock{};
    link->GetClockSnapshot(clock);
    IhmMagnetoEncodeClock(date, clock);
    link->RequestClockWrite(clock);
    return 1;
}
