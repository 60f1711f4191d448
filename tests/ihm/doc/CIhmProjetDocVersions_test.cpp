// Guards the reading of older project files: which sections each version holds, the raw
// program image and its size, the summer-time rule's count, the compile option before version
// 32, the versions refused with their messages (versions 0-6 and 20-29 are no longer refused in
// silence), files of the previous generation, and the warning a save of an older file asks.

#include "DocFixture.h"

#include "app/IhmMessageTypes.h"
#include "base/CBaseFile.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/old/CFctOldFormatReaders.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "shared/SProgImage.h"

#include <algorithm>

namespace
{

/// Little-endian bytes written by hand in the order the project file holds them.
class Bytes
{
public:
    Bytes& U8(u8 value)
    {
        bytes.push_back(value);
        return *this;
    }
    // Low byte first: 0x1234 becomes 34 12. U32 builds on this, sending its low half before its
    // high half.
    Bytes& U16(u16 value) { return U8(static_cast<u8>(value)).U8(static_cast<u8>(value >> 8)); }
    Bytes& U32(u32 value)
    {
        return U16(static_cast<u16>(value)).U16(static_cast<u16>(value >> 16));
    }
    // Text carries no length; the closing zero byte ends it, so an empty string takes one byte.
    Bytes& Str(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return U8(0);
    }
    Bytes& Raw(const std::vector<u8>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    std::vector<u8> bytes;
};

/// What a fixture holds, section by section.
struct SFixture
{
    // 3 marks a file of the current generation and 1 one of the previous generation; Build changes
    // the layout with it, and the tests set the matching magic.
    u8 kind = 3;
    u8 version = 32;
    std::string magic = "ORVANEL_J9";
    u32 languageIndex = 0;
    u16 ruleCount = 6;
    // Held in the document's order; Build shuffles it into the file's order.
    std::array<u8, 6> rule = {60, 1, 3, 5, 10, 5};
    u32 rawImageSize = sizeof(SProgImage);
    // A mark other than zero, so that an image that was read differs from one left blank.
    u8 rawImageFirstByte = 0x5A;
    std::string comment = "old program";
    std::string alarmSubject = "Alarme 1";
};

/// The record a CIhmPrintInfo with PrintSupervision set writes, header included.
std::vector<u8> PrintRecord()
{
    CIhmPrintInfo info;
    // Differs from the value a document has without this section, so the tests can tell whether
    // the section was read.
    info.PrintSupervision = true;
    CBaseFile stream(true, true);
    stream.CreateFileObject(CBaseFile::kGrowBytes);
    info.Serialize(stream);
    std::vector<u8> bytes(stream.GetLength());
    // The same memory file is used both ways: it must go back to its start and leave storing mode
    // before the bytes can be read out.
    stream.Rewind();
    stream.SetStoring(false);
    stream.ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    return bytes;
}

class Versions : public DocTest
{
protected:
    static void SetUpTestSuite()
    {
        DocTest::SetUpTestSuite();
        // Registered once for the suite, before any test opens a file with the older records.
        FctRegisterOldFormatReaders();
    }

    void SetUp() override
    {
        DocTest::SetUp();
        // Today's controller record and graph record, taken from a saved project without views.
        SDocHarness empty;
        // The harness's views are replaced and the document attached again before anything is
        // saved, so that no view record lands in the bytes cut out below.
        empty.views = std::make_unique<CIhmHeadlessViews>();
        empty.document->Attach(*empty.views, empty.host, empty.dialogs);
        ASSERT_TRUE(empty.document->OnNewDocument());
        ASSERT_TRUE(empty.document->OnSaveDocument(TempPath("empty.pj9")));
        const std::vector<u8> file = FileBytes(TempPath("empty.pj9"));
        // The first twelve bytes of the controller record serve as a search key. The last four are
        // its model size, 9C 6C 00 00, which is 0x6C9C or 27804.
        const std::vector<u8> controllerStart = {0x0B, 0x00, 0x00, 0x20, 0xFF, 0x00,
                                                 0xFF, 0x00, 0x9C, 0x6C, 0x00, 0x00};
        const auto at =
            std::search(file.begin(), file.end(), controllerStart.begin(), controllerStart.end());
        // A change in the start of the record ends the set-up here instead of cutting the pieces
        // at a wrong place.
        ASSERT_NE(at, file.end());
        // Identifier, two 16-bit fields, model size, the model itself, then a 32-bit and a 16-bit
        // field: 27822 bytes in all. If the record changes length, this sum must follow, or the
        // graph piece starts at the wrong byte.
        const std::size_t controllerSize = 4 + 2 + 2 + 4 + 27804 + 4 + 2;
        controller.assign(at, at + controllerSize);
        // The graph record comes last in the file, so it takes all that follows the controller.
        graph.assign(at + controllerSize, file.end());
    }

    /// The old graph record (before version 20): counters, block and definition list ids, a
    /// header of an unexpected size (skipped), the link list id from version 13.
    std::vector<u8> OldGraph(const SFixture& f) const
    {
        Bytes graphRecord;
        graphRecord.U32(0x20000007).U32(0x7F000001).U16(1).U16(1).U32(0).U32(0).U16(0);
        // Version 16 of kind 3 gets this identifier; version 12 and the previous generation do
        // not, and one written there would shift what the reader expects.
        if (f.version >= 13 && f.kind == 3)
        {
            graphRecord.U32(0xFFFFFFFF);
        }
        return graphRecord.bytes;
    }

    // Writes the sections in file order, each under the version test that decides whether it
    // exists. The file has no table of contents, so a section too many or too few moves all that
    // follows.
    std::vector<u8> Build(const SFixture& f) const
    {
        Bytes file;
        file.Raw({f.magic.begin(), f.magic.end()}).U8(0);
        // Kind 1 goes straight from the magic to the header bytes, without this 16-bit field.
        if (f.kind == 3)
        {
            file.U16(2);
        }
        file.U8(0).U8(0).U8(f.kind).U8(f.version).U8(0).U8(0).U8(2).U8(3).U8(1);
        file.Raw(std::vector<u8>(61, 0));
        const u8 v = f.version;
        // From version 18 the three books and the communication settings are present; version 17
        // has only the short section after them.
        const bool all = v >= 18;
        if (all)
        {
            for (int book = 0; book < 3; ++book)
            {
                file.U32(0x20000013).U32(0x7F000100 + static_cast<u32>(book)).U16(0);
            }
            file.U16(30).U16(30).U8(1).U8(0).Str(f.alarmSubject).Str("").Str("").Str("");
            file.U16(0xFFFF).U16(0xFFFF);
        }
        if (all || v == 17)
        {
            file.U32(0x20000012).U16(0);
        }
        if (v >= 16)
        {
            std::vector<u8> print = PrintRecord();
            // The record comes from today's code and is cut down to the older layouts: version 16
            // ends up four bytes shorter, versions 17 to 19 three bytes shorter, and later ones
            // keep it whole.
            if (v == 16)
            {
                // No cover switch, no macro fields.
                print.erase(print.begin() + 16);
                print.resize(print.size() - 3);
            }
            else if (v <= 19)
            {
                print.resize(print.size() - 3);
            }
            file.Raw(print);
        }
        if (v >= 9)
        {
            file.U32(0x2000000e).U32(0);
            // The colours are 1 to 6, so the first one read back must be 1.
            for (u32 colour = 1; colour <= 6; ++colour)
            {
                file.U32(colour);
            }
        }
        file.Str(f.comment).U16(f.ruleCount);
        if (f.ruleCount == 6)
        {
            // The file order differs from the array's: the default rule {60, 1, 3, 5, 10, 5} is
            // written as 1, 5, 3, 5, 10, 60.
            for (int index : {1, 3, 2, 5, 4, 0})
            {
                file.U8(f.rule[static_cast<std::size_t>(index)]);
            }
        }
        else
        {
            // The filler 0x77 would show up in the rule if the reader kept any of these bytes.
            file.Raw(std::vector<u8>(f.ruleCount, 0x77));
        }
        file.U32(f.languageIndex);
        if (v >= 32)
        {
            file.U32(1);
        }
        if (f.kind == 1)
        {
            // The previous generation's controller: its model skipped whole, no mode below 11.
            file.U32(0x2000000b).U16(1).U16(0).U16(50724).Raw(std::vector<u8>(50724, 0));
            // Version 7 therefore has no such field, while a previous generation file of version
            // 11 or more does.
            if (v > 10)
            {
                file.U32(0);
            }
            file.U16(0);
        }
        else if (v == 18)
        {
            std::vector<u8> record = controller;
            file.Raw(record);
        }
        else
        {
            file.Raw(controller);
        }
        // The image is stored with its size in front, so a reader can step over one whose size it
        // does not expect.
        if (f.kind == 1 || v < 31)
        {
            file.U32(f.rawImageSize);
            std::vector<u8> image(f.rawImageSize, 0);
            // A size of 0 leaves no first byte to mark.
            if (!image.empty())
            {
                image[0] = f.rawImageFirstByte;
            }
            file.Raw(image);
        }
        // From version 20 the graph record taken from today's save fits as it is; older files get
        // the hand-made one.
        file.Raw(v >= 20 ? graph : OldGraph(f));
        return file.bytes;
    }

    /// Opens the fixture in a new document; the harness stays for the checks.
    bool Open(const SFixture& f, SDocHarness& harness, const std::string& name = "fixture.pj9")
    {
        WriteFileBytes(TempPath(name), Build(f));
        // Cleared just before opening, so that Messages() holds only what the open itself says.
        sink.Clear();
        return harness.document->OnOpenDocument(TempPath(name));
    }

    std::vector<u8> controller;
    std::vector<u8> graph;
};

} // namespace

TEST_F(Versions, EachVersionReadsTheSectionsItHolds)
{
    struct Case
    {
        const char* name;
        u8 kind;
        u8 version;
        bool comm;     ///< section 1 read
        bool print;    ///< section 3 read
        bool colours;  ///< section 5 read
        bool rawImage; ///< the raw image read
        unsigned warning;
    };
    // The versions lie around the changes: colours are missing at 8 and present at 12, the print
    // section is there at 16, the communication settings come between 17 and 30, and the raw image
    // is gone at 31.
    const Case cases[] = {
        {"previous generation 7", 1, 7, false, false, false, true, 37648},
        {"version 8", 3, 8, false, false, false, true, 37223},
        {"version 12", 3, 12, false, false, true, true, 37223},
        {"version 16", 3, 16, false, true, true, true, 37223},
        {"version 17", 3, 17, false, true, true, true, 37223},
        {"version 30", 3, 30, true, true, true, true, 37223},
        {"version 31", 3, 31, true, true, true, false, 37223},
        {"version 32", 3, 32, true, true, true, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SFixture f;
        f.kind = c.kind;
        f.version = c.version;
        f.magic = c.kind == 1 ? "ORVANEL_J8" : "ORVANEL_J9";
        SDocHarness harness;
        ASSERT_TRUE(Open(f, harness)) << ::testing::PrintToString(Messages());
        CIhmProjetDoc& document = *harness.document;
        EXPECT_EQ(document.GetComment(), "old program");
        // Equality shows that the reader puts the six bytes back from file order into array order.
        EXPECT_EQ(document.GetSummerTimeRule(), f.rule);
        // The fixture stores 1 from version 32; older files have no such field and must give 0.
        EXPECT_EQ(document.GetCompileOption(), c.version >= 32 ? 1 : 0);
        EXPECT_EQ(document.GetCommSettings().alarm1Subject, c.comm ? "Alarme 1" : "");
        EXPECT_EQ(document.GetPrintInfo().PrintSupervision, c.print);
        // Without the section, the colours stay those the host gives by default.
        EXPECT_EQ(document.GetProjectColours()[0], c.colours ? 1u : harness.host.defaultColours[0]);
        EXPECT_EQ(reinterpret_cast<const u8*>(document.GetProgramImage())[0],
                  c.rawImage ? 0x5A : 0);
        EXPECT_EQ(document.GetPendingVersionWarning(), c.warning);
    }
}

TEST_F(Versions, ARawImageOfAnotherSizeIsSkipped)
{
    SFixture f;
    f.version = 30;
    // One byte short is enough to be refused as an image. The bytes must still be consumed,
    // because the graph follows them and the open has to succeed.
    f.rawImageSize = sizeof(SProgImage) - 1;
    SDocHarness harness;
    ASSERT_TRUE(Open(f, harness)) << ::testing::PrintToString(Messages());
    EXPECT_EQ(reinterpret_cast<const u8*>(harness.document->GetProgramImage())[0], 0);
}

TEST_F(Versions, ARuleCountOtherThanSixKeepsTheRule)
{
    for (u16 count : {0, 4})
    {
        SCOPED_TRACE(count);
        SFixture f;
        f.ruleCount = count;
        SDocHarness harness;
        ASSERT_TRUE(Open(f, harness)) << ::testing::PrintToString(Messages());
        // These are the values the document already had, not the fixture's, which begin with 60
        // and 1. A successful open shows that the unused bytes were stepped over.
        EXPECT_EQ(harness.document->GetSummerTimeRule(), (std::array<u8, 6>{0, 0, 3, 5, 10, 5}));
        EXPECT_EQ(harness.document->GetComment(), "old program");
    }
}

TEST_F(Versions, RefusedFilesSayWhy)
{
    struct Case
    {
        const char* name;
        u8 kind;
        u8 version;
        const char* magic;
        std::vector<unsigned> texts;
    };
    // A known file with an unreadable version gives 37015, preceded by 37188 when it is newer than
    // 32. A foreign magic, or one that merely begins like a known one, gives 37014.
    const std::vector<Case> cases = {
        {"version 5", 3, 5, "ORVANEL_J9", {37015}},
        {"version 25", 3, 25, "ORVANEL_J9", {37015}},
        {"version 33", 3, 33, "ORVANEL_J9", {37188, 37015}},
        {"previous generation 12", 1, 12, "ORVANEL_J8", {37014}},
        {"partner range", 3, 32, "VERNAQUIL_N7", {37014}},
        {"no magic at all", 3, 32, "ORVANEL_J9_AND_MORE", {37014}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SFixture f;
        f.kind = c.kind;
        f.version = c.version;
        f.magic = c.magic;
        SDocHarness harness;
        EXPECT_FALSE(Open(f, harness));
        std::vector<std::string> expected;
        for (unsigned text : c.texts)
        {
            expected.push_back(Text(text));
        }
        // The whole list is compared, so an extra message or another order fails too.
        EXPECT_EQ(Messages(), expected);
    }
}

TEST_F(Versions, TheLanguageIndexIsDropped)
{
    SFixture f;
    SDocHarness first;
    ASSERT_TRUE(Open(f, first, "first.pj9"));
    ASSERT_TRUE(first.document->OnSaveDocument(TempPath("first-saved.pj9")));
    // The two fixtures differ in this field alone, so any difference between the saved files would
    // come from it.
    f.languageIndex = 4;
    SDocHarness second;
    ASSERT_TRUE(Open(f, second, "second.pj9"));
    ASSERT_TRUE(second.document->OnSaveDocument(TempPath("second-saved.pj9")));
    // Read after both saves, so that the range covers the identifiers handed out to either
    // document; these differ from one document to the next and must not count in the comparison.
    const u32 range = g_NextObjectId;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("first-saved.pj9")), kFirstTestId, range),
              WithStableIds(FileBytes(TempPath("second-saved.pj9")), kFirstTestId, range));
}

TEST_F(Versions, AFileOfThePreviousGenerationIsSavedUnderANewName)
{
    SFixture f;
    f.kind = 1;
    f.version = 7;
    f.magic = "ORVANEL_J8";
    SDocHarness harness;
    ASSERT_TRUE(Open(f, harness, "POMPE.pj8"));
    EXPECT_EQ(harness.document->GetDocumentTitle(), TempPath("POMPE"));
    // With no path kept, a save cannot overwrite the .pj8 file with the new format; the title
    // keeps the name without its extension.
    EXPECT_EQ(harness.document->GetPathName(), "");
}

TEST_F(Versions, SavingAnOlderFileAsksFirstAndNoLeavesIt)
{
    SFixture f;
    f.version = 31;
    SDocHarness harness;
    ASSERT_TRUE(Open(f, harness, "old.pj9"));
    const std::vector<u8> before = FileBytes(TempPath("old.pj9"));
    sink.Clear();
    sink.PushAnswer(IDNO);
    bool asked = false;
    // The callback gives the path to save to. It returns the old file's own path, so a save that
    // ignored the No would change that file and fail the byte comparison below.
    const std::string saved = harness.document->OnFileSave(
        [&](const std::string&)
        {
            asked = true;
            return TempPath("old.pj9");
        });
    EXPECT_EQ(saved, "");
    // The warning has to come before the request for a path.
    EXPECT_FALSE(asked);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], Text(37223) + "\n" + Text(38021));
    EXPECT_EQ(FileBytes(TempPath("old.pj9")), before);

    sink.PushAnswer(IDYES);
    EXPECT_EQ(harness.document->OnFileSave([&](const std::string&) { return TempPath("new.pj9"); }),
              TempPath("new.pj9"));
    // The saved file is of the current version, so the warning is dropped and a later save has
    // nothing to ask.
    EXPECT_EQ(harness.document->GetPendingVersionWarning(), 0u);
}

TEST_F(Versions, TheCycleFactorFollowsTheBaseCycle)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    document.GetGraphe()->GetDiagramme()->cycleFactor = 3;
    document.GetController()->GetModel().baseCycleMs = 20;
    document.RescaleCycleFactor(10);
    // A factor of 3 on a base of 10 ms is a cycle of 30 ms. On the new base of 20 ms that makes
    // 1.5, which becomes 2, a cycle of 40 ms.
    EXPECT_EQ(document.GetCycleFactor(), 2);
}
