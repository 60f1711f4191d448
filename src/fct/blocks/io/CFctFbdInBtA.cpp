/*
 * Requests key A's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInBtA.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtA::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
