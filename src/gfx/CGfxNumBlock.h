#pragma once

// The block number label above a block's frame, showing the block's label ("B07"): centred on
// the frame, or right of it for a block with a step-token input.

#include "gfx/CGfxNote.h"

class CGfxNumBlock : public CGfxNote
{
public:
    CGfxNumBlock();

    /// The note's record; after a read the fill colour is white again.
    bool Serialize(CBaseBuffer& stream) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// On the followed frame's top; nothing without frame.
    void MoveTo(POINT point) override;
    void Draw(CGfxDC& dc) override;
    /// Sets the out flag to 4.
    void SetOwner(CGfxGestObjet* container, int* flag) override;
    /// The size of the measured label; with move, placed on the frame again.
    void AutoSize(QPaintDevice* device, bool move) override;

    CGfxObjet* GetFollowedFrame() const { return m_frame; }

private:
    void TakeLabel(CBaseObjet* block);

    CGfxObjet* m_frame = nullptr;
};
