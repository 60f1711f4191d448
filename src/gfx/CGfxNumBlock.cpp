/*
 * Keeps a block's number label up to date and placed against the block's frame. Both come by
 * subscription: a block as publisher supplies the text, a function picture becomes the frame to
 * follow. A new label and a redraw go through AutoSize, which measures, resizes and then calls
 * MoveTo, and MoveTo works out the position from the frame, whatever point it is given.
 */
#include "gfx/CGfxNumBlock.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/IGfxView.h"

namespace
{

/// Distance right of the frame for blocks with a step-token input, logical units.
constexpr s32 kStepOffset = 12;
constexpr u32 kWhite = 0xFFFFFF;
/// The out flag of SetOwner for a number label.
constexpr int kNumberOwnerFlag = 4;

} // namespace

CGfxNumBlock::CGfxNumBlock()
{
    SetType(GfxClass::kNumBlock);
    SetTextFrom("BXX");
    m_fillColour = kWhite;
}

bool CGfxNumBlock::Serialize(CBaseBuffer& stream)
{
    CGfxNote::Serialize(stream);
    if (!stream.IsStoring())
    {
        m_fillColour = kWhite;
    }
    return true;
}

void CGfxNumBlock::TakeLabel(CBaseObjet* block)
{
    // The old rectangle is repainted with the new one, so a shorter label leaves no remains of a
    // longer one.
    const RECT before = m_device;
    SetTextFrom(static_cast<CFctBase*>(block)->GetLabel(true));
    AutoSize(nullptr, true);
    if (IGfxView* view = GetView())
    {
        view->InvalidateArea(GfxUnionRect(before, m_device), true, true);
    }
}

int CGfxNumBlock::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    const TYPE_OBJET from = publisher != nullptr ? publisher->GetType() : 0;
    if (event == GfxNotify::kSubscribed && size == sizeof(void*))
    {
        if (from == GfxClass::kBlock)
        {
            TakeLabel(publisher);
        }
        else if (from == GfxClass::kFonction)
        {
            m_frame = static_cast<CGfxObjet*>(publisher);
        }
    }
    else if (event == GfxNotify::kUnsubscribed && size == sizeof(void*) && publisher == m_frame)
    {
        // Forgets the frame as soon as it lets go, since MoveTo would otherwise read through a
        // stale pointer.
        m_frame = nullptr;
    }
    else if (event == GfxNotify::kNumberChanged && size == sizeof(void*) && payload != nullptr &&
             from == GfxClass::kBlock)
    {
        TakeLabel(publisher);
        return 0;
    }
    return CGfxNote::Notify(publisher, event, payload, size);
}

void CGfxNumBlock::MoveTo(POINT point)
{
    if (m_frame == nullptr)
    {
        return;
    }
    const RECT frame = m_frame->GetRect();
    // The label's bottom rests on the frame's top: top 100 and height 14 give y = 86.
    point.y = frame.top - GfxHeight(m_device);
    const auto* blockFrame = dynamic_cast<const CGfxFonction*>(m_frame);
    if (blockFrame != nullptr && blockFrame->GetBlock() != nullptr &&
        blockFrame->GetBlock()->HasInputOfType3())
    {
        point.x = frame.right + Zoomed(kStepOffset);
    }
    else
    {
        // A frame from 50 to 90 and a label 20 wide give x = 50 + (40 - 20) / 2 = 60.
        point.x = frame.left + (GfxWidth(frame) - GfxWidth(m_device)) / 2;
    }
    CGfxObjet::MoveTo(point);
}

void CGfxNumBlock::Draw(CGfxDC& dc)
{
    AutoSize(nullptr, true);
    CGfxNote::Draw(dc);
}

void CGfxNumBlock::SetOwner(CGfxGestObjet* container, int* flag)
{
    CGfxNote::SetOwner(container, flag);
    if (flag != nullptr)
    {
        *flag = kNumberOwnerFlag;
    }
}

// Unlike the note's version, this ignores the auto-size bits and adds no side room. The note's
// Rescale calls it without move, which changes the size only.
void CGfxNumBlock::AutoSize(QPaintDevice* device, bool move)
{
    const RECT measured = MeasureText(device);
    if (GfxIsRectEmpty(measured))
    {
        return;
    }
    const RECT widened = GfxInflateRect(measured, PenInset(), PenInset());
    SetSize(POINT{GfxToLogical(GfxWidth(widened), m_zoomNum, m_zoomDen),
                  GfxToLogical(GfxHeight(widened), m_zoomNum, m_zoomDen)});
    if (move)
    {
        // The point is a dummy. The call must follow SetSize, because MoveTo uses the label's new
        // width and height.
        MoveTo(POINT{0, 0});
    }
}
