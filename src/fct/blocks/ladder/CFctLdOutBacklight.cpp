/*
 * Opens the backlight coil's parameters without pages and checks that the coil is unique.
 */
#include "fct/blocks/ladder/CFctLdOutBacklight.h"

#include "fct/templates/FctPageRequest.h"

void CFctLdOutBacklight::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

int CFctLdOutBacklight::CheckForCompile(std::vector<CWarning>& warnings)
{
    return CheckCoilUnique(&warnings);
}
