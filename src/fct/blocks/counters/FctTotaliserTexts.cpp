/*
 * Turns a totaliser's mode, unit and setpoint into summary lines. Mode and unit are cut to their
 * low byte before a case is chosen, so callers can pass raw parameters. The functions keep no
 * state and return new strings, which the blocks append to their own.
 */
#include "fct/blocks/counters/FctTotaliserTexts.h"

#include "app/IhmTextUtils.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/timers/FctTimerTexts.h"

namespace
{

constexpr unsigned kTextMode = 41334;
constexpr unsigned kTextModeAt = 41335;
constexpr unsigned kTextModeHt = 41336;
constexpr unsigned kTextModeT = 41337;
constexpr unsigned kTextModeTt = 41338;
constexpr unsigned kTextTotal = 41330;
constexpr unsigned kTextTenths = 41331;
constexpr unsigned kTextMinute = 41333;
constexpr unsigned kTextCycles = 41376;
constexpr unsigned kTextHours = 40022;
constexpr unsigned kTextMinutes = 40023;
constexpr unsigned kTextSeconds = 40019;

} // namespace

std::string FctTotaliserModeLine(int mode)
{
    // This start value stands for every mode without a case below.
    unsigned letters = kTextModeAt;
    // With the mask, 0x0107 selects the same letters as 7.
    switch (mode & 0xFF)
    {
    case 0:
        letters = kTextModeT;
        break;
    case 2:
        letters = kTextModeTt;
        break;
    case 7:
        letters = kTextModeHt;
        break;
    default:
        break;
    }
    return FctText(kTextMode) + kFctLabelSeparator + FctText(letters) + "\n";
}

std::string FctTotaliserSetpointText(int unit, int setpoint)
{
    std::string text = FctText(kTextTotal);
    switch (unit & 0xFF)
    {
    case kFctUnitSeconds:
    {
        long hours = 0;
        long minutes = 0;
        long seconds = 0;
        // The three results are long, which the %ld formats below rely on; changing their type
        // means changing the formats too.
        IhmSecondsToHms(setpoint, hours, minutes, seconds);
        return text + FctPrintf(" : %ld%s %ld%s %ld%s\n", hours, FctText(kTextHours).c_str(),
                                minutes, FctText(kTextMinutes).c_str(), seconds,
                                FctText(kTextSeconds).c_str());
    }
    case kFctUnitCycles:
        // The cycle unit's text begins with its own "x".
        return text + FctPrintf(" : %d ", setpoint) + FctText(kTextCycles) + "\n";
    case kFctUnitTenths:
        // A setpoint of 25 gives " : 25 x " before the unit text.
        return text + FctPrintf(" : %d x ", setpoint) + FctText(kTextTenths) + "\n";
    case kFctUnitMinutes:
        return text + FctPrintf(" : %d x ", setpoint) + FctText(kTextMinute) + "\n";
    default:
        // No line feed here, so whatever the caller appends next continues on this line.
        return text + FctPrintf(" : %d x ", setpoint);
    }
}
