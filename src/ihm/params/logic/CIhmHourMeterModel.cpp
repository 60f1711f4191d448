/*
 * Copies the hour meter's settings between the record and the fields. Hours and minutes are
 * separate setpoints handed over as held, with no carry or limit applied here, so callers keep
 * them within kMostHours and kMostMinutes.
 */
#include "ihm/params/logic/CIhmHourMeterModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kHoursKey = "O2R_PS1";
constexpr const char* kMinutesKey = "O4R_PS2";

} // namespace

void CIhmHourMeterModel::Load(const FCTMET_DES_PARAM& record)
{
    retentive = IhmParamIsRetentive(record);
    IhmParamLoadSetpoint16(record, kHoursKey, hours);
    IhmParamLoadSetpoint16(record, kMinutesKey, minutes);
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmHourMeterModel::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetRetentive(record, retentive);
    IhmParamSetSetpoint16(record, kHoursKey, hours);
    IhmParamSetSetpoint16(record, kMinutesKey, minutes);
    IhmParamSetModificationAllowed(record, modificationAllowed);
}
