/*
 * Requests the parameter dialog; its page list is left empty.
 */
#include "fct/blocks/arith/CFctFbdSchmitt.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdSchmitt::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
