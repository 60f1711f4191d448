/*
 * Requests the parameter dialog with an empty list of pages.
 */
#include "fct/blocks/arith/CFctFbdMotBit.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdMotBit::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
