/*
 * Requests the parameter dialog and adds no entry to it.
 */
#include "fct/blocks/arith/CFctFbdMulDiv.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdMulDiv::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
