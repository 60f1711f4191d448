/*
 * Ties the block to the shared supervision helpers, handing them its three output ranges, so that
 * icon and text follow parameter 0: an address of 33 gives icon mode 2 and the text "33-40".
 */
#include "fct/blocks/io/CFctFbdOutSupervision.h"

#include "fct/blocks/io/FctSupervision.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr FctSupervisionRanges kRanges = {25, 33, 41};
constexpr unsigned kTextHeading = 41391;

} // namespace

void CFctFbdOutSupervision::PostLoad(CBaseBuffer& stream)
{
    // The icon mode is set first, so the base's fix-ups run with it in place.
    UpdateIconFromAddress();
    CFctBase::PostLoad(stream);
}

void CFctFbdOutSupervision::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdSupervision, 1, true}});
}

void CFctFbdOutSupervision::SerializeExtra(CBaseBuffer& stream)
{
    FctClearSupervisionAddressOnPaste(*this, stream);
}

void CFctFbdOutSupervision::GetParamText(std::string& out)
{
    out = FctSupervisionRangeText(*this, kTextHeading, kRanges);
}

void CFctFbdOutSupervision::UpdateIconFromAddress()
{
    FctUpdateSupervisionIcon(*this, kRanges);
}
