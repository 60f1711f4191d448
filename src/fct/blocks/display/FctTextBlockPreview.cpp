/*
 * Lays out, measures and draws a text block's preview, with the screen table on top and the field
 * lines stacked below it. Measuring and drawing both go through LayOut, so their rectangles agree
 * as long as the block, the legends and the surface's font are the same. The layout is rebuilt on
 * each call and nothing is kept between calls.
 */
#include "fct/blocks/display/FctTextBlockPreview.h"

#include "fct/mixins/CFctDisplayBase.h"
#include "fct/drawing/FctDrawing.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/blocks/FctBlockText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr unsigned kTextModifiableFor = 41637;
constexpr unsigned kTextNotModifiableFor = 41638;
/// Room under each field line.
constexpr int kLineSpacing = 2;

struct SFieldLine
{
    std::string text;
    RECT rect;
};

/// Where the screen table and the field lines go with the preview's corner at (left, top).
struct SPreviewLayout
{
    std::string table;
    RECT tableRect{};
    std::vector<SFieldLine> lines;
};

SPreviewLayout LayOut(CFctBase& block, CFctDisplayBase& display, IFctDrawSurface& dc,
                      const FctTextFieldLegends& legends, int left, int top)
{
    SPreviewLayout layout;
    {
        // The scope ends with this block, so the field lines further down are measured in the
        // surface's own font.
        IFctDrawSurface::FontScope font(dc, CFctDisplayBase::PreviewFont());
        display.BuildScreenPreview(block, layout.table);
        // Measured with the equal cells it is drawn with, so that the drawing stays inside.
        const RECT table = FctMeasureTabbedText(dc, layout.table, 1, true);
        layout.tableRect = RECT{left, top, left + table.right, top + table.bottom};
    }
    int bottom = layout.tableRect.bottom;
    for (int field = 0; field < static_cast<int>(legends.size()); ++field)
    {
        const int access = display.GetMarker(field);
        // A skipped field takes no height, and the next line moves up into its place.
        if (access == -1)
        {
            continue;
        }
        SFieldLine line;
        line.text = FctText(access == 1 ? kTextModifiableFor : kTextNotModifiableFor) + " " +
                    legends[static_cast<std::size_t>(field)];
        const RECT measured = dc.MeasureText(line.text);
        // Each line starts at the bottom of the one before. With the table ending at 40 and a text
        // 12 high, the line spans 40 to 54 and the next starts at 54.
        line.rect = RECT{left, bottom, left + (measured.right - measured.left),
                         bottom + (measured.bottom - measured.top) + kLineSpacing};
        bottom = line.rect.bottom;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

} // namespace

void FctMeasureTextBlockPreview(CFctBase& block, CFctDisplayBase& display, IFctDrawSurface& dc,
                                const FctTextFieldLegends& legends, RECT& rect)
{
    const SPreviewLayout layout = LayOut(block, display, dc, legends, rect.left, rect.top);
    // The bottom is added to, so height already in the rectangle is kept, while the right edge is
    // replaced. The layout starts from the rectangle's top, not from its bottom.
    rect.bottom += layout.tableRect.bottom - layout.tableRect.top;
    rect.right = layout.tableRect.right;
    for (const SFieldLine& line : layout.lines)
    {
        rect.bottom += line.rect.bottom - line.rect.top;
        rect.right = std::max(rect.right, line.rect.right);
    }
}

void FctDrawTextBlockPreview(CFctBase& block, CFctDisplayBase& display, IFctDrawSurface& dc,
                             const FctTextFieldLegends& legends, int left, int top)
{
    const SPreviewLayout layout = LayOut(block, display, dc, legends, left, top);
    {
        // This must be the font LayOut measured with, or the table would not match its rectangle.
        IFctDrawSurface::FontScope font(dc, CFctDisplayBase::PreviewFont());
        FctDrawTabbedText(dc, layout.table, layout.tableRect, 1, true);
    }
    for (const SFieldLine& line : layout.lines)
    {
        dc.DrawText(line.text, line.rect);
    }
}
