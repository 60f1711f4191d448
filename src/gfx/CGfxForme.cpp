/*
 * Holds the drawing style shared by outlined and filled graphics and draws a shape from it. The
 * same six style fields are stored and loaded after the root record, copied between shapes and
 * changed through notifications; the next Draw uses whatever they then hold. Events that concern
 * none of them go on to CGfxObjet.
 */
#include "gfx/CGfxForme.h"

#include "base/CBaseBuffer.h"
#include "gfx/CGfxDC.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"

CGfxForme::CGfxForme()
{
    SetType(GfxClass::kForme);
}

bool CGfxForme::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    SerializeStyle(stream);
    return true;
}

void CGfxForme::SerializeStyle(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU8(m_shapeKind);
        stream.WriteU8(m_penWidth);
        stream.WriteBool(m_border);
        stream.WriteBool(m_noFill);
        stream.WriteU32(m_penColour);
        stream.WriteU32(m_fillColour);
        return;
    }
    // The reads mirror the writes above field by field, with no tag or length between them, so any
    // change of order or width must be made in both halves.
    stream.ReadU8(m_shapeKind);
    stream.ReadU8(m_penWidth);
    stream.ReadBool(m_border);
    stream.ReadBool(m_noFill);
    stream.ReadU32(m_penColour);
    stream.ReadU32(m_fillColour);
}

void CGfxForme::CopyFrom(const CBaseObjet& other)
{
    CGfxObjet::CopyFrom(other);
    // An object of another class still gives its root part through the call above; the style then
    // stays as it was.
    if (const auto* shape = dynamic_cast<const CGfxForme*>(&other))
    {
        CopyStyle(*shape);
    }
}

void CGfxForme::CopyStyle(const CGfxForme& other)
{
    m_shapeKind = other.m_shapeKind;
    m_border = other.m_border;
    m_penWidth = other.m_penWidth;
    m_noFill = other.m_noFill;
    m_penColour = other.m_penColour;
    m_fillColour = other.m_fillColour;
}

int CGfxForme::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    const bool styleEvent = event == GfxNotify::kSetStyle || event == GfxNotify::kSetPenColour ||
                            event == GfxNotify::kSetFillColour ||
                            event == GfxNotify::kSetPenWidth || event == GfxNotify::kSetBorder;
    // A style event ends here with 0 even when its payload is null or of the wrong size; the style
    // is then unchanged and the root class is not asked.
    if (styleEvent)
    {
        if (size == sizeof(SGfxStylePayload) && payload != nullptr)
        {
            const auto& style = *static_cast<const SGfxStylePayload*>(payload);
            switch (event)
            {
            case GfxNotify::kSetStyle:
                m_penColour = style.penColour;
                m_fillColour = style.fillColour;
                m_penWidth = style.penWidth;
                m_border = style.border != 0;
                break;
            case GfxNotify::kSetPenColour:
                m_penColour = style.penColour;
                break;
            case GfxNotify::kSetFillColour:
                m_fillColour = style.fillColour;
                break;
            case GfxNotify::kSetPenWidth:
                m_penWidth = style.penWidth;
                break;
            // Only kSetBorder can reach this case, since the outer test admits no other event.
            default:
                if (GetType() != GfxClass::kLigne)
                {
                    m_border = style.border != 0;
                }
                break;
            }
        }
        return 0;
    }
    if (event == GfxNotify::kGetBorder)
    {
        if (size == sizeof(u32) && payload != nullptr)
        {
            *static_cast<u32*>(payload) = m_border ? 1 : 0;
        }
        return 0;
    }
    return CGfxObjet::Notify(publisher, event, payload, size);
}

void CGfxForme::Draw(CGfxDC& dc)
{
    // The thickening is written to the object's own rectangle and size, so it lasts after the
    // drawing.
    if (GfxHeight(m_device) <= 1)
    {
        m_device.bottom = m_device.top + 2;
        SetSize(POINT{GfxWidth(m_device), 2});
    }
    else if (GfxWidth(m_device) <= 1)
    {
        m_device.right = m_device.left + 2;
        SetSize(POINT{2, GfxHeight(m_device)});
    }
    // Half the zoomed pen width: a pen of 4 at zoom 3/2 gives 4 * 3 / (2 * 2) = 3. Shrinking the
    // area by that much keeps a centred outline from spilling over the device rectangle. A zero
    // denominator gives no inset instead of a division by zero.
    const s32 inset = m_zoomDen == 0 ? 0 : m_penWidth * m_zoomNum / (m_zoomDen * 2);
    const RECT area = GfxInflateRect(m_device, -inset, -inset);
    GfxDrawShape(dc.Painter(), area, m_shapeKind, static_cast<u8>(Zoomed(m_penWidth)), m_noFill,
                 m_border, m_penColour, m_fillColour);
}
