/*
 * Draws two kinds of picture shape. CGfxBitmap shares its image through an entry of the document's
 * image store: it takes the entry when read from a project or at the first drawing, registers as a
 * user, and gives that use back on destruction. CGfxBitmapRes keeps its own image, loaded by
 * number when first drawn. Both leave position, size and frame data to CGfxForme.
 */
#include "gfx/CGfxBitmap.h"

#include "base/CBaseBuffer.h"
#include "gfx/CGfxBitmapInfo.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestBitmap.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxView.h"

namespace
{

/// The first file version whose records hold the picture id.
constexpr u8 kVersionWithId = 10;

} // namespace

CGfxBitmap::CGfxBitmap()
{
    SetType(GfxClass::kBitmap);
}

CGfxBitmap::~CGfxBitmap()
{
    // The entry is looked up again: the store may have gone with its document first.
    if (CGfxGestBitmap* store = Store(); store != nullptr && m_pictureId != 0)
    {
        if (CGfxBitmapInfo* entry = store->FindById(m_pictureId))
        {
            entry->RemoveUser(this);
        }
    }
}

// The document of the shape's own view comes first, then the active one for a shape without a
// view. The result is null when there is no document, so callers must test it.
CGfxGestBitmap* CGfxBitmap::Store() const
{
    const IGfxView* view = GetView();
    IGfxDocument* document = view != nullptr && view->GetDocument() != nullptr
                                 ? view->GetDocument()
                                 : GfxGetActiveDocument();
    return document != nullptr ? document->GetImageStore() : nullptr;
}

bool CGfxBitmap::Serialize(CBaseBuffer& stream)
{
    CGfxForme::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteString(m_path);
        stream.WriteU32(m_pictureId);
        return true;
    }
    stream.ReadString(m_path);
    // Records before minor version 10 end after the path. Reading an id from them would consume
    // bytes of the next record, so m_pictureId keeps its value.
    if (stream.GetFormatMinor() >= kVersionWithId)
    {
        stream.ReadU32(m_pictureId);
    }
    // A picture read from its project takes its store entry at once: the store saves only the
    // entries in use, so a save before the first drawing (a batch compile, a project opened
    // without windows) would otherwise drop the picture. Only the project's own entry is
    // taken here; a picture without one reads its file when first drawn.
    CGfxGestBitmap* store = stream.GetPurpose() == CBaseBuffer::kPurposeFile ? Store() : nullptr;
    // The test on m_entry keeps one shape from registering twice with the store.
    if (store != nullptr && m_entry == nullptr && m_pictureId != 0)
    {
        m_entry = store->FindById(m_pictureId);
        if (m_entry != nullptr)
        {
            m_entry->AddUser(this);
        }
    }
    return true;
}

void CGfxBitmap::CopyFrom(const CBaseObjet& other)
{
    CGfxForme::CopyFrom(other);
    if (const auto* picture = dynamic_cast<const CGfxBitmap*>(&other))
    {
        m_pictureId = picture->m_pictureId;
    }
}

// Looks for the entry by id, then by path, and registers the shape only once however often it is
// drawn. The id is taken over from the entry found: if id 7 is unknown and the path leads to entry
// 12, m_pictureId becomes 12, which the destructor needs to find the entry again.
CGfxBitmapInfo* CGfxBitmap::Bind(CGfxGestBitmap& store)
{
    if (m_entry == nullptr)
    {
        m_entry = m_pictureId != 0 ? store.FindById(m_pictureId) : nullptr;
        if (m_entry == nullptr)
        {
            m_entry = store.GetOrAdd(m_path);
        }
        if (m_entry != nullptr)
        {
            m_entry->AddUser(this);
            m_pictureId = m_entry->GetPictureId();
        }
    }
    return m_entry;
}

void CGfxBitmap::Draw(CGfxDC& dc)
{
    if (m_path.empty())
    {
        CGfxForme::Draw(dc);
        return;
    }
    if (CGfxGestBitmap* store = Store())
    {
        Bind(*store);
    }
    RECT area = m_device;
    if (m_border)
    {
        // The picture shrinks by half the zoomed pen width on each side; integer division makes a
        // width of 5 an inset of 2, and a width of 1 no inset.
        const s32 inset = Zoomed(m_penWidth) / 2;
        area = GfxInflateRect(area, -inset, -inset);
    }
    if (m_entry != nullptr && !m_entry->GetPicture().isNull())
    {
        GfxDrawBitmap(dc.Painter(), m_entry->GetPicture(), area, true, false, 0, m_zoomNum,
                      m_zoomDen);
    }
    // The frame is drawn after the picture so that it lies on top where the two meet, and it
    // appears even when no picture could be had.
    if (m_border)
    {
        GfxDrawShape(dc.Painter(), m_device, m_shapeKind, static_cast<u8>(Zoomed(m_penWidth)), true,
                     true, m_penColour, m_fillColour);
    }
}

CGfxBitmapRes::CGfxBitmapRes()
{
    SetType(GfxClass::kBitmapRes);
    m_penWidth = 1;
    // Draw paints the shape after the image, so a filled shape would cover it.
    m_noFill = true;
}

bool CGfxBitmapRes::Serialize(CBaseBuffer& stream)
{
    CGfxForme::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU32(m_imageId);
    }
    else
    {
        stream.ReadU32(m_imageId);
        m_loaded = false;
    }
    return true;
}

void CGfxBitmapRes::CopyFrom(const CBaseObjet& other)
{
    CGfxForme::CopyFrom(other);
    if (const auto* picture = dynamic_cast<const CGfxBitmapRes*>(&other))
    {
        m_imageId = picture->m_imageId;
        // Clearing the flag makes the next drawing load the image of the new number instead of
        // showing the old one.
        m_loaded = false;
    }
}

void CGfxBitmapRes::Draw(CGfxDC& dc)
{
    if (!m_loaded)
    {
        GfxLoadImage(m_imageId, m_bitmap);
        // The flag is set whatever the loading gave, so a failed image is not tried again at each
        // repaint.
        m_loaded = true;
    }
    GfxDrawBitmap(dc.Painter(), m_bitmap, m_device, true, false, 0, m_zoomNum, m_zoomDen);
    CGfxForme::Draw(dc);
}

// The caller receives a newly allocated shape and must give it to an owner or delete it.
CGfxBitmap* GfxNewBitmapFromFile(POINT position, POINT size, const std::string& path)
{
    auto* picture = new CGfxBitmap;
    picture->MoveTo(position);
    picture->SetSize(size);
    picture->SetPath(path);
    return picture;
}

CGfxBitmapRes* GfxNewBitmapRes(POINT position, POINT size, u32 imageId, bool border)
{
    auto* picture = new CGfxBitmapRes;
    picture->MoveTo(position);
    picture->SetSize(size);
    picture->SetImageId(imageId);
    picture->SetBorder(border);
    return picture;
}
