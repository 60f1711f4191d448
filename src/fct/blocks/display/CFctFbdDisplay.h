#pragma once

// The FBD display block: a text, or the value of its input in a chosen format, shown at one
// place of the controller's LCD.

#include "fct/mixins/CFctDisplayBase.h"
#include "fct/templates/CFctStandardFBD.h"

class CFctFbdDisplay : public CFctStandardFBD<7>, public CFctDisplayBase
{
public:
    CFctFbdDisplay() = default;
    /// Puts the description's parameter count back, so that every record is freed.
    ~CFctFbdDisplay() override;

    /// The description's record, its parameter count then following what the block shows.
    int InitBlocDiagramme() override;
    /// The template's part. Read with every parameter of the description in place, so that
    /// each one stored finds its own; once read, the count follows what the block shows.
    bool Serialize(CBaseBuffer& stream) override;
    /// The display page, handed the block.
    void OpenParameters(int line) override;
    /// "See the details further on": the screen is drawn under the block.
    void GetParamText(std::string& out) override;
    /// The LCD preview drawn under the block: its screen table, its size and its drawing at the
    /// top-left corner of the place given (CFctDisplayBase's).
    void GetPreviewText(std::string& out) override;
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// Linking the value input switches to the default value display.
    SBlocLiensConsigne* SetInputSourceSetpoint(SBlocLiensConsigne* link, int i) override;
    SBlocLiens* SetInputSourceOutput(SBlocLiens* link, int i) override;
    /// Unlinking it goes back to an empty text display.
    void Unlink(int i, int pinKind, SBlocSource* link) override;

    /// Column P2 mod 18, line P2 / 18; 72 is the last cell.
    void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM& record) override;
    void GetText(std::string& out, const FCTMET_DES_PARAM& record) override;
    /// Field 0 only, when the user may modify the shown value.
    int GetMarker(int n) override;
    /// The place of the text counted from 1 (72: line 4, column 18).
    void GetEditPosition(SFctScreenPosition& out, int n) override;
};
