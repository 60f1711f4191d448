/*
 * Requests the parameter dialog at the given line with the archive page.
 */
#include "fct/blocks/arith/CFctFbdArchiveS.h"

#include "fct/templates/FctPageRequest.h"

void CFctFbdArchiveS::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::ArchiveS, 0, true}});
}
