/*
 * Requests the integer input's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInInteger.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInInteger::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
