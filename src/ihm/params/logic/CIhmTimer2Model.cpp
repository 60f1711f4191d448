/*
 * Loads and stores the settings of a timer whose mode selects the key of the time unit and decides
 * whether the blinking and start codes are handled at all.
 */
#include "ihm/params/logic/CIhmTimer2Model.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kBlinkKey = "P1";
constexpr const char* kStartKey = "P4_DEMARRAGE";
constexpr const char* kFlasherUnitKey = "P3_UNITE";
constexpr const char* kDelayUnitKey = "P2_UNITE";
constexpr int kFirstBlinkCode = 1;
constexpr int kLastBlinkCode = 3;

} // namespace

void CIhmTimer2Model::Load(const FCTMET_DES_PARAM& record)
{
    retentive = IhmParamIsRetentive(record);
    const char* unitKey = IsFlasher() ? kFlasherUnitKey : kDelayUnitKey;
    // A missing unit becomes -1 and so seconds. Minutes are not offered, so a stored 4 is read as
    // seconds too and stored again as 3.
    unit = IhmTimeUnitOf(IhmParamValue(record, unitKey).value_or(-1), false);
    modificationAllowed = IhmParamModificationAllowed(record);
    if (!IsFlasher())
    {
        return;
    }
    // The -1 for a missing code fails the range test, so blink keeps its value; code 2 gives
    // button 1.
    const int blinkCode = IhmParamValue(record, kBlinkKey).value_or(-1);
    if (blinkCode >= kFirstBlinkCode && blinkCode <= kLastBlinkCode)
    {
        blink = blinkCode - kFirstBlinkCode;
    }
    const std::optional<int> startCode = IhmParamValue(record, kStartKey);
    // An empty optional does not equal 0, so a missing code is not taken for a pause.
    if (startCode == 0)
    {
        start = kStartPause;
    }
    else if (startCode == 1)
    {
        start = kStartPulse;
    }
}

void CIhmTimer2Model::Store(FCTMET_DES_PARAM& record) const
{
    IhmParamSetRetentive(record, retentive);
    IhmParamSetValue(record, IsFlasher() ? kFlasherUnitKey : kDelayUnitKey, IhmTimeUnitCode(unit));
    IhmParamSetModificationAllowed(record, modificationAllowed);
    if (!IsFlasher())
    {
        return;
    }
    if (blink != kNone)
    {
        IhmParamSetValue(record, kBlinkKey, blink + kFirstBlinkCode);
    }
    if (start != kNone)
    {
        // Button positions and codes run opposite ways: kStartPulse is 0 but is stored as 1.
        IhmParamSetValue(record, kStartKey, start == kStartPulse ? 1 : 0);
    }
}
