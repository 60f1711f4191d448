#pragma once

// A text drawn character by character with several fonts chosen through a character map: the
// controller's LCD on the virtual front panel, in the two LCD fonts the program installs. A
// byte the map does not hold, or whose font is not installed, is drawn with the view's text
// font; byte 10 starts a new line. Never saved.

#include "gfx/CGfxForme.h"
#include "gfx/SGfxFont.h"

#include <map>
#include <string>

class QPaintDevice;

class CGfxNoteMultiPolices : public CGfxForme
{
public:
    /// The face of font 0 and of font 1.
    static constexpr const char* kNormalFace = "J9normalFont";
    static constexpr const char* kSpecialFace = "J9specialFont";

    /// How one character code is drawn.
    struct SGlyph
    {
        u32 font = 0;  ///< font index
        u16 glyph = 0; ///< code drawn in that font
    };

    /// The two LCD fonts at that size in tenths of a point, with their character maps.
    explicit CGfxNoteMultiPolices(u32 fontSizeTenths);

    /// The fonts follow the note's zoom from their size at 1:1.
    void Draw(CGfxDC& dc) override;

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    void SetTextColour(u32 colour) { m_textColour = colour; }
    /// How the code is drawn; false when the map does not hold it.
    bool FindGlyph(u8 code, SGlyph& glyph) const;
    /// The font of that index at the current zoom; false when there is none.
    bool GetFont(u32 index, SGfxFont& font) const;
    /// {text left, text top, x where the last character starts, y of the last line's top},
    /// the text laid out as drawn, measured on the device (null: the screen's).
    RECT MeasureLayout(QPaintDevice* device);
    /// The text rectangle: the device rectangle less the zoomed pen width (at least 1).
    RECT GetTextRect() const;

private:
    struct SFont
    {
        std::string face;
        u32 sizeTenths = 0; ///< at 1:1
    };
    /// Adds a font drawing each code as the glyph the map gives; returns its index.
    u32 AddFont(const std::string& face);
    /// Walks the text as drawn, calling draw for each glyph at its pen position; returns the
    /// layout rectangle of MeasureLayout.
    template <typename DrawGlyph>
    RECT Walk(QPaintDevice* device, const RECT& textRect, DrawGlyph draw) const;

    std::string m_text;
    std::map<u32, SFont> m_fonts;
    std::map<u16, SGlyph> m_characters;
    u32 m_nextFont = 0;
    u32 m_fontSize;
    u32 m_textColour = 0;
};

/// A new LCD note at the position, of that logical size, with the text: no border, white fill.
CGfxNoteMultiPolices* GfxNewNoteMultiPolices(POINT position, POINT size, const std::string& text,
                                             u32 fontSizeTenths);
