/*
 * Loads small pictures with a mask each, composes the shown ones off screen on a background colour
 * and copies the result to the sheet with that colour masked out. Init fills the picture list
 * once; the other methods find nothing to work on before it. SetItemStates turns bits into shown
 * flags, which Draw reads. InvalidateChanged compares two state words and marks areas for
 * repainting, but leaves the flags alone.
 */
#include "gfx/CGfxIconeBar.h"

#include "gfx/CGfxDC.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IGfxView.h"

#include <QPainter>

#include <algorithm>

namespace
{

constexpr u32 kStateBits = 32;

} // namespace

bool CGfxIconeBar::Init(const std::vector<SGfxStripItem>& items, u32 backgroundColour, bool fill)
{
    if (items.empty() || !m_images.empty())
    {
        return false;
    }
    m_background = backgroundColour;
    m_fill = fill;
    m_stripSize = POINT{};
    for (const SGfxStripItem& item : items)
    {
        SImage image;
        image.item = item;
        GfxLoadImage(item.imageId, image.bitmap);
        GfxMakeMask(image.bitmap, image.mask, 0);
        const POINT size = GfxGetBitmapSize(image.bitmap);
        // The strip is the bounding box from (0, 0): a picture 16 wide at x = 30 makes it at least
        // 46 wide.
        m_stripSize.x = std::max(m_stripSize.x, item.x + size.x);
        m_stripSize.y = std::max(m_stripSize.y, item.y + size.y);
        m_images.push_back(std::move(image));
    }
    SetSize(m_stripSize);
    return true;
}

bool CGfxIconeBar::SetItemShown(u32 index, bool shown)
{
    if (index >= m_images.size())
    {
        return false;
    }
    m_images[index].shown = shown;
    return true;
}

bool CGfxIconeBar::IsItemShown(u32 index) const
{
    return index < m_images.size() && m_images[index].shown;
}

void CGfxIconeBar::SetItemStates(u32 bits)
{
    // The loop ends at the first index without a picture, where SetItemShown returns false, or at
    // 32, before the shift reaches the word's width.
    for (u32 i = 0; i < kStateBits && SetItemShown(i, (bits >> i & 1) != 0); ++i)
    {
    }
    Refresh(0, 1);
}

RECT CGfxIconeBar::GetItemRect(u32 index) const
{
    if (index >= m_images.size())
    {
        return RECT{};
    }
    const SImage& image = m_images[index];
    const POINT size = GfxGetBitmapSize(image.bitmap);
    const RECT strip{image.item.x, image.item.y, image.item.x + size.x, image.item.y + size.y};
    const RECT zoomed{Zoomed(strip.left), Zoomed(strip.top), Zoomed(strip.right),
                      Zoomed(strip.bottom)};
    return GfxOffsetRect(zoomed, m_device.left, m_device.top);
}

void CGfxIconeBar::InvalidateChanged(IGfxView& view, u32 oldBits, u32 newBits) const
{
    // Old bits 0101 and new bits 0110 differ in 0011, so pictures 0 and 1 are repainted.
    const u32 changed = oldBits ^ newBits;
    for (u32 i = 0; i < kStateBits && i < m_images.size(); ++i)
    {
        if ((changed >> i & 1) != 0)
        {
            view.InvalidateArea(GetItemRect(i), true, false);
        }
    }
}

void CGfxIconeBar::Draw(CGfxDC& dc)
{
    if (m_images.empty() || m_stripSize.x <= 0 || m_stripSize.y <= 0)
    {
        return;
    }
    QImage strip(m_stripSize.x, m_stripSize.y, QImage::Format_RGB32);
    strip.fill(GfxColour(m_background));
    {
        // The inner block ends this painter before the finished strip is read for its mask.
        QPainter composer(&strip);
        for (const SImage& image : m_images)
        {
            if (image.shown && !image.bitmap.isNull())
            {
                GfxTransparentBlt(image.mask, composer, image.item.x, image.item.y,
                                  image.bitmap.width(), image.bitmap.height(), image.bitmap, 0, 0,
                                  image.bitmap.width(), image.bitmap.height());
            }
        }
    }
    QImage mask;
    GfxMakeMask(strip, mask, m_background);
    QPainter& painter = dc.Painter();
    if (m_fill)
    {
        painter.fillRect(m_device.left, m_device.top, GfxWidth(m_device), GfxHeight(m_device),
                         GfxColour(m_background));
    }
    GfxTransparentBlt(mask, painter, m_device.left, m_device.top, GfxWidth(m_device),
                      GfxHeight(m_device), strip, 0, 0, m_stripSize.x, m_stripSize.y);
}
