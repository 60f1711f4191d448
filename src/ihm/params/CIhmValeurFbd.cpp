/*
 * Runs a grid page whose contents live in m_rows, while the cells just show them. OnInitDialog
 * reads the block's outputs into m_rows and builds the cells, then a timer calls Refresh, which
 * pulls live values into the rows and redraws through ShowRows. Clicks and edits go the same way
 * round, changing m_rows first and the grid after. At the end OnOK commits an open editor and
 * checks the rows, and StoreValues hands them the record.
 */
#include "ihm/params/CIhmValeurFbd.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "shared/SBlocValeurs.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextModif = 36507;   ///< "Modif"
constexpr unsigned kTextOutputs = 38194; ///< "Sorties"
constexpr unsigned kTextValue = 34260;   ///< "Valeur"
constexpr int kColumnTick = 0;
constexpr int kColumnLabel = 1;
constexpr int kColumnValue = 2;
constexpr int kTickSize = 13;
constexpr int kHeaderHeight = 18;

/// The tick of a row: an empty box, or a box with its check mark.
QPixmap TickPicture(bool ticked)
{
    QPixmap picture(kTickSize, kTickSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // An outline drawn with a one-pixel pen covers one pixel more than its size, so 12 by 12 fills
    // the 13-pixel picture to its last row and column.
    painter.drawRect(0, 0, kTickSize - 1, kTickSize - 1);
    if (ticked)
    {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawPolyline(QPolygon({QPoint(3, 6), QPoint(5, 9), QPoint(10, 3)}));
    }
    return picture;
}

} // namespace

/// Tells the page when a value cell starts and ends being edited.
class CIhmValeurFbd::CValueDelegate : public QStyledItemDelegate
{
public:
    explicit CValueDelegate(CIhmValeurFbd& page) : QStyledItemDelegate(&page), m_page(page) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // The view calls this before it loads the cell's text into the editor, so the page knows
        // the edited row from the start.
        m_page.OnEditStarted(index.row(), editor);
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // The item model is left alone here: the page puts the text into m_rows, and ShowRows then
        // writes the row's resulting text to the cell. The cast relies on createEditor making a
        // QLineEdit.
        m_page.OnEditEnded(index.row(), static_cast<QLineEdit*>(editor)->text());
    }

private:
    CIhmValeurFbd& m_page;
};

CIhmValeurFbd::CIhmValeurFbd(std::vector<bool> shownOutputs, QWidget* parent)
    : CIhmValeurPropPage(0, parent), m_shownOutputs(std::move(shownOutputs))
{
}

void CIhmValeurFbd::OnInitDialog()
{
    std::vector<SIhmValueOutput> outputs;
    if (CFctBase* block = GetBlock())
    {
        outputs = CIhmValueRows::ReadBlock(*block, m_shownOutputs);
    }
    // m_rows stays empty until this point, which is how Refresh, OnOK and StoreValues recognise a
    // page that was never initialised.
    m_rows.emplace(outputs);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    m_grid = new CIhmCtrlGrid(m_rows->GetRowCount(), 3, this);
    m_grid->setHorizontalHeaderLabels(
        {IhmLoadQString(kTextModif), IhmLoadQString(kTextOutputs), IhmLoadQString(kTextValue)});
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setFixedHeight(kHeaderHeight);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setItemDelegateForColumn(kColumnValue, new CValueDelegate(*this));
    m_grid->setMinimumSize(300, 180);
    layout->addWidget(m_grid);
    for (int r = 0; r < m_rows->GetRowCount(); ++r)
    {
        auto* tick = new QTableWidgetItem();
        // Without the editable flag the tick and label cells refuse the edit triggers; the value
        // items keep their default flags and accept them.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_grid->setItem(r, kColumnTick, tick);
        auto* label = new QTableWidgetItem(IhmToQString(m_rows->GetRow(r).output.label));
        label->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_grid->setItem(r, kColumnLabel, label);
        auto* value = new QTableWidgetItem();
        value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_grid->setItem(r, kColumnValue, value);
    }
    // The scroll bar is always shown, so its width can be taken off once. With a 20-pixel bar,
    // width is 280 and the columns get 35, 171 and 68, together 274, which leaves 6 pixels spare.
    const int width = 300 - m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_grid->setColumnWidth(kColumnTick, width / 8);
    m_grid->setColumnWidth(kColumnLabel, 5 * width / 8 - 4);
    m_grid->setColumnWidth(kColumnValue, 2 * width / 8 - 2);
    m_grid->onClick = [this](int row, int column, QPoint) { OnCellClicked(row, column); };
    ShowRows();

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CIhmValeurFbd::Refresh);
    m_timer->start(IhmGetRefreshPeriod());
}

void CIhmValeurFbd::ShowRows()
{
    for (int r = 0; r < m_rows->GetRowCount(); ++r)
    {
        const SIhmValueRow& row = m_rows->GetRow(r);
        m_grid->item(r, kColumnTick)->setIcon(QIcon(TickPicture(row.ticked)));
        // A changed item text makes the view reload an open editor from it, so refreshing the
        // edited row would wipe out what the user is typing.
        if (r != m_editedRow)
        {
            m_grid->item(r, kColumnValue)->setText(IhmToQString(row.text));
        }
    }
}

s32 CIhmValeurFbd::LiveValue(int output) const
{
    CFctBase* block = GetBlock();
    // A page without a block reads 0 for its outputs instead of failing.
    return block != nullptr ? block->GetPinValue(output, kPinOutput) : 0;
}

void CIhmValeurFbd::Refresh()
{
    if (!m_rows)
    {
        return;
    }
    m_rows->Refresh([this](int output) { return LiveValue(output); });
    ShowRows();
}

void CIhmValeurFbd::OnCellClicked(int row, int column)
{
    if (column == kColumnTick)
    {
        m_rows->Toggle(row);
        ShowRows();
    }
}

void CIhmValeurFbd::OnEditStarted(int row, QLineEdit* editor)
{
    m_rows->StartEdit(row);
    m_editor = editor;
    // Set before ShowRows, so that the redraw already leaves this row's text alone.
    m_editedRow = row;
    ShowRows();
}

void CIhmValeurFbd::OnEditEnded(int row, const QString& text)
{
    // Cleared before ShowRows below, which would otherwise skip the row and leave the old text in
    // its cell.
    m_editedRow = -1;
    m_editor = nullptr;
    m_rows->SetText(row, IhmFromQString(text));
    const SIhmValueCheck check = m_rows->EndEdit(row);
    ShowRows();
    // A text id of 0 means that the check passed. The result is kept in a member because OnOK
    // triggers this method through the grid and gets no return value from it.
    m_lastEditFailed = check.textId != 0;
    if (m_lastEditFailed)
    {
        ShowFailure(check);
    }
}

void CIhmValeurFbd::ShowFailure(const SIhmValueCheck& check)
{
    if (check.textId == CIhmValueRows::kTextRange)
    {
        IhmMessageBox(IhmFormat(check.textId, {check.minimum, check.maximum}),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    else
    {
        IhmMessageBoxId(check.textId, MB_OK | MB_ICONEXCLAMATION);
    }
    // A check that names no row carries a negative one; then the message is shown and the current
    // cell stays where it is.
    if (m_grid != nullptr && check.row >= 0)
    {
        m_grid->setCurrentCell(check.row, kColumnValue);
        m_grid->setFocus();
    }
}

bool CIhmValeurFbd::OnOK()
{
    // An uninitialised or cancelled page has nothing to enter, so it agrees to close without any
    // check or message.
    if (!m_rows || IsCancelled())
    {
        return true;
    }
    if (m_timer != nullptr)
    {
        // Stopped so that no refresh changes the rows during the checks, even while a message box
        // runs its own event loop. Each refusal below starts it again with the same period.
        m_timer->stop();
    }
    // A value still being typed counts as entered: leaving its cell commits it.
    if (m_editor != nullptr && m_editedRow >= 0)
    {
        // Cleared first because OnEditEnded runs inside the setCurrentCell call and sets it again;
        // afterwards the flag speaks for this commit alone. A failure has already shown its
        // message by then, so OnOK just refuses.
        m_lastEditFailed = false;
        m_grid->setCurrentCell(m_editedRow, kColumnTick);
        if (m_lastEditFailed)
        {
            m_timer->start();
            return false;
        }
    }
    // Covers the rows as a whole, including those that were not being edited when OK was pressed.
    const SIhmValueCheck check = m_rows->Check();
    if (check.textId != 0)
    {
        ShowFailure(check);
        m_timer->start();
        return false;
    }
    return true;
}

void CIhmValeurFbd::StoreValues(SBlocValeurs& record)
{
    if (m_rows)
    {
        // The rows get the live reader as well as the record, so values can be read at the moment
        // of storing and not at the last timer tick.
        m_rows->Store(record, [this](int output) { return LiveValue(output); });
    }
}
