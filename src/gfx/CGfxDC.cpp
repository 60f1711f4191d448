/*
 * Reads each numbered picture once per context; a null image is kept too, so a missing picture is
 * not looked for again.
 */
#include "gfx/CGfxDC.h"

#include "gfx/GfxDrawing.h"

const QImage& CGfxDC::Image(u32 number)
{
    auto found = m_images.find(number);
    if (found == m_images.end())
    {
        QImage image;
        GfxLoadImage(number, image);
        found = m_images.emplace(number, std::move(image)).first;
    }
    return found->second;
}
