#pragma once

// The free text of a sheet: a note that keeps its own text, typed in place. It asks its view
// to open an edit control over it; the view commits the edited text by the text's object id,
// so that a text deleted while it was edited is never written to.

#include "gfx/CGfxNote.h"

#include <string>

class IGfxView;

class CGfxTexte : public CGfxNote
{
public:
    /// Multi-line, auto horizontal scroll, wants return.
    static constexpr u32 kDefaultEditStyle = 0x1084;

    CGfxTexte();

    /// The note's record, then the text with its NUL; reading takes the text and turns the
    /// automatic sizing off.
    bool Serialize(CBaseBuffer& stream) override;
    /// Free texts mark nothing that blocks a placement.
    u32 GetOccupancyKind() override;
    /// Framed with the side handles.
    void GetFrameStyle(SGfxFrameStyle& style) override;

    void SetEditStyle(u32 style, u32 limit);
    u32 GetEditStyle() const { return m_editStyle; }
    u32 GetTextLimit() const { return m_textLimit; }
    /// Has the view (the given one, else the one of the text's container) open its edit
    /// control over the text; nothing without a font or a view. A non-empty initial text (the
    /// key that started the edit) becomes the edit's text. False when nothing opened.
    bool BeginInPlaceEdit(const SGfxFont* font, IGfxView* view, const std::string& initialText);

private:
    u32 m_editStyle = kDefaultEditStyle;
    u32 m_textLimit = 0; ///< 0 = no limit
};

/// A new free text moved to the point, of that logical size, with the text and the style.
CGfxTexte* GfxNewTexte(POINT point, POINT size, const std::string& text, bool noFill, bool border,
                       u8 penWidth, u32 penColour, u32 fillColour);
/// Writes the edited text into the free text of that object id; false, nothing written, when
/// that object no longer exists or is not a free text.
bool GfxCommitTextEdit(u32 textObjectId, const std::string& text);
