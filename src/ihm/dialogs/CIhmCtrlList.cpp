/*
 * Replaces Qt's drawing of header and rows by flat fills and top-left text in the application's
 * colours. The header class paints and measures its own titles; the row delegate keeps a reference
 * to its list and reads m_highlightFirstColumn at each paint. Font sizes are set on the list and
 * the header themselves.
 */
#include "ihm/dialogs/CIhmCtrlList.h"

#include "gfx/GfxColours.h"

#include <QPainter>

namespace {

constexpr double kBasePoints = 9.5;

} // namespace

CIhmCtrlHeader::CIhmCtrlHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // A header made by hand is not clickable by default, unlike the one a QTreeWidget creates, and
    // would not report clicks on its titles.
    setSectionsClickable(true);
}

void CIhmCtrlHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const SGfxSystemColours& colours = GfxSystemColours();
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, GfxColour(colours.buttonFace));
    painter->setPen(Qt::white);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    // The black edges come after the white ones and so take the corners they share, which makes
    // the cell look raised.
    painter->setPen(Qt::black);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    const QString title = model()->headerData(logicalIndex, orientation()).toString().left(256);
    painter->setPen(GfxColour(colours.windowText));
    painter->drawText(rect.adjusted(5, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, title);
    painter->restore();
}

QSize CIhmCtrlHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QString title = model()->headerData(logicalIndex, orientation()).toString();
    // With no single-line flag the size covers every line of the title. The 10 extra pixels match
    // the text's start at 5, leaving 5 at the right.
    const QSize text = fontMetrics().size(0, title);
    return {text.width() + 10, text.height() + 4};
}

CIhmCtrlList::CRowDelegate::CRowDelegate(CIhmCtrlList& list) : QStyledItemDelegate(&list), m_list(list)
{
}

void CIhmCtrlList::CRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const SGfxSystemColours& colours = GfxSystemColours();
    QColor back = GfxColour(colours.window);
    QColor text = GfxColour(colours.windowText);
    // The highlight is tested before the selection, so in a selected row the first column keeps
    // its fixed colour.
    if (m_list.m_highlightFirstColumn && index.column() == 0) {
        back = GfxColour(kFirstColumnColour);
    } else if ((option.state & QStyle::State_Selected) != 0) {
        back = option.palette.color(QPalette::Highlight);
        text = option.palette.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, back);
    painter->setPen(text);
    painter->drawText(option.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString().left(256));
    painter->restore();
}

CIhmCtrlList::CIhmCtrlList(QWidget* parent) : QTreeWidget(parent)
{
    setHeader(new CIhmCtrlHeader(this));
    setRootIsDecorated(false);
    // setItemDelegate() takes no ownership; the delegate is freed as a child of the list.
    setItemDelegate(new CRowDelegate(*this));
    // Qt then uses one row's height for all, so an item with more lines of text gets no taller
    // row.
    setUniformRowHeights(true);
}

void CIhmCtrlList::SetOwnerDrawFonts(double rowFactor, double headerFactor)
{
    // Until a row factor above 1 has been given, the fonts stay untouched, whatever the header
    // factor. For example, (1.5, 0) sets rows and header to 14.25 points, and a later (1, 0) sets
    // both to 9.5.
    if (rowFactor <= 1 && !m_fontsMade)
        return;
    const double rows = rowFactor > 0 ? rowFactor : 1;
    const double head = headerFactor > 0 ? headerFactor : rows;
    QFont rowFont = font();
    rowFont.setPointSizeF(rows * kBasePoints);
    setFont(rowFont);
    QFont headerFont = header()->font();
    headerFont.setPointSizeF(head * kBasePoints);
    header()->setFont(headerFont);
    m_fontsMade = true;
}
