#pragma once

// The frame that a view puts around each selected object or group: small square handles around
// the framed area, and the publisher that moves and rescales what it frames (the framed
// graphics subscribe to it). It also answers which handle lies under the pointer.

#include "gfx/CGfxObjet.h"

class CGfxGestSelection;

/// Handle codes of HitHandle, 0 for none.
namespace GfxHandle
{
inline constexpr u32 kLeft = 1;
inline constexpr u32 kRight = 2;
inline constexpr u32 kTop = 3;
inline constexpr u32 kTopLeft = 4;
inline constexpr u32 kTopRight = 5;
inline constexpr u32 kBottom = 6;
inline constexpr u32 kBottomLeft = 7;
inline constexpr u32 kBottomRight = 8;
} // namespace GfxHandle

class CGfxSelection : public CGfxObjet
{
public:
    /// Frame kind that leaves no margin around the framed area.
    static constexpr u16 kKindNoMargin = 4;
    /// Frame kind with two handles on a diagonal (lines).
    static constexpr u16 kKindDiagonal = 3;

    /// The framed area is collected with that depth.
    explicit CGfxSelection(u32 depth);

    /// The root record, then u16 frame kind, bool diagonal, bool handles, bool group frame.
    bool Serialize(CBaseBuffer& stream) override;
    void CopyFrom(const CBaseObjet& other) override;
    /// A frame left without subscriber asks for the deferred purge of orphan frames.
    void OnSubscriberRemoved(CBaseAbonne* subscriber) override;
    /// A selection set becomes the owner set.
    void OnAddedToContainer(CBaseGestObjet* container) override;
    /// The point is the framed area's top-left; a frame holding a terminal keeps it on the
    /// sheet's left or right edge.
    void MoveTo(POINT point) override;
    /// The framed area's top-left.
    POINT GetTopLeft() override;
    void Draw(CGfxDC& dc) override;
    /// The root's, then the framed objects (whole tree), then the frame fits them again.
    void Rescale(u8 numerator, u8 denominator) override;
    u32 GetOccupancyKind() override { return 0; }
    void GetFrameStyle(SGfxFrameStyle& style) override;
    void SetFrameStyle(const SGfxFrameStyle& style) override;

    /// The code of the handle under the point (corners first); 0 without handles.
    virtual u32 HitHandle(POINT point);

    /// Frames the object alone: its area (with the frame's depth) becomes the frame's.
    void Attach(CGfxObjet& object);
    /// Frames every member of the container as one group (kind 1, no handles).
    void AttachGroup(const CBaseGestObjet& container);
    /// The framed area, widened by the margin unless kind 4, becomes the frame's rectangle
    /// (placed without notifying the framed objects).
    void SetFrameRect(const RECT& rect);
    /// The frame fits the framed objects' areas again.
    void Refit();
    bool IsGroupFrame() const { return m_groupFrame; }
    void SetGroupFrame(bool group) { m_groupFrame = group; }
    void SetHighlight(bool highlight) { m_highlight = highlight; }
    CGfxGestSelection* GetOwnerSet() const { return m_ownerSet; }

private:
    /// The handle squares of the frame, with the code of each, in test order.
    struct SHandle
    {
        u32 code;
        RECT rect;
    };
    int Handles(SHandle (&handles)[8], s32 inset) const;

    u32 m_depth;
    u16 m_frameKind = 1;
    bool m_diagonal = false;
    bool m_handles = false;
    bool m_groupFrame = false;
    bool m_highlight = false;
    CGfxGestSelection* m_ownerSet = nullptr;
};

/// A new frame with the style (kind 1, no handles without one).
CGfxSelection* GfxNewSelection(const SGfxFrameStyle* style, u32 depth);
/// The same, moved to the point and sized (logical size).
CGfxSelection* GfxNewSelectionAt(POINT point, POINT size, const SGfxFrameStyle* style, u32 depth);

/// Registers what asks the views to delete the frames left without subscriber once the current
/// unsubscription is over (null: nothing is asked).
void GfxSetOrphanPurgeRequest(void (*request)());
