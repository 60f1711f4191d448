// Guards the notes: an own font that follows the zoom from its 1:1 size (it once shrank on
// repeated zooming), sizing to the text, white text printed black, the note record in both
// stream modes, and the LCD note's character maps, line breaks and cells (a full line once
// pushed its last characters out of the screen).
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxNote.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

namespace
{

// Registers the two LCD font files with Qt once per process: the static's initializer runs on the
// first call and later calls return at once. A file that fails to load is therefore reported only
// in the test that calls this first.
void LoadLcdFonts()
{
    static const bool loaded = []
    {
        // Qt's font database needs the application object, so it must exist before any font is
        // added.
        GfxTestEnsureApplication();
        for (const char* file : {"/J9normal.ttf", "/J9special.ttf"})
        {
            // addApplicationFont returns -1 when it cannot load the file, and an id from 0 up
            // otherwise.
            EXPECT_GE(QFontDatabase::addApplicationFont(QString(J9_PROGRAM_DIR) + file), 0) << file;
        }
        return true;
    }();
    (void)loaded;
}

TEST(CGfxNoteTest, OwnFontFollowsTheZoomFromItsSizeAtOneToOne)
{
    GfxTestEnsureApplication();
    CGfxNote note;
    note.CreateFont("Liberation Sans", 100);
    note.Rescale(2, 1);
    EXPECT_EQ(note.GetFontSize(), 200u);
    note.Rescale(1, 1);
    EXPECT_EQ(note.GetFontSize(), 100u);
    // 100 * 2 / 3 is cut to 66. Going back from that rounded value would give 66 * 3 / 2 = 99, so
    // the 100 expected below shows that the size is taken from the one kept for 1:1.
    note.Rescale(2, 3);
    EXPECT_EQ(note.GetFontSize(), 66u);
    note.Rescale(1, 1);
    EXPECT_EQ(note.GetFontSize(), 100u) << "no loss through 2:3";
    // Each round passes through 3:4 and 2:3 without touching 1:1, so a rounding loss carried from
    // one zoom to the next would add up over the five rounds.
    for (int i = 0; i < 5; ++i)
    {
        note.Rescale(3, 4);
        note.Rescale(2, 3);
    }
    note.Rescale(1, 1);
    EXPECT_EQ(note.GetFontSize(), 100u) << "no drift on repeated zooming";
}

TEST(CGfxNoteTest, AutoSizeWrapsTheMeasuredTextWithPenAndSideRoom)
{
    GfxTestEnsureApplication();
    CGfxNote note;
    note.CreateFont("Liberation Sans", 100);
    note.SetTextFrom("Pump 1\tstarts");
    const RECT measured = note.MeasureText(nullptr);
    ASSERT_FALSE(GfxIsRectEmpty(measured));
    EXPECT_EQ(measured, GfxMeasureText(GfxMakeFont({"Liberation Sans", 100, false}), nullptr,
                                       "Pump 1\tstarts", GfxDT::kExpandTabs));
    // The width gains 2 for the one-unit pen on both sides and 4 of side room; the height gains
    // only the 2 for the pen.
    note.AutoSize(nullptr, false);
    EXPECT_EQ(note.GetLogicalRect(),
              (RECT{0, 0, GfxWidth(measured) + 2 + 4, GfxHeight(measured) + 2}));

    // With automatic height the width of 300 stays as set and only the height of 5 gives way to
    // the text's.
    note.SetAutoSize(CGfxNote::kAutoHeight);
    note.SetSize(POINT{300, 5});
    note.AutoSize(nullptr, false);
    EXPECT_EQ(note.GetLogicalRect(), (RECT{0, 0, 300, GfxHeight(measured) + 2}));
}

TEST(CGfxNoteTest, NoteWithoutTextNeverResizes)
{
    CGfxNote note;
    note.CreateFont("Liberation Sans", 100);
    note.SetSize(POINT{40, 30});
    note.AutoSize(nullptr, true);
    EXPECT_EQ(note.GetLogicalRect(), (RECT{0, 0, 40, 30}));
}

// The inset is the zoomed pen width, but at least 1. At 1:2 the 40 x 30 note is 20 x 15 and its
// pen of 1 would round to 0, so 1 is used: 1, 1, 19, 14. At 2:1 the note is 80 x 60 and the pen of
// 4 becomes 8: 8, 8, 72, 52.
TEST(CGfxNoteTest, TextRectIsInsideThePenAtLeastOneUnit)
{
    CGfxNote note;
    note.SetSize(POINT{40, 30});
    note.Rescale(1, 2);
    EXPECT_EQ(note.GetTextRect(), (RECT{1, 1, 19, 14}));
    note.SetPenWidth(4);
    note.Rescale(2, 1);
    EXPECT_EQ(note.GetTextRect(), (RECT{8, 8, 72, 52}));
}

TEST(CGfxNoteTest, WhiteTextPrintsBlackAndStaysWhiteOnScreen)
{
    for (bool printing : {false, true})
    {
        SCOPED_TRACE(printing);
        CGfxTestCanvas canvas(120, 40);
        // Dark grey counts as neither white nor black, and the note has no fill and no border, so
        // each pixel counted below comes from the letters.
        canvas.Painter().fillRect(0, 0, 120, 40, Qt::darkGray);
        CGfxNote note;
        note.CreateFont("Liberation Sans", 140);
        note.SetTextFrom("MMMM");
        note.SetTextColour(0xFFFFFF);
        note.SetNoFill(true);
        note.SetBorder(false);
        note.SetSize(POINT{110, 35});
        CGfxDC dc(canvas.Painter(), printing);
        note.Draw(dc);
        const QImage& image = canvas.Finish();
        int white = 0;
        int black = 0;
        for (int y = 0; y < 40; ++y)
        {
            for (int x = 0; x < 120; ++x)
            {
                // The mask drops the alpha byte, leaving only the colour to compare.
                white += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
                black += (image.pixel(x, y) & 0xFFFFFF) == 0;
            }
        }
        EXPECT_EQ(white > 0, !printing);
        EXPECT_EQ(black > 0, printing);
    }
}

TEST(CGfxNoteTest, NoteWithoutOwnFontDrawsWithTheViewsFont)
{
    CFakeGfxView view;
    CGfxGestVue container;
    container.SetView(&view);
    CGfxNote note;
    container.Add(&note);
    SGfxFont font;
    ASSERT_TRUE(note.GetDrawFont(font));
    EXPECT_EQ(font, view.m_normalFont);
    note.SetSmallViewFont(true);
    ASSERT_TRUE(note.GetDrawFont(font));
    EXPECT_EQ(font, view.m_smallFont);
    // The note is a local object destroyed before the container, so it is taken out first and the
    // container is not left holding it.
    container.Remove(&note);
}

TEST(CGfxNoteTest, RecordRoundTripsInBothStreamModes)
{
    CGfxNote note;
    note.SetSize(POINT{50, 20});
    note.Rescale(3, 2);
    // The font is created at zoom 3:2, so 150 is the zoomed size and the 1:1 size is 150 * 2 / 3 =
    // 100. The record carries the 150, and the reader has to work the 100 out again.
    note.CreateFont("Liberation Mono", 150);
    note.SetFormatFlags(0x25);
    note.SetTextColour(0x123456);
    note.SetFillColour(0xABCDEF);
    note.SetTextFrom("not in the record");
    const std::vector<u8> expected = CGfxBytes()
                                         .U32(GfxClass::kNote)
                                         .U32(note.GetId())
                                         .Rect(RECT{0, 0, 75, 30})
                                         .Rect(RECT{0, 0, 50, 20})
                                         .U8(3)
                                         .U8(2)
                                         .U8(1)
                                         .U8(1)
                                         .U8(1)
                                         .U8(1)
                                         .U8(0)
                                         .U32(0)
                                         .U32(0xABCDEF)
                                         .Str("Liberation Mono")
                                         .U32(150)
                                         .U32(0x25)
                                         .U32(0x123456)
                                         .Get();
    // Both purposes are held against the same expected bytes, so the note record must not differ
    // between file and payload.
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(note, purpose);
        EXPECT_EQ(GfxHex(written), GfxHex(expected));
        CGfxNote copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), written.size());
        EXPECT_TRUE(copy.HasOwnFont());
        EXPECT_EQ(copy.GetBaseFontSize(), 100u) << "the 1:1 size from the record's zoom";
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        // Bytes 4 to 7 hold the object id, which belongs to each object, so the original's id is
        // put in before the comparison.
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
}

TEST(CGfxNoteTest, ScreenshotOfNotes)
{
    CGfxTestCanvas canvas(260, 120);
    CGfxDC dc(canvas.Painter());
    CGfxNote framed;
    framed.CreateFont("Liberation Sans", 100);
    framed.SetTextFrom("Note\tin a frame\nsecond line");
    framed.MoveTo(POINT{10, 10});
    framed.AutoSize(nullptr, false);
    framed.Draw(dc);
    CGfxNote filled;
    filled.CreateFont("Liberation Mono", 120);
    filled.SetTextFrom("Filled");
    filled.SetFillColour(0x99CC99);
    filled.SetTextColour(0x800000);
    filled.SetPenWidth(2);
    filled.MoveTo(POINT{10, 70});
    filled.AutoSize(nullptr, false);
    filled.Draw(dc);
    canvas.Save("gfx_notes");
}

TEST(CGfxNoteMultiPolicesTest, CharacterMapsTakeTheLcdFonts)
{
    CGfxNoteMultiPolices note(100);
    CGfxNoteMultiPolices::SGlyph glyph;
    SGfxFont font;
    ASSERT_TRUE(note.FindGlyph(38, glyph));
    EXPECT_EQ(glyph.glyph, 70);
    ASSERT_TRUE(note.GetFont(glyph.font, font));
    EXPECT_EQ(font.face, "J9specialFont");
    ASSERT_TRUE(note.FindGlyph(65, glyph));
    EXPECT_EQ(glyph.glyph, 65);
    ASSERT_TRUE(note.GetFont(glyph.font, font));
    EXPECT_EQ(font.face, "J9normalFont");
    EXPECT_FALSE(note.FindGlyph(10, glyph)) << "10 is a line break, drawn by no font";
    int mapped = 0;
    // The counter is an int because a u8 would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code)
    {
        mapped += note.FindGlyph(static_cast<u8>(code), glyph);
    }
    // The sum is 255 of 256 codes; as 10 was just shown to have no glyph, every other code must
    // have one.
    EXPECT_EQ(mapped, 210 + 45);
}

TEST(CGfxNoteMultiPolicesTest, TenStartsANewLineAtTheLeftEdge)
{
    LoadLcdFonts();
    CGfxNoteMultiPolices* note = GfxNewNoteMultiPolices(POINT{10, 20}, POINT{200, 100}, "AB", 100);
    // The layout starts one unit inside the note's corner at 10, 20. Right and bottom give where
    // the last character starts, not where it ends, so bottom equals top on a single line.
    const RECT oneLine = note->MeasureLayout(nullptr);
    EXPECT_EQ(oneLine.left, 11);
    EXPECT_EQ(oneLine.top, 21);
    EXPECT_GT(oneLine.right, 11) << "B starts right of A";
    EXPECT_EQ(oneLine.bottom, 21);
    note->SetText("AB\nC");
    const RECT twoLines = note->MeasureLayout(nullptr);
    // B still starts further right on the first line, so a right of 11 shows that the rectangle
    // follows the last character and is no bounding box.
    EXPECT_EQ(twoLines.right, 11) << "C starts at the left edge";
    EXPECT_GT(twoLines.bottom, 21) << "on the next line";
    delete note;
}

TEST(CGfxNoteMultiPolicesTest, TheLastCellOfAFullLineIsDrawnWhole)
{
    // The front panel's screen: 235 x 90 at 1/1 for 4 lines of 18 cells, in the LCD font of
    // 26 points. The clock takes the last five cells of line 4; its last digit must show as
    // whole as the same digit drawn alone in the first cell.
    LoadLcdFonts();
    // Draws the text on a fresh canvas and counts its inked pixels. Whatever two screens share
    // cancels out when their counts are subtracted, which leaves the ink of the character that
    // differs.
    const auto inkOf = [](const std::string& text)
    {
        CGfxTestCanvas canvas(235, 90);
        CGfxDC dc(canvas.Painter());
        CGfxNoteMultiPolices* note =
            GfxNewNoteMultiPolices(POINT{0, 0}, POINT{235, 90}, text, 260);
        note->Draw(dc);
        delete note;
        return canvas.CountNonWhite(0, 0, 235, 90);
    };
    const std::string blankLines = std::string(18, ' ') + " \n" + std::string(18, ' ') + " \n" +
                                   std::string(18, ' ') + " \n";
    // 13 blanks and the five characters of the clock fill the 18 cells; the space after them
    // stands beyond the last cell, as on the blank lines above.
    const int clock = inkOf(blankLines + std::string(13, ' ') + "12:30 ");
    const int clockWithoutLastDigit = inkOf(blankLines + std::string(13, ' ') + "12:3  ");
    const int zeroAlone = inkOf(blankLines + "0" + std::string(17, ' ') + " ") -
                          inkOf(blankLines + std::string(18, ' ') + " ");
    // Without this check, a font that draws nothing would let the comparison below pass as 0 = 0.
    ASSERT_GT(zeroAlone, 0);
    EXPECT_EQ(clock - clockWithoutLastDigit, zeroAlone) << "the clock's last digit is cut";
}

// Asserts nothing itself; it saves a picture that mixes both LCD fonts. The & in the first line is
// code 38, the one the map test finds in the special font, so it shows that font's glyph.
TEST(CGfxNoteMultiPolicesTest, ScreenshotOfAnLcdScreen)
{
    LoadLcdFonts();
    CGfxTestCanvas canvas(260, 110);
    CGfxDC dc(canvas.Painter());
    std::string screen = "I1-I4 : ON  &OFF\n";
    screen += "Q1 ";
    screen += static_cast<char>(0x80);
    screen += static_cast<char>(0x82);
    screen += " 12:45 ";
    screen += static_cast<char>(38);
    screen += "\nTEMP 21";
    // Added on its own because in a single literal the C that follows would be read as another
    // digit of the hex escape.
    screen += static_cast<char>(0xB0);
    screen += "C\nESC   OK";
    CGfxNoteMultiPolices* note = GfxNewNoteMultiPolices(POINT{5, 5}, POINT{250, 100}, screen, 140);
    note->SetFillColour(0x80FFB0);
    note->Draw(dc);
    delete note;
    canvas.Save("gfx_lcd_note");
}

} // namespace
