#pragma once

// The program's table grid: rows appended at the end, columns sized to their content (never
// column 0) with the last one given what is left, a cell brought into view line by line, and
// the click handed on with its cell and point.

#include <QPoint>
#include <QTableWidget>

#include <functional>

class CIhmCtrlGrid : public QTableWidget
{
public:
    CIhmCtrlGrid(int rows, int columns, QWidget* parent = nullptr);

    /// Inserts an empty row at the end; its index.
    int AppendRow();
    /// Sizes the columns from 1 to the last (or to the one before it, the last then filling the
    /// rest of the width).
    void AutoSizeColumns(bool keepLast);
    /// With at least two columns, the last one takes the width the others leave.
    void FillLastColumn();
    /// Scrolls line by line until the cell is visible; `toTop` then brings its row to the top,
    /// as far as the grid can scroll.
    void ScrollToCell(int row, int column, bool toTop);

    /// Where a click goes: the cell's row and column and the point in the grid's viewport.
    std::function<void(int row, int column, QPoint point)> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// The columns after the first spread over the client width.
void IhmFlexGridSpreadColumns(QTableWidget& grid);
/// Shrinks the grid to its rows when they need less than its height.
void IhmFlexGridFitHeight(QTableWidget& grid);
