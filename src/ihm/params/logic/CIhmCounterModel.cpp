#include "ihm/params/logic/CIhmCounterModel.h"

#include "base/BaseTypes.h"
#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kPulseKey = "P1";
constexpr const char* kDirectionKey = "P2";
constexpr const char* kCycleKey = "P3";
constexpr const char* kPresetKey = "O2R_PS1";

/// A radio group's choice from the low byte of a parameter: 0 or 1, else none.
int ChoiceOf(const std::optional<int>& value)
{
    if (!value)
    {
        return CIhmCounterModel::kNone;
    }
    const u8 low = static_cast<u8>(*value);
    return low <= 1 ? low : CIhmCounterModel::kNone;
}

} // namespace

CIhmCounterModel::CIhmCounterModel(EKind kind)
    : retentive(kind != EKind::kFbdHighSpeed), modificationAllowed(kind == EKind::kLdHighSpeed),
      pulseLength(kind == EKind::kFbdHighSpeed ? 0 : kPulseMinimum),
      m_highSpeed(kind != EKind::kFbd)
{
}

void CIhmCounterModel::Load(const FCTMET_DES_PARAM& record)
{
    const std::optional<int> pulse = IhmParamValue(record, kPulseKey);
    m_pulseZeroShownAsOne = m_highSpeed && pulse == 0;
    if (pulse && *pulse != -1)
    {
        pulseLength = m_pulseZeroShownAsOne ? kPulseMinimum : *pulse;
    }
    direction = ChoiceOf(IhmParamValue(record, kDirectionKey));
    cycle = ChoiceOf(IhmParamValue(record, kCycleKey));
    retentive = IhmParamIsRetentive(record);
    IhmParamLoadSetpoint16(record, kPresetKey, preset);
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmCounterModel::Store(FCTMET_DES_PARAM& record) const
{
    // A new high-speed counter holds 0: OK without a change leaves it so.
    if (!(m_pulseZeroShownAsOne && pulseLength == kPulseMinimum))
    {
        IhmParamSetValue(record, kPulseKey, pulseLength);
    }
    // A group with no button selected keeps what the block holds.
    if (direction != kNone)
    {
        IhmParamSetValue(record, kDirectionKey, direction);
    }
    if (cycle != kNone)
    {
        IhmParamSetValue(record, kCycleKey, cycle);
    }
    IhmParamSetRetentive(record, retentive);
    IhmParamSetSetpoint16(record, kPresetKey, preset);
    IhmParamSetModificationAllowed(record, modificationAllowed);
}
