/*
 * Supplies the unit rules and time texts that the timers share. A caller first asks whether the
 * unit is a plain count; if so it writes the number with the unit's text, otherwise it has the
 * value written as hours, minutes and seconds.
 */
#include "fct/blocks/FctTimerTexts.h"

#include "app/IhmTextUtils.h"
#include "fct/blocks/FctBlockText.h"

namespace
{

constexpr unsigned kTextTenths = 41375;
constexpr unsigned kTextCycles = 41376;
constexpr unsigned kTextSeconds = 41374;
constexpr unsigned kTextHours = 40022;
constexpr unsigned kTextMinutes = 40023;
constexpr unsigned kTextSecondsLetter = 40019;

} // namespace

bool FctTimerCountsUnits(int unit)
{
    // Masking lets callers pass the raw parameter, whatever its upper bits hold.
    const int code = unit & 0xFF;
    return code == kFctUnitTenths || code == kFctUnitCycles;
}

std::string FctTimerUnitText(int unit)
{
    switch (unit & 0xFF)
    {
    case kFctUnitTenths:
        return FctText(kTextTenths);
    case kFctUnitCycles:
        return FctText(kTextCycles);
    // Any unit other than tenths and cycles reads as seconds.
    default:
        return FctText(kTextSeconds);
    }
}

std::string FctTimerHms(unsigned label, int seconds, bool lineFeed)
{
    long hours = 0;
    long minutes = 0;
    long rest = 0;
    // For example, 3725 seconds become 1, 2 and 5.
    IhmSecondsToHms(seconds, hours, minutes, rest);
    return FctPrintf(lineFeed ? "%s%s %ld%s %ld%s %ld%s\n" : "%s%s %ld%s %ld%s %ld%s",
                     FctText(label).c_str(), kFctLabelSeparator, hours, FctText(kTextHours).c_str(),
                     minutes, FctText(kTextMinutes).c_str(), rest,
                     FctText(kTextSecondsLetter).c_str());
}
