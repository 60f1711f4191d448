/*
 * Connects the blocks' custom pictures to the image store of the active document. A picture read
 * from a payload stands alone until Append hands it to the store. The store is asked for at each
 * call, so the work goes to whichever document is active then; without one, Find, Append and
 * AddFile return null.
 */
#include "gfx/CGfxPictureStore.h"

#include "gfx/CGfxBitmapInfo.h"
#include "gfx/CGfxGestBitmap.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/GfxDrawing.h"
#include "gfx/IGfxDocument.h"

#include <QPixmap>

namespace
{

/// The side of a block's own rendering of its picture.
constexpr int kBlockPictureSide = 36;

} // namespace

CGfxGestBitmap* CGfxPictureStore::Store()
{
    IGfxDocument* document = GfxGetActiveDocument();
    return document != nullptr ? document->GetImageStore() : nullptr;
}

std::unique_ptr<IFctPicture> CGfxPictureStore::ReadBits(CBaseBuffer& stream, u32 id,
                                                        const std::string& name)
{
    // The caller owns the new picture; the document's store is not touched here.
    auto picture = std::make_unique<CGfxBitmapInfo>(id);
    picture->SetSourcePath(name);
    picture->ReadBits(stream);
    return picture;
}

IFctPicture* CGfxPictureStore::Find(CBaseBuffer& /*stream*/, u32 id, const std::string& name)
{
    CGfxGestBitmap* store = Store();
    return store != nullptr ? store->FindByPathAndId(name, id) : nullptr;
}

IFctPicture* CGfxPictureStore::Append(CBaseBuffer& /*stream*/, std::unique_ptr<IFctPicture> picture)
{
    CGfxGestBitmap* store = Store();
    auto* entry = dynamic_cast<CGfxBitmapInfo*>(picture.get());
    if (store == nullptr || entry == nullptr)
    {
        return nullptr;
    }
    // Released after both checks: on the early return above, the parameter still owns the picture
    // and frees it.
    picture.release();
    return store->Append(std::unique_ptr<CGfxBitmapInfo>(entry));
}

IFctPicture* CGfxPictureStore::AddFile(const std::string& path)
{
    CGfxGestBitmap* store = Store();
    CGfxBitmapInfo* entry = store != nullptr ? store->GetOrAdd(path) : nullptr;
    // An entry whose picture is null counts as a failure and is reported like a missing store.
    return entry != nullptr && !entry->GetPicture().isNull() ? entry : nullptr;
}

std::unique_ptr<IFctBitmap> CGfxPictureStore::RenderBlockBitmap(const IFctPicture& picture)
{
    const auto* entry = dynamic_cast<const CGfxBitmapInfo*>(&picture);
    if (entry == nullptr || entry->GetPicture().isNull())
    {
        return nullptr;
    }
    const QImage rendered =
        GfxRenderPicture(entry->GetPicture(), kBlockPictureSide, kBlockPictureSide);
    // The rendering is a separate bitmap owned by the caller, so the entry keeps its picture
    // unchanged.
    return std::make_unique<CGfxPixmap>(QPixmap::fromImage(rendered));
}
