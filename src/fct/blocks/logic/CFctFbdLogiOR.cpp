/*
 * Requests the parameter pages with an empty list of extra pages.
 */
#include "fct/blocks/logic/CFctFbdLogiOR.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdLogiOR::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
