/*
 * Requests the key contact's parameter dialog with an empty page list.
 */
#include "fct/blocks/ladder/CFctLdInBtZ.h"

#include "fct/templates/FctPageRequest.h"

void CFctLdInBtZ::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
