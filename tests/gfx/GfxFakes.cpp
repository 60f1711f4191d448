/*
 * Moves a dragged rectangle's left edge onto the nearer vertical side of the page and keeps its
 * top within the page, by rewriting the caller's offset.
 */
#include "GfxFakes.h"

int CFakeGfxGrid::SnapToSide(POINT& offset, const RECT& rect) const
{
    int side = 0;
    // On a page from 0 to 2100, a left edge landing exactly on 1050 goes to the right side.
    if (rect.left + offset.x < (m_page.left + m_page.right) / 2)
    {
        offset.x = m_page.left - rect.left;
        side = 1;
    }
    else
    {
        offset.x = m_page.right - rect.left;
        side = 2;
    }
    const s32 top = rect.top + offset.y;
    if (top < m_page.top)
    {
        offset.y = m_page.top - rect.top;
    }
    else if (top > m_page.bottom)
    {
        offset.y = m_page.bottom - rect.top;
    }
    return side;
}
