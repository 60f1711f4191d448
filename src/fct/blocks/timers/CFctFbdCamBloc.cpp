/*
 * Presents the cam block's position table as text and as a drawing. GetPreviewText builds the
 * tab-separated table, and MeasurePreview and DrawPreview both rebuild it through that method, so
 * size and picture follow the same content.
 */
#include "fct/blocks/timers/CFctFbdCamBloc.h"

#include "app/IhmMessages.h"
#include "fct/drawing/FctDrawing.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctPageRequest.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;
constexpr unsigned kTextPosition = 34254;
constexpr unsigned kTextOutputColumn = 34255;
constexpr int kFirstPositionParam = 2;
constexpr int kOutputs = 8;
constexpr int kCellMargin = 1;

} // namespace

void CFctFbdCamBloc::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::CamBloc, 0, true}});
}

void CFctFbdCamBloc::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

int CFctFbdCamBloc::GetPositionCount() const
{
    const int stored = static_cast<u8>(GetParamForMode(1));
    // The first two parameters are not positions. Subtracting in int lets a block with fewer than
    // two go negative and be raised to 0; 12 parameters hold 10 positions, even if 20 are stored.
    const int held = std::max(0, static_cast<int>(GetParamCount()) - kFirstPositionParam);
    return std::min({stored, kMaxPositions, held});
}

void CFctFbdCamBloc::GetPreviewText(std::string& out)
{
    out = " " + FctText(kTextPosition) + " ";
    for (int i = 1; i <= kOutputs; ++i)
    {
        out += "\t " + IhmFormat(kTextOutputColumn, {i}) + " ";
    }
    out += "\n";
    const int count = GetPositionCount();
    for (int p = 0; p < count; ++p)
    {
        const s32 bits = GetParamForMode(kFirstPositionParam + p);
        // Rows count positions from 0 while the header counts outputs from 1. Bits of 5 put a 1
        // under outputs 1 and 3.
        out += FctPrintf(" %d", p);
        for (int i = 0; i < kOutputs; ++i)
        {
            out += FctPrintf("\t %u", static_cast<unsigned>((bits >> i) & 1));
        }
        out += "\n";
    }
}

void CFctFbdCamBloc::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    std::string table;
    GetPreviewText(table);
    rect = FctMeasureTabbedText(dc, table, kCellMargin, false);
    FctInflateRect(rect, 1, 2);
}

void CFctFbdCamBloc::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    std::string table;
    GetPreviewText(table);
    const RECT size = FctMeasureTabbedText(dc, table, kCellMargin, false);
    // Uses the bare table size, without the margin MeasurePreview adds; the height comes from the
    // text, not from the place.
    const RECT rect{place.left, place.top, std::max(place.left + size.right, place.right),
                    place.top + size.bottom};
    FctDrawTabbedText(dc, table, rect, kCellMargin, false);
}
