/*
 * Requests the same page as the other totaliser, but with argument 1, and appends the shared mode
 * line and a unit line. No setpoint is read from the block.
 */
#include "fct/blocks/counters/CFctFbdTotalisateur2.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/blocks/counters/FctTotaliserTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextUnit = 41373;
constexpr unsigned kTextTenths = 41331;
constexpr unsigned kTextSecond = 41332;
constexpr unsigned kTextMinute = 41333;

} // namespace

void CFctFbdTotalisateur2::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTotalisateur, 1}});
}

void CFctFbdTotalisateur2::GetParamText(std::string& out)
{
    out += FctTotaliserModeLine(GetParamForMode(0));
    out += FctText(kTextUnit) + kFctLabelSeparator + "x ";
    // The unit is the low byte alone; whatever is neither seconds nor minutes reads as tenths.
    switch (GetParamForMode(1) & 0xFF)
    {
    case kFctUnitSeconds:
        out += FctText(kTextSecond);
        break;
    case kFctUnitMinutes:
        out += FctText(kTextMinute);
        break;
    default:
        out += FctText(kTextTenths);
        break;
    }
    // Closes the unit line in each case, as the mode line closes itself.
    out += "\n";
}
