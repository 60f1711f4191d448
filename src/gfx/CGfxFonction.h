#pragma once

// The frame of one block of a diagram: it subscribes to the block, shows the block's picture and
// outline, and carries the block's pins, number label and comment as its own subscribers, so
// that they follow it. On an FBD sheet it binds the block to the input/output terminal it is
// dropped on; in simulation and monitoring a click on an input block changes its value.

#include "gfx/CGfxForme.h"

class CFctBase;
class IFctBitmap;

class CGfxFonction : public CGfxForme
{
public:
    /// Picture index of the block's own custom picture.
    static constexpr u8 kOwnPicture = 255;

    CGfxFonction();
    /// Gives the picture back; in an FBD or macro view the block goes with its graphics; the
    /// frame's own subscribers (pins, labels) are deleted.
    ~CGfxFonction() override;

    /// The root record (never the style), u8 picture index, then, storing into a payload
    /// (mode other than 2), the block's own record.
    bool Serialize(CBaseBuffer& stream) override;
    /// A block without its own picture left at index 255 shows picture 0.
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    /// Joining an FBD view unbound clears the block's physical output.
    void OnAddedToContainer(CBaseGestObjet* container) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// Highlight, picture, outline and, under /R, the block's sequence number.
    void Draw(CGfxDC& dc) override;
    /// The block's name text for its picture (index 0 for 255).
    const std::string* GetTooltip() override;
    /// 0 without block; 0x40000020 without model or for an unconnected one; an input block
    /// 0x100000 (0x40000 bound to a terminal), an output block 0x200000 (0x80000 bound);
    /// 0x40000020 otherwise.
    u32 GetOccupancyKind() override;
    /// The click on an input block in simulation or monitoring (see IsClickable).
    void UpdateState(int a, int mode) override;
    /// A block with state pictures recomputes its state and the frame repaints without erase.
    void Refresh(u32 depth, u32 value) override;

    /// Opens the block's parameter editor; 0 without block.
    int EditBlock();
    /// The device rectangle widened by the zoomed 12 of the highlight.
    RECT GetHighlightRect() const;
    /// An input-family or output-family block.
    bool IsIoBlock() const;
    u8 GetPictureIndex() const { return m_pictureIndex; }
    /// A block of the input family, outside edition, without setpoint outputs.
    bool IsClickable(int mode) const;
    CFctBase* GetBlock() const { return m_block; }
    /// The terminal the block is bound to; null when free.
    CGfxObjet* GetTerminal() const { return m_terminal; }
    /// The block has a physical output number (it is bound to a terminal).
    bool HasPhysicalOutput() const;

private:
    /// Gives the picture back to the block, which counts its users.
    void ReleasePicture();
    /// Takes the block's picture for the index (the alternate one when asked).
    void TakePicture(bool alternate);
    /// Gives the click to the same block seen in the other view.
    void UpdateTwin(int mode);

    CGfxObjet* m_terminal = nullptr;
    CFctBase* m_block = nullptr;
    u8 m_pictureIndex = 0;
    const IFctBitmap* m_picture = nullptr;
    /// The block is a library block, whose pictures it keeps itself: known from the start, as
    /// the block cannot be asked once its removal notifies.
    bool m_libraryBlock = false;
};

/// A new frame moved to the device point.
CGfxFonction* GfxNewFonction(POINT point);
