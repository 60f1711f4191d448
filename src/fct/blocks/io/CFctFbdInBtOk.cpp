/*
 * Requests the OK key's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInBtOk.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtOk::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
