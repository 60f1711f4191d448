// Guards the "Sorbelian3" payload: its header bytes, a set read back writes the same bytes, the
// acceptance of each view for each source, and payloads that must be refused whole (too short,
// another program's, a newer version, cut at any byte) leaving nothing inserted and no undo
// step; a paste past the sheet grows it.
#include "ViewFixture.h"

#include "../../platform/TemporaryFolder.h"

#include "app/CIhmCommandLineInfo.h"
#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/views/IhmPayload.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"

#include <fstream>
#include <iterator>

namespace
{

using PayloadTest = ViewTest;
using namespace GfxViewType;

// Reads four bytes as a little-endian number, whatever their alignment; the header has such fields
// at odd offsets like 19 and 23. Each byte is widened to u32 before the shift, so a high top byte
// cannot run into a sign bit. The bytes 00 00 40 00 give 0x00400000. The caller makes sure that at
// + 3 is still inside the vector.
u32 Word(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 |
           static_cast<u32>(bytes[at + 2]) << 16 | static_cast<u32>(bytes[at + 3]) << 24;
}

// Leaves only the objects, for comparing two payloads without their headers. The payload must be
// at least kFctPayloadHeaderSize long, otherwise the start would lie beyond the end.
std::vector<u8> AfterHeader(const std::vector<u8>& bytes)
{
    return std::vector<u8>(bytes.begin() + kFctPayloadHeaderSize, bytes.end());
}

// The layout is checked by fixed offsets rather than through SFctPayloadHeader, so a changed field
// order or padding in the structure shows up here. Other running programs read these bytes, which
// makes the layout a format and not an internal detail.
TEST_F(PayloadTest, HeaderBytesAreExact)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    // Gives the view a window token, which the header has to carry at offset 19 as the source
    // window.
    CFakeViewWindow window(fbd);
    CGfxFonction* frame = PlaceBlock(*harness.document, fbd, 2, POINT{200, 100});
    ASSERT_NE(frame, nullptr);
    fbd.SelectObject(*frame);
    const std::vector<u8> bytes = fbd.MakePayload(SFctPayloadHeader::kFlagCopy);
    ASSERT_GT(bytes.size(), kFctPayloadHeaderSize);
    // The first word counts the whole payload, header and size word included.
    EXPECT_EQ(Word(bytes, 0), bytes.size());
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 4, bytes.begin() + 8),
              (std::vector<u8>{0x00, 0x00, 0x40, 0x00}));
    EXPECT_EQ(Word(bytes, 8), 0u) << "no main window";
    // Offset 16, the fifth of these bytes, is the version 32 that the refusal test below raises to
    // 33.
    EXPECT_EQ(std::vector<u8>(bytes.begin() + 12, bytes.begin() + 19),
              (std::vector<u8>{2, 1, 3, 3, 32, 0, 0}));
    EXPECT_EQ(Word(bytes, 19), window.GetWindowToken());
    EXPECT_EQ(Word(bytes, 23), kFbd);
    // The flag is the header's last byte, so the objects start at offset 28 without padding.
    EXPECT_EQ(bytes[27], 0x81);
    EXPECT_EQ(Word(bytes, 28), GfxClass::kGestSelection) << "the objects follow a copy's header";
}

// Writing, reading and writing again must lose nothing. Objects read back do not keep the
// identifiers of the originals, so both byte strings go through WithStableIds before they are
// compared.
TEST_F(PayloadTest, ASetReadBackWritesTheSameBytesAfterTheHeader)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CFakeViewWindow window(fbd);
    fbd.SelectObject(*PlaceBlock(*harness.document, fbd, 2, POINT{200, 100}));
    fbd.SelectObject(*PlaceBlock(*harness.document, fbd, 35, POINT{60, 200}));
    const std::vector<u8> bytes = fbd.MakePayload(SFctPayloadHeader::kFlagCopy);
    SFctPayloadHeader header;
    u32 size = 0;
    // Opening comes first: it checks the header and fills in the size that reading the body needs.
    ASSERT_EQ(IhmOpenPayload(bytes, header, size), EIhmPayloadOpen::kAccepted);
    std::string error;
    std::unique_ptr<CGfxGestSelection> set =
        IhmReadPayloadBody(bytes, size, harness.document.get(), kFbd, nullptr, error);
    ASSERT_NE(set, nullptr) << error;
    const std::vector<u8> again = IhmWritePayload(header, nullptr, *set, nullptr);
    // Taken after the set has been read, so that the range of identifiers covers the originals and
    // the copies.
    const u32 last = g_NextObjectId + 1;
    EXPECT_EQ(WithStableIds(AfterHeader(again), kFirstTestId, last),
              WithStableIds(AfterHeader(bytes), kFirstTestId, last));
    // The copy joins the program and the sheet, which deletes it with the rest.
    fbd.CheckPastedMacros(*set);
    fbd.AdoptSet(*set);
    // Two blocks placed by hand and two from the adopted set.
    EXPECT_EQ(harness.document->GetGraphe()->GetBlockCount(), 4u);
}

// Acceptance depends on the target view, the source's type and window, the program it comes from
// and the flag. The window numbers are made up: 11 is the FBD view, 12 its twin, 21 the ladder
// view, 31 the supervision and 41 the macro view. A source window of 99 or 32 matches no view of
// the target.
TEST(IhmPayloadAcceptTest, EachViewAcceptsItsSources)
{
    SIhmPayloadTarget fbd{kFbd, 11, 11, 12, 0, 2};
    SIhmPayloadTarget ladder{kLadder, 21, 0, 0, 21, 1};
    SIhmPayloadTarget supervision{kSupervision, 31, 11, 12, 0, 2};
    SIhmPayloadTarget ladderSupervision{kSupervision, 31, 0, 0, 21, 1};
    SIhmPayloadTarget macro{kMacro, 41, 11, 12, 0, 2};
    const u32 ours = IhmMainWindowToken();
    // Exclusive or with a nonzero constant gives a different token whatever ours is, even when it
    // is 0.
    const u32 theirs = ours ^ 0x5A5A5A5A;
    // The effects are numbers: 0 refuses, 1 copies and 2 moves. The asked value is what the user's
    // gesture wants, and the effect is what the view grants.
    struct Case
    {
        const char* name;
        const SIhmPayloadTarget& target;
        u32 source;
        u32 sourceWindow;
        u32 mainWindow;
        u8 flag;
        int asked;
        int effect;
    };
    // The pairs differ in as little as possible. A supervision turns a copied FBD set into a copy
    // even when a move is asked, but refuses a cut one even when a copy is asked. A palette source
    // becomes a copy, since 2 asked gives 1. A ladder supervision takes the palette of this
    // program only, while the macro view takes a foreign source and keeps the move.
    const Case cases[] = {
        {"FBD copy to supervision", supervision, kFbd, 11, ours, 0x81, 2, 1},
        {"FBD cut to supervision", supervision, kFbd, 11, ours, 0x82, 1, 0},
        {"FBD twin copy to supervision", supervision, kClone, 12, ours, 0x81, 1, 1},
        {"another program's FBD to supervision", supervision, kFbd, 99, theirs, 0x81, 1, 0},
        {"palette to FBD forced to copy", fbd, kPalette, 5, ours, 0x80, 2, 1},
        {"FBD to FBD keeps the move", fbd, kFbd, 11, ours, 0x80, 2, 2},
        {"ladder to FBD refused", fbd, kLadder, 21, ours, 0x80, 1, 0},
        {"supervision to FBD refused", fbd, kSupervision, 31, ours, 0x80, 1, 0},
        {"FBD to ladder refused", ladder, kFbd, 11, ours, 0x80, 1, 0},
        {"palette to ladder forced to copy", ladder, kPalette, 5, ours, 0x80, 2, 1},
        {"our palette to a ladder supervision", ladderSupervision, kPalette, 5, ours, 0x80, 2, 1},
        {"another program's palette blocks refused", ladderSupervision, kPalette, 5, theirs, 0x80,
         1, 0},
        {"palette to an FBD supervision refused", supervision, kPalette, 5, ours, 0x80, 1, 0},
        {"supervision to itself", supervision, kSupervision, 31, ours, 0x80, 2, 2},
        {"another supervision refused", supervision, kSupervision, 32, ours, 0x80, 2, 0},
        {"anything into a macro view", macro, kLadder, 21, theirs, 0x80, 2, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new header for each case, so no field carries over from the case before; those not set
        // below keep their defaults.
        SFctPayloadHeader header;
        header.sourceViewType = c.source;
        header.sourceWindow = c.sourceWindow;
        header.mainWindow = c.mainWindow;
        header.flag = c.flag;
        EXPECT_EQ(IhmAcceptPayload(c.target, header, c.asked), c.effect);
    }
}

// Adds a way to make a good payload and a way to prove that a damaged one leaves no trace. The
// tests damage a copy of the good bytes and hand it to a fresh project each time.
class RefusedPayloadTest : public PayloadTest
{
protected:
    /// Pastes the bytes into a fresh project's FBD view; whether anything changed.
    void ExpectRefused(const std::vector<u8>& bytes, const char* what)
    {
        SCOPED_TRACE(what);
        SViewHarness harness;
        ASSERT_TRUE(harness.NewProject());
        CIhmBaseView& fbd = harness.Fbd();
        CFakeViewWindow window(fbd);
        // Read after the project exists and before the paste, so steps that creating a project may
        // leave do not count.
        const int depth = harness.document->GetUndoDepth();
        window.clipboard = bytes;
        fbd.OnEditPaste();
        // A paste touches the program, the sheet's graphics, the selection and the undo stack. All
        // four are checked because a half-finished paste could clean up one and forget another.
        EXPECT_EQ(harness.document->GetGraphe()->GetBlockCount(), 0u);
        EXPECT_EQ(fbd.GetGraphics().GetCount(), 0u);
        EXPECT_EQ(fbd.GetSelection().GetCount(), 0u);
        EXPECT_EQ(harness.document->GetUndoDepth(), depth) << "no undo step";
    }
    std::vector<u8> GoodPayload()
    {
        SViewHarness harness;
        // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(harness.NewProject());
        CIhmBaseView& fbd = harness.Fbd();
        CFakeViewWindow window(fbd);
        fbd.SelectObject(*PlaceBlock(*harness.document, fbd, 2, POINT{200, 100}));
        return fbd.MakePayload(SFctPayloadHeader::kFlagCopy);
    }
};

TEST_F(RefusedPayloadTest, ShortOtherOrNewerPayloadsInsertNothing)
{
    const std::vector<u8> good = GoodPayload();
    ASSERT_GT(good.size(), 100u);
    // Four bytes hold just the size word and nothing of the header after it.
    ExpectRefused(std::vector<u8>(good.begin(), good.begin() + 4), "4 bytes");
    std::vector<u8> other = good;
    // Turns the 0x40 of the module value at offsets 4 to 7 into 0x41; the rest of the payload
    // stays good.
    other[6] = 0x41;
    ExpectRefused(other, "another module value");
    // Forgets the messages of the two refusals above, so that the count below concerns the newer
    // version alone.
    sink.Clear();
    std::vector<u8> newer = good;
    newer[16] = 33;
    ExpectRefused(newer, "version 33");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], Text(kIhmTextNewerPayload));
}

// Every length from 5 up to one byte short of the whole is tried; the full length is left out
// because it would be accepted. The size word in front still states the full length, so it
// disagrees with the shortened bytes.
TEST_F(RefusedPayloadTest, APayloadCutAtAnyByteInsertsNothing)
{
    const std::vector<u8> good = GoodPayload();
    for (std::size_t cut = 5; cut < good.size(); cut += 1)
    {
        std::vector<u8> shorter(good.begin(), good.begin() + static_cast<long>(cut));
        ExpectRefused(shorter, ("cut at " + std::to_string(cut)).c_str());
        // An ASSERT that fails inside ExpectRefused only leaves that helper. Without this check
        // the loop would go on through all remaining lengths.
        if (HasFatalFailure())
        {
            return;
        }
    }
}

// The set spans more than a new project's sheet, so it cannot fit wherever it is put, and the
// sheet has to grow on both axes.
TEST_F(PayloadTest, APasteBeyondTheSheetGrowsIt)
{
    // The source project lives only inside this lambda. It is gone before the target project is
    // made, so the paste has nothing but the bytes to work from.
    const std::vector<u8> bytes = [this]
    {
        SViewHarness source;
        EXPECT_TRUE(source.NewProject());
        CIhmBaseView& fbd = source.Fbd();
        CFakeViewWindow window(fbd);
        // The source sheet is enlarged first, because the second block at 1000, 700 would
        // otherwise lie outside it.
        EXPECT_TRUE(fbd.SetSheetSize(RECT{80, 20, 1500, 1000}));
        // Two blocks further apart than a new project's sheet is wide and high.
        fbd.SelectObject(*PlaceBlock(*source.document, fbd, 2, POINT{200, 100}));
        fbd.SelectObject(*PlaceBlock(*source.document, fbd, 2, POINT{1000, 700}));
        return fbd.MakePayload(SFctPayloadHeader::kFlagCopy);
    }();
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CFakeViewWindow window(fbd);
    const RECT sheet = fbd.GetGrille().GetRect();
    window.clipboard = bytes;
    fbd.OnEditPaste();
    ASSERT_EQ(harness.document->GetGraphe()->GetBlockCount(), 2u);
    // The label is held in UTF-8 while the string table is Windows-1252, so the text is converted
    // before the comparison.
    EXPECT_EQ(harness.document->GetUndoLabel(), Cp1252ToUtf8(IhmLoadString(39009)));
    const RECT grown = fbd.GetGrille().GetRect();
    EXPECT_GT(grown.right, sheet.right);
    EXPECT_GT(grown.bottom, sheet.bottom);
    RECT area{};
    // Collects the area of the pasted objects; growing alone would not prove that the sheet is
    // large enough for them.
    fbd.GetGraphics().UnionInvalidRects(area, 0xFFFF);
    EXPECT_FALSE(fbd.GetGrille().ExceedsPage(area)) << "the sheet holds the whole set";
}

TEST_F(PayloadTest, AUsersOwnNokTextIsNoStandIn)
{
    std::unique_ptr<CGfxTexte> text(
        GfxNewTexte(POINT{0, 0}, POINT{40, 12}, "*NOK*", false, false, 1, 0, 0xFFFFFF));
    EXPECT_FALSE(GfxIsRejectedStandIn(*text));
}

// Under /W each paste keeps the record it received, as it arrived, in the user data folder:
// one that pastes and one refused (cut short) alike, the last one replacing the one before.
TEST_F(PayloadTest, UnderTheSwitchWEveryPasteKeepsTheRecordItReceived)
{
    TemporaryFolder data;
    // Sends the kept record into the temporary folder instead of the real user data folder.
    ProgramFolders::SetUserDataFolder(data.Path());
    g_CommandLineSwitches.keepPastedRecords = true;
    // Opens the file anew at each call, so it sees what the latest paste wrote. Binary mode keeps
    // line-end bytes inside the record from being changed.
    const auto kept = []
    {
        std::ifstream file(IhmGetPastedRecordPath(), std::ios::binary);
        return std::vector<u8>(std::istreambuf_iterator<char>(file), {});
    };
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CFakeViewWindow window(fbd);
    fbd.SelectObject(*PlaceBlock(*harness.document, fbd, 2, POINT{200, 100}));
    const std::vector<u8> good = fbd.MakePayload(SFctPayloadHeader::kFlagCopy);
    window.clipboard = good;
    fbd.OnEditPaste();
    EXPECT_EQ(kept(), good);
    const std::vector<u8> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    window.clipboard = cut;
    fbd.OnEditPaste();
    // The refused half is kept too, so the record is written whether or not the payload is
    // accepted. An exact match also shows that the longer record was replaced and not partly
    // overwritten.
    EXPECT_EQ(kept(), cut);
    // The switches and the folder are shared by the whole process, so they are put back for the
    // tests that follow.
    g_CommandLineSwitches = SCommandLineSwitches{};
    ProgramFolders::SetUserDataFolder("");
}

} // namespace
