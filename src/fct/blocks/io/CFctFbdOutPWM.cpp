/*
 * Opens the parameters on the common page, adding none of its own.
 */
#include "fct/blocks/io/CFctFbdOutPWM.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdOutPWM::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
