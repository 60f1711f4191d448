/*
 * Packs a block's pages into one request for the registered dialog handler.
 */
#include "fct/core/CFctBase.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctTypeGraphics.h"

#include <utility>

void FctRequestParameters(CFctBase& block, int line, std::vector<SFctPageEntry> pages)
{
    if (FctGetParamDialogs() == nullptr)
    {
        return;
    }
    // Pages past the fifth are cut off; the first five keep their order.
    if (pages.size() > kFctMaxPages)
    {
        pages.resize(kFctMaxPages);
    }
    FctGetParamDialogs()->EditParameters({&block, block.GetChoiceText(line), std::move(pages), {}});
}
