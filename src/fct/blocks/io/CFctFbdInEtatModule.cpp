/*
 * Requests the status block's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdInEtatModule.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInEtatModule::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
