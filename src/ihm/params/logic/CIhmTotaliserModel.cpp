/*
 * Translates the totalising mode and the time unit between the record's codes and the page's
 * fields, and carries the setpoint only when the page owns it. When the setpoint comes from an
 * input, neither Load nor Store touches it.
 */
#include "ihm/params/logic/CIhmTotaliserModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kSetpointKey = "O2R_PS1";
// Indexed by button: CodeOfMode reads it directly and ModeOfCode searches it, so button 1 stores 7
// and 7 reads back as button 1.
constexpr int kCodes[CIhmTotaliserModel::kModeCount] = {1, 7, 0, 2};

const char* ModeKey(bool fbd)
{
    return fbd ? "P1" : "P4_OPTION_1";
}

const char* UnitKey(bool fbd)
{
    return fbd ? "P2_UNITE" : "P3_TYPE_UNITE";
}

} // namespace

int CIhmTotaliserModel::ModeOfCode(int code)
{
    // Button 0 is left out of the search because it is also the fallback: code 1, an unknown code
    // and the -1 of a missing key all give 0.
    for (int mode = 1; mode < kModeCount; ++mode)
    {
        if (kCodes[mode] == code)
        {
            return mode;
        }
    }
    return 0;
}

int CIhmTotaliserModel::CodeOfMode(int mode)
{
    return mode >= 0 && mode < kModeCount ? kCodes[mode] : kCodes[0];
}

void CIhmTotaliserModel::Load(const FCTMET_DES_PARAM& record, bool fbd)
{
    mode = ModeOfCode(IhmParamValue(record, ModeKey(fbd)).value_or(-1));
    unit = IhmTimeUnitOf(IhmParamValue(record, UnitKey(fbd)).value_or(-1), true);
    if (HasSetpoint())
    {
        setpoint = IhmParamSetpoint16(record, kSetpointKey).value_or(0);
        if (unit == EIhmTimeUnit::kSeconds)
        {
            hms = IhmSecondsToHms(setpoint);
        }
    }
    retentive = IhmParamIsRetentive(record);
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmTotaliserModel::Store(FCTMET_DES_PARAM& record, bool fbd) const
{
    IhmParamSetValue(record, ModeKey(fbd), CodeOfMode(mode));
    IhmParamSetValue(record, UnitKey(fbd), IhmTimeUnitCode(unit));
    if (HasSetpoint())
    {
        IhmParamSetSetpoint16(record, kSetpointKey,
                              unit == EIhmTimeUnit::kSeconds ? IhmHmsToSeconds(hms) : setpoint);
    }
    IhmParamSetRetentive(record, retentive);
    IhmParamSetModificationAllowed(record, modificationAllowed);
}
