/*
 * Requests the filter page, bounds value 0 and describes the block by its connection and cut-off
 * frequency. The frequency list is rebuilt for each text and indexed by parameter 1.
 */
#include "fct/blocks/io/CFctFbdInAnaF.h"

#include "fct/blocks/io/FctAnalogueInputText.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/io/FctCutoffFrequencies.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextCutoff = 34158;
constexpr unsigned kTextHertz = 34159;
constexpr int kDefaultCoefficient = 255;
constexpr int kLastPosition = 254;

} // namespace

void CFctFbdInAnaF::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdInAnaF}});
}

void CFctFbdInAnaF::GetValueRange(int index, s16* minimum, s16* maximum)
{
    if (index == 0)
    {
        *minimum = 0;
        *maximum = 1023;
    }
}

void CFctFbdInAnaF::GetParamText(std::string& out)
{
    out = FctAnalogueConnectionLine(GetParamForMode(2));
    std::vector<std::string> list;
    double minimum = 0;
    double maximum = 0;
    FctBuildCutoffFrequencyList(list, minimum, maximum);
    int position = GetParamForMode(1);
    // The stored 255 is replaced by 254 before the lookup; other positions are used as they stand.
    if (position == kDefaultCoefficient)
    {
        position = kLastPosition;
    }
    // A position outside the list leaves the connection line alone, without a frequency.
    if (position >= 0 && position < static_cast<int>(list.size()))
    {
        out += "\n" + FctText(kTextCutoff) + " : " + list[static_cast<std::size_t>(position)] +
               " " + FctText(kTextHertz);
    }
}
