/*
 * Shows a program's history in an editable grid backed by a model of its own, and hands the result
 * back through Store. An edit reaches OnItemChanged, goes into the model, and the model's answer
 * decides what is redrawn; the two buttons change the model first and then have Reload rebuild the
 * grid from it. While the page itself writes cells, m_filling is set so that those writes are not
 * taken for user edits. Row heights depend on the column widths, which in turn follow the width of
 * the viewport.
 */
#include "ihm/dialogs/CIhmConfigProgPage3.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/logic/IhmHistoryLayout.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCaption = 41272;
constexpr unsigned kTextInsert = 32917;
constexpr unsigned kTextDelete = 32981;
constexpr unsigned kTextDate = 36045;
constexpr unsigned kTextAuthor = 36004;
constexpr unsigned kTextVersion = 36005;
constexpr unsigned kTextComment = 36006;
/// The inner margin of a cell, on each side, in pixels.
constexpr int kCellMargin = 2;
// It holds no line feed, so its measured height is that of one text line; the header and the rows
// share it.
constexpr const char* kLineHeightSample = "Tj0l";

using Model = CIhmHistoryModel;

/// The first line of a text (the part before a line feed).
QString FirstLine(unsigned textId)
{
    // Without a line feed, find returns npos and substr keeps the whole text.
    const std::string text = IhmLoadString(textId);
    return IhmToQString(text.substr(0, text.find('\n')));
}

Qt::Alignment AlignmentOf(int column)
{
    return column == Model::kColumnComment ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

} // namespace

CIhmConfigProgPage3::CIhmConfigProgPage3(const SIhmProgramSettings& settings, QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent), m_model(settings.history),
      m_grid(new CIhmCtrlGrid(0, Model::kColumnCount, this)), m_insert(new QPushButton(this)),
      m_delete(new QPushButton(this))
{
    m_insert->setText(FirstLine(kTextInsert));
    m_delete->setText(FirstLine(kTextDelete));
    // Push buttons in a dialog are auto-default unless told otherwise; Enter pressed on this page
    // must not insert or delete a line.
    for (QPushButton* button : {m_insert, m_delete})
    {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Labels go to columns by position, so their order must be that of the model's column
    // constants. They also create the header items: without them horizontalHeaderItem below would
    // return null.
    m_grid->setHorizontalHeaderLabels({"#", IhmLoadQString(kTextDate), IhmLoadQString(kTextAuthor),
                                       IhmLoadQString(kTextVersion), IhmLoadQString(kTextComment)});
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->horizontalHeaderItem(Model::kColumnComment)
        ->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setFixedHeight(
        QFontMetrics(m_grid->font()).size(0, kLineHeightSample).height() + 2 * kCellMargin);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnHidden(Model::kColumnIndex, true);
    m_grid->setWordWrap(true);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // A permanent scroll bar keeps the viewport's width the same however many lines there are, so
    // a new line does not change the column widths and the wrapping.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_insert);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    // The filter sits on the viewport because its width, less scroll bar and frame, is what the
    // columns share.
    m_grid->viewport()->installEventFilter(this);
    // The first fill comes before itemChanged is connected. Row -1 fails Reload's range test, so
    // no cell becomes current and the focus is not taken.
    Reload(-1, -1);
    connect(m_grid, &QTableWidget::itemChanged, this, &CIhmConfigProgPage3::OnItemChanged);
    connect(m_insert, &QPushButton::clicked, this, &CIhmConfigProgPage3::OnInsert);
    connect(m_delete, &QPushButton::clicked, this, &CIhmConfigProgPage3::OnDelete);
}

CIhmConfigProgPage3::~CIhmConfigProgPage3()
{
    // The child grid is deleted by the base class, after m_model is gone; a signal sent then must
    // not reach OnItemChanged.
    m_grid->disconnect(this);
}

void CIhmConfigProgPage3::Store(SIhmProgramSettings& settings) const
{
    settings.history.CopyFrom(m_model.GetHistory());
    settings.historyModified = m_model.IsModified();
}

// Callers set m_filling first, since setItem sends itemChanged. The table owns the new item and
// deletes the one it replaces.
void CIhmConfigProgPage3::FillRow(int row)
{
    for (int column = 0; column < Model::kColumnCount; ++column)
    {
        auto* item = new QTableWidgetItem(IhmToQString(m_model.GetCellText(row, column)));
        item->setTextAlignment(AlignmentOf(column));
        if (column == Model::kColumnIndex)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(row, column, item);
    }
}

// A row outside the new range leaves the current cell and the focus alone: with 3 lines left, row
// 3 is already past the end.
void CIhmConfigProgPage3::Reload(int row, int column)
{
    m_filling = true;
    m_grid->setRowCount(m_model.GetRowCount());
    for (int line = 0; line < m_model.GetRowCount(); ++line)
    {
        FillRow(line);
        FitRowHeight(line);
    }
    m_filling = false;
    if (row >= 0 && row < m_grid->rowCount())
    {
        m_grid->setCurrentCell(row, column);
        m_grid->setFocus();
    }
}

// The text is measured from the model, not from the grid, so an edit must be in the model before
// its row is fitted.
void CIhmConfigProgPage3::FitRowHeight(int row)
{
    const QFontMetrics metrics(m_grid->font());
    // With flags 0 the text breaks at line feeds only, so this is the unwrapped extent; the column
    // widths go with it to IhmHistoryLineHeight.
    const auto extent = [&](int column)
    {
        const QSize size = metrics.size(0, IhmToQString(m_model.GetCellText(row, column)));
        return SIhmTextExtent{size.width(), size.height()};
    };
    SIhmHistoryLineMetrics line;
    line.author = extent(Model::kColumnAuthor);
    line.comment = extent(Model::kColumnComment);
    line.lineHeight = metrics.size(0, kLineHeightSample).height();
    line.authorColumnWidth = m_grid->columnWidth(Model::kColumnAuthor);
    line.commentColumnWidth = m_grid->columnWidth(Model::kColumnComment);
    line.authorMargin = kCellMargin;
    line.commentMargin = kCellMargin;
    m_grid->setRowHeight(row, IhmHistoryLineHeight(line) + 2 * kCellMargin);
}

void CIhmConfigProgPage3::SizeColumns()
{
    const int width = m_grid->viewport()->width();
    const std::array<int, 5> widths = IhmHistoryColumnWidths(width);
    for (int column = Model::kColumnDate; column < Model::kColumnCount; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    // New widths change the wrapping. This also replaces the heights set by the constructor's
    // Reload, which ran before the columns had these widths.
    for (int row = 0; row < m_grid->rowCount(); ++row)
        FitRowHeight(row);
}

bool CIhmConfigProgPage3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        SizeColumns();
    return CIhmPropertyPage::eventFilter(watched, event);
}

void CIhmConfigProgPage3::OnItemChanged(QTableWidgetItem* item)
{
    // Skips the page's own writes, and edits that arrive once the sheet is being cancelled.
    if (m_filling || IsCancelled())
        return;
    const int row = item->row();
    const int column = item->column();
    switch (m_model.EditCell(row, column, IhmFromQString(item->text())))
    {
    case Model::EEdit::kNothing:
        return;
    case Model::EEdit::kChanged:
        if (column == Model::kColumnAuthor || column == Model::kColumnComment)
            FitRowHeight(row);
        return;
    case Model::EEdit::kCreated:
        // The cells written below send itemChanged again; without the flag they would come back
        // here as user edits.
        m_filling = true;
        FitRowHeight(row);
        // The row count is the index the next row would get: after an entry is created in row 3 of
        // a 4-row grid, the model is asked about row 4. When it says no, the grid keeps its size.
        if (m_model.IsNewEntryRow(m_grid->rowCount()))
        {
            const int newRow = m_grid->AppendRow();
            FillRow(newRow);
            FitRowHeight(newRow);
        }
        m_filling = false;
        return;
    }
}

void CIhmConfigProgPage3::OnInsert()
{
    // The position is read before Reload changes the rows. Without a current cell the row is -1,
    // and the model decides whether anything happens.
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (m_model.InsertBefore(row))
        Reload(row, column);
}

void CIhmConfigProgPage3::OnDelete()
{
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (m_model.Delete(row))
        Reload(row, column);
}
