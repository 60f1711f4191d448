/*
 * Requests the blinker's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdIn1Sec.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdIn1Sec::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
