/*
 * Builds a tool bar around one picture button and hands the strip along its lower edge to a
 * painter supplied from outside.
 */
#include "ihm/frame/bars/CIhmN7BarHeaderGrille.h"

#include "gfx/GfxColours.h"
#include "ihm/dialogs/CIhmN7Button.h"

#include <QPainter>

CIhmN7BarHeaderGrille::CIhmN7BarHeaderGrille(u32 barId, QWidget* parent)
    : CIhmN7ToolBar(QString(), barId, parent)
{
    SetItems({{917, 917, 917, 917, 32919, 0, 0, 1}});
}

bool CIhmN7BarHeaderGrille::CreateBar()
{
    const bool created = CIhmN7ToolBar::CreateBar();
    // The base lays out with a height derived from the button; the fixed 30 takes effect only
    // through a second layout.
    SetItemHeight(kItemHeight);
    LayoutItems();
    return created;
}

void CIhmN7BarHeaderGrille::DrawItemCaptions()
{
    if (CIhmN7Button* button = GetItemButton(0))
    {
        button->DrawCaption(QString(), {});
    }
}

void CIhmN7BarHeaderGrille::PaintBackground(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, GfxColour(GfxSystemColours().buttonFace));
    if (m_headers)
    {
        // QRect::bottom is inclusive, hence the + 1: for rows 0 to 29 the strip starts at 10.
        m_headers(painter, QRect(area.left(), area.bottom() + 1 - kHeaderHeight, area.width(),
                                 kHeaderHeight));
    }
}
