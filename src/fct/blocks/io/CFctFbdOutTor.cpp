/*
 * Asks for the common parameter page; the block contributes no further page.
 */
#include "fct/blocks/io/CFctFbdOutTor.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdOutTor::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
