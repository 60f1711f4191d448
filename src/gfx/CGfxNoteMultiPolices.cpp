/*
 * Lays out and paints a byte string in which each byte selects its own font and glyph. The
 * constructor fills a map from code to font index and glyph code; Walk looks each byte up, falls
 * back to the view's font where needed, moves a pen and hands the glyph to a callback. Draw passes
 * a callback that paints and MeasureLayout one that does nothing, so both share one layout. Font
 * sizes are stored at 1:1 and zoomed when GetFont is asked for them.
 */
#include "gfx/CGfxNoteMultiPolices.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxFonts.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"
#include "gfx/IhmQtText.h"

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace
{

constexpr u8 kNewLine = 10;

/// The symbol font's codes and the glyph code that draws each.
constexpr std::pair<u8, u8> kSpecialMap[] = {
    {0, 48},    {1, 49},    {2, 50},    {3, 51},    {4, 52},    {5, 53},    {6, 54},    {7, 55},
    {8, 56},    {9, 57},    {11, 59},   {12, 60},   {13, 61},   {14, 62},   {15, 63},   {30, 62},
    {31, 79},   {38, 70},   {128, 160}, {130, 162}, {131, 163}, {132, 164}, {133, 165}, {134, 166},
    {135, 167}, {136, 168}, {137, 169}, {138, 170}, {139, 171}, {140, 172}, {142, 174}, {145, 177},
    {146, 178}, {147, 179}, {148, 180}, {149, 181}, {150, 182}, {151, 183}, {152, 184}, {153, 185},
    {154, 186}, {155, 187}, {156, 188}, {158, 190}, {159, 191}};

/// The codes the normal font draws as themselves.
bool IsNormalCode(int code)
{
    // Together with the symbol table above, this covers each code from 0 to 255 exactly once,
    // except 10, the line break. A code added to one side has to leave the other.
    return (code >= 16 && code <= 29) || (code >= 32 && code <= 37) ||
           (code >= 39 && code <= 127) || code == 129 || code == 141 || code == 143 ||
           code == 144 || code == 157 || code >= 160;
}

bool IsInstalled(const std::string& face)
{
    // Qt silently substitutes another face for a missing one, and the mapped codes would then show
    // the wrong characters; hence the explicit check.
    return QFontDatabase::families().contains(IhmToQString(face));
}

} // namespace

CGfxNoteMultiPolices::CGfxNoteMultiPolices(u32 fontSizeTenths) : m_fontSize(fontSizeTenths)
{
    // The order of the two AddFont calls fixes the indexes: normal is 0, special is 1.
    const u32 normal = AddFont(kNormalFace);
    for (int code = 0; code < 256; ++code)
    {
        if (IsNormalCode(code))
        {
            m_characters[static_cast<u16>(code)] = SGlyph{normal, static_cast<u16>(code)};
        }
    }
    const u32 special = AddFont(kSpecialFace);
    for (const auto& [code, glyph] : kSpecialMap)
    {
        m_characters[code] = SGlyph{special, glyph};
    }
}

u32 CGfxNoteMultiPolices::AddFont(const std::string& face)
{
    const u32 index = m_nextFont++;
    m_fonts[index] = SFont{face, m_fontSize};
    return index;
}

bool CGfxNoteMultiPolices::FindGlyph(u8 code, SGlyph& glyph) const
{
    const auto found = m_characters.find(code);
    if (found == m_characters.end())
    {
        return false;
    }
    glyph = found->second;
    return true;
}

bool CGfxNoteMultiPolices::GetFont(u32 index, SGfxFont& font) const
{
    const auto found = m_fonts.find(index);
    if (found == m_fonts.end())
    {
        return false;
    }
    // The stored size stays at 1:1; a font of 100 comes out as 150 at zoom 3/2.
    font = SGfxFont{found->second.face,
                    static_cast<int>(GfxZoomed(static_cast<s32>(found->second.sizeTenths),
                                               m_zoomNum, m_zoomDen)),
                    false};
    return true;
}

RECT CGfxNoteMultiPolices::GetTextRect() const
{
    const s32 inset = std::max<s32>(1, Zoomed(m_penWidth));
    return GfxInflateRect(m_device, -inset, -inset);
}

// Traced for "A", byte 10, "B" from (10, 20), with an advance of 8 and a height of 14: A stands at
// (10, 20), the break at (18, 20) sends the pen to (10, 34), B stands there, and the result is
// {10, 20, 10, 34}. An empty text returns the top left corner twice.
template <typename DrawGlyph>
RECT CGfxNoteMultiPolices::Walk(QPaintDevice* device, const RECT& textRect, DrawGlyph draw) const
{
    // Without a view the program's text face stands for the view's text font.
    SGfxFont viewFont{kGfxTextFace, 100, false};
    if (const CGfxGestVue* container = GetViewContainer())
    {
        container->GetViewFont(viewFont);
    }
    POINT pen{textRect.left, textRect.top};
    POINT lastStart = pen;
    s32 lineHeight = 0;
    for (const char byte : m_text)
    {
        // Keeps bytes from 128 up positive where char is signed.
        const u8 code = static_cast<u8>(byte);
        SGlyph glyph{0, code};
        SGfxFont font = viewFont;
        SGfxFont mapped;
        if (FindGlyph(code, glyph) && GetFont(glyph.font, mapped) && IsInstalled(mapped.face))
        {
            font = mapped;
        }
        else
        {
            // FindGlyph may already have put the mapped glyph here before the font turned out not
            // to be installed. That glyph code means something only in its own font, so the view's
            // font gets the original code back.
            glyph = SGlyph{0, code};
        }
        // Taken before the pen moves, so after the loop it holds the start of the last character,
        // not its end.
        lastStart = pen;
        const QFont qtFont = GfxMakeFont(font);
        const std::string shown(1, static_cast<char>(glyph.glyph));
        draw(qtFont, shown, RECT{pen.x, pen.y, textRect.right, textRect.bottom});
        if (code == kNewLine)
        {
            pen.x = textRect.left;
            // lineHeight is the tallest glyph met since the start of the text, not just in the
            // current line.
            pen.y += lineHeight;
        }
        else if (glyph.glyph != kNewLine)
        {
            // The characters stand in the LCD's cells: the pen moves by the font's advance.
            // Their measured rectangles are up to a pixel wider each, which over a line of 18
            // pushed its last characters out of the screen.
            pen.x += GfxTextAdvance(qtFont, device, shown);
            lineHeight = std::max(
                lineHeight, GfxHeight(GfxMeasureText(qtFont, device, shown, GfxDT::kExpandTabs)));
        }
    }
    return RECT{textRect.left, textRect.top, lastStart.x, lastStart.y};
}

void CGfxNoteMultiPolices::Draw(CGfxDC& dc)
{
    const RECT textRect = GetTextRect();
    // The shape is painted first, since its fill would otherwise cover the glyphs.
    CGfxForme::Draw(dc);
    QPainter& painter = dc.Painter();
    painter.save();
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(GfxColour(m_fillColour));
    painter.setPen(GfxColour(m_textColour));
    // Advances are measured on the device being painted, so the pen positions suit a printer as
    // well as the screen.
    Walk(painter.device(), textRect,
         [&painter](const QFont& font, const std::string& glyph, const RECT& at)
         {
             painter.setFont(font);
             GfxDrawText(painter, glyph, at, GfxDT::kExpandTabs);
         });
    painter.restore();
}

RECT CGfxNoteMultiPolices::MeasureLayout(QPaintDevice* device)
{
    return Walk(device, GetTextRect(), [](const QFont&, const std::string&, const RECT&) {});
}

CGfxNoteMultiPolices* GfxNewNoteMultiPolices(POINT position, POINT size, const std::string& text,
                                             u32 fontSizeTenths)
{
    // The note is put into no container here; the caller receives the bare pointer.
    auto* note = new CGfxNoteMultiPolices(fontSizeTenths);
    note->MoveTo(position);
    note->SetSize(size);
    note->SetText(text);
    note->SetBorder(false);
    note->SetShapeKind(1);
    note->SetPenWidth(1);
    note->SetNoFill(false);
    note->SetPenColour(0);
    note->SetFillColour(0xFFFFFF);
    return note;
}
