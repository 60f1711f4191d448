#include "ihm/dialogs/CIhmAProposListCtrl.h"

#include <QPainter>

void CIhmAProposListCtrl::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QFont font = option.font;
    // The item data is the row's: read it from the row's first cell.
    font.setBold(index.siblingAtColumn(0).data(kItemDataRole).toInt() == 1);
    painter->setFont(font);
    // At most 255 characters of a cell are drawn, as the list's own buffer holds.
    const QString text = index.data(Qt::DisplayRole).toString().left(255);
    // drawText without Qt::TextShowMnemonic draws "&" as it is.
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}
