/*
 * Requests the parameter dialog for this block with the remanence page.
 */
#include "fct/blocks/arith/CFctFbdMinMax.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdMinMax::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::Remanence, 0, false}});
}
