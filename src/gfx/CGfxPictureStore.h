#pragma once

// The blocks' custom pictures through the image store of the active document: a picture read
// from a payload, found again by its id and name, added to the store, and its 36 × 36
// rendering for the block's frame.

#include "fct/core/IFctPicture.h"

class CGfxGestBitmap;

class CGfxPictureStore : public IFctPictureStore
{
public:
    /// The bits a block's payload carries: u32 length, then the picture file's bytes.
    std::unique_ptr<IFctPicture> ReadBits(CBaseBuffer& stream, u32 id,
                                          const std::string& name) override;
    IFctPicture* Find(CBaseBuffer& stream, u32 id, const std::string& name) override;
    IFctPicture* Append(CBaseBuffer& stream, std::unique_ptr<IFctPicture> picture) override;
    IFctPicture* AddFile(const std::string& path) override;
    std::unique_ptr<IFctBitmap> RenderBlockBitmap(const IFctPicture& picture) override;

private:
    static CGfxGestBitmap* Store();
};
