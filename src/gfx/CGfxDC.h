#pragma once

// The drawing context handed to the graphics' Draw: the painter of the screen, of a printer page
// or of an image, and whether it prints (a few graphics draw differently on paper). The blocks'
// own faces draw through the painter surface made on the same painter.

#include "gfx/CGfxPainterSurface.h"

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

private:
    QPainter& m_painter;
    bool m_printing;
    std::unique_ptr<CGfxPainterSurface> m_surface;
};
