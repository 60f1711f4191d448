/*
 * Draws shapes, lines and pictures through the caller's painter, and reads pictures by number,
 * from a file or from bytes. Loading by number finds a path and then goes through the file loader,
 * and the size functions decode the picture the same way before measuring it. GfxMakeMask comes
 * before GfxTransparentBlt, which reads the mask it makes. Functions that change the pen or brush
 * save and restore the painter, so the caller's settings survive.
 */
#include "gfx/GfxDrawing.h"

#include "app/CBaseRessources.h"
#include "gfx/GfxColours.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <optional>

namespace
{

/// The largest picture the decoder allocates, in megabytes.
constexpr int kPictureAllocationLimitMb = 256;

/// The pen of a GDI solid pen of that width: width 0 and 1 are one pixel.
QPen SolidPen(u8 width, u32 colour)
{
    QPen pen(GfxColour(colour));
    pen.setWidth(width);
    // Mitred joins keep the corners of a thick outline sharp, where Qt's default join would bevel
    // them.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

} // namespace

void GfxDrawShape(QPainter& painter, const RECT& rect, u8 shapeKind, u8 penWidth, bool noFill,
                  bool border, u32 penColour, u32 fillColour)
{
    if (noFill && !border)
    {
        return;
    }
    painter.save();
    painter.setPen(border ? SolidPen(penWidth, penColour) : QPen(Qt::NoPen));
    painter.setBrush(noFill ? QBrush(Qt::NoBrush) : QBrush(GfxColour(fillColour)));
    // The figure excludes the right and bottom edges: a one-pixel outline runs on left .. right
    // - 1, and without outline the fill is one pixel narrower and lower, as the pen's own
    // column would have been.
    const QRect area(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
    // For left 10 and right 20 the area is 9 wide: a one-pixel outline covers columns 10 to 19,
    // and a fill without outline covers 10 to 18.
    if (shapeKind == kGfxShapeEllipse)
    {
        painter.drawEllipse(area);
    }
    else
    {
        painter.drawRect(area);
    }
    painter.restore();
}

void GfxDrawPolyline(QPainter& painter, const POINT* points, int count, int width, u32 colour)
{
    // Only the low byte counts, so a caller can pass at most 255 points.
    const u8 pointCount = static_cast<u8>(count);
    if (points == nullptr || pointCount == 0)
    {
        return;
    }
    QPolygon polygon(pointCount);
    for (int i = 0; i < pointCount; ++i)
    {
        polygon.setPoint(i, points[i].x, points[i].y);
    }
    painter.save();
    painter.setPen(SolidPen(static_cast<u8>(width), colour));
    painter.drawPolyline(polygon);
    painter.restore();
}

bool GfxLoadBitmapFile(const std::string& path, QImage& bitmap)
{
    QImageReader reader(QString::fromStdString(path));
    // The limit is a static setting in Qt: it holds for every QImageReader of the program, not
    // just this one. A picture that needs more memory is read as a null image.
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    bitmap = reader.read();
    return !bitmap.isNull();
}

bool GfxLoadImage(u32 imageId, QImage& bitmap)
{
    const std::optional<std::string> path = g_Ressources.FindBitmapFile(imageId);
    if (!path || !GfxLoadBitmapFile(*path, bitmap))
    {
        // Needed when no file is found: the loader has not run then, and the caller's image would
        // still hold its earlier picture.
        bitmap = QImage();
        return false;
    }
    return true;
}

QImage GfxDecodePicture(const std::vector<u8>& bytes)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    // The buffer reads from the byte array without owning it, so the array must live until the
    // read is done.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    // No format is named, so the reader recognises it from the content.
    return reader.read();
}

void GfxDrawBitmap(QPainter& painter, const QImage& bitmap, const RECT& rect, bool stretch,
                   bool keepBackground, u32 backgroundColour, u8 numerator, u8 denominator)
{
    if (bitmap.isNull())
    {
        return;
    }
    const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Stretching ignores the zoom ratio and the background; the picture alone covers the area.
    if (stretch)
    {
        painter.drawImage(area, bitmap);
        return;
    }
    if (!keepBackground)
    {
        painter.fillRect(area, GfxColour(backgroundColour));
    }
    if (denominator == 0)
    {
        return;
    }
    // Multiplying before dividing keeps the fraction until the end: 33 pixels at 3/2 give 99 / 2 =
    // 49.
    const int width = bitmap.width() * numerator / denominator;
    const int height = bitmap.height() * numerator / denominator;
    // With the area's left at 10 and its width 100, a picture 40 wide starts at 10 + 60 / 2 = 40.
    // A wider one starts at 10 and runs past the right edge, since no clip is set here.
    const int x = width <= area.width() ? area.left() + (area.width() - width) / 2 : area.left();
    const int y = height <= area.height() ? area.top() + (area.height() - height) / 2 : area.top();
    painter.drawImage(QRect(x, y, width, height), bitmap);
}

POINT GfxGetBitmapSize(const QImage& bitmap)
{
    return bitmap.isNull() ? POINT{} : POINT{bitmap.width(), bitmap.height()};
}

bool GfxGetResourceBitmapSize(u32 imageId, POINT& size)
{
    QImage bitmap;
    // On failure the caller's size is left as it was.
    if (!GfxLoadImage(imageId, bitmap))
    {
        return false;
    }
    size = GfxGetBitmapSize(bitmap);
    return true;
}

POINT GfxGetPictureFileSize(const std::string& path)
{
    QImage picture;
    return GfxLoadBitmapFile(path, picture) ? GfxGetBitmapSize(picture) : POINT{};
}

void GfxMakeMask(QImage& bitmap, QImage& mask, u32 transparentColour)
{
    if (bitmap.isNull())
    {
        mask = QImage();
        return;
    }
    // As 0 stands for the default, black cannot be asked for as the transparent colour.
    const QRgb transparent =
        GfxColour(transparentColour != 0 ? transparentColour : GfxSystemColours().transparent)
            .rgb();
    // The row access below needs 32-bit pixels. The caller's image itself is converted and
    // changed.
    bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    mask = QImage(bitmap.size(), QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < bitmap.height(); ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
        {
            // The high byte is masked off so that only red, green and blue decide.
            const bool clear = (line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF);
            mask.setPixel(x, y, clear ? 1 : 0);
            if (clear)
            {
                line[x] = qRgb(0, 0, 0);
            }
        }
    }
}

void GfxTransparentBlt(const QImage& mask, QPainter& painter, int x, int y, int width, int height,
                       const QImage& source, int sourceX, int sourceY, int sourceWidth,
                       int sourceHeight)
{
    if (mask.isNull() || source.isNull())
    {
        return;
    }
    // The picture made see-through where the mask is 1 gives, drawn over the target, what the
    // AND of the mask then the OR of the blackened picture would give, on any paint device.
    QImage part = source.copy(sourceX, sourceY, sourceWidth, sourceHeight)
                      .convertToFormat(QImage::Format_ARGB32);
    // Cut with the same rectangle as the picture, so that a row and column mean the same pixel in
    // both. Only the copies are changed, never the caller's images.
    const QImage partMask = mask.copy(sourceX, sourceY, sourceWidth, sourceHeight);
    for (int row = 0; row < part.height(); ++row)
    {
        QRgb* line = reinterpret_cast<QRgb*>(part.scanLine(row));
        for (int column = 0; column < part.width(); ++column)
        {
            if (partMask.pixelIndex(column, row) == 1)
            {
                line[column] = qRgba(0, 0, 0, 0);
            }
        }
    }
    // The part is scaled when the destination size differs from the source size.
    painter.drawImage(QRect(x, y, width, height), part);
}

QImage GfxRenderPicture(const QImage& picture, int width, int height)
{
    // A width or height of 0 or less gives a null image; the test below then keeps a painter from
    // being opened on it.
    QImage rendered(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    if (!rendered.isNull() && !picture.isNull())
    {
        QPainter painter(&rendered);
        painter.drawImage(rendered.rect(), picture);
    }
    return rendered;
}

void GfxDraw3dRect(QPainter& painter, const RECT& rect, u32 light, u32 shadow)
{
    // Both ends of a drawn line are included, hence the last column and row. For a rectangle from
    // 0 to 10 the light lines run from 0 to 8 and the dark ones lie on 9, so the top right and
    // bottom left corners are dark.
    const s32 right = rect.right - 1;
    const s32 bottom = rect.bottom - 1;
    painter.save();
    painter.setPen(QPen(GfxColour(light), 1));
    painter.drawLine(rect.left, rect.top, right - 1, rect.top);
    painter.drawLine(rect.left, rect.top, rect.left, bottom - 1);
    painter.setPen(QPen(GfxColour(shadow), 1));
    painter.drawLine(right, rect.top, right, bottom);
    painter.drawLine(rect.left, bottom, right, bottom);
    painter.restore();
}
