#pragma once

// The clock element of a ladder program (P): a time program of dated and weekly events that
// switch its channels on and off, shown as one line of text per event beside the element.

#include "fct/mixins/CFctTimeProgBase.h"
#include "fct/templates/CFctStandardLD.h"

#include <string>

class CFctLdHorloge : public CFctStandardLD<155>, public CFctTimeProgBase
{
public:
    CFctLdHorloge() = default;
    ~CFctLdHorloge() override = default;

    /// The day page, then the program page, which alone is handed the block.
    void OpenParameters(int line) override;
    /// The program's way (CFctTimeProgBase::StoreProgramPages).
    void ApplyParamPages(FCTMET_DES_PARAM& record,
                         const std::vector<IFctParamPage*>& pages) override;
    /// "See the details further on": the events are written beside the element.
    void GetParamText(std::string& out) override;
    /// The dated events, the weekly heading, then the weekly events, each with its channel and
    /// switch, its date or weekdays and its time. Only the events whose parameters the block
    /// holds are shown, whatever count it stores.
    void GetPreviewText(std::string& out) override;
    /// That text's size grown by 1 left and right and 2 at top and bottom.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    /// That text in the place.
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// Warns on every cell of the element when its program never switches off or holds no
    /// event; 1 when the program has an off event, or without project, program or grid.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// The list columns: name, label, retention, lock and comment; the events are not listed.
    void GetColumnText(int column, std::string& out) override;
};
