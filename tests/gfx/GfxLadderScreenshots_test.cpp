// Screenshots of a ladder sheet with its column header band, in each symbol style, in edition
// and in a run (powered and unpowered rungs, a forced label, comments shown and hidden), and a
// printed pass (pens of 2, no guides); a few pixels are checked where a fault would show.

#include "GfxLadderFixture.h"
#include "GfxTestCanvas.h"

#include "gfx/CGfxDC.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxLadderStyle.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <string>

namespace
{

class GfxLadderScreenshotTest : public GfxLadderTest
{
protected:
    static constexpr s32 kLeft = 10;
    static constexpr s32 kTop = 30;

    void SetUp() override
    {
        GfxLadderTest::SetUp();
        GfxTestEnsureApplication();
        // The coil-type characters are drawn with the program's LCD fonts.
        static const bool loaded = []
        {
            for (const char* file : {"/J9normal.ttf", "/J9special.ttf"})
            {
                EXPECT_GE(QFontDatabase::addApplicationFont(QString(J9_PROGRAM_DIR) + file), 0)
                    << file;
            }
            return true;
        }();
        (void)loaded;
    }
    void TearDown() override
    {
        GfxSetLadderSymbolStyle(GfxLdSymbol::kElectrical);
        GfxLadderTest::TearDown();
    }

    /// Rung 1 powered to its coil, rung 2 stopped by a negated contact, rung 3 a forced
    /// contact with a join down that powers rung 4 past its open contact, rung 5 two contacts
    /// with comments, one shown and one hidden.
    void BuildProgram(u8 numerator = 1)
    {
        Build(5, numerator, 1, POINT{kLeft, kTop});
        Contact(0, 0, 0, 1);
        for (int c = 1; c < 5; ++c)
        {
            Cell(c, 0).SetLinkBits(CGfxLdCellule::kLinkWire, true);
            Cell(c, 1).SetLinkBits(CGfxLdCellule::kLinkWire, true);
            Cell(c, 3).SetLinkBits(CGfxLdCellule::kLinkWire, true);
        }
        Place(5, 0, 166, 0);
        Contact(0, 1, 1, 1, false);
        Place(5, 1, 166, 1);
        Cell(5, 1).OnKey(' ');
        Cell(5, 1).OnKey(' ');
        CFctBase* forced = Contact(0, 2, 2, 1);
        forced->SetPinForceState(forced->FindNthBitPin(kPinOutput, 0), kPinOutput, 1);
        Cell(0, 2).SetLinkBits(CGfxLdCellule::kLinkDown, true);
        Contact(0, 3, 3, 0);
        Place(5, 3, 156, 0);
        CFctBase* shown = Contact(0, 4, 4, 1);
        shown->SetComment("Marche");
        shown->SetCommentVisible(true);
        CFctBase* hidden = Contact(2, 4, 5, 0);
        hidden->SetComment("Arret");
        hidden->SetCommentVisible(false);
        m_sheet->SetLineComment(0, "Moteur pompe");
        m_sheet->SetLineComment(3, "Alarme");
    }
    void Paint(CGfxTestCanvas& canvas, bool printing)
    {
        CGfxDC dc(canvas.Painter(), printing);
        m_sheet->Draw(dc);
        m_sheet->DrawCells(dc);
        m_sheet->DrawTopEdge(dc);
        m_sheet->DrawColumnHeaders(
            dc, RECT{kLeft, kTop - CGfxLdFond::kHeaderHeight, kLeft + kWidth, kTop});
    }
    /// Colour of a pixel as COLORREF.
    static u32 Pixel(const QImage& image, int x, int y)
    {
        return GfxColourRef(image.pixelColor(x, y));
    }
};

TEST_F(GfxLadderScreenshotTest, ASheetInEachSymbolStyleInEditionAndInARun)
{
    BuildProgram();
    const char* names[] = {"electrical", "block", "ladder"};
    for (u32 style = 0; style < 3; ++style)
    {
        GfxSetLadderSymbolStyle(style);
        for (int mode : {IGfxDocument::kModeEdition, IGfxDocument::kModeSimulation})
        {
            SCOPED_TRACE(std::string(names[style]) + " " + std::to_string(mode));
            m_document.m_mode = mode;
            if (mode == IGfxDocument::kModeSimulation)
            {
                m_sheet->UpdatePowerFlow();
            }
            CGfxTestCanvas canvas(kLeft + kWidth + 10, kTop + 5 * 70 + 10);
            Paint(canvas, false);
            const QImage& image = canvas.Finish();
            const SGfxProjectColours colours = m_document.m_colours;
            // The wire of rung 1 at column 2 and the one of rung 2 at column 2.
            const int x = kLeft + 30 + 250;
            const u32 rung1 = Pixel(image, x, kTop + 35);
            const u32 rung2 = Pixel(image, x, kTop + 105);
            if (mode == IGfxDocument::kModeEdition)
            {
                EXPECT_EQ(rung1, colours.linkEdition);
                EXPECT_EQ(rung2, colours.linkEdition);
            }
            else
            {
                EXPECT_EQ(rung1, colours.linkOn);
                EXPECT_EQ(rung2, colours.linkOff);
                // Rung 4's wires are fed by the join from rung 3.
                EXPECT_EQ(Pixel(image, x, kTop + 245), colours.linkOn);
            }
            // The coil column's title is on green.
            EXPECT_EQ(Pixel(image, kLeft + 30 + 5 * 100 + 80, kTop - 4), 0x99CC99u);
            canvas.Save("gfx_ladder_sheet_" + std::string(names[style]) +
                        (mode == IGfxDocument::kModeEdition ? "_edition" : "_run"));
        }
    }
}

TEST_F(GfxLadderScreenshotTest, TheLadderStyleDrawsACoilAsTwoParentheses)
{
    Build(1, 1, 1, POINT{kLeft, kTop});
    Place(5, 0, 166, 0);
    GfxSetLadderSymbolStyle(GfxLdSymbol::kLadder);
    m_document.m_mode = IGfxDocument::kModeEdition;
    CGfxTestCanvas canvas(kLeft + kWidth + 10, kTop + 80);
    Paint(canvas, false);
    // The coil column's cell spans x 540..640, y 30..100: a 15-unit symbol centred, 20 high
    // ((70 - 15 - 5) / 2 = 25 above and below), so {582, 55, 598, 75}, centre (590, 65).
    const RECT s = Cell(5, 0).GetSymbolRect();
    ASSERT_EQ(s.left, 582);
    ASSERT_EQ(s.top, 55);
    ASSERT_EQ(s.right, 598);
    ASSERT_EQ(s.bottom, 75);
    // Each parenthesis runs from the radial through (left + 3, top) to the one through
    // (left + 3, bottom), mirrored on the right; those radials meet the ellipse (a = 8,
    // b = 10) at x = 590 -/+ 4.24, y = 65 -/+ 8.48. Ink is looked for in a 3 x 3 square just
    // inside each end, and at each side 3 units above the wire.
    auto ink = [&](int x, int y) { return canvas.CountNonWhite(x - 1, y - 1, x + 2, y + 2); };
    const struct
    {
        int x, y;
        const char* where;
    } ends[] = {
        {587, 57, "left, top end"},  {587, 73, "left, bottom end"},  {583, 62, "left side"},
        {593, 57, "right, top end"}, {593, 73, "right, bottom end"}, {597, 62, "right side"},
    };
    for (const auto& end : ends)
    {
        EXPECT_GT(ink(end.x, end.y), 0) << end.where;
    }
    // The two arcs stay apart: nothing at the top and bottom of the ellipse.
    EXPECT_EQ(canvas.CountNonWhite(589, 52, 592, 58), 0);
    EXPECT_EQ(canvas.CountNonWhite(589, 72, 592, 78), 0);
    canvas.Save("gfx_ladder_coil_ladder_style");
}

TEST_F(GfxLadderScreenshotTest, APrintedPassHasNoGuides)
{
    BuildProgram();
    m_document.m_mode = IGfxDocument::kModeEdition;
    CGfxTestCanvas screen(kLeft + kWidth + 10, kTop + 5 * 70 + 10);
    Paint(screen, false);
    CGfxTestCanvas paper(kLeft + kWidth + 10, kTop + 5 * 70 + 10);
    Paint(paper, true);
    // The dotted guide of an empty cell (column 1 of rung 3) shows on screen only.
    const int x = kLeft + 30 + 150;
    const int y = kTop + 2 * 70 + 35;
    EXPECT_GT(screen.CountNonWhite(x - 20, y, x + 20, y + 1), 0);
    EXPECT_EQ(paper.CountNonWhite(x - 20, y, x + 20, y + 1), 0);
    // The comment column's edge is 2 pixels wide on paper.
    const int edge = kLeft + 29 + 600;
    EXPECT_EQ(paper.CountNonWhite(edge - 1, kTop + 60, edge + 2, kTop + 61), 2);
    paper.Save("gfx_ladder_sheet_printed");
}

TEST_F(GfxLadderScreenshotTest, AtTwoToOneTheRungsAndSymbolsDouble)
{
    BuildProgram(2);
    m_document.m_mode = IGfxDocument::kModeSimulation;
    m_sheet->UpdatePowerFlow();
    CGfxTestCanvas canvas(kLeft + kWidth + 10, kTop + 5 * 140 + 10);
    Paint(canvas, false);
    const QImage& image = canvas.Finish();
    // Rung 2's wire at its doubled middle, and the coil box 40 units high.
    EXPECT_EQ(Pixel(image, kLeft + 30 + 250, kTop + 140 + 70), m_document.m_colours.linkOff);
    const RECT coil = Cell(5, 0).GetSymbolRect();
    EXPECT_EQ(coil.bottom - coil.top, 40);
    canvas.Save("gfx_ladder_sheet_zoom_2_1");
}

} // namespace
