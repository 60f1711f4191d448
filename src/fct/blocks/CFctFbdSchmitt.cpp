/*
 * Requests the parameter dialog at the given line with an empty page list.
 */
#include "fct/blocks/CFctFbdSchmitt.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdSchmitt::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
