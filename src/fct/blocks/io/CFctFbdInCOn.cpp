/*
 * Requests the level 1 block's parameters without any extra page.
 */
#include "fct/blocks/io/CFctFbdInCOn.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInCOn::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
