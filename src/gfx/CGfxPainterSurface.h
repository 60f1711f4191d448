#pragma once

// The function model's drawing surface on a QPainter (a sheet, a printer page or an image):
// texts in the model's Windows-1252 bytes with tabs expanded and a new line at each "\n", lines
// in the painter's pen, and the program's pictures by number with white transparent.

#include "fct/drawing/IFctDrawSurface.h"

#include <QPixmap>

#include <map>

class QPainter;

class CGfxPainterSurface : public IFctDrawSurface
{
public:
    /// Draws with the painter, which must outlive the surface; the painter's font is replaced by
    /// the surface's.
    explicit CGfxPainterSurface(QPainter& painter);

    SFctFont GetFont() const override { return m_font; }
    void SetFont(const SFctFont& font) override;
    RECT MeasureText(const std::string& text) override;
    void DrawText(const std::string& text, const RECT& rect) override;
    void DrawLine(int x0, int y0, int x1, int y1) override;
    bool MeasurePicture(u32 number, RECT& rect) override;
    void DrawPicture(u32 number, int x, int y) override;

private:
    /// The picture of that number, white made transparent; a null pixmap when there is none.
    const QPixmap& Picture(u32 number);

    QPainter& m_painter;
    SFctFont m_font;
    std::map<u32, QPixmap> m_pictures;
};
