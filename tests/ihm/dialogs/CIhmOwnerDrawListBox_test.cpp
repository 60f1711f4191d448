// The picture list box: each item is its picture stretched into a row framed black, the
// selected item framed red, and an empty list draws no frame.

#include "DialogWidgetTest.h"

#include "ihm/dialogs/CIhmOwnerDrawListBox.h"

#include <QImage>
#include <QPainter>

namespace
{

/// A block's pictures without a block: a coloured square with a dark disc, by item.
class CPictureList : public CIhmOwnerDrawListBox
{
public:
    QPixmap ItemPicture(int item) const override
    {
        static const QColor colours[] = {QColor(250, 220, 120), QColor(150, 200, 250),
                                         QColor(170, 230, 170)};
        QPixmap picture(36, 36);
        picture.fill(colours[item % 3]);
        QPainter painter(&picture);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QRect(10 + item * 3, 8, 14, 14));
        return picture;
    }
};

using OwnerDrawListBoxTest = DialogWidgetTest;

TEST_F(OwnerDrawListBoxTest, SelectedItemIsFramedRedTheOthersBlack)
{
    CPictureList list;
    list.resize(120, 160);
    EXPECT_EQ(list.ItemHeight(), 36);
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(list.AddItem(), item);
    list.show();
    list.setCurrentRow(1);
    const QImage shot = list.grab().toImage();
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    const QPoint offset = list.viewport()->pos();
    EXPECT_EQ(first.height(), 36);
    EXPECT_EQ(shot.pixelColor(offset + QPoint(first.center().x(), first.top())), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(offset + QPoint(second.center().x(), second.top())),
              QColor(255, 0, 0));
    // The picture fills the row inside its frame.
    EXPECT_EQ(shot.pixelColor(offset + QPoint(first.left() + 3, first.top() + 3)),
              QColor(250, 220, 120));
    Screenshot(list, "dialogs_picture_list_box");
}

TEST_F(OwnerDrawListBoxTest, EmptyListDrawsNothing)
{
    CPictureList list;
    list.resize(120, 160);
    list.show();
    const QImage shot = list.viewport()->grab().toImage();
    for (int y = 0; y < shot.height(); y += 3)
    {
        for (int x = 0; x < shot.width(); x += 3)
            ASSERT_NE(shot.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    }
}

} // namespace
