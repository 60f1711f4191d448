/*
 * Keeps a cell's shown text and the line comment it points to in step. Loading, copying and
 * clearing all write through PutText, which changes the attached string and attaches it again, or
 * fills the cell's own text when none is attached.
 */
#include "gfx/CGfxLdTexte.h"

#include "base/CBaseBuffer.h"

CGfxLdTexte::CGfxLdTexte()
{
    SetType(GfxClass::kLdTexte);
    SetPenWidth(1);
    SetPenColour(0x000000);
    SetBorder(false);
    SetNoFill(true);
    SetFillColour(0xFFFFFF);
    SetTextColour(0x000000);
    SetFormatFlags(kFormat);
    SetEditStyle(kEditStyle, 0);
}

void CGfxLdTexte::SetComment(std::string* comment)
{
    m_comment = comment;
    AttachText(comment);
}

void CGfxLdTexte::PutText(const std::string& text)
{
    if (m_comment != nullptr)
    {
        *m_comment = text;
        AttachText(m_comment);
        return;
    }
    SetTextFrom(text);
}

bool CGfxLdTexte::Serialize(CBaseBuffer& stream)
{
    CGfxTexte::Serialize(stream);
    if (!stream.IsStoring())
    {
        PutText(std::string(GetText()));
    }
    return true;
}

void CGfxLdTexte::CopyFrom(const CBaseObjet& other)
{
    // The base copy may overwrite the cell's place, and the rectangles only make sense together
    // with the zoom they were computed for, so all four are saved and put back.
    const RECT device = m_device;
    const RECT logical = m_logical;
    const u8 numerator = m_zoomNum;
    const u8 denominator = m_zoomDen;
    CGfxNote::CopyFrom(other);
    m_device = device;
    m_logical = logical;
    m_zoomNum = numerator;
    m_zoomDen = denominator;
    if (const auto* text = dynamic_cast<const CGfxNote*>(&other))
    {
        PutText(std::string(text->GetText()));
    }
}

const std::string* CGfxLdTexte::GetTooltip()
{
    return HasText() ? &GetText() : nullptr;
}

u32 CGfxLdTexte::GetOccupancyKind()
{
    return kOccupancyKind;
}

void CGfxLdTexte::GetFrameStyle(SGfxFrameStyle& style)
{
    CGfxObjet::GetFrameStyle(style);
    style.kind = 4;
}

void CGfxLdTexte::Clear()
{
    PutText(std::string());
}
