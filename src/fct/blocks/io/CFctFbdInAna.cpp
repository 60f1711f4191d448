/*
 * Requests the connection page, bounds value 0 and turns parameter 1 into the block's text.
 */
#include "fct/blocks/io/CFctFbdInAna.h"

#include "fct/blocks/io/FctAnalogueInputText.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdInAna::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdInAna, 0, true}});
}

void CFctFbdInAna::GetValueRange(int index, s16* minimum, s16* maximum)
{
    // Both pointers are written for index 0, so neither may be null then.
    if (index == 0)
    {
        *minimum = 0;
        *maximum = 1023;
    }
}

void CFctFbdInAna::GetParamText(std::string& out)
{
    out = FctAnalogueConnectionLine(GetParamForMode(1));
}
