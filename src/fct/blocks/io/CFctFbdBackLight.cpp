/*
 * Requests the backlight block's parameters with an empty list of extra pages.
 */
#include "fct/blocks/io/CFctFbdBackLight.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdBackLight::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}
