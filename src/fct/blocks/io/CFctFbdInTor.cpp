/*
 * Requests the discrete input's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInTor.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInTor::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
