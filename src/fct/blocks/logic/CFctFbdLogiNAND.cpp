/*
 * Requests the parameter pages with an empty list of extra pages.
 */
#include "fct/blocks/logic/CFctFbdLogiNAND.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdLogiNAND::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
