/*
 * Converts times and unit codes for the timer models, and loads and stores the two delays of the
 * on-delay and off-delay timer. The unit decides which form of a delay counts: hours, minutes and
 * seconds for the seconds unit, the plain number for the others. Load and Store need the same
 * `ladder` value for one record, since it selects the unit's key.
 */
#include "ihm/params/logic/CIhmTimerAcModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kOnKey = "O2R_PS1";
constexpr const char* kOffKey = "O4R_PS2";
constexpr const char* kFbdUnitKey = "P2_UNITE";
constexpr const char* kLadderUnitKey = "P3_TYPE_UNITE";
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMostHours = 9;
constexpr int kMostMinutesAt9 = 6;
constexpr int kMostSecondsAt906 = 7;
constexpr int kSixtyMinus1 = 59;

} // namespace

SIhmHms IhmSecondsToHms(int seconds)
{
    // 32767 s gives 9 h, leaving 367 s, which is 6 min and 7 s.
    return SIhmHms{seconds / kSecondsPerHour, (seconds % kSecondsPerHour) / kSecondsPerMinute,
                   seconds % kSecondsPerMinute};
}

int IhmHmsToSeconds(const SIhmHms& time)
{
    return time.hours * kSecondsPerHour + time.minutes * kSecondsPerMinute + time.seconds;
}

void IhmHmsMaxima(int hours, int minutes, int& maxMinutes, int& maxSeconds)
{
    maxMinutes = hours == kMostHours ? kMostMinutesAt9 : kSixtyMinus1;
    // The limit of 7 seconds starts at minute 6: 9:05 still takes 59 seconds. A minute value above
    // 6 gets it as well.
    maxSeconds =
        hours == kMostHours && minutes > kMostMinutesAt9 - 1 ? kMostSecondsAt906 : kSixtyMinus1;
}

EIhmTimeUnit IhmTimeUnitOf(s32 code, bool minutesOffered)
{
    switch (code)
    {
    case 2:
        return EIhmTimeUnit::kTenths;
    case 6:
        return EIhmTimeUnit::kCycles;
    case 4:
        return minutesOffered ? EIhmTimeUnit::kMinutes : EIhmTimeUnit::kSeconds;
    default:
        return EIhmTimeUnit::kSeconds;
    }
}

s32 IhmTimeUnitCode(EIhmTimeUnit unit)
{
    switch (unit)
    {
    case EIhmTimeUnit::kTenths:
        return 2;
    case EIhmTimeUnit::kCycles:
        return 6;
    case EIhmTimeUnit::kMinutes:
        return 4;
    case EIhmTimeUnit::kSeconds:
        break;
    }
    // Reached by seconds and by a value outside the list.
    return 3;
}

void CIhmTimerAcModel::Load(const FCTMET_DES_PARAM& record, bool ladder)
{
    retentive = IhmParamIsRetentive(record);
    // A missing setpoint becomes 0 rather than keeping the delay of an earlier record.
    delay[kOn] = IhmParamSetpoint16(record, kOnKey).value_or(0);
    delay[kOff] = IhmParamSetpoint16(record, kOffKey).value_or(0);
    unit = IhmTimeUnitOf(IhmParamValue(record, ladder ? kLadderUnitKey : kFbdUnitKey).value_or(-1),
                         false);
    // Cleared first so that a record in tenths or cycles leaves no old times behind.
    hms = {};
    if (unit == EIhmTimeUnit::kSeconds)
    {
        hms[kOn] = IhmSecondsToHms(delay[kOn]);
        hms[kOff] = IhmSecondsToHms(delay[kOff]);
    }
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmTimerAcModel::Store(FCTMET_DES_PARAM& record, bool ladder) const
{
    IhmParamSetRetentive(record, retentive);
    // Works on a copy because Store is const. In the seconds unit hms replaces both delays, so a
    // change made to `delay` alone is not stored.
    std::array<int, 2> values = delay;
    if (unit == EIhmTimeUnit::kSeconds)
    {
        values[kOn] = IhmHmsToSeconds(hms[kOn]);
        values[kOff] = IhmHmsToSeconds(hms[kOff]);
    }
    IhmParamSetSetpoint16(record, kOnKey, values[kOn]);
    IhmParamSetSetpoint16(record, kOffKey, values[kOff]);
    IhmParamSetValue(record, ladder ? kLadderUnitKey : kFbdUnitKey, IhmTimeUnitCode(unit));
    IhmParamSetModificationAllowed(record, modificationAllowed);
}
