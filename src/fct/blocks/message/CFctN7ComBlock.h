#pragma once

// What the FBD and ladder message blocks of the communication module share over their
// language's standard block: the values taken again from the links after loading, the
// message-type and message pages, the summary that sends the reader under the block, the message
// face drawn there and the message's way of applying the pages.

#include "fct/mixins/CFctMessageBase.h"

#include <string>
#include <vector>

template <typename Standard> class CFctN7ComBlock : public Standard, public CFctMessageBase
{
public:
    /// The values take their sources again from the links as loaded.
    void PostLoad(CBaseBuffer& stream) override;
    /// The message-type page, then the message page, both handed the block.
    void OpenParameters(int line) override;
    /// "See the details further on": the message is written under the block.
    void GetParamText(std::string& out) override;
    /// The message face under the block (CFctMessageBase::MeasureFace, DrawFace at the top-left
    /// corner of the place); the summary beside it stays the base one.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// The message's way (CFctMessageBase::ApplyParamPages).
    void ApplyParamPages(FCTMET_DES_PARAM& record,
                         const std::vector<IFctParamPage*>& pages) override;

protected:
    /// Inputs 1 and 2 bring the two values inserted into the message.
    static bool IsValueInput(int i) { return i == 1 || i == 2; }
};
