#pragma once

// The drawing context handed to the graphics' Draw: the painter of the screen, of a printer page
// or of an image, and whether it prints (a few graphics draw differently on paper). The blocks'
// own faces draw through the painter surface made on the same painter. The texts drawn through
// one context check the language file once, and its numbered pictures are read once.

#include "app/CBaseRessources.h"
#include "gfx/CGfxPainterSurface.h"

#include <QImage>

#include <map>
#include <memory>

class QPainter;

class CGfxDC
{
public:
    explicit CGfxDC(QPainter& painter, bool printing = false)
        : m_painter(painter), m_printing(printing)
    {
    }
    QPainter& Painter() const { return m_painter; }
    bool IsPrinting() const { return m_printing; }
    /// The surface the blocks draw their faces on, on this painter.
    CGfxPainterSurface& Surface()
    {
        if (!m_surface)
        {
            m_surface = std::make_unique<CGfxPainterSurface>(m_painter);
        }
        return *m_surface;
    }
    /// The numbered picture as GfxLoadImage reads it, read at its first use in this context;
    /// a null image when there is none.
    const QImage& Image(u32 number);

private:
    QPainter& m_painter;
    bool m_printing;
    CBaseRessources::CLanguageFileCheckOnce m_languageFileChecked;
    std::unique_ptr<CGfxPainterSurface> m_surface;
    std::map<u32, QImage> m_images;
};
