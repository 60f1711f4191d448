#pragma once

// The FBD message block of the communication module: sends its message, with the bit value of
// input 1 and the word value of input 2, to its recipients.

#include "fct/CFctMessageBase.h"
#include "fct/templates/CFctStandardFBD.h"

class CFctFbdN7Com : public CFctStandardFBD<87>, public CFctMessageBase
{
public:
    CFctFbdN7Com() = default;
    ~CFctFbdN7Com() override = default;

    /// The values take their sources again from the links as loaded.
    void PostLoad(CBaseBuffer& stream) override;
    /// The message-type page, then the message page, both handed the block.
    void OpenParameters(int line) override;
    /// The message part of the record after the block's.
    void SerializeExtra(CBaseBuffer& stream) override;
    /// "See the details further on": the message is written under the block.
    void GetParamText(std::string& out) override;
    /// The message face under the block (CFctMessageBase::MeasureFace, DrawFace at the top-left
    /// corner of the place); the summary beside it stays the base one.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// The message's way (CFctMessageBase::ApplyParamPages).
    void ApplyParamPages(FCTMET_DES_PARAM& record,
                         const std::vector<IFctParamPage*>& pages) override;
    /// A link to input 1 or 2 gives its value the source and, when it has none, an alias (and
    /// for the word value the source's range as bounds).
    SBlocLiensConsigne* SetInputSourceSetpoint(SBlocLiensConsigne* link, int i) override;
    SBlocLiens* SetInputSourceOutput(SBlocLiens* link, int i) override;
    /// Removing the link of input 1 or 2 clears its value's alias and modifiable setting.
    void Unlink(int i, int pinKind, SBlocSource* link) override;
};
