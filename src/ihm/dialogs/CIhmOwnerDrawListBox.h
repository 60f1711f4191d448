#pragma once

// The list of a block's pictures, one item per icon mode, from which the block's parameter
// page lets the user choose what the block shows: each item is the picture stretched into a
// row as tall as the block, framed black, the selected one framed red.

#include <QListWidget>
#include <QPixmap>
#include <QStyledItemDelegate>

class CFctBase;

class CIhmOwnerDrawListBox : public QListWidget
{
public:
    explicit CIhmOwnerDrawListBox(QWidget* parent = nullptr);

    /// The block whose pictures are listed; not owned. Rows take its height.
    void SetSource(CFctBase* block);
    CFctBase* GetSource() const { return m_source; }
    /// Adds an item without text; its index.
    int AddItem();
    /// The row height: the block's height, 36 without block.
    int ItemHeight() const;
    /// The picture of an item: the block's picture of that icon mode, white transparent; null
    /// when the block has none.
    virtual QPixmap ItemPicture(int item) const;

private:
    class CDelegate : public QStyledItemDelegate
    {
    public:
        /// Owned by the list.
        explicit CDelegate(CIhmOwnerDrawListBox& owner)
            : QStyledItemDelegate(&owner), m_owner(owner)
        {
        }
        void paint(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const override;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    private:
        CIhmOwnerDrawListBox& m_owner;
    };

    CFctBase* m_source = nullptr;
};
