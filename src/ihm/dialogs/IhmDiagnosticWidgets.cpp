/*
 * Builds and fills the read-only fields and tables of the diagnostic pages. A page adds its
 * captioned values to a grid layout once, then shows texts in them, with an error colouring that
 * the next call can lift. Tables take their titles from a format string resource and are sized to
 * show all their rows without scrolling.
 */
#include "ihm/dialogs/IhmDiagnosticWidgets.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/logic/IhmGridLayout.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace
{

const QColor kErrorBackground(255, 128, 0);
const QColor kGreyedCells(192, 192, 192);
constexpr int kCaptionWidth = 220;

// Enabled is the only flag, so a cell can be neither selected nor edited. The table takes
// ownership when the item is set.
QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(IhmToQString(text));
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

QLineEdit* IhmAddDiagnosticValue(QGridLayout& layout, int row, unsigned labelId, QWidget* parent,
                                 QLabel** label)
{
    auto* caption = new QLabel(IhmToQString(IhmLoadString(labelId)), parent);
    caption->setWordWrap(true);
    // Every page's captions take one width, however short its own are.
    caption->setMinimumWidth(kCaptionWidth);
    auto* value = new QLineEdit(parent);
    value->setReadOnly(true);
    layout.addWidget(caption, row, 0);
    layout.addWidget(value, row, 1);
    if (label != nullptr)
        *label = caption;
    return value;
}

void IhmShowDiagnosticValue(QLineEdit& value, const std::string& text, bool error)
{
    value.setText(IhmToQString(text));
    // Starting from the parent's palette instead of the field's own removes the error colours of
    // an earlier call once the value is good again.
    QPalette palette =
        value.parentWidget() != nullptr ? value.parentWidget()->palette() : value.palette();
    if (error)
    {
        palette.setColor(QPalette::Base, kErrorBackground);
        palette.setColor(QPalette::Text, Qt::black);
    }
    value.setPalette(palette);
}

void IhmFillDiagnosticGrid(QTableWidget& grid, unsigned formatId,
                           const std::vector<std::vector<std::string>>& cells)
{
    const SIhmGridHeader header = IhmParseGridHeader(IhmLoadString(formatId));
    QStringList titles;
    for (const std::string& title : header.columns)
        titles << IhmToQString(title);
    grid.setColumnCount(static_cast<int>(header.columns.size()));
    grid.setHorizontalHeaderLabels(titles);
    grid.verticalHeader()->hide();
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    // Either side may be longer. With 3 row titles and 5 rows of cells the grid has 5 rows: the
    // first 3 put their title in column 0 and their texts from column 1, the last 2 fill from
    // column 0. A titled row without cells shows just its title.
    const std::size_t rows = std::max(header.rows.size(), cells.size());
    grid.setRowCount(static_cast<int>(rows));
    for (std::size_t row = 0; row < rows; ++row)
    {
        const bool titled = row < header.rows.size();
        if (titled)
            grid.setItem(static_cast<int>(row), 0, Cell(header.rows[row]));
        if (row >= cells.size())
            continue;
        // Rows past the format's titles carry their own title first.
        std::size_t column = titled ? 1 : 0;
        for (const std::string& text : cells[row])
        {
            // Texts beyond the last column are dropped.
            if (column >= header.columns.size())
                break;
            grid.setItem(static_cast<int>(row), static_cast<int>(column++), Cell(text));
        }
    }
    // The row titles as wide as they need, the value columns sharing the rest equally, and
    // the grid as high as its rows whatever the width the page gives it.
    QHeaderView& columns = *grid.horizontalHeader();
    // Stretch applies to all columns, so it must come before the exception for column 0. A single
    // column keeps the full width.
    columns.setSectionResizeMode(QHeaderView::Stretch);
    if (grid.columnCount() > 1)
        columns.setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Wrapping goes off before the rows are measured; otherwise their height would depend on the
    // column widths.
    grid.setWordWrap(false);
    grid.resizeRowsToContents();
    // A header of 24, a frame of 1 and five rows of 20 give 24 + 2 + 100 = 126 pixels.
    int height = columns.sizeHint().height() + 2 * grid.frameWidth();
    for (int row = 0; row < grid.rowCount(); ++row)
        height += grid.rowHeight(row);
    grid.setFixedHeight(height);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void IhmGreyDiagnosticGrid(QTableWidget& grid)
{
    QPalette palette = grid.palette();
    // Setting the colour without naming a group covers the disabled state too, which the grid
    // enters just below.
    palette.setColor(QPalette::Base, kGreyedCells);
    grid.setPalette(palette);
    grid.setEnabled(false);
}
