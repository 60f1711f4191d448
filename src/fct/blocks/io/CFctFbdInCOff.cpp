/*
 * Requests the level 0 block's parameters without any extra page.
 */
#include "fct/blocks/io/CFctFbdInCOff.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInCOff::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
