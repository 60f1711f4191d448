#pragma once

// The drawing surface that blocks measure and draw their texts, tables, pictures and symbols on,
// in logical pixels: the sheet's painter, the printer, or a recording in tests. Texts are
// Windows-1252 bytes; a text is measured and drawn with its tabs expanded and a new line at each
// "\n", so that what MeasureText gives is what DrawText covers.

#include "base/BaseTypes.h"

#include <string>

/// A font by face name and size.
struct SFctFont
{
    std::string face;
    int pointTenths = 0; ///< size in tenths of a point (90 = 9 points)

    friend bool operator==(const SFctFont&, const SFctFont&) = default;
};

class IFctDrawSurface
{
public:
    virtual ~IFctDrawSurface() = default;

    virtual SFctFont GetFont() const = 0;
    virtual void SetFont(const SFctFont& font) = 0;
    /// The rectangle at (0, 0) that the text covers in the current font.
    virtual RECT MeasureText(const std::string& text) = 0;
    /// Draws the text from the rectangle's top-left corner.
    virtual void DrawText(const std::string& text, const RECT& rect) = 0;
    virtual void DrawLine(int x0, int y0, int x1, int y1) = 0;
    /// The rectangle at (0, 0) of the picture of that number in the current language; false
    /// (and an empty rectangle) when there is none.
    virtual bool MeasurePicture(u32 number, RECT& rect) = 0;
    /// Draws the picture of that number with its top-left corner at (x, y), white being
    /// transparent; nothing when there is none.
    virtual void DrawPicture(u32 number, int x, int y) = 0;

    /// Selects a font for the scope and puts the previous one back at its end.
    class FontScope
    {
    public:
        FontScope(IFctDrawSurface& surface, const SFctFont& font)
            : m_surface(surface), m_previous(surface.GetFont())
        {
            m_surface.SetFont(font);
        }
        ~FontScope() { m_surface.SetFont(m_previous); }
        FontScope(const FontScope&) = delete;
        FontScope& operator=(const FontScope&) = delete;

    private:
        IFctDrawSurface& m_surface;
        SFctFont m_previous;
    };
};
