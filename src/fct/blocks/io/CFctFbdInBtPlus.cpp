/*
 * Requests the plus key's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInBtPlus.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtPlus::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
