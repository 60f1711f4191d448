/*
 * Holds a free text note and carries its text through an in-place edit. BeginInPlaceEdit packs the
 * note's area, style, text and object id into a request for the view. GfxCommitTextEdit later
 * takes such an id with the new text and looks the note up again, so no pointer to the note is
 * kept while the edit is open.
 */
#include "gfx/CGfxTexte.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseObjectIdMap.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"
#include "gfx/IGfxView.h"
#include "gfx/SGfxTextEditRequest.h"

namespace
{

/// The notes' default text colour.
constexpr u32 kNoteTextColour = 0x000000;

} // namespace

CGfxTexte::CGfxTexte()
{
    SetType(GfxClass::kTexte);
    SetFormatFlags(GfxDT::kEndEllipsis);
    SetAutoSize(0);
    m_shapeKind = 1;
}

bool CGfxTexte::Serialize(CBaseBuffer& stream)
{
    CGfxNote::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteString(GetText());
        return true;
    }
    std::string text;
    stream.ReadString(text);
    SetTextFrom(text);
    // Set again after loading, so that a loaded note ends with the constructor's setting whatever
    // the base record held.
    SetAutoSize(0);
    return true;
}

u32 CGfxTexte::GetOccupancyKind()
{
    return GfxClass::kForme;
}

void CGfxTexte::GetFrameStyle(SGfxFrameStyle& style)
{
    style = SGfxFrameStyle{1, 0, 1};
}

void CGfxTexte::SetEditStyle(u32 style, u32 limit)
{
    // Both values are merely stored and take effect at the next BeginInPlaceEdit.
    m_editStyle = style;
    m_textLimit = limit;
}

bool CGfxTexte::BeginInPlaceEdit(const SGfxFont* font, IGfxView* view,
                                 const std::string& initialText)
{
    if (view == nullptr)
    {
        view = GetView();
    }
    // Without a font, or without a view from either the caller or the note, no edit is requested.
    if (font == nullptr || view == nullptr)
    {
        return false;
    }
    const s32 inset = Zoomed(m_penWidth);
    const POINT scroll = view->GetScrollPosition();
    SGfxTextEditRequest request;
    // The edit area lies inside the border and is shifted from sheet to window position. With a
    // pen of 2 at scale one and a scroll of (0, 30), a note at (100, 50) to (200, 90) is edited at
    // (102, 22) to (198, 58).
    request.rect = GfxOffsetRect(GfxInflateRect(m_device, -inset, -inset), -scroll.x, -scroll.y);
    request.style = m_editStyle;
    request.limit = m_textLimit;
    request.font = *font;
    request.textObjectId = GetId();
    request.text = GetText();
    request.initialText = initialText;
    request.backgroundColour = m_fillColour;
    request.textColour = kNoteTextColour;
    return view->BeginTextEdit(request);
}

CGfxTexte* GfxNewTexte(POINT point, POINT size, const std::string& text, bool noFill, bool border,
                       u8 penWidth, u32 penColour, u32 fillColour)
{
    auto* free = new CGfxTexte;
    free->MoveTo(point);
    free->SetSize(size);
    free->SetTextFrom(text);
    free->SetBorder(border);
    free->SetPenWidth(penWidth);
    free->SetShapeKind(1);
    free->SetNoFill(noFill);
    free->SetPenColour(penColour);
    free->SetFillColour(fillColour);
    return free;
}

bool GfxCommitTextEdit(u32 textObjectId, const std::string& text)
{
    // The cast also rejects an id that belongs to another kind of object; the text is then dropped
    // and the caller gets false.
    auto* free = dynamic_cast<CGfxTexte*>(g_ObjectsById.Find(textObjectId));
    if (free == nullptr)
    {
        return false;
    }
    // A ladder comment shows its cell's comment string: the edit goes there.
    if (auto* comment = dynamic_cast<CGfxLdTexte*>(free))
    {
        comment->PutText(text);
        return true;
    }
    free->SetTextFrom(text);
    return true;
}
