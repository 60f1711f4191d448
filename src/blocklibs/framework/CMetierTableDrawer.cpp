/*
 * Lays out a tab-separated text as a grid, and measures or draws it. Measure and Draw both start
 * from the same layout step, which finds rows, column widths and the tallest cell on the given
 * surface. They fit together only when called with the same text, margin and column mode. Draw
 * takes column widths from the text but row height from the rectangle, and never reads the
 * rectangle's right edge.
 */
#include "blocklibs/framework/CMetierTableDrawer.h"

#include "fct/drawing/IFctDrawSurface.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr char kCellSeparator = '\t';
constexpr char kRowEnd = '\n';
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// The rows, columns and cell sizes of a face text.
struct SLayout
{
    std::vector<std::string_view> rows; ///< each without its new line
    std::vector<int> widths;            ///< per column
    int tallest = 0;
};

SLayout Lay(IFctDrawSurface& surface, std::string_view text, bool uniform)
{
    SLayout layout;
    // The first row alone sets the number of columns: extra cells in later rows are left out, and
    // missing ones come back empty from GetCell.
    const std::string_view firstRow = text.substr(0, text.find(kRowEnd));
    const int columns =
        static_cast<int>(std::count(firstRow.begin(), firstRow.end(), kCellSeparator)) + 1;
    layout.widths.assign(static_cast<std::size_t>(columns), 0);
    std::size_t start = 0;
    // Only text closed by a new line becomes a row, so "a\nb" gives the single row "a".
    for (std::size_t end = text.find(kRowEnd); end != std::string_view::npos;
         end = text.find(kRowEnd, start))
    {
        layout.rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    int widest = 0;
    for (std::string_view row : layout.rows)
    {
        for (int j = 0; j < columns; ++j)
        {
            const RECT size =
                surface.MeasureText(CMetierTableDrawer::GetCell(row, kCellSeparator, j));
            const int width = size.right - size.left;
            layout.widths[static_cast<std::size_t>(j)] =
                std::max(layout.widths[static_cast<std::size_t>(j)], width);
            widest = std::max(widest, width);
            layout.tallest = std::max(layout.tallest, size.bottom - size.top);
        }
    }
    if (uniform)
        std::fill(layout.widths.begin(), layout.widths.end(), widest);
    return layout;
}
} // namespace

std::string CMetierTableDrawer::GetCell(std::string_view text, char separator, int n)
{
    std::size_t start = 0;
    for (int i = 0; i < n; ++i)
    {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos)
            return std::string();
        start = found + 1;
    }
    // Without a further separator the length is larger than what remains, and substr cuts it to
    // the end of the text. Cell 1 of "a\t b " is " b ", trimmed below to "b".
    std::string_view cell = text.substr(start, text.find(separator, start) - start);
    const std::size_t first = cell.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return std::string();
    cell = cell.substr(first, cell.find_last_not_of(kWhiteSpace) - first + 1);
    return std::string(cell);
}

RECT CMetierTableDrawer::Measure(IFctDrawSurface& surface, std::string_view text, int margin,
                                 bool uniform)
{
    const SLayout layout = Lay(surface, text, uniform);
    const int columns = static_cast<int>(layout.widths.size());
    const int rows = static_cast<int>(layout.rows.size());
    int width = margin * (columns + 1);
    for (int w : layout.widths)
        width += w;
    // Columns of 20 and 30, three rows of height 10 and margin 1 give a width of 53 and a height
    // of 34.
    return RECT{0, 0, width, rows * layout.tallest + margin * (rows + 1)};
}

void CMetierTableDrawer::Draw(IFctDrawSurface& surface, std::string_view text, const RECT& rect,
                              int margin, bool uniform)
{
    const SLayout layout = Lay(surface, text, uniform);
    const int columns = static_cast<int>(layout.widths.size());
    const int rows = static_cast<int>(layout.rows.size());
    // Reverses the height formula of Measure: (34 - 4) / 3 = 10. The division drops any remainder,
    // which stays unused below the last line, and the test avoids dividing by zero rows.
    const int height = rows > 0 ? (rect.bottom - margin * (rows + 1) - rect.top) / rows : 0;
    // x[j] is the left of column j's grid line; x[columns] the last line.
    std::vector<int> x(static_cast<std::size_t>(columns) + 1, rect.left);
    // With margin 1 and widths 20 and 30 from left 0, the lines fall at 0, 21 and 52.
    for (int j = 0; j < columns; ++j)
        x[j + 1] = x[j] + margin + layout.widths[static_cast<std::size_t>(j)];
    for (int r = 0; r < rows; ++r)
    {
        const int top = rect.top + margin * (r + 1) + r * height;
        for (int j = 0; j < columns; ++j)
        {
            const RECT cell{x[j] + margin, top, x[j + 1], top + height};
            surface.DrawText(GetCell(layout.rows[static_cast<std::size_t>(r)], kCellSeparator, j),
                             cell);
        }
    }
    if (rows > 0)
    {
        for (int j = 0; j <= columns; ++j)
            surface.DrawLine(x[j], rect.top, x[j], rect.top + rows * (margin + height));
    }
    // One line more than there are rows; with no rows, only the top line is drawn.
    for (int k = 0; k <= rows; ++k)
    {
        const int y = rect.top + k * (margin + height);
        surface.DrawLine(rect.left, y, x[columns], y);
    }
}
