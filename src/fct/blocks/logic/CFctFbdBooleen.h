#pragma once

// The four-input Boolean block: its output for each input combination comes from a 16-bit
// truth table (parameter 0, bit r for combination r, input 1 the least significant bit), with an
// output option (parameter 1). Its face shows the option line above the truth table of its
// linked inputs.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdBooleen : public CFctStandardFBD<3>
{
public:
    CFctFbdBooleen() = default;
    ~CFctFbdBooleen() override = default;

    /// The truth-table page, handed the block.
    void OpenParameters(int line) override;
    /// "Voir détails plus loin": the table is on the face.
    void GetParamText(std::string& out) override;
    /// Appends the truth table: a header line of the linked inputs' names and the output name,
    /// then one line per combination in which every unlinked input is 0; cells end with a tab,
    /// lines with a line feed.
    void GetPreviewText(std::string& out) override;
    /// The truth table's size (one width per column, cell margin 1) with the option line's
    /// height added, as wide as the wider of the two.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    /// The option line in the place, then the truth table with its grid lines under it.
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// The option line drawn above the table: texts 34017 (option 0) and 34018 (option 1) by
    /// the option's low byte, empty for any other value.
    std::string GetOptionLine() const;
};
