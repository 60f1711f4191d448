/*
 * Moves the ladder counter's settings between a parameter record and the fields the page edits.
 */
#include "ihm/params/logic/CIhmLdCounterModel.h"

#include "base/BaseTypes.h"
#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kPresetKey = "O2R_PS1";
constexpr const char* kDirectionKey = "P2_SENS_PRESELECTION";

} // namespace

void CIhmLdCounterModel::Load(const FCTMET_DES_PARAM& record)
{
    modificationAllowed = IhmParamModificationAllowed(record);
    retentive = IhmParamIsRetentive(record);
    // A record without this key leaves the direction as it was.
    if (const std::optional<int> value = IhmParamValue(record, kDirectionKey))
    {
        direction = *value;
    }
    IhmParamLoadSetpoint16(record, kPresetKey, preset);
}

void CIhmLdCounterModel::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetModificationAllowed(record, modificationAllowed);
    IhmParamSetRetentive(record, retentive);
    // The direction goes out as held, not as ShownDirection gives it: a loaded 5 is shown as
    // counting up but stored again as 5.
    IhmParamSetValue(record, kDirectionKey, static_cast<u8>(direction));
    IhmParamSetSetpoint16(record, kPresetKey, preset);
}
