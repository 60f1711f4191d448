#pragma once

// The comment box of a block: it follows the block's frame (or supervision panel), shows the
// block's comment and a small icon that tells whether the comment is shown.

#include "gfx/CGfxNote.h"

class CFctBase;

class CGfxComment : public CGfxNote
{
public:
    /// Icons of a shown and of a hidden comment.
    static constexpr u32 kIconShown = 4060;
    static constexpr u32 kIconHidden = 4061;
    /// Occupancy kind once an input/output terminal has subscribed the box.
    static constexpr u32 kTerminalKind = 0x20000;

    CGfxComment(POINT position, POINT size);

    /// The root record (no style), then the note's four values.
    bool Serialize(CBaseBuffer& stream) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// Under the followed frame: at its right edge for a block with a step-token input, at its
    /// left edge otherwise; nothing without frame.
    void MoveTo(POINT point) override;
    void Draw(CGfxDC& dc) override;
    void SetOwner(CGfxGestObjet* container, int* flag) override;
    u32 GetOccupancyKind() override { return m_occupancyKind; }
    /// The box stays visible; the flag shows or hides the block's comment.
    void SetVisible(bool visible) override;
    void AutoSize(QPaintDevice* device, bool move) override;
    RECT MeasureText(QPaintDevice* device) override;
    RECT GetTextRect() override;

    /// The icon's rectangle, for the icon of a shown or hidden comment.
    RECT GetIconRect(bool shown) const;
    bool HitIcon(POINT point) const;
    /// The followed frame's block shows its comment (false without frame or block).
    bool IsTextShown() const;
    void SetTextShown(bool shown);
    /// The picture number of the icon drawn now.
    u32 GetIconImage() const { return IsTextShown() ? kIconShown : kIconHidden; }
    CFctBase* GetFollowedBlock() const;
    CGfxObjet* GetFollowedFrame() const { return m_frame; }

private:
    /// The icon's size at 1:1; (0, 0) when the picture is missing.
    static POINT IconSize(bool shown);
    void RepaintUnion(const RECT& before);

    u32 m_occupancyKind = 0;
    CGfxObjet* m_frame = nullptr;
    CFctBase* m_block = nullptr;
};
