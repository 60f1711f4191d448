/*
 * Requests the retention page when the block's parameters are opened.
 */
#include "fct/blocks/logic/CFctFbdAlt.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdAlt::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::Remanence}});
}
