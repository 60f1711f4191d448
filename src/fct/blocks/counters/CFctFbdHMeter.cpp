/*
 * Requests the hour meter page and formats the preset as a three-line summary. MeasureParamText
 * builds the same summary through GetParamText, so the measured size follows any change to the
 * text.
 */
#include "fct/blocks/counters/CFctFbdHMeter.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextPreset = 34031;
constexpr unsigned kTextHour = 34032;
constexpr unsigned kTextMinute = 34033;

} // namespace

void CFctFbdHMeter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdHourMeter}});
}

void CFctFbdHMeter::GetParamText(std::string& out)
{
    // Replaces the string received. Both setpoints are read as signed words, and the last line has
    // no line feed.
    out = FctPrintf("%s\n   %s%s%d\n   %s%s%d", FctText(kTextPreset).c_str(),
                    FctText(kTextHour).c_str(), kFctLabelSeparator,
                    static_cast<int>(static_cast<s16>(GetSetpointForMode(0))),
                    FctText(kTextMinute).c_str(), kFctLabelSeparator,
                    static_cast<int>(static_cast<s16>(GetSetpointForMode(1))));
}

void CFctFbdHMeter::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    std::string text;
    GetParamText(text);
    rect = FctMeasureTextInflated(dc, text, 1, 2);
}
