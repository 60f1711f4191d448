/*
 * Moves the settings of three input blocks between their records and plain fields. Each Load
 * leaves a field at its earlier value when the record offers nothing usable, and the filtered
 * analogue input also remembers how its filter was stored so that Store can write the same number
 * back.
 */
#include "ihm/params/logic/CIhmInputModels.h"

#include "base/BaseTypes.h"
#include "fct/templates/IFctActiveProject.h"
#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kFilterKey = "P2";
constexpr const char* kTimeKey = "P2";
/// The block holds 255 for its last filter coefficient.
constexpr int kStoredLastFilter = 255;

} // namespace

void CIhmAnalogueInputModel::Load(const FCTMET_DES_PARAM& record)
{
    const std::optional<int> value = IhmParamValue(record, m_filtered ? "P3" : "P2");
    if (value)
    {
        // Only the low byte counts: 256 reads as kVoltage, while -1 gives 255 and leaves wiring as
        // it was.
        const u8 low = static_cast<u8>(*value);
        if (low <= kPotentiometer)
        {
            wiring = low;
        }
    }
    if (m_filtered)
    {
        const std::optional<int> stored = IhmParamValue(record, kFilterKey);
        m_stored255 = stored == kStoredLastFilter;
        filter = !stored ? kNone : m_stored255 ? kLastFilter : *stored;
    }
}

void CIhmAnalogueInputModel::Store(FCTMET_DES_PARAM& record) const
{
    if (m_filtered)
    {
        // A loaded 255 is shown as 254 and goes back as 255 if 254 is still selected; a loaded 254
        // stays 254. With kNone the cast yields 255.
        const bool kept = m_stored255 && filter == kLastFilter;
        IhmParamSetValue(record, kFilterKey, kept ? kStoredLastFilter : static_cast<u8>(filter));
    }
    if (wiring == kVoltage || wiring == kPotentiometer)
    {
        IhmParamSetValue(record, m_filtered ? "P3" : "P2", wiring);
    }
}

int CIhmAnalogueInputModel::SelectedFilter(int count) const
{
    if (count <= 0)
    {
        return -1;
    }
    // With 10 items, filter 3 selects 3, while -1 or 254 selects 9.
    return filter >= 0 && filter < count ? filter : count - 1;
}

void CIhmConstantModel::Load(const FCTMET_DES_PARAM& record)
{
    if (record.setpoints[0].name != nullptr)
    {
        value = static_cast<s16>(record.setpoints[0].value);
    }
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmConstantModel::Store(FCTMET_DES_PARAM& record) const
{
    if (record.setpoints[0].name != nullptr)
    {
        record.setpoints[0].value = static_cast<s16>(value);
    }
    IhmParamSetModificationAllowed(record, modificationAllowed);
}

void CIhmFilterTimeModel::Load(const FCTMET_DES_PARAM& record)
{
    const std::optional<int> value = IhmParamValue(record, kTimeKey);
    // A stored -1 counts as no value, so time keeps its default of one cycle.
    if (value && *value != -1)
    {
        time = *value;
    }
}

void CIhmFilterTimeModel::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetValue(record, kTimeKey, time);
}

int CIhmFilterTimeModel::CycleTimeMs()
{
    const IFctActiveProject* project = FctGetActiveProject();
    return project != nullptr
               ? static_cast<int>(project->GetBaseCycleMs() * project->GetCycleFactor())
               : 0;
}
