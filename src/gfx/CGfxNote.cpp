/*
 * Shows a text in a frame and fits the frame to it. MeasureText and DrawTextIn both take their
 * font from GetDrawFont, and AutoSize turns the device measure into a logical size through
 * SizeForMeasure before calling SetSize. The text is reached through m_text, which points either
 * at a string the note owns or at one lent to it, which must stay alive as long as it is attached.
 * The own font's size is held twice, at the current zoom and at 1:1, and the two have to change
 * together.
 */
#include "gfx/CGfxNote.h"

#include "base/CBaseBuffer.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"

#include <QPainter>

#include <algorithm>

namespace
{

constexpr u32 kWhite = 0xFFFFFF;
constexpr u32 kBlack = 0x000000;
/// Logical units added on the left and the right of a measured text.
constexpr s32 kSideRoom = 2;

// GetText returns a reference, so the empty case needs a string that outlives the call.
const std::string kNoText;

} // namespace

CGfxNote::CGfxNote()
{
    SetType(GfxClass::kNote);
    m_penWidth = 1;
    m_shapeKind = 1;
    m_border = true;
    m_noFill = false;
}

bool CGfxNote::Serialize(CBaseBuffer& stream)
{
    CGfxForme::Serialize(stream);
    SerializeNoteValues(stream);
    return true;
}

void CGfxNote::SerializeNoteValues(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        // An empty face stands for "no own font", which is how the read below tells the two cases
        // apart.
        stream.WriteString(m_ownFace.value_or(std::string()));
        stream.WriteU32(m_fontSize);
        stream.WriteU32(m_formatFlags);
        stream.WriteU32(m_textColour);
        return;
    }
    std::string face;
    stream.ReadString(face);
    stream.ReadU32(m_fontSize);
    stream.ReadU32(m_formatFlags);
    stream.ReadU32(m_textColour);
    // Takes the size back to 1:1 with the note's zoom, so it has to run after the shape's record.
    // A size of 150 read at zoom 3/2 gives 150 * 2 / 3 = 100.
    m_baseFontSize = m_zoomNum == 0 ? m_fontSize : m_fontSize * m_zoomDen / m_zoomNum;
    if (face.empty())
    {
        m_ownFace.reset();
    }
    else
    {
        m_ownFace = face;
    }
}

void CGfxNote::CopyFrom(const CBaseObjet& other)
{
    const auto* note = dynamic_cast<const CGfxNote*>(&other);
    // Another kind of object can only supply the shape's part; the note's fonts and sizes then
    // stay as they are.
    if (note == nullptr)
    {
        CGfxForme::CopyFrom(other);
        return;
    }
    m_fontSize = note->m_fontSize;
    m_baseFontSize = note->m_baseFontSize;
    CGfxForme::CopyFrom(other);
    m_ownFace = note->m_ownFace;
}

void CGfxNote::GetInvalidRect(RECT& rect, u32 depth)
{
    if (m_visible && m_text != nullptr && GetViewContainer() != nullptr)
    {
        // AttachText keeps only a pointer, so the owner can change the text without telling the
        // note; sizing first makes the area cover the text as it is now.
        AutoSize(nullptr, true);
    }
    CGfxForme::GetInvalidRect(rect, depth);
}

void CGfxNote::Draw(CGfxDC& dc)
{
    CGfxForme::Draw(dc);
    if (m_text != nullptr)
    {
        // Tabs are expanded here as in MeasureText, so a text with tabs fits the frame measured
        // for it.
        DrawTextIn(dc, GetTextRect(), m_formatFlags | GfxDT::kNoPrefix | GfxDT::kExpandTabs);
    }
}

void CGfxNote::DrawTextIn(CGfxDC& dc, const RECT& rect, u32 format)
{
    QPainter& painter = dc.Painter();
    painter.save();
    if (m_noFill)
    {
        painter.setBackgroundMode(Qt::TransparentMode);
    }
    else
    {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(GfxColour(m_fillColour));
    }
    SGfxFont font;
    if (GetDrawFont(font))
    {
        painter.setFont(GfxMakeFont(font));
    }
    // White text would not show on white paper, so it is printed in black.
    const u32 colour = dc.IsPrinting() && m_textColour == kWhite ? kBlack : m_textColour;
    painter.setPen(GfxColour(colour));
    GfxDrawText(painter, GetText(), rect, format);
    painter.restore();
}

void CGfxNote::Rescale(u8 numerator, u8 denominator)
{
    if (m_ownFace.has_value() && denominator != 0)
    {
        // Starts from the 1:1 size each time, so rounding does not build up over successive zooms.
        // The division comes first and truncates: 100 at 3/2 gives 50 * 3 = 150, at 4/3 it gives
        // 33 * 4 = 132.
        m_fontSize = m_baseFontSize / denominator * numerator;
    }
    CGfxForme::Rescale(numerator, denominator);
    // Comes last because the measure needs both the new font size and the new zoom.
    AutoSize(nullptr, false);
}

s32 CGfxNote::PenInset() const
{
    return std::max<s32>(1, Zoomed(m_penWidth));
}

POINT CGfxNote::SizeForMeasure(const RECT& measured) const
{
    // At zoom 1:1 with a pen of 1, a measured 40 by 12 grows to 42 by 14, and the side room makes
    // it 46 by 14.
    const RECT widened = GfxInflateRect(measured, PenInset(), PenInset());
    return POINT{GfxToLogical(GfxWidth(widened), m_zoomNum, m_zoomDen) + 2 * kSideRoom,
                 GfxToLogical(GfxHeight(widened), m_zoomNum, m_zoomDen)};
}

void CGfxNote::AutoSize(QPaintDevice* device, bool /*move*/)
{
    if (m_autoSize == 0)
    {
        return;
    }
    const RECT measured = MeasureText(device);
    // No text or no font: the note keeps its size instead of collapsing.
    if (GfxIsRectEmpty(measured))
    {
        return;
    }
    const POINT fitted = SizeForMeasure(measured);
    // Starts from the current size, so a dimension whose bit is clear stays unchanged.
    POINT size{GfxWidth(m_logical), GfxHeight(m_logical)};
    if ((m_autoSize & kAutoWidth) != 0)
    {
        size.x = fitted.x;
    }
    if ((m_autoSize & kAutoHeight) != 0)
    {
        size.y = fitted.y;
    }
    SetSize(size);
}

RECT CGfxNote::MeasureText(QPaintDevice* device)
{
    SGfxFont font;
    if (m_text == nullptr || !GetDrawFont(font))
    {
        return RECT{};
    }
    return GfxMeasureText(GfxMakeFont(font), device, *m_text, GfxDT::kExpandTabs);
}

RECT CGfxNote::GetTextRect()
{
    return GfxInflateRect(m_device, -PenInset(), -PenInset());
}

void CGfxNote::SetText(const char* text)
{
    if (!m_ownedText)
    {
        m_ownedText = std::make_unique<std::string>();
    }
    *m_ownedText = text != nullptr ? text : "";
    m_text = m_ownedText.get();
}

void CGfxNote::SetTextFrom(const std::string& text)
{
    SetText(text.c_str());
}

void CGfxNote::AttachText(const std::string* text)
{
    // The string passed in must not be the note's own, which is freed here before the pointer is
    // taken.
    m_ownedText.reset();
    m_text = text;
}

const std::string& CGfxNote::GetText() const
{
    return m_text != nullptr ? *m_text : kNoText;
}

void CGfxNote::CreateFont(const std::string& face, u32 sizeTenths)
{
    m_ownFace = face;
    m_fontSize = sizeTenths;
    m_baseFontSize = m_zoomNum == 0 ? sizeTenths : sizeTenths * m_zoomDen / m_zoomNum;
}

bool CGfxNote::GetDrawFont(SGfxFont& font) const
{
    if (m_ownFace.has_value())
    {
        font = SGfxFont{*m_ownFace, static_cast<int>(m_fontSize), false};
        return true;
    }
    const CGfxGestVue* container = GetViewContainer();
    if (container == nullptr)
    {
        return false;
    }
    return m_smallViewFont ? container->GetViewFontSmall(font) : container->GetViewFont(font);
}
