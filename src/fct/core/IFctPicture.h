#pragma once

// What a block needs of the custom pictures that the document's picture list holds: a picture
// is known by its id and name, its bits travel in clipboard and drag payloads only, and the
// blocks that show it are registered as its users.

#include "base/BaseTypes.h"

#include <memory>
#include <string>

class CBaseBuffer;
class CFctBase;
class IFctBitmap;

class IFctPicture
{
public:
    virtual ~IFctPicture() = default;
    virtual u32 GetPictureId() const = 0;
    virtual const std::string& GetPictureName() const = 0;
    /// Writes the picture's bits in the picture store's own format.
    virtual void WriteBits(CBaseBuffer& stream) const = 0;
    virtual void AddUser(CFctBase* block) = 0;
    virtual void RemoveUser(CFctBase* block) = 0;
};

/// The picture store of the document that a stream is read for (the active document's when the
/// stream names none).
class IFctPictureStore
{
public:
    virtual ~IFctPictureStore() = default;
    /// Reads the bits of a picture of that id and name from the stream into a new picture; its
    /// reader bounds every size it reads and throws the stream's exceptions.
    virtual std::unique_ptr<IFctPicture> ReadBits(CBaseBuffer& stream, u32 id,
                                                  const std::string& name) = 0;
    /// The store's picture of that id and name; null when it has none.
    virtual IFctPicture* Find(CBaseBuffer& stream, u32 id, const std::string& name) = 0;
    /// Appends a picture read from the stream to the store, which owns it from then on.
    virtual IFctPicture* Append(CBaseBuffer& stream, std::unique_ptr<IFctPicture> picture) = 0;
    /// The store's picture of that file (the one entry of an unchanged file, else a new one
    /// read from it); null when the file cannot be read or there is no store.
    virtual IFctPicture* AddFile(const std::string& path) = 0;
    /// The block's 36 x 36 rendering of the picture; null when it cannot be made.
    virtual std::unique_ptr<IFctBitmap> RenderBlockBitmap(const IFctPicture& picture) = 0;
};
