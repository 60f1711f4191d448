/*
 * Requests parameters without an extra page and bounds value 0 to what 12 bits hold, 4095.
 */
#include "fct/blocks/io/CFctFbdInAna12Bit.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdInAna12Bit::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

void CFctFbdInAna12Bit::GetValueRange(int index, s16* minimum, s16* maximum)
{
    if (index == 0)
    {
        *minimum = 0;
        *maximum = 4095;
    }
}
