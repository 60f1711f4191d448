#pragma once

// The FBD time switch: a time program of dated and weekly events in its parameters, shown as an
// event table inside its face.

#include "fct/mixins/CFctTimeProgBase.h"
#include "fct/templates/CFctStandardFBD.h"

#include <string>

class CFctFbdTimeSw : public CFctStandardFBD<29>, public CFctTimeProgBase
{
public:
    CFctFbdTimeSw() = default;
    ~CFctFbdTimeSw() override = default;

    /// The day page, then the program page, which alone is handed the block.
    void OpenParameters(int line) override;
    /// The program's way (CFctTimeProgBase::StoreProgramPages).
    void ApplyParamPages(FCTMET_DES_PARAM& record,
                         const std::vector<IFctParamPage*>& pages) override;
    /// "See the details further on": the table is drawn in the face.
    void GetParamText(std::string& out) override;
    /// The event table: a header row, then one row per event of the program in ascending event
    /// number, columns separated by a tab. Dated events are written in the active project's date
    /// order; without a project their date cells stay empty. A program whose counts do not fit
    /// its parameters gives the header alone.
    void GetPreviewText(std::string& out) override;
    /// The table's size at (0, 0): one width per column, cell margin 1.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    /// The table with its grid lines, at its measured size from the place's top-left corner.
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
};
