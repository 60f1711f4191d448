#pragma once

// The layout rules of the program's grids, in pixels: spreading the columns after the first
// over the client width, fitting a grid's height to its rows, giving the last column what is
// left, the line scrolls that bring a cell into view, and the cell toggle of the truth table.

#include <string>
#include <vector>

/// The width each column after the first gets; -1 when there is a single column (nothing
/// changes).
int IhmFlexGridSpreadWidth(int clientWidth, int firstColumnWidth, int columnCount);
/// The height the grid shrinks to (its rows plus 6), or the current height when the rows need
/// as much or more.
int IhmFlexGridFitHeight(const std::vector<int>& rowHeights, int currentHeight);
/// The last column's width: the client width less the other columns; -1 with fewer than two
/// columns (nothing changes).
int IhmGridFillLastWidth(int clientWidth, const std::vector<int>& columnWidths);
/// Line scrolls (positive down or right) that bring `target` into [first, last] of the
/// visible range; 0 when it is visible.
int IhmGridScrollSteps(int firstVisible, int lastVisible, int target);

/// A grid format text (a numbered text) as the grids take it: the column titles separated by
/// '|', the first one over the row titles, then after a line feed the row titles, also separated
/// by '|' and with an empty first field. Either part may be empty.
struct SIhmGridHeader
{
    std::vector<std::string> columns;
    std::vector<std::string> rows;
};
SIhmGridHeader IhmParseGridHeader(const std::string& text);

/// Whether a click on a truth-table cell toggles it: the last column, not column 0, a cell in
/// the editable colour, and editing turned on by the page.
bool IhmTruthCellToggles(int column, int columnCount, bool editableColour, bool editingOn);
/// "1" for "0", "0" for anything else.
std::string IhmToggledTruthText(const std::string& text);
