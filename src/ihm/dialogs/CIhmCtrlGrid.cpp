#include "ihm/dialogs/CIhmCtrlGrid.h"

#include "ihm/dialogs/logic/IhmGridLayout.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <numeric>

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

namespace
{

/// The heights the grid's rows take, its column titles first when shown. Laid out before the
/// grid is shown, the titles are not visible yet and have no height of their own: their size
/// hint is what they will take.
std::vector<int> RowHeights(const QTableWidget& grid)
{
    std::vector<int> heights;
    if (!grid.horizontalHeader()->isHidden())
        heights.push_back(grid.horizontalHeader()->sizeHint().height());
    for (int row = 0; row < grid.rowCount(); ++row)
        heights.push_back(grid.rowHeight(row));
    return heights;
}

/// The width the columns share: the grid's less its frame, less the scroll bar when the rows
/// do not all fit. The viewport has no size of its own before the grid is shown.
int ClientWidth(const QTableWidget& grid)
{
    const int frame = 2 * grid.frameWidth();
    int width = grid.width() - frame;
    const std::vector<int> heights = RowHeights(grid);
    if (std::accumulate(heights.begin(), heights.end(), 0) + frame > grid.height())
        width -= grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return width;
}

} // namespace

void IhmFlexGridSpreadColumns(QTableWidget& grid)
{
    const int width = IhmFlexGridSpreadWidth(ClientWidth(grid), grid.columnWidth(0), grid.columnCount());
    if (width < 0)
        return;
    for (int column = 1; column < grid.columnCount(); ++column)
        grid.setColumnWidth(column, width);
}

void IhmFlexGridFitHeight(QTableWidget& grid)
{
    grid.resize(grid.width(), IhmFlexGridFitHeight(RowHeights(grid), grid.height()));
}
