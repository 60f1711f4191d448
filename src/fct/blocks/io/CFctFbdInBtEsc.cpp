/*
 * Requests the ESC key's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInBtEsc.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtEsc::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
