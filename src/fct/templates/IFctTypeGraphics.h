#pragma once

// What the block types ask of the drawing layer, which knows the bitmaps and the graphics that
// the model only holds: a type's pictures by number (counted users), a block graphic's icon mode,
// its rectangle and the pin graphics placed on it. The drawing layer registers it.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

class CBaseObjet;
class CFctBase;
class CGfxFonction;
class IFctBitmap;
struct SFctPinPlacement;

class IFctTypeGraphics
{
public:
    virtual ~IFctTypeGraphics() = default;
    /// The picture of that number from the bitmap cache, one more user; null when none.
    virtual const IFctBitmap* AcquireBitmap(u32 pictureNumber) = 0;
    /// The icon mode byte that a block graphic (type code 0x40000020) keeps; false when the
    /// object is not a block graphic.
    virtual bool GetPictureIndex(const CBaseObjet& graphic, u8& mode) = 0;
    /// Width and height of the block graphic's rectangle.
    virtual void GetSize(CGfxFonction* graphic, int& width, int& height) = 0;
    /// A new pin graphic at that place, subscribed to the block graphic, then to the block.
    virtual void AddPin(CGfxFonction* graphic, CFctBase& block, const SFctPinPlacement& pin) = 0;
    /// The size of a bitmap of the drawing layer; false (sizes untouched) when unknown.
    virtual bool GetBitmapSize(const IFctBitmap&, int&, int&) { return false; }
};

/// Registers the drawing layer (null: none; no pictures, icon mode 0, no pins).
inline constexpr auto& FctSetTypeGraphics = CFctServiceSlot<IFctTypeGraphics>::Set;
inline constexpr auto& FctGetTypeGraphics = CFctServiceSlot<IFctTypeGraphics>::Get;
