/*
 * Builds the summaries the timer blocks show. Each summary takes plain values and first asks
 * FctTimerCountsUnits which form applies: a raw count followed by the unit text, or hours, minutes
 * and seconds through FctTimerHms. The pieces are joined by callers, so whether a text ends with a
 * line feed is part of its contract. Codes for unit, edge, mode and function are compared on their
 * low byte.
 */
#include "fct/blocks/timers/FctTimerTexts.h"

#include "app/IhmTextUtils.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/timers/FctOneShotText.h"

namespace
{

constexpr unsigned kTextTenths = 41375;
constexpr unsigned kTextCycles = 41376;
constexpr unsigned kTextSeconds = 41374;
constexpr unsigned kTextHours = 40022;
constexpr unsigned kTextMinutes = 40023;
constexpr unsigned kTextSecondsLetter = 40019;
constexpr unsigned kTextPulseWhen = 34026;
constexpr unsigned kTextFalling = 34027;
constexpr unsigned kTextRising = 34028;
constexpr unsigned kTextBothEdges = 34029;

} // namespace

bool FctTimerCountsUnits(int unit)
{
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
    // Seconds and minutes codes both land here, as does any unknown code.
    default:
        return FctText(kTextSeconds);
    }
}

// A value of 3725 reads as 1 hour, 2 minutes and 5 seconds. Both formats take the same arguments
// in the same order and differ only in the final line feed, so they must be changed together.
std::string FctTimerHms(unsigned label, int seconds, bool lineFeed)
{
    long hours = 0;
    long minutes = 0;
    long rest = 0;
    IhmSecondsToHms(seconds, hours, minutes, rest);
    return FctPrintf(lineFeed ? "%s%s %ld%s %ld%s %ld%s\n" : "%s%s %ld%s %ld%s %ld%s",
                     FctText(label).c_str(), kFctLabelSeparator, hours, FctText(kTextHours).c_str(),
                     minutes, FctText(kTextMinutes).c_str(), rest,
                     FctText(kTextSecondsLetter).c_str());
}

// The two forms use different labels and endings: the time form closes with a line feed, the unit
// form does not. In tenths, a delay of 15 is printed as 15 followed by the unit text, without
// conversion to seconds.
std::string FctDelayTimerText(int unit, int onDelay, int offDelay)
{
    if (!FctTimerCountsUnits(unit))
    {
        return FctTimerHms(kFctTextOnTime, onDelay) + FctTimerHms(kFctTextOffTime, offDelay);
    }
    const std::string unitText = FctTimerUnitText(unit);
    return FctPrintf("%s%s%d %s\n%s%s%d %s", FctText(kFctTextOnDelay).c_str(), kFctLabelSeparator,
                     onDelay, unitText.c_str(), FctText(kFctTextOffDelay).c_str(),
                     kFctLabelSeparator, offDelay, unitText.c_str());
}

// The heading line is written first, so an unknown edge still returns the heading and its line
// feed.
std::string FctPulseTimerText(int edge)
{
    std::string text = FctText(kTextPulseWhen) + kFctLabelSeparator + "\n";
    switch (edge & 0xFF)
    {
    case 1:
        return text + FctText(kTextBothEdges);
    case 2:
        return text + FctText(kTextRising);
    case 3:
        return text + FctText(kTextFalling);
    default:
        return text;
    }
}

// Both forms end with a line feed, which CFctFbdTimerLi relies on when it appends the function.
std::string FctFlickerTimesText(int unit, int onTime, int offTime)
{
    if (!FctTimerCountsUnits(unit))
    {
        return FctTimerHms(kFctTextOnTime, onTime) + FctTimerHms(kFctTextOffTime, offTime);
    }
    const std::string unitText = FctTimerUnitText(unit);
    return FctPrintf("%s%s%d %s\n%s%s%d %s\n", FctText(kFctTextOnTime).c_str(), kFctLabelSeparator,
                     onTime, unitText.c_str(), FctText(kFctTextOffTime).c_str(), kFctLabelSeparator,
                     offTime, unitText.c_str());
}

// The unit matters only for mode 2; mode 1 prints a bare count and mode 3 ignores the value.
std::string FctFlickerModeText(int mode, int unit, int countOrDuration)
{
    switch (mode & 0xFF)
    {
    case 1:
        return FctPrintf("%s%s%d", FctText(kFctTextFlickerCount).c_str(), kFctLabelSeparator,
                         countOrDuration);
    case 2:
        if (FctTimerCountsUnits(unit))
        {
            return FctPrintf("%s%s%d %s", FctText(kFctTextFlickerDuration).c_str(),
                             kFctLabelSeparator, countOrDuration, FctTimerUnitText(unit).c_str());
        }
        // No line feed here, so that this agrees with the other modes, none of which ends its
        // line.
        return FctTimerHms(kFctTextFlickerDuration, countOrDuration, false);
    case 3:
        return FctText(kFctTextFlickerContinuous);
    default:
        return {};
    }
}

std::string FctOneShotTimerText(int unit, int onTime, int function)
{
    const std::string functionText = FctOneShotFunctionText(function);
    if (!FctTimerCountsUnits(unit))
    {
        // FctTimerHms supplies the line feed that puts the function on the second line.
        return FctTimerHms(kFctTextOnTime, onTime) + functionText;
    }
    return FctPrintf("%s%s%d %s\n%s", FctText(kFctTextOnTime).c_str(), kFctLabelSeparator, onTime,
                     FctTimerUnitText(unit).c_str(), functionText.c_str());
}
