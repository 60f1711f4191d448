#pragma once

// The history grid's geometry as functions of the page width and of the measured text
// extents: the five column widths, and the height a line needs so that its author and comment
// wrap in their columns instead of widening them.

#include <array>

struct SIhmTextExtent
{
    int width = 0;
    int height = 0;
};

/// The widths of the index (hidden), date, author, version and comment columns for the usable
/// width `width` (the page's, with the frame, less a vertical scroll bar).
std::array<int, 5> IhmHistoryColumnWidths(int width);

/// What the fitted height of a line is computed from.
struct SIhmHistoryLineMetrics
{
    SIhmTextExtent author;  ///< the author text's extent in the grid's font
    SIhmTextExtent comment; ///< the comment text's extent
    int lineHeight = 0;     ///< the height of "Tj0l"
    int authorColumnWidth = 0;
    int commentColumnWidth = 0;
    int authorMargin = 0; ///< the author cell's margin
    int commentMargin = 0;
};

/// The height of a line: each wrapped text's height grown by one line per column width its
/// (slightly widened) extent exceeds, the larger of the two. A column of no width adds no
/// lines.
int IhmHistoryLineHeight(const SIhmHistoryLineMetrics& metrics);
