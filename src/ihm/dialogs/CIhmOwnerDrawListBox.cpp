/*
 * Shows one row per picture of a block: the row height and the pictures are asked from the block
 * when they are needed, and the delegate paints them. The row number doubles as the picture number
 * passed to the block, so the order of the rows carries meaning.
 */
#include "ihm/dialogs/CIhmOwnerDrawListBox.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxPixmap.h"

#include <QPainter>

namespace
{

constexpr int kDefaultHeight = 36;

} // namespace

CIhmOwnerDrawListBox::CIhmOwnerDrawListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CDelegate(*this));
    setUniformItemSizes(true);
}

void CIhmOwnerDrawListBox::SetSource(CFctBase* block)
{
    m_source = block;
    // Rows take their height from the block, so another block needs a new layout.
    doItemsLayout();
}

int CIhmOwnerDrawListBox::AddItem()
{
    addItem(QString());
    return count() - 1;
}

int CIhmOwnerDrawListBox::ItemHeight() const
{
    if (m_source == nullptr)
        return kDefaultHeight;
    int width = 0;
    int height = 0;
    m_source->GetSize(width, height);
    return height > 0 ? height : kDefaultHeight;
}

QPixmap CIhmOwnerDrawListBox::ItemPicture(int item) const
{
    if (m_source == nullptr)
        return {};
    const IFctBitmap* bitmap = m_source->GetPictureBitmap(item);
    const auto* pixmap = dynamic_cast<const CGfxPixmap*>(bitmap);
    QPixmap picture = pixmap != nullptr ? pixmap->GetPixmap() : QPixmap();
    // Released only after the pixmap was taken; the QPixmap returned holds its own reference to
    // the pixels.
    CFctBase::ReleaseBitmap(bitmap);
    return picture;
}

void CIhmOwnerDrawListBox::CDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const QRect rect = option.rect;
    painter->save();
    painter->fillRect(rect, Qt::white);
    const QPixmap picture = m_owner.ItemPicture(index.row());
    if (!picture.isNull())
        painter->drawPixmap(rect, picture);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size: for a row of 100
    // x 36, 99 x 35 keeps the frame inside.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    if ((option.state & QStyle::State_Selected) != 0)
    {
        painter->setPen(QPen(QColor(255, 0, 0), 1));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize CIhmOwnerDrawListBox::CDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    return QSize(option.rect.width(), m_owner.ItemHeight());
}
