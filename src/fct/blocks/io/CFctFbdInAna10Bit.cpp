/*
 * Requests parameters without an extra page and bounds value 0 to what 10 bits hold, 1023.
 */
#include "fct/blocks/io/CFctFbdInAna10Bit.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInAna10Bit::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

void CFctFbdInAna10Bit::GetValueRange(int index, s16* minimum, s16* maximum)
{
    if (index == 0)
    {
        *minimum = 0;
        *maximum = 1023;
    }
}
