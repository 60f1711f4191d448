/*
 * Requests the parameter dialog at the given line, naming no page.
 */
#include "fct/blocks/arith/CFctFbdAddSub.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdAddSub::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
