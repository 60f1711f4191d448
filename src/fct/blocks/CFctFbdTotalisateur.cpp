/*
 * Requests the totaliser's parameter page and describes its settings in text. The text starts with
 * the mode line shared with the other totaliser, followed by the total label and the setpoint. The
 * unit in parameter 1 decides whether the setpoint appears as a time or as a multiple of a unit.
 */
#include "fct/blocks/CFctFbdTotalisateur.h"

#include "app/IhmTextUtils.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctTimerTexts.h"
#include "fct/blocks/FctTotaliserTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextTotal = 41330;
constexpr unsigned kTextTenths = 41331;
constexpr unsigned kTextMinute = 41333;
constexpr unsigned kTextCycles = 41376;
constexpr unsigned kTextHours = 40022;
constexpr unsigned kTextMinutes = 40023;
constexpr unsigned kTextSeconds = 40019;

} // namespace

void CFctFbdTotalisateur::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTotalisateur, 0}});
}

void CFctFbdTotalisateur::GetParamText(std::string& out)
{
    // The text is appended, so whatever the caller's string already holds stays in front.
    out += FctTotaliserModeLine(GetParamForMode(0));
    out += FctText(kTextTotal);
    const int unit = static_cast<u8>(GetParamForMode(1));
    // The setpoint is not cut to a signed word as in the timers, so 40000 stays 40000.
    const int setpoint = GetSetpointForMode(0);
    switch (unit)
    {
    case kFctUnitSeconds:
    {
        long hours = 0;
        long minutes = 0;
        long seconds = 0;
        // Seconds are split for reading: 3725 becomes 1 hour, 2 minutes and 5 seconds.
        IhmSecondsToHms(setpoint, hours, minutes, seconds);
        out += FctPrintf(" : %ld%s %ld%s %ld%s\n", hours, FctText(kTextHours).c_str(), minutes,
                         FctText(kTextMinutes).c_str(), seconds, FctText(kTextSeconds).c_str());
        break;
    }
    case kFctUnitCycles:
        // The cycle unit's text begins with its own "x".
        out += FctPrintf(" : %d ", setpoint) + FctText(kTextCycles) + "\n";
        break;
    case kFctUnitTenths:
        out += FctPrintf(" : %d x ", setpoint) + FctText(kTextTenths) + "\n";
        break;
    case kFctUnitMinutes:
        out += FctPrintf(" : %d x ", setpoint) + FctText(kTextMinute) + "\n";
        break;
    // An unknown unit shows the number and the "x" without a unit text or line feed.
    default:
        out += FctPrintf(" : %d x ", setpoint);
        break;
    }
}
