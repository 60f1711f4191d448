/*
 * Requests the parameter dialog with no page beyond the common one.
 */
#include "fct/blocks/io/CFctFbdOutAnaPwm.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdOutAnaPwm::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
