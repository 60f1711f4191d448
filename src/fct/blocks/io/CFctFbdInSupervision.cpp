/*
 * Ties the block's text and icon to its supervision address through one shared table of ranges,
 * and refreshes the icon after loading.
 */
#include "fct/blocks/io/CFctFbdInSupervision.h"

#include "fct/blocks/io/FctSupervision.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

// First address of each range of eight words; text and icon must use the same table to agree.
constexpr FctSupervisionRanges kRanges = {1, 9, 17};
constexpr unsigned kTextHeading = 41390;

} // namespace

void CFctFbdInSupervision::PostLoad(CBaseBuffer& stream)
{
    UpdateIconFromAddress();
    CFctBase::PostLoad(stream);
}

void CFctFbdInSupervision::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdSupervision, 0, true}});
}

void CFctFbdInSupervision::SerializeExtra(CBaseBuffer& stream)
{
    FctClearSupervisionAddressOnPaste(*this, stream);
}

void CFctFbdInSupervision::GetParamText(std::string& out)
{
    out = FctSupervisionRangeText(*this, kTextHeading, kRanges);
}

void CFctFbdInSupervision::UpdateIconFromAddress()
{
    FctUpdateSupervisionIcon(*this, kRanges);
}
