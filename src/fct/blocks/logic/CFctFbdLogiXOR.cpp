/*
 * Requests the parameter pages with an empty list of extra pages.
 */
#include "fct/blocks/logic/CFctFbdLogiXOR.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdLogiXOR::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
