/*
 * Requests the parameter pages with an empty list of extra pages.
 */
#include "fct/blocks/logic/CFctFbdLogiNot.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdLogiNot::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
