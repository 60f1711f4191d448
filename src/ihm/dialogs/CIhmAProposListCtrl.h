#pragma once

// The About box's list of component versions: each cell drawn in the selection or window
// colours, in bold when the row's item data is 1, with "&" drawn as it is.

#include <QStyledItemDelegate>

class CIhmAProposListCtrl : public QStyledItemDelegate
{
public:
    /// The role that holds a row's item data (1: bold).
    static constexpr int kItemDataRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
