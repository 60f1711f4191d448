/*
 * Connects the standard block's loading, page and preview calls to the message part, for both
 * languages. The preview calls go to the message face, and the pages are applied by the message
 * base.
 */
#include "fct/blocks/message/CFctN7ComBlock.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/CFctStandardFBD.h"
#include "fct/templates/CFctStandardLD.h"
#include "fct/templates/FctPageRequest.h"

namespace
{
constexpr unsigned kTextSeeFurtherOn = 38206;
} // namespace

template <typename Standard> void CFctN7ComBlock<Standard>::PostLoad(CBaseBuffer& stream)
{
    SyncValuesWithPage(1);
    // The qualified name calls the CFctBase version directly, past any override in Standard. The
    // this-> is needed because CFctBase is a base only through the template parameter.
    this->CFctBase::PostLoad(stream);
}

template <typename Standard> void CFctN7ComBlock<Standard>::OpenParameters(int line)
{
    FctRequestParameters(*this, line,
                         {{FctPage::LdN7ComType, 0, true}, {FctPage::LdN7Com, 0, true}});
}

template <typename Standard> void CFctN7ComBlock<Standard>::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

template <typename Standard>
void CFctN7ComBlock<Standard>::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    MeasureFace(dc, rect);
}

template <typename Standard>
void CFctN7ComBlock<Standard>::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    // Only the corner is passed on, so the place's right and bottom have no effect.
    DrawFace(dc, place.left, place.top);
}

template <typename Standard>
void CFctN7ComBlock<Standard>::ApplyParamPages(FCTMET_DES_PARAM& record,
                                               const std::vector<IFctParamPage*>& pages)
{
    CFctMessageBase::ApplyParamPages(record, pages);
}

// The member bodies are in this source file, so each standard block used with the template needs
// its own instantiation here, or linking fails.
template class CFctN7ComBlock<CFctStandardFBD<87>>;
template class CFctN7ComBlock<CFctStandardLD<174>>;
