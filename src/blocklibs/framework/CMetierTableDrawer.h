#pragma once

// The table drawer of the block faces: a face text of rows ended by a new line and cells
// separated by tabs, measured and drawn as a grid on the caller's drawing surface with its own
// font and pen. The first row's tab count + 1 is the number of columns; text after the last new
// line is not part of the table.

#include "base/BaseTypes.h"

#include <string>
#include <string_view>

class IFctDrawSurface;

class CMetierTableDrawer
{
public:
    /// The text after the n-th separator (from the start for n = 0) up to the next separator or
    /// the end, without white space at either end; empty when the text has fewer than n
    /// separators.
    static std::string GetCell(std::string_view text, char separator, int n);

    /// The table's size at (0, 0): margin x (columns + 1) + the column widths (with
    /// `uniform`, columns x the widest cell), rows x the tallest cell + margin x (rows + 1).
    static RECT Measure(IFctDrawSurface& surface, std::string_view text, int margin, bool uniform);
    /// Draws the cells, left and top aligned, and the grid into the rectangle.
    static void Draw(IFctDrawSurface& surface, std::string_view text, const RECT& rect, int margin,
                     bool uniform);
};
