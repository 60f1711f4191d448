#pragma once

// The cam block: parameter 1 holds the number of positions, parameter 2 + p the eight outputs of
// position p as bits (bit i is output i + 1). The description has room for 50 positions.

#include "fct/templates/CFctStandardFBD.h"

#include <string>

class CFctFbdCamBloc : public CFctStandardFBD<82>
{
public:
    /// Positions the description holds (parameters 2 to 51).
    static constexpr int kMaxPositions = 50;

    CFctFbdCamBloc() = default;
    ~CFctFbdCamBloc() override = default;

    /// The cam page, handed the block.
    void OpenParameters(int line) override;
    /// "See the details further on": the table is drawn beside the block.
    void GetParamText(std::string& out) override;
    /// The table of positions: a header row, then one row per position, cells separated by a
    /// tab and rows ended by "\n".
    void GetPreviewText(std::string& out) override;
    /// The table's size (one width per column, cell margin 1) grown by 1 left and right and 2
    /// at top and bottom.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    /// The table with its grid lines from the place's top-left corner, reaching at least the
    /// place's right edge.
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// The number of positions as stored, bounded by the positions the parameters hold.
    int GetPositionCount() const;
};
