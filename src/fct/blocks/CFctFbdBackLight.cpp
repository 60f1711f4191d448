/*
 * Requests the parameters with an empty page list.
 */
#include "fct/blocks/CFctFbdBackLight.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdBackLight::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
