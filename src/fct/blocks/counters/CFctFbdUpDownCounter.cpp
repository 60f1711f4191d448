/*
 * Requests the up/down counter page; no summary is built here.
 */
#include "fct/blocks/counters/CFctFbdUpDownCounter.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdUpDownCounter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdUpDownCounter}});
}
