// Drawing helpers of the block classes: tabbed tables, pictures by number, marker lines and
// comparison symbols.

#include "fct/drawing/FctDrawing.h"

#include "app/IhmMessages.h"
#include "fct/core/FctLabels.h"
#include "fct/drawing/IFctDrawSurface.h"

#include <algorithm>
#include <vector>

namespace
{

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// The cells of a table text and the measures of its columns and rows.
struct TableLayout
{
    std::vector<std::vector<std::string>> lines; ///< only lines ended by "\n"
    std::vector<int> widths;                     ///< per column, a cell's measure + 2
    int rowHeight = 0;
};

// A line with n tabs gives n + 1 cells, empty ones included: "a", tab, tab, "b" becomes "a", ""
// and "b". Empty cells must stay, because a cell's position in the vector is its column.
std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start))
    {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// Measuring and drawing both go through this layout, so their column widths agree for the same
// text and font. The widths are kept without the margins, which the callers add.
TableLayout LayOutTable(IFctDrawSurface& dc, const std::string& text, bool equalWidths)
{
    TableLayout layout;
    const std::size_t firstBreak = text.find('\n');
    // The tabs of the first line plus one, so there is at least one column even for an empty text.
    // The search for the widest column below relies on that.
    const std::size_t columns =
        std::count(text.begin(),
                   firstBreak == std::string::npos ? text.end() : text.begin() + firstBreak, '\t') +
        1;
    layout.widths.assign(columns, 0);
    std::size_t start = 0;
    // Text after the last line break is dropped here: "a\nb" yields the single line "a".
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
    {
        layout.lines.push_back(SplitCells(text.substr(start, end - start)));
        start = end + 1;
    }
    for (const std::vector<std::string>& cells : layout.lines)
    {
        // Cells beyond the first line's column count stay in the line but are not measured, and
        // drawing skips them with the same limit. Shorter lines simply leave their last columns
        // empty.
        for (std::size_t j = 0; j < cells.size() && j < columns; ++j)
        {
            // A lone blank measures as a letter, so that an empty cell keeps a letter's room.
            const RECT measured = dc.MeasureText(cells[j] == " " ? std::string("x") : cells[j]);
            layout.widths[j] = std::max(layout.widths[j], Width(measured) + 2);
            layout.rowHeight = std::max(layout.rowHeight, Height(measured));
        }
    }
    if (equalWidths)
    {
        const int widest = *std::max_element(layout.widths.begin(), layout.widths.end());
        std::fill(layout.widths.begin(), layout.widths.end(), widest);
    }
    return layout;
}

} // namespace

RECT FctMeasureTabbedText(IFctDrawSurface& dc, const std::string& text, int margin,
                          bool equalWidths)
{
    const TableLayout layout = LayOutTable(dc, text, equalWidths);
    const int columns = static_cast<int>(layout.widths.size());
    const int lines = static_cast<int>(layout.lines.size());
    // One margin goes before each column and one after the last, plus 2 pixels. With margin 3 and
    // columns of 20 and 30 the width is 3 x 3 + 2 + 50 = 61.
    int width = margin * (columns + 1) + 2;
    for (int columnWidth : layout.widths)
    {
        width += columnWidth;
    }
    return RECT{0, 0, width, lines * layout.rowHeight + margin * (lines + 1)};
}

void FctDrawTabbedText(IFctDrawSurface& dc, const std::string& text, const RECT& rect, int margin,
                       bool equalWidths)
{
    const TableLayout layout = LayOutTable(dc, text, equalWidths);
    const int lines = static_cast<int>(layout.lines.size());
    // Leaving here avoids a division by zero below; a text without a line break draws neither
    // cells nor grid.
    if (lines == 0)
    {
        return;
    }
    // This inverts the height formula of the measuring function: two rows with margin 3 in a
    // height of 41 get (41 - 9) / 2 = 16 each. In a rectangle of another height the rows stretch
    // or shrink, and the remainder of the division stays unused at the bottom.
    const int rowHeight = (Height(rect) - margin * (lines + 1)) / lines;
    // Holds one entry more than there are columns, the last being the right border. From left 0,
    // widths 20 and 30 with margin 3 give 0, 23 and 56.
    std::vector<int> columnLeft{rect.left};
    for (int columnWidth : layout.widths)
    {
        columnLeft.push_back(columnLeft.back() + columnWidth + margin);
    }
    for (int i = 0; i < lines; ++i)
    {
        const int top = rect.top + i * (rowHeight + margin);
        const std::vector<std::string>& cells = layout.lines[i];
        for (std::size_t j = 0; j < cells.size() && j < layout.widths.size(); ++j)
        {
            const int left = margin + columnLeft[j];
            dc.DrawText(cells[j], RECT{left, margin + top, left + layout.widths[j],
                                       margin + top + rowHeight});
        }
    }
    // Equals the top of the last horizontal line drawn below, so the vertical lines end exactly on
    // it.
    const int gridBottom = rect.top + (margin + rowHeight) * lines;
    for (int left : columnLeft)
    {
        dc.DrawLine(left, rect.top, left, gridBottom);
    }
    // The bound is inclusive because n rows need n + 1 horizontal lines.
    for (int i = 0; i <= lines; ++i)
    {
        const int top = rect.top + i * (rowHeight + margin);
        dc.DrawLine(rect.left, top, columnLeft.back(), top);
    }
}

RECT FctMeasureBitmapResource(IFctDrawSurface& dc, u32 number)
{
    RECT rect;
    if (!dc.MeasurePicture(number, rect))
    {
        return RECT{};
    }
    return rect;
}

void FctDrawBitmapResource(IFctDrawSurface& dc, u32 number, const POINT& point)
{
    dc.DrawPicture(number, point.x, point.y);
}

namespace
{

u32 MarkerPicture(int marker)
{
    return marker == 0 ? kFctMarkerPictureOff : kFctMarkerPictureOn;
}

std::string IconLineText(unsigned textId, int first, int second)
{
    // Measuring and drawing share this text, so the surrounding blanks count in both.
    return " " + IhmFormat(textId, {second, first}) + " ";
}

} // namespace

RECT FctMeasureIconText(IFctDrawSurface& dc, unsigned textId, int marker, int first, int second)
{
    const RECT picture = FctMeasureBitmapResource(dc, MarkerPicture(marker));
    RECT rect = dc.MeasureText(IconLineText(textId, first, second));
    // Adding the picture's width on the right keeps the origin of the text's measure; the height
    // grows only when the picture is taller than the text.
    rect.right += Width(picture);
    rect.bottom = std::max(rect.bottom, rect.top + Height(picture));
    return rect;
}

void FctDrawIconText(IFctDrawSurface& dc, unsigned textId, int marker, const RECT& rect, int first,
                     int second)
{
    const u32 pictureNumber = MarkerPicture(marker);
    const RECT picture = FctMeasureBitmapResource(dc, pictureNumber);
    // The picture stands on the bottom edge: with a bottom of 40 and a picture 12 high it starts
    // at 28.
    FctDrawBitmapResource(dc, pictureNumber, POINT{rect.left, rect.bottom - Height(picture)});
    const std::string text = IconLineText(textId, first, second);
    const RECT measured = dc.MeasureText(text);
    const int left = rect.left + Width(picture);
    // The text starts right of the picture, and its rectangle is enlarged to the measured size
    // when the given one is narrower or lower.
    dc.DrawText(text, RECT{left, rect.top, std::max(rect.right, left + Width(measured)),
                           rect.top + std::max(Height(rect), Height(measured))});
}

// The strokes stay between 10 and 21 across and 0 and 12 down from the origin. In a comparison
// they therefore fit the 32-pixel gap between the operands, with room on both sides.
void FctDrawCompareSymbol(IFctDrawSurface& dc, int x0, int y0, int type)
{
    auto line = [&](int ax, int ay, int bx, int by)
    { dc.DrawLine(x0 + ax, y0 + ay, x0 + bx, y0 + by); };
    switch (type)
    {
    case kCompareEqual:
        line(10, 5, 20, 5);
        line(10, 9, 20, 9);
        break;
    case kCompareLess:
        line(20, 1, 10, 6);
        line(10, 6, 21, 11);
        break;
    case kCompareGreater:
        line(10, 1, 20, 6);
        line(20, 6, 10, 11);
        break;
    case kCompareNotEqual:
        line(10, 5, 20, 5);
        line(10, 8, 20, 8);
        line(17, 2, 12, 12);
        break;
    case kCompareLessOrEqual:
        line(20, 0, 10, 5);
        line(10, 5, 21, 10);
        line(10, 12, 21, 12);
        break;
    case kCompareGreaterOrEqual:
        line(10, 0, 20, 5);
        line(20, 5, 10, 10);
        line(10, 12, 20, 12);
        break;
    default:
        break;
    }
}

std::string FctComparisonOperand(const std::string& pinName)
{
    std::string text = pinName;
    FctStripPinCode(text);
    text += ' ';
    return text;
}

// Draws from left to right, each position following from the measured left operand, so the caller
// must have selected the font beforehand.
void FctDrawComparison(IFctDrawSurface& dc, int x, int y, const std::string& left, int type,
                       const std::string& right)
{
    const std::string leftText = FctComparisonOperand(left);
    const std::string rightText = FctComparisonOperand(right);

    const RECT leftSize = dc.MeasureText(leftText);
    // A left operand 16 high starts at y + 8; one of 32 or more starts at y and runs past the
    // band.
    const int top =
        Height(leftSize) < kFctComparisonBand ? y + (kFctComparisonBand - Height(leftSize)) / 2 : y;
    const RECT leftRect{x, top, x + Width(leftSize), top + Height(leftSize)};
    dc.DrawText(leftText, leftRect);
    // The symbol hangs from the top of the left text, not from the top of the band, so it moves
    // with the centring.
    FctDrawCompareSymbol(dc, leftRect.right, leftRect.top, type);
    const RECT rightSize = dc.MeasureText(rightText);
    const int rightLeft = leftRect.right + kFctComparisonBand;
    // The right operand takes over the left one's top instead of being centred by its own height,
    // which keeps both on one line.
    dc.DrawText(rightText,
                RECT{rightLeft, top, rightLeft + Width(rightSize), top + Height(rightSize)});
}
