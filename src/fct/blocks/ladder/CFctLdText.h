#pragma once

// The ladder text element: a fixed text and up to four value fields on the controller's LCD.
// Its field records stay when a value input loses its source.

#include "fct/mixins/CFctDisplayBase.h"
#include "fct/templates/CFctStandardLD.h"

class CFctLdText : public CFctStandardLD<154>, public CFctDisplayBase
{
public:
    CFctLdText() = default;
    /// Puts the description's parameter count back, so that every record is freed.
    ~CFctLdText() override;

    bool Serialize(CBaseBuffer& stream) override;
    /// Writes nothing; into a payload, the links to its value inputs (CollectValueLinks).
    void SerializeExtra(CBaseBuffer& stream) override;
    void OpenParameters(int line) override;
    /// Both checks always run: the coil is unique, and the values come from placed elements.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// On a controller without hardware clock the date, time and calibration fields are
    /// emptied (in use, not placed, kind 0), the other fields and the text left as they are;
    /// 1 when something changed.
    int AdaptToController(int argument) override;
    void GetParamText(std::string& out) override;
    /// The screen table; drawn under the block with one line per field shown on the controller,
    /// whether the user may modify it there and what it shows.
    void GetPreviewText(std::string& out) override;
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// The list columns: name, label, retention, lock and comment; the others stay empty.
    void GetColumnText(int column, std::string& out) override;

    /// 41023 on every cell for each element placed nowhere in the grid that feeds a value
    /// input (2 to 9) from a word pin; ladder inputs may be shown without being placed.
    int CheckReferencedElements(std::vector<CWarning>* warnings);
    /// Storing into a payload: the links to the value inputs go with the stream, for the
    /// program's link records that the payload carries after it.
    void CollectValueLinks(CBaseBuffer& stream) const;

    void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM& record) override;
    void GetText(std::string& out, const FCTMET_DES_PARAM& record) override;
    int GetMarker(int n) override;
    void GetEditPosition(SFctScreenPosition& out, int n) override;
};
