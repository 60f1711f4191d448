#pragma once

// An offscreen canvas for the graphics tests: a white image with a painter on it, written as a
// PNG into the build's screenshot folder for a person to look at, and pixel queries.

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>

/// The one application object of the test run (offscreen), made on first use.
void GfxTestEnsureApplication();

class CGfxTestCanvas
{
public:
    CGfxTestCanvas(int width, int height);
    QPainter& Painter() { return *m_painter; }
    /// Ends the painting; the image is final from then on.
    const QImage& Finish();
    /// Ends the painting and writes the image to <screenshots>/<name>.png.
    void Save(const std::string& name);
    /// The number of pixels of the area that are not white (the painting ended first).
    int CountNonWhite(int left, int top, int right, int bottom);
    /// The bounding box {left, top, right, bottom} (right and bottom excluded) of the pixels
    /// that are not white; all zero when every pixel is white.
    QRect InkBounds();

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
};
