/*
 * Offers the same page as the memory bit but combines only two compile checks.
 */
#include "fct/blocks/ladder/CFctLdOutTor.h"

#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctPageRequest.h"

void CFctLdOutTor::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdMem, 0, true}});
}

int CFctLdOutTor::CheckForCompile(std::vector<CWarning>& warnings)
{
    // Both checks run so that all the warnings are collected.
    const int reset = CheckResetConnected(1, &warnings);
    const int unique = CheckCoilUnique(&warnings);
    // Both results must be 1 for a pass; a single 0 makes the whole verdict 0.
    return reset & unique;
}

void CFctLdOutTor::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
