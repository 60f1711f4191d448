/*
 * Edits a cell through one combo box, shared by all cells and laid over the one being edited. A
 * double-click leads to BeginEdit(), which fills the box from m_allowedValues and opens its list;
 * a choice, Return, Escape or loss of focus leads to EndEdit(), which writes the text into the
 * item and calls OnCellChosen() unless cancelled. m_state is 1 exactly while an edit is open, and
 * m_row and m_column hold its cell.
 */
#include "ihm/dialogs/CIhmCtrlListEditable.h"

#include "gfx/IhmQtText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

CIhmCtrlListEditable::CIhmCtrlListEditable(QWidget* parent)
    : CIhmCtrlList(parent), m_dropDown(new QComboBox(viewport()))
{
    m_dropDown->hide();
    // Both need the filter: keys go to the list view while it is open and to the box otherwise.
    m_dropDown->installEventFilter(this);
    m_dropDown->view()->installEventFilter(this);
    // activated comes only from the user's choice, even of the value already current, so
    // setCurrentIndex() in BeginEdit() does not end the edit.
    connect(m_dropDown, QOverload<int>::of(&QComboBox::activated), this, [this](int) { EndEdit(false); });
}

bool CIhmCtrlListEditable::BeginEdit(int row, int column)
{
    // The result is true even when no edit starts; IsEditing() tells whether one is open.
    if (row < 0 || m_allowedValues.empty())
        return true;
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr)
        return true;
    m_state = 1;
    m_row = row;
    m_column = column;
    m_dropDown->clear();
    for (const ETAT_COMMANDE& value : m_allowedValues)
        m_dropDown->addItem(IhmToQString(value.text), value.value);
    // If the cell's text is not among the values, the box stays on its first entry.
    const int current = m_dropDown->findText(item->text(column), Qt::MatchExactly);
    if (current >= 0)
        m_dropDown->setCurrentIndex(current);
    const QRect cell = visualRect(indexFromItem(item, column));
    m_dropDown->setGeometry(cell);
    m_dropDown->view()->setMinimumWidth(m_dropDown->minimumSizeHint().width());
    // The user sees only the open list of values under the cell.
    m_dropDown->show();
    m_dropDown->showPopup();
    return true;
}

bool CIhmCtrlListEditable::EndEdit(bool cancel)
{
    if (m_state != 1)
        return false;
    // The cell is copied out and the state reset before hiding, because hiding can bring a
    // FocusOut that leads back here through eventFilter(); with m_state at 0 that second call does
    // nothing.
    const int row = m_row;
    const int column = m_column;
    m_state = 0;
    m_row = m_column = -1;
    m_dropDown->hidePopup();
    m_dropDown->hide();
    if (!cancel && row >= 0) {
        QTreeWidgetItem* item = topLevelItem(row);
        if (item != nullptr) {
            item->setText(column, m_dropDown->currentText());
            OnCellChosen(row, column, IhmFromQString(m_dropDown->currentText()));
        }
    }
    return true;
}

bool CIhmCtrlListEditable::IsEditing(int* row, int* column) const
{
    if (m_state != 1)
        return false;
    if (row != nullptr)
        *row = m_row;
    if (column != nullptr)
        *column = m_column;
    return true;
}

void CIhmCtrlListEditable::OnCellChosen(int, int, const std::string&)
{
}

bool CIhmCtrlListEditable::eventFilter(QObject* watched, QEvent* event)
{
    if (m_state == 1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EndEdit(false);
            return true;
        }
        if (key == Qt::Key_Escape) {
            EndEdit(true);
            return true;
        }
    }
    // Opening the list can itself take the focus from the box, so the loss counts only while the
    // list is not visible.
    if (m_state == 1 && watched == m_dropDown && event->type() == QEvent::FocusOut &&
        !m_dropDown->view()->isVisible())
        EndEdit(false);
    return CIhmCtrlList::eventFilter(watched, event);
}

void CIhmCtrlListEditable::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is not called, so Qt's itemDoubleClicked is not emitted for this click.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        BeginEdit(index.row(), index.column());
}
