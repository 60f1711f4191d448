/*
 * Requests the parameters for the given line, with no page listed.
 */
#include "fct/blocks/CFctFbdInBtMoins.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInBtMoins::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
