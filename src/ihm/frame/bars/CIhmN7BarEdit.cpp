/*
 * Gives the bar three buttons that share the same four pictures and differ by command and caption.
 * A picture tile covers the background when it could be loaded.
 */
#include "ihm/frame/bars/CIhmN7BarEdit.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/dialogs/IhmBarPictures.h"

#include <QPainter>

CIhmN7BarEdit::CIhmN7BarEdit(u32 barId, QWidget* parent)
    : CIhmN7ToolBar(QString(), barId, parent), m_tile(IhmLoadBarPicture(kBackgroundTile))
{
    std::vector<SIhmN7Item> items;
    for (u32 command : {36137u, 33113u, 33114u})
    {
        items.push_back({830, 831, 833, 832, command, 0, 0, 1});
    }
    SetItems(std::move(items));
}

void CIhmN7BarEdit::DrawItemCaptions()
{
    for (std::size_t i = 0; i < GetItems().size(); ++i)
    {
        if (CIhmN7Button* button = GetItemButton(i))
        {
            const QColor black(Qt::black);
            // The command number is also the id of the caption text, so a new command here needs a
            // string under the same number.
            button->DrawCaption(IhmToQString(IhmLoadString(GetItems()[i].command)),
                                {black, black, black, black});
        }
    }
}

void CIhmN7BarEdit::PaintBackground(QPainter& painter, const QRect& area)
{
    // Without a tile picture the base class paints the background.
    if (m_tile.isNull())
    {
        CIhmN7ToolBar::PaintBackground(painter, area);
        return;
    }
    painter.drawTiledPixmap(area, QPixmap::fromImage(m_tile));
}
