#include "ihm/dialogs/CIhmCtrlGrid.h"

#include "ihm/dialogs/logic/IhmGridLayout.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

CIhmCtrlGrid::CIhmCtrlGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int CIhmCtrlGrid::AppendRow()
{
    const int row = rowCount();
    insertRow(row);
    return row;
}

void CIhmCtrlGrid::AutoSizeColumns(bool keepLast)
{
    const int last = columnCount() - (keepLast ? 2 : 1);
    for (int column = 1; column <= last; ++column)
        resizeColumnToContents(column);
    if (keepLast)
        FillLastColumn();
}

void CIhmCtrlGrid::FillLastColumn()
{
    std::vector<int> widths;
    for (int column = 0; column < columnCount(); ++column)
        widths.push_back(columnWidth(column));
    const int width = IhmGridFillLastWidth(viewport()->width(), widths);
    if (width >= 0)
        setColumnWidth(columnCount() - 1, width);
}

void CIhmCtrlGrid::ScrollToCell(int row, int column, bool toTop)
{
    auto lastVisible = [](int at, int first) { return at < 0 ? first : at; };
    const int firstColumn = columnAt(0);
    const int lastColumn = lastVisible(columnAt(viewport()->width() - 1), columnCount() - 1);
    const int firstRow = rowAt(0);
    const int lastRow = lastVisible(rowAt(viewport()->height() - 1), rowCount() - 1);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                    IhmGridScrollSteps(firstColumn, lastColumn, column));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + IhmGridScrollSteps(firstRow, lastRow, row));
    // A cell cut by the right or bottom edge takes one more line.
    const QRect cell = visualRect(model()->index(row, column));
    if (cell.right() >= viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 1);
    if (cell.bottom() >= viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    if (toTop)
        verticalScrollBar()->setValue(row); // clamped by the bar: as far as the grid can scroll
}

void CIhmCtrlGrid::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    if (onClick)
        onClick(rowAt(point.y()), columnAt(point.x()), point);
}

void IhmFlexGridSpreadColumns(QTableWidget& grid)
{
    const int width = IhmFlexGridSpreadWidth(grid.viewport()->width(), grid.columnWidth(0), grid.columnCount());
    if (width < 0)
        return;
    for (int column = 1; column < grid.columnCount(); ++column)
        grid.setColumnWidth(column, width);
}

void IhmFlexGridFitHeight(QTableWidget& grid)
{
    std::vector<int> heights;
    if (grid.horizontalHeader()->isVisible())
        heights.push_back(grid.horizontalHeader()->height());
    for (int row = 0; row < grid.rowCount(); ++row)
        heights.push_back(grid.rowHeight(row));
    grid.resize(grid.width(), IhmFlexGridFitHeight(heights, grid.height()));
}
