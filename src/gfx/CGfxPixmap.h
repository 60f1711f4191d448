#pragma once

// A bitmap of the drawing layer as the function model holds it (palette and state pictures, a
// wizard's icon), and its loader: pictures by number for the current language, or from a file,
// white made transparent.

#include "fct/drawing/FctBitmapCache.h"
#include "fct/drawing/IFctBitmap.h"

#include <QPixmap>

#include <string>

class CGfxPixmap : public IFctBitmap
{
public:
    explicit CGfxPixmap(QPixmap pixmap) : m_pixmap(std::move(pixmap)) {}
    const QPixmap& GetPixmap() const { return m_pixmap; }

private:
    QPixmap m_pixmap;
};

/// The picture file at that path with white transparent; a null pixmap when it cannot be read.
QPixmap GfxLoadPicture(const std::string& path);
/// The picture of that number in the current language (the picture folders, then the built-in
/// ones); a null pixmap when there is none.
QPixmap GfxLoadPicture(u32 number);

class CGfxPixmapLoader : public IFctBitmapLoader
{
public:
    std::unique_ptr<IFctBitmap> LoadBitmap(u32 number) override;
    std::unique_ptr<IFctBitmap> LoadBitmapFile(const std::string& path) override;
    std::unique_ptr<IFctBitmap> LoadBitmapBytes(std::span<const u8> bytes) override;
};
