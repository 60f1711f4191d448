/*
 * Requests key B's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInBtB.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtB::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
