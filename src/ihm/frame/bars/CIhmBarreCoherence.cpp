/*
 * Lists coherence warnings as rows and turns chosen rows back into selected ladder cells.
 * SetWarnings splits each locator into line and column; AddRow shows both counted from 1 and
 * stores them zero-based in the row's user data, from which a double click rebuilds the cell. The
 * list stays hidden until there is a warning, and the widget paints a notice in its place. The
 * kept copy of the shown warnings lets a repeated list be skipped.
 */
#include "ihm/frame/bars/CIhmBarreCoherence.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/IIhmLadderCellSelection.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include <cstdio>

namespace
{

/// The column headers: "No", "Ligne", "Colonne", "Description".
constexpr u32 kHeaders[] = {34313, 34314, 34315, 34316};
constexpr int kFrame = 3;

QString Number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return QString::fromLatin1(text);
}

} // namespace

CIhmBarreCoherence::CIhmBarreCoherence(QWidget* parent)
    : QWidget(parent), m_list(new QTreeWidget(this))
{
    resize(400, 200);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList headers;
    for (u32 text : kHeaders)
    {
        headers << IhmToQString(IhmLoadString(text));
    }
    m_list->setHeaderLabels(headers);
    m_list->header()->setStretchLastSection(true);
    QObject::connect(m_list, &QTreeWidget::itemDoubleClicked, this,
                     [this] { SelectWarnedCells(); });
    m_list->hide();
}

void CIhmBarreCoherence::SetWarnings(const std::vector<CWarning>& warnings)
{
    // Rebuilding would drop the user's row selection, so an equal list leaves early.
    if (warnings == m_shown)
    {
        return;
    }
    Clear();
    for (const CWarning& warning : warnings)
    {
        const auto locator = static_cast<u16>(warning.locator);
        AddRow(static_cast<u8>(locator & 0xFF), static_cast<u8>(locator >> 8), warning.text);
        m_shown.push_back(warning);
    }
    m_list->setVisible(!m_shown.empty());
    for (int column = 0; column < 3; ++column)
    {
        m_list->resizeColumnToContents(column);
    }
    update();
}

void CIhmBarreCoherence::Clear()
{
    m_list->clear();
    m_shown.clear();
}

void CIhmBarreCoherence::AddRow(u8 line, u8 column, const std::string& text)
{
    auto* row = new QTreeWidgetItem(m_list);
    // The row joined the list on construction and is already counted, so the first one reads 001.
    row->setText(0, Number(m_list->topLevelItemCount()));
    row->setData(0, Qt::UserRole, column * 256 + line);
    row->setText(1, Number(line + 1));
    row->setText(2, Number(column + 1));
    row->setText(3, IhmToQString(text));
}

void CIhmBarreCoherence::SelectWarnedCells()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty() || m_cells == nullptr)
    {
        return;
    }
    // Cleared once before the loop, so that the cells of several rows can be selected together.
    m_cells->ClearSelection();
    for (QTreeWidgetItem* row : selected)
    {
        const int position = row->data(0, Qt::UserRole).toInt();
        m_cells->SelectCell(static_cast<u8>(position >> 8), static_cast<u8>(position & 0xFF));
    }
    m_cells->ShowSelection();
}

void CIhmBarreCoherence::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The extra 2 leaves one pixel below the list: at height 200 it is 196 high from y 3 and ends
    // at 199.
    m_list->setGeometry(kFrame, kFrame, width() - 2 * kFrame, height() - 2 * kFrame + 2);
}

void CIhmBarreCoherence::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_list->topLevelItemCount() != 0)
    {
        return;
    }
    QPainter painter(this);
    painter.fillRect(m_list->geometry(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(m_list->geometry(), Qt::AlignCenter | Qt::TextSingleLine,
                     IhmToQString(IhmLoadString(kNothingText)));
}
