/*
 * Translates between the stored edge code and the button chosen, using one table for both
 * directions.
 */
#include "ihm/params/logic/CIhmTimerBwModel.h"

#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr const char* kFbdKey = "P1";
constexpr const char* kLadderKey = "P4_OPTION_1";
/// The stored code of each button: 3 on to off, 2 off to on, 1 both edges.
constexpr int kCodeOfButton[] = {3, 2, 1};

} // namespace

void CIhmTimerBwModel::Load(const FCTMET_DES_PARAM& record, bool fbd)
{
    const std::optional<int> code = IhmParamValue(record, fbd ? kFbdKey : kLadderKey);
    for (int button = kFalling; button <= kBoth; ++button)
    {
        // A missing or unknown code matches no button, so the edge stays as it was.
        if (code == kCodeOfButton[button])
        {
            edge = button;
        }
    }
}

void CIhmTimerBwModel::Store(FCTMET_DES_PARAM& record, bool fbd) const
{
    // An edge outside the buttons writes nothing and is not used as a table index.
    if (edge >= kFalling && edge <= kBoth)
    {
        IhmParamSetValue(record, fbd ? kFbdKey : kLadderKey, kCodeOfButton[edge]);
    }
}
