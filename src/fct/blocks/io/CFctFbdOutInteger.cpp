/*
 * Passes an empty page list, so only the common page opens.
 */
#include "fct/blocks/io/CFctFbdOutInteger.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdOutInteger::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
