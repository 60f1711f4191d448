/*
 * Requests the parameter dialog at the given line, naming no page.
 */
#include "fct/blocks/arith/CFctFbdBitMot.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdBitMot::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
