/*
 * Paints one picture stretched over the control or over a fixed size, leaving its white pixels
 * unpainted; setting a picture repaints at once, while a new display size is used from the next
 * paint on.
 */
#include "ihm/dialogs/CIhmCtrlBitmap.h"

#include "gfx/GfxDrawing.h"

#include <QPainter>

namespace {

constexpr u32 kWhite = 0xFFFFFF;

} // namespace

CIhmCtrlBitmap::CIhmCtrlBitmap(QWidget* parent) : QWidget(parent)
{
}

void CIhmCtrlBitmap::SetImageId(u32 imageId)
{
    if (imageId == 0)
        return;
    m_imageId = imageId;
    GfxLoadImage(imageId, m_picture);
    repaint();
}

void CIhmCtrlBitmap::SetImageHandle(const QImage& picture)
{
    m_picture = picture;
    repaint();
}

void CIhmCtrlBitmap::SetDisplaySize(int width, int height)
{
    m_displayWidth = width;
    m_displayHeight = height;
}

void CIhmCtrlBitmap::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    // One zero is enough to fall back: 100 by 0 fills the whole control.
    const bool ownSize = m_displayWidth != 0 && m_displayHeight != 0;
    const int width = ownSize ? m_displayWidth : this->width();
    const int height = ownSize ? m_displayHeight : this->height();
    if (width <= 0 || height <= 0)
        return;
    // The mask is made from the stretched picture, not the source, so that it matches pixel for
    // pixel what is drawn.
    QImage stretched = GfxRenderPicture(m_picture, width, height);
    QImage mask;
    GfxMakeMask(stretched, mask, kWhite);
    QPainter painter(this);
    GfxTransparentBlt(mask, painter, 0, 0, width, height, stretched, 0, 0, width, height);
}
