/*
 * Places a block's comment text and its icon under the frame that the box follows. Notify takes in
 * two publishers: the block, whose comment is attached as the text, and the frame, which gives the
 * position and, through its own block, the shown state. A change of text runs AutoSize, which
 * measures with room for the icon and ends in MoveTo, and then repaints the old and new areas
 * together. Whether the text shows is stored in the block, not in the box.
 */
#include "gfx/CGfxComment.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxText.h"
#include "gfx/IGfxView.h"

#include <QPainter>

namespace
{

/// Gap between the frame's bottom and the icon, logical units.
constexpr s32 kIconDrop = 2;

} // namespace

CGfxComment::CGfxComment(POINT position, POINT size)
{
    SetType(GfxClass::kComment);
    // The base version is called by name because the box's own MoveTo does nothing while there is
    // no frame.
    CGfxObjet::MoveTo(position);
    SetSize(size);
    m_penWidth = 1;
    m_shapeKind = 1;
    m_border = false;
    m_noFill = true;
    m_penColour = 0;
    m_fillColour = 0xFFFFFF;
}

bool CGfxComment::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    SerializeNoteValues(stream);
    return true;
}

CFctBase* CGfxComment::GetFollowedBlock() const
{
    // A followed frame that is not a CGfxFonction gives null as well, and the text then counts as
    // hidden.
    if (const auto* frame = dynamic_cast<const CGfxFonction*>(m_frame))
    {
        return frame->GetBlock();
    }
    return nullptr;
}

void CGfxComment::RepaintUnion(const RECT& before)
{
    if (IGfxView* view = GetView())
    {
        view->InvalidateArea(GfxUnionRect(before, m_device), true, true);
    }
}

int CGfxComment::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    const TYPE_OBJET from = publisher != nullptr ? publisher->GetType() : 0;
    if (event == GfxNotify::kSubscribed && size == sizeof(void*))
    {
        if (from == GfxClass::kBlock)
        {
            // Copied before AutoSize can resize and move the box, so that the place it leaves is
            // repainted too.
            const RECT before = m_device;
            m_block = static_cast<CFctBase*>(publisher);
            AttachText(&m_block->GetComment());
            AutoSize(nullptr, true);
            // The box stays shown whether the block shows its text or not (SetVisible keeps
            // it so too): hidden, the text goes and the icon stays.
            m_visible = true;
            RepaintUnion(before);
        }
        else if (from == GfxClass::kPlotES)
        {
            m_occupancyKind = kTerminalKind;
        }
        else if (from == GfxClass::kFonction || from == GfxClass::kFctSupervision)
        {
            m_frame = static_cast<CGfxObjet*>(publisher);
        }
    }
    else if (event == GfxNotify::kUnsubscribed && size == sizeof(void*))
    {
        if (publisher == m_frame)
        {
            m_frame = nullptr;
        }
        else if (publisher == m_block)
        {
            // The text was attached by the address of the block's comment, so it is detached
            // together with the block.
            AttachText(nullptr);
            m_block = nullptr;
        }
    }
    else if (event == GfxNotify::kCommentChanged && size == 0)
    {
        if (m_block != nullptr)
        {
            const RECT before = m_device;
            AttachText(&m_block->GetComment());
            AutoSize(nullptr, true);
            RepaintUnion(before);
        }
        // A comment change ends here, while the other events go on to CGfxNote after their
        // handling.
        return 0;
    }
    else if (event == GfxNotify::kRefresh && size == sizeof(u32))
    {
        if (IGfxView* view = GetView())
        {
            RECT area{};
            GetInvalidRect(area, 0);
            view->InvalidateArea(area, true, true);
        }
    }
    return CGfxNote::Notify(publisher, event, payload, size);
}

void CGfxComment::MoveTo(POINT point)
{
    if (m_frame == nullptr)
    {
        return;
    }
    // The caller's y is replaced, and x too once the frame has a block. For a frame {10, 20, 110,
    // 80} the box lands at (10, 80), or at (110, 80) when the block has an input of type 3.
    const RECT frame = m_frame->GetRect();
    point.y = frame.bottom;
    if (const CFctBase* block = GetFollowedBlock())
    {
        point.x = block->HasInputOfType3() ? frame.right : frame.left;
    }
    CGfxObjet::MoveTo(point);
}

POINT CGfxComment::IconSize(bool shown)
{
    POINT size{};
    GfxGetResourceBitmapSize(shown ? kIconShown : kIconHidden, size);
    return size;
}

RECT CGfxComment::GetIconRect(bool shown) const
{
    const POINT size = IconSize(shown);
    RECT icon{0, 0, Zoomed(size.x), Zoomed(size.y)};
    const CFctBase* block = GetFollowedBlock();
    if (m_frame == nullptr || block == nullptr)
    {
        // Still has the icon's size, at the origin, so callers that need just its width or height
        // get a usable answer.
        return icon;
    }
    if (block->HasInputOfType3())
    {
        return GfxOffsetRect(icon, m_device.left, m_device.top);
    }
    const RECT frame = m_frame->GetRect();
    return GfxOffsetRect(icon, frame.left, frame.bottom + kIconDrop);
}

bool CGfxComment::HitIcon(POINT point) const
{
    return GfxPtInRect(GetIconRect(IsTextShown()), point);
}

bool CGfxComment::IsTextShown() const
{
    const CFctBase* block = GetFollowedBlock();
    return block != nullptr && block->IsCommentVisible();
}

void CGfxComment::SetTextShown(bool shown)
{
    if (CFctBase* block = GetFollowedBlock())
    {
        block->SetCommentVisible(shown);
    }
}

void CGfxComment::Draw(CGfxDC& dc)
{
    CGfxForme::Draw(dc);
    if (!GetText().empty() && IsTextShown())
    {
        DrawTextIn(dc, GetTextRect(), GetFormatFlags() | GfxDT::kExpandTabs);
    }
    // The icon does not depend on the text, so a hidden or empty comment still shows where HitIcon
    // answers.
    if (const QImage& icon = dc.Image(GetIconImage()); !icon.isNull())
    {
        GfxDrawBitmap(dc.Painter(), icon, GetIconRect(IsTextShown()), true, false, 0xFFFFFF,
                      m_zoomNum, m_zoomDen);
    }
}

void CGfxComment::SetOwner(CGfxGestObjet* container, int* flag)
{
    CGfxNote::SetOwner(container, flag);
    AutoSize(nullptr, true);
}

void CGfxComment::SetVisible(bool visible)
{
    m_visible = true;
    if (m_block != nullptr)
    {
        m_block->SetCommentVisible(visible);
    }
}

void CGfxComment::AutoSize(QPaintDevice* /*device*/, bool move)
{
    CGfxNote::AutoSize(nullptr, move);
    if (move)
    {
        // The origin is a placeholder: MoveTo takes y from the frame, and x as well when the block
        // is known.
        MoveTo(POINT{0, 0});
    }
}

RECT CGfxComment::MeasureText(QPaintDevice* device)
{
    RECT measured = CGfxNote::MeasureText(device);
    if (m_frame != nullptr && !GfxIsRectEmpty(measured))
    {
        // Room for the icon and a gap of one. Empty text is left as measured.
        measured.right += GfxWidth(GetIconRect(IsTextShown())) + 1;
    }
    return measured;
}

RECT CGfxComment::GetTextRect()
{
    RECT text = CGfxNote::GetTextRect();
    if (m_frame != nullptr)
    {
        text.left += GfxHeight(GetIconRect(IsTextShown())) + 1;
    }
    return text;
}
