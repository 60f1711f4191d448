#pragma once

// A text in a frame: its own font (a face and a size in tenths of a point) or the view's, a
// colour, text-format flags, and automatic sizing to the text. The base of comments, number
// labels, free texts and ladder comment cells; it also carries the label of a textual link.
// The text is the owner's (a block's comment, a free text's own string) and is not part of the
// note's record.

#include "gfx/CGfxForme.h"
#include "gfx/SGfxFont.h"

#include <memory>
#include <optional>
#include <string>

class QPaintDevice;

class CGfxNote : public CGfxForme
{
public:
    /// Bits of the auto-size field.
    static constexpr u32 kAutoWidth = 1;
    static constexpr u32 kAutoHeight = 2;
    /// Size of a new own font, tenths of a point.
    static constexpr u32 kDefaultFontSize = 100;

    CGfxNote();

    /// The shape's record, then the own font's face (empty without one), u32 font size in
    /// tenths of a point at the note's zoom, u32 format flags, u32 text colour; a face read
    /// makes the own font.
    bool Serialize(CBaseBuffer& stream) override;
    /// The font size, the shape's style and the own font of another note; not the text.
    void CopyFrom(const CBaseObjet& other) override;
    /// A note with text in a view container sizes itself to it first.
    void GetInvalidRect(RECT& rect, u32 depth) override;
    void Draw(CGfxDC& dc) override;
    /// The own font follows the zoom from its size at 1:1, which it keeps; then the root's
    /// rescale and a new size.
    void Rescale(u8 numerator, u8 denominator) override;

    /// Sizes the note to its text (the dimensions that the auto-size bits name), measured on
    /// the device (null: the view's, or the screen's).
    virtual void AutoSize(QPaintDevice* device, bool move);
    /// The rectangle the text covers in the note's font; empty without text.
    virtual RECT MeasureText(QPaintDevice* device);
    /// The device rectangle less the zoomed pen width on every side (at least 1).
    virtual RECT GetTextRect();

    /// Copies the text into a string of the note's own (null empties it).
    void SetText(const char* text);
    void SetTextFrom(const std::string& text);
    /// Shows a string the note does not own (null: none); an owned one is freed.
    void AttachText(const std::string* text);
    /// The text shown; empty without one.
    const std::string& GetText() const;
    bool HasText() const { return m_text != nullptr; }

    /// The own font, at that size in tenths of a point at the note's current zoom.
    void CreateFont(const std::string& face, u32 sizeTenths);
    bool HasOwnFont() const { return m_ownFace.has_value(); }
    /// The own font's size at the current zoom and at 1:1, tenths of a point.
    u32 GetFontSize() const { return m_fontSize; }
    u32 GetBaseFontSize() const { return m_baseFontSize; }
    /// The font the note draws with: its own, else the view's (small or normal); false when
    /// there is none (no own font and no view).
    bool GetDrawFont(SGfxFont& font) const;

    u32 GetFormatFlags() const { return m_formatFlags; }
    void SetFormatFlags(u32 flags) { m_formatFlags = flags; }
    u32 GetTextColour() const { return m_textColour; }
    void SetTextColour(u32 colour) { m_textColour = colour; }
    u32 GetAutoSize() const { return m_autoSize; }
    void SetAutoSize(u32 mode) { m_autoSize = mode; }
    void SetSmallViewFont(bool small) { m_smallViewFont = small; }

protected:
    /// The four note values after the shape's record (face, size, flags, colour).
    void SerializeNoteValues(CBaseBuffer& stream);
    /// The measure widened by the zoomed pen width, in logical units, and 2 more on each side.
    POINT SizeForMeasure(const RECT& measured) const;
    /// The text in the text rectangle with the note's font, colour and background.
    void DrawTextIn(CGfxDC& dc, const RECT& rect, u32 format);
    /// The zoomed pen width, at least 1.
    s32 PenInset() const;

private:
    std::optional<std::string> m_ownFace;
    u32 m_fontSize = kDefaultFontSize;
    /// The own font's size at 1:1, from which every zoomed size is derived.
    u32 m_baseFontSize = kDefaultFontSize;
    const std::string* m_text = nullptr;
    std::unique_ptr<std::string> m_ownedText;
    u32 m_formatFlags = 0;
    u32 m_textColour = 0;
    u32 m_autoSize = kAutoWidth | kAutoHeight;
    bool m_smallViewFont = false;
};
