/*
 * Shows functions as tree rows whose cells are worked out at paint time. An item stores just its
 * number and a pointer to its function; the delegate asks CellText for the text of a cell, so a
 * change in a function needs a redraw, not a refill. SetLayout fills m_kinds, which maps a column
 * to a kind, and the kind picks the header, width, text source and sort direction; before that
 * call the cells are blank. The list never deletes a function, so each must outlive its row.
 */
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/logic/IhmFunctionListRules.h"
#include "shared/SBlocDiagramme.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cstdio>

using namespace IhmFunctionList;

namespace
{

constexpr int kLadder = 1;
constexpr int kFbd = 2;
constexpr int kLabel = 2;
// Column 0 keeps the function pointer under this role as a void*. FunctionAt casts it straight
// back to CFctBase*, so AddFunction must store it from that same type.
constexpr int kFunctionRole = Qt::UserRole;

} // namespace

/// Fills each cell from its function when it is drawn, so live values show without a refill.
class CIhmFonctUtilListCtrl::CDelegate : public QStyledItemDelegate
{
public:
    // The list is the delegate's parent and so deletes it; setItemDelegate takes no ownership.
    CDelegate(CIhmFonctUtilListCtrl& list) : QStyledItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        CFctBase* function = m_list.FunctionAt(index.row());
        const int kind = m_list.KindOfColumn(index.column());
        if (function != nullptr && kind == kNumber && m_list.GetProgramLanguage() == kFbd)
        {
            // An FBD function shows its picture in the number column.
            painter->fillRect(option.rect, QColor(159, 191, 224));
            // With no picture, or one of another class, the cast gives null and the cell stays
            // plain blue.
            if (const auto* picture = dynamic_cast<const CGfxPixmap*>(function->GetBitmap()))
            {
                const QPixmap& pixmap = picture->GetPixmap();
                // Fitted to the cell with its proportions kept, centred across and set at the top:
                // 32 x 32 in a cell of 60 x 20 becomes 20 x 20, moved right by (60 - 20) / 2 = 20.
                const QSize size = pixmap.size().scaled(option.rect.size(), Qt::KeepAspectRatio);
                const QRect place(option.rect.topLeft(), size);
                painter->drawPixmap(place.translated((option.rect.width() - size.width()) / 2, 0),
                                    pixmap);
            }
            return;
        }
        if (function != nullptr && kind == kLabel && m_list.GetProgramLanguage() == kLadder &&
            m_list.GetLayout() == 0 && function->GetPinValue(0, kPinOutput) == 1)
        {
            // The label of a ladder function whose first output is on: green selected, red
            // otherwise.
            const bool selected = (option.state & QStyle::State_Selected) != 0;
            painter->fillRect(option.rect, selected ? QColor(0, 200, 0) : QColor(255, 80, 80));
            painter->drawText(option.rect.adjusted(4, 0, 0, 0),
                              Qt::AlignVCenter | Qt::TextSingleLine,
                              m_list.CellText(index.row(), index.column()));
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it may set the text from the item's own data, which
        // the computed text must replace.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = m_list.CellText(index.row(), index.column());
    }

private:
    CIhmFonctUtilListCtrl& m_list;
};

CIhmFonctUtilListCtrl::CIhmFonctUtilListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    m_descending.fill(true);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(new CDelegate(*this));
    header()->setSectionsClickable(true);
    QObject::connect(header(), &QHeaderView::sectionClicked, this,
                     [this](int column) { SortOnColumn(column); });
    QObject::connect(this, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* item, int column) { OpenFunction(item, column); });
}

// m_kinds is filled anew, so a position column removed by DeletePositionColumn comes back if the
// layout has one, and texts from SetColumnText are replaced. Rows stay, as do the sort directions,
// held by kind and not by column.
void CIhmFonctUtilListCtrl::SetLayout(int selector)
{
    m_layout = selector;
    m_sortColumn = -1;
    m_kinds = selector == 0 ? kFullLayout : kShortLayout;
    QStringList headers;
    m_totalWidth = 0;
    for (int kind : m_kinds)
    {
        headers << IhmToQString(IhmLoadString(kHeaderTexts[kind]));
    }
    setColumnCount(static_cast<int>(m_kinds.size()));
    setHeaderLabels(headers);
    for (std::size_t column = 0; column < m_kinds.size(); ++column)
    {
        setColumnWidth(static_cast<int>(column), kWidths[m_kinds[column]]);
        m_totalWidth += kWidths[m_kinds[column]];
    }
}

int CIhmFonctUtilListCtrl::ColumnOfKind(int kind) const
{
    for (std::size_t column = 0; column < m_kinds.size(); ++column)
    {
        if (m_kinds[column] == kind)
        {
            return static_cast<int>(column);
        }
    }
    return -1;
}

int CIhmFonctUtilListCtrl::KindOfColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(m_kinds.size())
               ? m_kinds[static_cast<std::size_t>(column)]
               : -1;
}

// Building the item with the list as parent appends it at once, so the count already includes it
// and the first row is 001. The number is stored text: it follows its row through a sort.
void CIhmFonctUtilListCtrl::AddFunction(CFctBase& function)
{
    auto* row = new QTreeWidgetItem(this);
    char number[16];
    std::snprintf(number, sizeof number, "%03d", topLevelItemCount());
    row->setText(0, QString::fromLatin1(number));
    row->setData(0, kFunctionRole, QVariant::fromValue(static_cast<void*>(&function)));
}

CFctBase* CIhmFonctUtilListCtrl::FunctionAt(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item != nullptr ? static_cast<CFctBase*>(item->data(0, kFunctionRole).value<void*>())
                           : nullptr;
}

int CIhmFonctUtilListCtrl::FindRow(const CFctBase* function) const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
    {
        if (FunctionAt(row) == function)
        {
            return row;
        }
    }
    return topLevelItemCount();
}

// The number comes from the item, positions from m_positions, everything else from the function
// itself. A missing row, function or kind gives an empty text.
QString CIhmFonctUtilListCtrl::CellText(int row, int column) const
{
    CFctBase* function = FunctionAt(row);
    const int kind = KindOfColumn(column);
    if (function == nullptr || kind < 0)
    {
        return QString();
    }
    if (kind == kNumber)
    {
        return topLevelItem(row)->text(0);
    }
    if (kind == kPosition)
    {
        if (m_language != kLadder)
        {
            return QString();
        }
        const std::vector<u32> positions =
            m_positions ? m_positions(*function) : std::vector<u32>();
        return IhmToQString(IhmFormatPositions(IhmLoadString(kPositionPrefixText), positions));
    }
    std::string text;
    function->GetColumnText(kind, text);
    return IhmToQString(IhmOneLineText(text));
}

void CIhmFonctUtilListCtrl::RedrawFunction(const CFctBase* function)
{
    for (int row = 0; row < topLevelItemCount(); ++row)
    {
        if (function == nullptr || FunctionAt(row) == function)
        {
            // visualRect covers column 0 alone; widening it by the viewport's width takes in cells
            // to its right. update() only queues the paint.
            const QModelIndex first = indexFromItem(topLevelItem(row), 0);
            viewport()->update(visualRect(first).adjusted(0, 0, viewport()->width(), 0));
        }
    }
}

void CIhmFonctUtilListCtrl::SetColumnText(int column, const QString& text)
{
    if (QTreeWidgetItem* head = headerItem(); head != nullptr && column < columnCount())
    {
        head->setText(column, text);
    }
}

void CIhmFonctUtilListCtrl::DeletePositionColumn()
{
    const int column = ColumnOfKind(kPosition);
    if (column < 0)
    {
        return;
    }
    // setColumnCount drops the last column without moving headers or widths, so they match m_kinds
    // only while the position kind is the last one.
    m_kinds.erase(m_kinds.begin() + column);
    setColumnCount(static_cast<int>(m_kinds.size()));
}

void CIhmFonctUtilListCtrl::SortOnColumn(int column)
{
    const int kind = KindOfColumn(column);
    if (kind < 0)
    {
        return;
    }
    m_sortColumn = column;
    // Every key is read before a row moves; a position column compares equal throughout.
    std::vector<std::string> keys;
    std::vector<QTreeWidgetItem*> rows;
    for (int row = 0; row < topLevelItemCount(); ++row)
    {
        rows.push_back(topLevelItem(row));
        keys.push_back(kind == kPosition ? std::string() : IhmFromQString(CellText(row, column)));
    }
    // Each entry is the former index of the row to put there: 2, 0, 1 brings the third row to the
    // top.
    const std::vector<std::size_t> order =
        IhmSortRows(keys, m_descending[static_cast<std::size_t>(kind)]);
    while (topLevelItemCount() > 0)
    {
        // Taking an item out does not delete it; until it is added back only the rows vector holds
        // it, so the order must name each index exactly once.
        takeTopLevelItem(0);
    }
    for (std::size_t index : order)
    {
        addTopLevelItem(rows[index]);
    }
    m_descending[static_cast<std::size_t>(kind)] = !m_descending[static_cast<std::size_t>(kind)];
}

void CIhmFonctUtilListCtrl::OpenFunction(QTreeWidgetItem* item, int column)
{
    CFctBase* function = item != nullptr ? FunctionAt(indexOfTopLevelItem(item)) : nullptr;
    if (function == nullptr)
    {
        return;
    }
    // Values open only from the current-value column of the full layout; the short layout leads to
    // the parameters from any column.
    if (m_layout != 0 || KindOfColumn(column) != kCurrentValue)
    {
        function->OpenParameters(0);
    }
    else
    {
        function->OpenValues(0);
    }
    RedrawFunction(function);
}
