/*
 * Offers one parameter page and combines three compile checks for a memory bit.
 */
#include "fct/blocks/ladder/CFctLdMemoireInterne.h"

#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctPageRequest.h"

void CFctLdMemoireInterne::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdMem, 0, true}});
}

int CFctLdMemoireInterne::CheckForCompile(std::vector<CWarning>& warnings)
{
    // Every check runs so that all the warnings are collected.
    const int reset = CheckResetConnected(1, &warnings);
    const int contact = CheckContactUsed(&warnings);
    const int unique = CheckCoilUnique(&warnings);
    // The bitwise & relies on each check returning 1 for a pass: 1 & 1 & 0 gives 0, but 1 & 2
    // would give 0 too.
    return reset & contact & unique;
}

void CFctLdMemoireInterne::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
