/*
 * Requests the parameter dialog, passing the block and line unchanged.
 */
#include "fct/blocks/arith/CFctFbdMultiplex.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdMultiplex::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
