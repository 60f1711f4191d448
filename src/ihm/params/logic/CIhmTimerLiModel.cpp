/*
 * Moves the flasher's settings between its parameter record and the page's fields. Load and Store
 * choose their keys by the same ladder flag, so a record must be read and written with the same
 * one. Load fills the times both as plain numbers and as hours, minutes and seconds, and Store
 * lets the unit decide which of the two forms goes back. A key that the record lacks is passed
 * over on writing.
 */
#include "ihm/params/logic/CIhmTimerLiModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kOnKey = "O2R_PS1";
constexpr const char* kOffKey = "O4R_PS2";
/// The number of blinks in the count mode, the duration in the duration mode.
constexpr const char* kCountOrDurationKey = "O6R_PS3";
constexpr int kCountCode = 1;
constexpr int kDurationCode = 2;
constexpr int kContinuousCode = 3;

const char* BlinkKey(bool ladder)
{
    return ladder ? "P4_OPTION_1" : "P1";
}

const char* StartKey(bool ladder)
{
    return ladder ? "P5_OPTION_2" : "P4_DEMARRAGE";
}

const char* UnitKey(bool ladder)
{
    return ladder ? "P3_TYPE_UNITE" : "P3_UNITE";
}

} // namespace

void CIhmTimerLiModel::Load(const FCTMET_DES_PARAM& record, bool ladder)
{
    retentive = IhmParamIsRetentive(record);
    // One setpoint has two meanings, so it is read once and given to the field that the blink code
    // selects. The other field keeps what it held, and an unknown code leaves the blink mode
    // unchanged too.
    const int countOrDuration = IhmParamSetpoint16(record, kCountOrDurationKey).value_or(0);
    switch (IhmParamValue(record, BlinkKey(ladder)).value_or(-1))
    {
    case kCountCode:
        blink = CIhmTimer2Model::kBlinkCount;
        count = countOrDuration;
        break;
    case kDurationCode:
        blink = CIhmTimer2Model::kBlinkDuration;
        time[kDuration] = countOrDuration;
        break;
    case kContinuousCode:
        blink = CIhmTimer2Model::kBlinkContinuous;
        break;
    default:
        break;
    }
    // A missing key gives an empty optional, which does not equal 0, so the start then falls to
    // the pulse.
    start = IhmParamValue(record, StartKey(ladder)) == 0 ? CIhmTimer2Model::kStartPause
                                                         : CIhmTimer2Model::kStartPulse;
    time[kOn] = IhmParamSetpoint16(record, kOnKey).value_or(0);
    time[kOff] = IhmParamSetpoint16(record, kOffKey).value_or(0);
    unit = IhmTimeUnitOf(IhmParamValue(record, UnitKey(ladder)).value_or(-1), false);
    // Whatever the unit, so that a change to seconds shows the same times.
    for (std::size_t i = 0; i < time.size(); ++i)
    {
        hms[i] = IhmSecondsToHms(time[i]);
    }
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmTimerLiModel::Store(FCTMET_DES_PARAM& record, bool ladder) const
{
    IhmParamSetRetentive(record, retentive);
    // Works on a copy because Store leaves the model as it is. In the seconds unit all three
    // entries are replaced from hms, whatever time holds.
    std::array<int, 3> values = time;
    if (unit == EIhmTimeUnit::kSeconds)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            values[i] = IhmHmsToSeconds(hms[i]);
        }
    }
    IhmParamSetSetpoint16(record, kOnKey, values[kOn]);
    IhmParamSetSetpoint16(record, kOffKey, values[kOff]);
    switch (blink)
    {
    case CIhmTimer2Model::kBlinkCount:
        IhmParamSetValue(record, BlinkKey(ladder), kCountCode);
        IhmParamSetSetpoint16(record, kCountOrDurationKey, count);
        break;
    case CIhmTimer2Model::kBlinkDuration:
        IhmParamSetValue(record, BlinkKey(ladder), kDurationCode);
        IhmParamSetSetpoint16(record, kCountOrDurationKey, values[kDuration]);
        break;
    case CIhmTimer2Model::kBlinkContinuous:
        IhmParamSetValue(record, BlinkKey(ladder), kContinuousCode);
        break;
    // With no blink mode chosen, neither the code nor the shared setpoint is written, so the
    // record keeps its own.
    default:
        break;
    }
    IhmParamSetValue(record, StartKey(ladder), start == CIhmTimer2Model::kStartPause ? 0 : 1);
    IhmParamSetValue(record, UnitKey(ladder), IhmTimeUnitCode(unit));
    IhmParamSetModificationAllowed(record, modificationAllowed);
}
