/*
 * Requests the zone comparison page and writes a summary that parameter 0 chooses.
 */
#include "fct/blocks/arith/CFctFbdZoneCmp.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextOnInZone = 34021;
constexpr unsigned kTextOffInZone = 34022;

} // namespace

void CFctFbdZoneCmp::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdZoneCmp}});
}

void CFctFbdZoneCmp::GetParamText(std::string& out)
{
    // Only the low byte counts, so 257 still reads as on.
    out = FctText(static_cast<u8>(GetParamForMode(0)) == 1 ? kTextOnInZone : kTextOffInZone);
}
