/*
 * Requests the parameter pages with an empty list of extra pages.
 */
#include "fct/blocks/logic/CFctFbdLogiNOR.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdLogiNOR::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
