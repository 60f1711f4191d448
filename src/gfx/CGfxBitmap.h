#pragma once

// Pictures on a sheet: one taken from an image file that the user chose, whose bytes the
// project's image store keeps (the graphic binds itself to its store entry on its first
// drawing), and one of the program's pictures by number.

#include "gfx/CGfxForme.h"

#include <QImage>

#include <string>

class CGfxBitmapInfo;
class CGfxGestBitmap;

class CGfxBitmap : public CGfxForme
{
public:
    CGfxBitmap();
    /// Leaves the users of its store entry.
    ~CGfxBitmap() override;

    /// The shape's record, the path with its NUL, u32 picture id (read only from version 10
    /// on).
    bool Serialize(CBaseBuffer& stream) override;
    /// The shape's style and the picture id.
    void CopyFrom(const CBaseObjet& other) override;
    void Draw(CGfxDC& dc) override;
    u32 GetOccupancyKind() override { return GfxClass::kForme; }
    void GetFrameStyle(SGfxFrameStyle& style) override { style = SGfxFrameStyle{1, 0, 1}; }

    void SetPath(const std::string& path) { m_path = path; }
    const std::string& GetPath() const { return m_path; }
    u32 GetPictureId() const { return m_pictureId; }
    /// Binds the graphic to its entry in the store (found by id, else added from the path).
    CGfxBitmapInfo* Bind(CGfxGestBitmap& store);

private:
    /// The store of the document the graphic is shown in; null when none.
    CGfxGestBitmap* Store() const;

    u32 m_pictureId = 0;
    CGfxBitmapInfo* m_entry = nullptr;
    std::string m_path;
};

/// A picture of the program's own, by number.
class CGfxBitmapRes : public CGfxForme
{
public:
    CGfxBitmapRes();

    /// The shape's record, then u32 image id.
    bool Serialize(CBaseBuffer& stream) override;
    void CopyFrom(const CBaseObjet& other) override;
    /// The picture stretched over the rectangle (loaded on the first drawing), the shape over it.
    void Draw(CGfxDC& dc) override;

    void SetImageId(u32 id) { m_imageId = id; }
    u32 GetImageId() const { return m_imageId; }

private:
    QImage m_bitmap;
    bool m_loaded = false;
    u32 m_imageId = 0;
};

CGfxBitmap* GfxNewBitmapFromFile(POINT position, POINT size, const std::string& path);
CGfxBitmapRes* GfxNewBitmapRes(POINT position, POINT size, u32 imageId, bool border);
