#pragma once

// The FBD text block: a fixed text and up to four value fields on the controller's LCD.

#include "fct/mixins/CFctDisplayBase.h"
#include "fct/templates/CFctStandardFBD.h"

class CFctFbdText : public CFctStandardFBD<98>, public CFctDisplayBase
{
public:
    CFctFbdText() = default;
    /// Puts the description's parameter count back, so that every record is freed.
    ~CFctFbdText() override;

    /// The template's part; once read, the parameter count follows the fixed text.
    bool Serialize(CBaseBuffer& stream) override;
    /// The text page, handed the block.
    void OpenParameters(int line) override;
    /// Nothing to change for any controller.
    int AdaptToController(int argument) override;
    /// "See the details further on": the screen is drawn under the block.
    void GetParamText(std::string& out) override;
    /// The screen table; drawn under the block with one line per field shown on the controller,
    /// whether the user may modify it there and what it shows.
    void GetPreviewText(std::string& out) override;
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// A value input losing its source frees the linked-value field it fed.
    void Unlink(int i, int pinKind, SBlocSource* link) override;

    /// The field fed by input 2 to 5: a linked-value record in use becomes unplaced and empty;
    /// then the parameter count follows.
    void ReleaseValueField(int input);

    void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM& record) override;
    void GetText(std::string& out, const FCTMET_DES_PARAM& record) override;
    int GetMarker(int n) override;
    void GetEditPosition(SFctScreenPosition& out, int n) override;
};
