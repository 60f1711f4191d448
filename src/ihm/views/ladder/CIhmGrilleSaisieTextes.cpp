/*
 * Fills a three-column table with group title rows and element rows, and reports comments typed
 * into the third column. Column 0 carries the row's identity in its Qt::UserRole data: the
 * element's address in an element row, kGroupTitle in a title row. IsElementRow and ElementOf read
 * that data, and the key and mouse handlers rely on them to step over titles. m_filling is raised
 * while the code itself changes cells, so that such changes are not reported as typed comments.
 */
#include "ihm/views/ladder/CIhmGrilleSaisieTextes.h"

#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>

namespace
{

const QColor kFixedFill(200, 202, 204);
const QColor kGroupFill(234, 236, 238);
const QColor kGroupText(0, 44, 99);
constexpr int kCommentColumn = 2;

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    // Enabled without being selectable or editable: the cell keeps its normal look, but no editor
    // opens on it.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

CIhmGrilleSaisieTextes::CIhmGrilleSaisieTextes(QWidget* parent) : QTableWidget(0, 3, parent)
{
    setHorizontalHeaderLabels(
        {IhmLoadQString(41102), IhmLoadQString(41103), IhmLoadQString(41104)});
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 40);
    setColumnWidth(1, 80);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setStyleSheet("QTableWidget { gridline-color: rgb(200, 202, 204); }");
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item)
            {
                // itemChanged is raised for changes made by code as well as by typing, hence the
                // m_filling test. Without it, filling the grid would write each comment back to
                // its element.
                if (m_filling || item->column() != kCommentColumn || !onCommentCommitted)
                {
                    return;
                }
                if (CFctBase* element = ElementOf(item->row()))
                {
                    onCommentCommitted(*element, IhmFromQString(item->text()));
                }
            });
}

void CIhmGrilleSaisieTextes::Clear()
{
    // Any method that changes cells raises m_filling first and lowers it before it returns.
    m_filling = true;
    setRowCount(0);
    m_filling = false;
}

int CIhmGrilleSaisieTextes::AddGroupRow(const std::string& title)
{
    m_filling = true;
    const int row = rowCount();
    insertRow(row);
    QFont bold("Arial");
    bold.setBold(true);
    bold.setPixelSize(16);
    for (int column = 0; column < 3; ++column)
    {
        // The title stands in column 0; the two other cells are left blank, as the span set below
        // covers them.
        QTableWidgetItem* item = ReadOnlyItem(column == 0 ? IhmToQString(title) : QString());
        item->setData(Qt::UserRole, column == 0 ? kGroupTitle : kGroupCell);
        item->setFont(bold);
        item->setBackground(kGroupFill);
        item->setForeground(kGroupText);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
        setItem(row, column, item);
    }
    setSpan(row, 0, 1, 3);
    // The height follows the default row height: with 30 pixels by default, a title row takes 90.
    setRowHeight(row, 3 * verticalHeader()->defaultSectionSize());
    m_filling = false;
    return row;
}

int CIhmGrilleSaisieTextes::AddElementRow(int number, CFctBase& element)
{
    m_filling = true;
    const int row = rowCount();
    insertRow(row);
    char text[16];
    // Two digits at least: 7 gives "07", 123 stays "123". Sixteen bytes hold any 32-bit int with
    // its sign.
    std::snprintf(text, sizeof text, "%02d", number);
    QTableWidgetItem* first = ReadOnlyItem(QString::fromLatin1(text));
    // The row keeps the element's bare address and does not own it, so the grid must be cleared
    // before the element is destroyed.
    first->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&element)));
    first->setBackground(kFixedFill);
    first->setTextAlignment(Qt::AlignCenter);
    setItem(row, 0, first);
    QTableWidgetItem* label = ReadOnlyItem(IhmToQString(element.GetLabel(true)));
    label->setTextAlignment(Qt::AlignCenter);
    label->setData(Qt::UserRole, 0);
    setItem(row, 1, label);
    auto* comment = new QTableWidgetItem(IhmToQString(element.GetComment()));
    comment->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    comment->setData(Qt::UserRole, 0);
    setItem(row, kCommentColumn, comment);
    m_filling = false;
    return row;
}

bool CIhmGrilleSaisieTextes::IsElementRow(int row) const
{
    // A row outside the table has no item in column 0 and so counts as no element row, which lets
    // callers pass a row unchecked.
    const QTableWidgetItem* first = item(row, 0);
    return first != nullptr && first->data(Qt::UserRole).toInt() != kGroupTitle &&
           first->data(Qt::UserRole).value<void*>() != nullptr;
}

CFctBase* CIhmGrilleSaisieTextes::ElementOf(int row) const
{
    if (!IsElementRow(row))
    {
        return nullptr;
    }
    return static_cast<CFctBase*>(item(row, 0)->data(Qt::UserRole).value<void*>());
}

QLineEdit* CIhmGrilleSaisieTextes::GetOpenEditor() const
{
    // The state is tested first because Qt deletes a closed editor later, so a line edit may still
    // be found among the children after editing has ended.
    return state() == QAbstractItemView::EditingState ? findChild<QLineEdit*>() : nullptr;
}

int CIhmGrilleSaisieTextes::ElementRowFrom(int row, int step) const
{
    // The starting row is itself a candidate. A start outside the table skips the loop and gives
    // -1, so callers can pass row - 1 from the first row or row + 1 from the last.
    for (int r = row; r >= 0 && r < rowCount(); r += step)
    {
        if (IsElementRow(r))
        {
            return r;
        }
    }
    return -1;
}

void CIhmGrilleSaisieTextes::FocusRow(int row)
{
    // A search that found nothing passes a negative row here, and the current cell then stays
    // where it is.
    if (row < 0 || row == currentRow())
    {
        return;
    }
    setCurrentCell(row, kCommentColumn);
    scrollToItem(item(row, kCommentColumn));
}

void CIhmGrilleSaisieTextes::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    // At least one row, so that a page key still moves in a very low viewport. With 300 pixels
    // visible and rows of 30, a page is 10 rows.
    const int pageRows = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
    int target = -2;
    switch (event->key())
    {
    case Qt::Key_Up:
        target = ElementRowFrom(row - 1, -1);
        break;
    case Qt::Key_Down:
        target = ElementRowFrom(row + 1, 1);
        break;
    case Qt::Key_Home:
        target = ElementRowFrom(0, 1);
        break;
    case Qt::Key_End:
        target = ElementRowFrom(rowCount() - 1, -1);
        break;
    case Qt::Key_PageUp:
        // The search goes on in the direction of the key, then falls back to the first element
        // row. From row 5 with pages of 10 it starts at row 0; if that is a title, nothing lies
        // above and the second search goes down to row 1.
        target = ElementRowFrom(std::max(0, row - pageRows), -1);
        target = target >= 0 ? target : ElementRowFrom(0, 1);
        break;
    case Qt::Key_PageDown:
        // The mirror case: the start is held to the last row, and the last element row is taken
        // when none follows.
        target = ElementRowFrom(std::min(rowCount() - 1, row + pageRows), 1);
        target = target >= 0 ? target : ElementRowFrom(rowCount() - 1, -1);
        break;
    default:
        // Other keys keep Qt's handling, which opens the comment's editor when a character is
        // typed.
        QTableWidget::keyPressEvent(event);
        return;
    }
    FocusRow(target);
    event->accept();
}

void CIhmGrilleSaisieTextes::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken here because the early returns below bypass Qt's own handling. An editor
    // still open loses the focus, on which Qt's delegate commits its text.
    setFocus();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || !IsElementRow(index.row()))
    {
        event->accept();
        return;
    }
    if (index.column() == 0)
    {
        // The number is not selected: the click lands on the element's block.
        setCurrentCell(index.row(), 1);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void CIhmGrilleSaisieTextes::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    CFctBase* element = index.isValid() ? ElementOf(index.row()) : nullptr;
    if (element == nullptr)
    {
        event->accept();
        return;
    }
    if (index.column() == kCommentColumn)
    {
        // Qt's handling opens the editor, as DoubleClicked is among the edit triggers.
        QTableWidget::mouseDoubleClickEvent(event);
        return;
    }
    if (onElementActivated)
    {
        onElementActivated(*element, index.row());
    }
    // The callback may have changed the element's comment, so the cell is read again from the
    // element, with m_filling raised to keep it from being committed back.
    m_filling = true;
    item(index.row(), kCommentColumn)->setText(IhmToQString(element->GetComment()));
    m_filling = false;
}
