// Guards the input/output terminals and the search marker: the label on the box and in the
// tooltip, the name's second line, an input block aligned on its terminal, the highlight while
// a block is attached, the record with its 289-byte entry (another size, or more names than
// the entry holds, refused as the controller model refuses them: such an entry was once read
// past), and a marker whose pen does not follow the zoom.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseLoadException.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxNote.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

// Fills a zeroed entry, so the bytes after each text stay zero and every copied text is
// terminated: the copies stop one byte short of their fields. Each name takes the next slot and
// raises typeCount; nothing here checks the number of slots, so the caller must not pass more
// names than there is room for.
SConnectionEntry Entry(const char* text, std::initializer_list<const char*> names)
{
    SConnectionEntry entry{};
    std::strncpy(entry.name, text, sizeof entry.name - 1);
    for (const char* name : names)
    {
        std::strncpy(entry.typeNames[entry.typeCount++], name, 31);
    }
    return entry;
}

TEST(CGfxPlotESTest, LabelShowsTheShortPartAndTheTooltipTheRest)
{
    // Has to come before the font is created, since Qt needs an application object for its fonts.
    GfxTestEnsureApplication();
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 100}, CGfxPlotES::kSize));
    CGfxNote label;
    label.CreateFont("Liberation Sans", 85);
    terminal->AddSubscriber(&label);
    // The literal is split because a hex escape takes in all the hex digits that follow: written
    // in one piece, the letter e would become part of the escape.
    terminal->SetFullLabel("IN1-Entr\xE9"
                           "e 1");
    // The label is a subscriber of the terminal and gets its text from this call. The part before
    // the dash goes to the label and the part after it to the tooltip.
    terminal->UpdateLabel();
    EXPECT_EQ(label.GetText(), "IN1");
    EXPECT_EQ(*terminal->GetTooltip(), "Entr\xE9"
                                       "e 1");
    EXPECT_EQ(label.GetRect().right, -10) << "left of an input terminal";
    EXPECT_EQ(label.GetFormatFlags(), 0x2u) << "right-aligned";
    terminal->SetName("Pompe_A:ext");
    terminal->UpdateLabel();
    // From the name, the underscore is shown as a space and the part from the colon on is dropped.
    EXPECT_EQ(label.GetText(), "IN1\nPompe A");
}

TEST(CGfxPlotESTest, InputBlockMeetsTheTerminalsRightEdgeCentred)
{
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 100}, CGfxPlotES::kSize));
    /// A free input block's frame.
    class CInputFrame : public CGfxFonction
    {
    public:
        u32 GetOccupancyKind() override { return 0x100000; }
    } frame;
    frame.SetSize(POINT{36, 60});
    // Placed well away from the terminal, so that the alignment has to move it on both axes.
    frame.MoveTo(POINT{300, 400});
    terminal->AlignObject(frame);
    EXPECT_EQ(frame.GetRect().right, terminal->GetRect().right);
    EXPECT_EQ((frame.GetRect().top + frame.GetRect().bottom) / 2,
              (terminal->GetRect().top + terminal->GetRect().bottom) / 2);
    // The rectangle's left edge is already at the terminal's x of 0, so nothing moves sideways.
    // Downwards, 113 takes the middle of the ten-high rectangle from 5 to 118.
    EXPECT_EQ(terminal->SnapOffset(RECT{0, 0, 10, 10}, 0x200000), (POINT{0, 113})) << "left edge";
}

TEST(CGfxPlotESTest, AttachedBlockHighlightsTheTerminal)
{
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 100}, CGfxPlotES::kSize));
    CGfxFonction frame;
    // Nothing else is set on the terminal: the subscription alone makes it connected and changes
    // its fill, and dropping it brings the window colour back.
    BaseSubscribe(terminal.get(), &frame);
    EXPECT_TRUE(terminal->IsConnected());
    EXPECT_EQ(terminal->GetFillColour(), 0xFF8080u);
    BaseUnsubscribe(terminal.get(), &frame);
    EXPECT_FALSE(terminal->IsConnected());
    EXPECT_EQ(terminal->GetFillColour(), GfxSystemColours().window);
}

TEST(CGfxPlotESTest, RecordRoundTripsAndRefusesBadEntries)
{
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 100}, CGfxPlotES::kSize));
    terminal->SetConnection(2, 5, 77, Entry("I5", {"TOR", "S16"}), false);
    terminal->SetName("Pump_1");
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*terminal, purpose);
        // After the 43 bytes of header and root record come 9 bytes of connection fields, the
        // 2-byte entry size, the 289-byte entry and the name, whose 7 bytes are the six characters
        // of Pump_1 and one more: 350 in all.
        EXPECT_EQ(written.size(), 8u + 35u + 2 + 2 + 1 + 4 + 2 + 289 + 7);
        CGfxPlotES copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), written.size());
        EXPECT_TRUE(copy.IsSameConnection(2, 5, 77, Entry("I5", {"TOR", "S16"}), false));
        EXPECT_EQ(copy.GetOccupancyKind(), 0x800000u);
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
    std::vector<u8> written = GfxWriteRecord(*terminal, CBaseBuffer::kPurposeFile);
    const std::size_t sizeAt = 8 + 35 + 2 + 2 + 1 + 4;
    std::vector<u8> wrongSize = written;
    // 289 is 0x0121. With the low byte first, 0x20 in place of 0x21 makes the stored size 288, one
    // byte short of a real entry.
    wrongSize[sizeAt] = 0x20;
    CGfxPlotES refused;
    EXPECT_THROW(GfxReadRecord(refused, wrongSize, CBaseBuffer::kPurposeFile), CBaseLoadException);
    std::vector<u8> tooManyNames = written;
    // The count of names follows the 2-byte size and the entry's 32-byte text. Eight names of 32
    // bytes fill the rest, 32 + 1 + 256 = 289, so 9 is the first count that does not fit.
    tooManyNames[sizeAt + 2 + 32] = 9;
    CGfxPlotES alsoRefused;
    EXPECT_THROW(GfxReadRecord(alsoRefused, tooManyNames, CBaseBuffer::kPurposeFile),
                 CBaseLoadException);
}

TEST(CGfxPlotESTest, NamesAreComparedWithinTheirThirtyTwoBytes)
{
    SConnectionEntry entry = Entry("I1", {"TOR"});
    // Fills the slot to its last byte and leaves no terminator, so the comparison has to stop at
    // the slot's length. The count is then raised by hand, because Entry only counted the one name
    // it was given.
    std::memset(entry.typeNames[1], 'X', 32);
    entry.typeCount = 2;
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 0}, CGfxPlotES::kSize));
    terminal->SetConnection(0, 0, 0, entry, true);
    EXPECT_TRUE(terminal->HasName(std::string(32, 'X')));
    EXPECT_FALSE(terminal->HasName(std::string(33, 'X')));
    EXPECT_TRUE(terminal->HasName("TOR"));
}

TEST(CGfxPlotESTest, MarkerAtTwoToOneKeepsItsTwoPixelPen)
{
    CGfxTestCanvas canvas(120, 120);
    CGfxDC dc(canvas.Painter());
    std::unique_ptr<CGfxObjFound> marker(
        GfxNewObjFound(POINT{0, 0}, POINT{40, 40}, 0xFF0000, 1, 2));
    marker->Rescale(2, 1);
    // The 40-unit marker is 80 pixels wide at 2:1 and now covers 20..100. Row 60 is halfway down,
    // and x from 15 to 29 crosses the left side only. A pen that followed the zoom would be
    // counted as 4 pixels. The mask drops the alpha byte before the comparison with white.
    marker->MoveTo(POINT{20, 20});
    marker->Draw(dc);
    const QImage& image = canvas.Finish();
    int thickness = 0;
    for (int x = 15; x < 30; ++x)
    {
        thickness += (image.pixel(x, 60) & 0xFFFFFF) != 0xFFFFFF;
    }
    EXPECT_EQ(thickness, 2);
}

TEST(CGfxPlotESTest, ScreenshotOfTerminals)
{
    CGfxTestCanvas canvas(200, 120);
    CGfxDC dc(canvas.Painter());
    std::unique_ptr<CGfxPlotES> free(GfxNewPlotES(POINT{70, 10}, CGfxPlotES::kSize));
    std::unique_ptr<CGfxPlotES> attached(GfxNewPlotES(POINT{70, 60}, CGfxPlotES::kSize));
    CGfxNote label;
    label.CreateFont("Liberation Sans", 85);
    label.SetBorder(false);
    free->AddSubscriber(&label);
    free->SetFullLabel("IN1-Entr\xE9"
                       "e 1");
    free->SetName("Pompe_A:ext");
    free->UpdateLabel();
    CGfxFonction frame;
    BaseSubscribe(attached.get(), &frame);
    free->Draw(dc);
    label.Draw(dc);
    attached->Draw(dc);
    // Left until after the drawing, since the highlight depends on the block being attached at
    // that moment.
    BaseUnsubscribe(attached.get(), &frame);
    canvas.Save("gfx_terminals");
}

} // namespace
