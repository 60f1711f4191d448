/*
 * Requests the summer-time block's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInEteHiver.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInEteHiver::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
