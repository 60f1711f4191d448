/*
 * Splits the counter's text in two: GetExtraText builds the settings from the block itself, while
 * GetParamText gives a fixed catalogue text that points to them.
 */
#include "fct/blocks/CFctFbdHSCounter.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctCounterTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;

} // namespace

void CFctFbdHSCounter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdHSCounter}});
}

void CFctFbdHSCounter::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctFbdHSCounter::GetExtraText(std::string& out)
{
    out = FctHighSpeedCounterText(*this);
}
