#include "ihm/params/logic/CIhmTimerAcModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

#include <cstring>
#include <string>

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

/// The parameter row of that exact name, -1 when none.
int ParamRow(const FCTMET_DES_PARAM& record, const char* name)
{
    for (int i = 0; i < kBlocMaxParams && record.params[i].name != nullptr; ++i)
    {
        if (std::strcmp(record.params[i].name, name) == 0)
        {
            return i;
        }
    }
    return -1;
}

/// Setpoints are 16-bit signed: read sign-extended, written truncated.
int Setpoint(const FCTMET_DES_PARAM& record, const char* key)
{
    const int row = IhmParamFindSetpoint(key, record.setpoints);
    return row < 0 ? 0 : static_cast<s16>(record.setpoints[row].value);
}

void SetSetpoint(FCTMET_DES_PARAM& record, const char* key, int value)
{
    const int row = IhmParamFindSetpoint(key, record.setpoints);
    if (row >= 0)
    {
        record.setpoints[row].value = static_cast<s16>(value);
    }
}

} // namespace

SIhmHms IhmSecondsToHms(int seconds)
{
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
    return 3;
}

void CIhmTimerAcModel::Load(const FCTMET_DES_PARAM& record, bool ladder)
{
    retentive = IhmParamIsRetentive(record);
    delay[kOn] = Setpoint(record, kOnKey);
    delay[kOff] = Setpoint(record, kOffKey);
    const int unitRow = ParamRow(record, ladder ? kLadderUnitKey : kFbdUnitKey);
    unit = IhmTimeUnitOf(unitRow < 0 ? -1 : record.params[unitRow].value, false);
    hms = {};
    if (unit == EIhmTimeUnit::kSeconds)
    {
        hms[kOn] = IhmSecondsToHms(delay[kOn]);
        hms[kOff] = IhmSecondsToHms(delay[kOff]);
    }
    modificationAllowed = record.locked != 1;
}

void CIhmTimerAcModel::Store(FCTMET_DES_PARAM& record, bool ladder) const
{
    IhmParamSetRetentive(record, retentive);
    std::array<int, 2> values = delay;
    if (unit == EIhmTimeUnit::kSeconds)
    {
        values[kOn] = IhmHmsToSeconds(hms[kOn]);
        values[kOff] = IhmHmsToSeconds(hms[kOff]);
    }
    SetSetpoint(record, kOnKey, values[kOn]);
    SetSetpoint(record, kOffKey, values[kOff]);
    const int unitRow = ParamRow(record, ladder ? kLadderUnitKey : kFbdUnitKey);
    if (unitRow >= 0)
    {
        record.params[unitRow].value = IhmTimeUnitCode(unit);
    }
    record.locked = modificationAllowed ? 0 : 1;
}
