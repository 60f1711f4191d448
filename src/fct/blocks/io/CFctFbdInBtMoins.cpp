/*
 * Requests the minus key's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInBtMoins.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtMoins::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
