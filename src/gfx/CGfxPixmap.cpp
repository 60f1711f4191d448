/*
 * Loads pictures from a number, a file or bytes in memory and makes their white transparent. The
 * loader's three methods end in Wrapped, which turns a null pixmap into a null pointer.
 */
#include "gfx/CGfxPixmap.h"

#include "app/CBaseRessources.h"

#include <QBitmap>
#include <QImage>

#include <limits>

namespace
{

std::unique_ptr<IFctBitmap> Wrapped(QPixmap pixmap)
{
    return pixmap.isNull() ? nullptr : std::make_unique<CGfxPixmap>(std::move(pixmap));
}

// Exact white alone becomes transparent; a pixel of 254, 254, 254 stays visible.
QPixmap WhiteTransparent(const QImage& image)
{
    if (image.isNull())
    {
        return QPixmap();
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // The image marks the white pixels, and a mask made from it hides what it marks.
    pixmap.setMask(
        QBitmap::fromImage(image.createMaskFromColor(QColor(Qt::white).rgb(), Qt::MaskInColor)));
    return pixmap;
}

} // namespace

QPixmap GfxLoadPicture(const std::string& path)
{
    return WhiteTransparent(QImage(QString::fromStdString(path)));
}

QPixmap GfxLoadPicture(u32 number)
{
    const std::optional<std::string> path = g_Ressources.FindBitmapFile(number);
    // A number without a file gives the same null pixmap as an unreadable file, so callers have
    // one condition to test.
    return path ? GfxLoadPicture(*path) : QPixmap();
}

std::unique_ptr<IFctBitmap> CGfxPixmapLoader::LoadBitmap(u32 number)
{
    return Wrapped(GfxLoadPicture(number));
}

std::unique_ptr<IFctBitmap> CGfxPixmapLoader::LoadBitmapFile(const std::string& path)
{
    return Wrapped(GfxLoadPicture(path));
}

std::unique_ptr<IFctBitmap> CGfxPixmapLoader::LoadBitmapBytes(std::span<const u8> bytes)
{
    // Checked before the cast below, since the length is passed as an int and a larger size would
    // not fit.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        return nullptr;
    }
    return Wrapped(
        WhiteTransparent(QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP")));
}
