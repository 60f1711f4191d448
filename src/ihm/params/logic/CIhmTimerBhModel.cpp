/*
 * Loads and stores a timed output's function, unit, time, retention and lock flag, under keys
 * chosen by `fbd`. The mode given at construction decides whether the time is handled at all.
 */
#include "ihm/params/logic/CIhmTimerBhModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kTimeKey = "O2R_PS1";

const char* FunctionKey(bool fbd)
{
    return fbd ? "P1" : "P4_OPTION_1";
}

const char* UnitKey(bool fbd)
{
    return fbd ? "P3_UNITE" : "P3_TYPE_UNITE";
}

} // namespace

void CIhmTimerBhModel::Load(const FCTMET_DES_PARAM& record, bool fbd)
{
    const std::optional<int> code = IhmParamValue(record, FunctionKey(fbd));
    // A missing or unknown code gives kNone, for which Store leaves the parameter untouched.
    function = code == 0 ? kFunctionB : code == 1 ? kFunctionH : kNone;
    unit = IhmTimeUnitOf(IhmParamValue(record, UnitKey(fbd)).value_or(-1), false);
    retentive = IhmParamIsRetentive(record);
    if (HasTime())
    {
        IhmParamLoadSetpoint16(record, kTimeKey, time);
        // In tenths or cycles hms keeps its earlier value; only `time` is meaningful then.
        if (unit == EIhmTimeUnit::kSeconds)
        {
            hms = IhmSecondsToHms(time);
        }
    }
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmTimerBhModel::Store(FCTMET_DES_PARAM& record, bool fbd) const
{
    if (function != kNone)
    {
        // The function constants equal the stored codes 0 and 1, so no translation is needed.
        IhmParamSetValue(record, FunctionKey(fbd), function);
    }
    IhmParamSetValue(record, UnitKey(fbd), IhmTimeUnitCode(unit));
    IhmParamSetRetentive(record, retentive);
    if (HasTime())
    {
        IhmParamSetSetpoint16(record, kTimeKey,
                              unit == EIhmTimeUnit::kSeconds ? IhmHmsToSeconds(hms) : time);
    }
    IhmParamSetModificationAllowed(record, modificationAllowed);
}
