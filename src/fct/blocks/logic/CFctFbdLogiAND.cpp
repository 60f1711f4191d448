/*
 * Requests the parameter pages with an empty list of extra pages.
 */
#include "fct/blocks/logic/CFctFbdLogiAND.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdLogiAND::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
