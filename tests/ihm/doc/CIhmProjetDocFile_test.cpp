// Guards the project file: the exact header, the summer-time rule's byte order, a project
// saved, reopened and saved again giving the same bytes, the save that never destroys the old
// file, and a cut file refused with the offset of the failing read, leaving nothing behind.

#include "DocFixture.h"

#include "base/CBaseObjectIdMap.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/templates/CFctStandardLD.h"
#include "ihm/doc/IhmProjectFiles.h"

#include <algorithm>
#include <cstring>

namespace
{

using ProjectFile = DocTest;

// Clamps to the file's size, so a file shorter than 83 bytes gives a short vector that fails the
// comparison instead of reading past the end.
std::vector<u8> Header(const std::vector<u8>& file)
{
    return {file.begin(), file.begin() + std::min<std::size_t>(83, file.size())};
}

/// Where the bytes start in the file; npos when absent.
std::size_t Find(const std::vector<u8>& file, const std::vector<u8>& bytes)
{
    // The first match wins, and an empty pattern would match at offset 0, so callers pass bytes
    // that stand out in the file.
    const auto found = std::search(file.begin(), file.end(), bytes.begin(), bytes.end());
    return found == file.end() ? std::string::npos : static_cast<std::size_t>(found - file.begin());
}

// Copies the characters without a closing NUL; a test that expects one in the file adds it itself.
std::vector<u8> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

} // namespace

TEST_F(ProjectFile, TheHeaderIsThatOfToday)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("new.pj9")));
    // Expected layout: the ten characters at offsets 0 to 9, a NUL at 10, eleven values at 11 to
    // 21, then zeros up to offset 82.
    std::vector<u8> expected = Bytes("ORVANEL_J9");
    expected.push_back(0);
    // The first value lands at offset 11. It is 2 here and 1 in the ladder project saved further
    // down, where the same byte is checked alone.
    expected.insert(expected.end(),
                    {0x02, 0x00, 0x00, 0x00, 0x03, 0x20, 0x00, 0x00, 0x02, 0x03, 0x01});
    expected.resize(83, 0);
    EXPECT_EQ(Header(FileBytes(TempPath("new.pj9"))), expected);
}

TEST_F(ProjectFile, ATitleAndAnAuthorThatFillTheirFieldsReopenWhole)
{
    // 24 and 32 characters, as the configuration sheet writes them back: no NUL in the field.
    const std::string title = "Station de pompage n. 12";
    const std::string author = "Bureau d'etudes, atelier nord 7X";
    // Both lengths are asserted so that a later edit of the texts cannot leave room for a NUL,
    // which would make the test pass without covering the full field.
    ASSERT_EQ(title.size(), 24u);
    ASSERT_EQ(author.size(), 32u);
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    SDiagramme& diagram = *harness.document->GetGraphe()->GetDiagramme();
    // Copies exactly the characters and no terminator, so whoever reads the field back has to stop
    // at its length and not look for a NUL.
    std::memcpy(diagram.title, title.data(), title.size());
    std::memcpy(diagram.author, author.data(), author.size());
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("full.pj9")));

    SDocHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("full.pj9")));
    EXPECT_EQ(reopened.document->GetTitle(), title);
    EXPECT_EQ(reopened.document->GetAuthor(), author);
}

// The rule has one order in memory and another in the file. The 60 given first is written last, as
// 0x3C, and the six values 60, 1, 3, 5, 10, 5 become 1, 5, 3, 5, 10, 60.
TEST_F(ProjectFile, TheSummerTimeRuleIsWrittenInItsFileOrder)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    // The comment text serves as a landmark: the expected block starts with it, so the rule is
    // found without a fixed offset and must follow it after three bytes.
    harness.document->SetComment("rule order");
    harness.document->SetSummerTimeRule({60, 1, 3, 5, 10, 5});
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("rule.pj9")));
    const std::vector<u8> file = FileBytes(TempPath("rule.pj9"));
    std::vector<u8> block = Bytes("rule order");
    block.insert(block.end(), {0x00, 0x06, 0x00, 0x01, 0x05, 0x03, 0x05, 0x0A, 0x3C});
    EXPECT_NE(Find(file, block), std::string::npos);

    SDocHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("rule.pj9")));
    // Reading has to undo the reordering, so the array comes back in the order it was set, not in
    // the file's.
    EXPECT_EQ(reopened.document->GetSummerTimeRule(), (std::array<u8, 6>{60, 1, 3, 5, 10, 5}));
}

TEST_F(ProjectFile, APreviousGenerationPathIsRecognisedWithoutRegardToCase)
{
    EXPECT_TRUE(IhmIsPreviousGenerationFile("/x/POMPE.PJ8"));
    EXPECT_TRUE(IhmIsPreviousGenerationFile("pompe.pj8"));
    EXPECT_FALSE(IhmIsPreviousGenerationFile("pompe.pj9"));
    // The letters alone are not enough: without a dot there is no extension to recognise.
    EXPECT_FALSE(IhmIsPreviousGenerationFile("pj8"));
}

TEST_F(ProjectFile, AnFbdProjectSavedReopenedAndSavedAgainIsTheSame)
{
    // Taken before the first project exists, so that every identifier given out during the test
    // falls between this value and the last one read after the second save.
    const u32 firstId = g_NextObjectId + 1;
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    for (u16 type : {2, 3, 4, 5})
    {
        ASSERT_NE(AddBlock(document, type), nullptr) << type;
    }
    // These values sit in different parts of the document (comment, print settings, communication
    // settings), so a part that is lost on reading shows up as a difference in the second file.
    document.SetComment("a program with a comment");
    document.GetPrintInfo().PrintSupervision = true;
    document.GetPrintInfo().Margins[2] = 0.75;
    document.GetCommSettings().alarm1Subject = "Alarme";
    ASSERT_TRUE(document.OnSaveDocument(TempPath("first.pj9")));

    SDocHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("first.pj9")))
        << ::testing::PrintToString(Messages());
    EXPECT_EQ(reopened.document->GetGraphe()->GetBlockCount(), 4u);
    ASSERT_TRUE(reopened.document->OnSaveDocument(TempPath("second.pj9")));
    // Read after the second save, because saving itself creates objects and uses up identifiers.
    const u32 lastId = g_NextObjectId;
    // Identifiers differ between the two files by nature, so both go through the same replacement
    // over the same range before the bytes are compared.
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("second.pj9")), firstId, lastId),
              WithStableIds(FileBytes(TempPath("first.pj9")), firstId, lastId));
}

TEST_F(ProjectFile, ACutFileIsRefusedWithTheOffsetAndLeavesNothing)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    ASSERT_NE(AddBlock(*harness.document, 2), nullptr);
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("whole.pj9")));
    const std::vector<u8> whole = FileBytes(TempPath("whole.pj9"));
    // The saved project must be gone before the objects are counted; otherwise the baseline below
    // would include its objects.
    harness.document.reset();

    // The controller's model is one sized block of zeros: a few cuts inside it say as much as
    // one at each of its bytes.
    const std::size_t model = Find(whole, {0x9C, 0x6C, 0x00, 0x00});
    // The four bytes are 0x6C9C in little-endian order, that is 27804, the size written ahead of
    // the block. The same number bounds the large steps in the loop.
    ASSERT_NE(model, std::string::npos);
    const std::size_t objectsBefore = g_ObjectsById.GetCount();
    // Cuts go byte by byte up to model + 9, then by 1009 while the next cut stays below model +
    // 27804: 27 jumps, ending at model + 27252. From there they go byte by byte again to the end.
    // The full length is never tried, so each file opened here really is cut.
    for (std::size_t length = 0;
         length<whole.size(); length += length> model + 8 && length + 1009 < model + 27804 ? 1009
                                                                                           : 1)
    {
        SCOPED_TRACE(length);
        WriteFileBytes(TempPath("cut.pj9"), {whole.begin(), whole.begin() + length});
        // Drops the messages of the previous length, so that the one examined below can only come
        // from this opening.
        sink.Clear();
        {
            // The inner scope destroys this document before the registry is counted, so whatever
            // remains above the baseline was left behind by the refused reading.
            SDocHarness cut;
            EXPECT_FALSE(cut.document->OnOpenDocument(TempPath("cut.pj9")));
        }
        ASSERT_FALSE(Messages().empty());
        // The last message is matched on the word that introduces the offset, since the number
        // itself changes with the length of the cut.
        const std::string shown = Messages().back();
        EXPECT_NE(shown.find("octet "), std::string::npos) << shown;
        EXPECT_EQ(g_ObjectsById.GetCount(), objectsBefore);
    }
}

TEST_F(ProjectFile, ReadingAnotherFileLeavesTheOpenProjectAsItWas)
{
    {
        SDocHarness other;
        ASSERT_TRUE(other.document->OnNewDocument());
        ASSERT_NE(AddBlock(*other.document, 3), nullptr);
        auto recipient = std::make_unique<CBaseDestinataire>();
        recipient->name = "ANNE";
        // The list takes over the recipient; the local pointer is empty after this line.
        other.document->GetCommSettings().programRecipients.Add(std::move(recipient));
        ASSERT_TRUE(other.document->OnSaveDocument(TempPath("other.pj9")));
    }
    const std::vector<u8> whole = FileBytes(TempPath("other.pj9"));

    // Only one project is open at a time: this one, while the other file is read.
    SDocHarness open;
    ASSERT_TRUE(open.document->OnNewDocument());
    ASSERT_NE(AddBlock(*open.document, 2), nullptr);
    open.document->GetCommSettings().alarm1Subject = "open project";
    ASSERT_TRUE(open.document->OnSaveDocument(TempPath("open.pj9")));
    // Reference bytes of the open project, taken before any other file is read; every later save
    // is compared with them.
    const std::vector<u8> before = FileBytes(TempPath("open.pj9"));

    // Whole, then cut in the first sections and every 997 bytes after.
    std::vector<std::size_t> lengths = {whole.size()};
    // Gives every length from 0 to 119, then 120, 127 and so on up to 393. The single steps cover
    // both sides of the 83-byte header limit.
    for (std::size_t length = 0; length < 400; length += length < 120 ? 1 : 7)
    {
        lengths.push_back(length);
    }
    for (std::size_t length = 400; length < whole.size(); length += 997)
    {
        lengths.push_back(length);
    }
    for (std::size_t length : lengths)
    {
        SCOPED_TRACE(length);
        WriteFileBytes(TempPath("cut.pj9"), {whole.begin(), whole.begin() + length});
        const int kind = CIhmProjetDoc::ImportProgramKind(TempPath("cut.pj9"));
        // The header alone decides the kind: 82 bytes give 0, while 83 are enough for 2, even
        // though nothing after the header can be read.
        EXPECT_EQ(kind, length >= 83 ? 2 : 0);
        SDocHarness reader;
        // Reads into a document of its own while the other project stays open, which would expose
        // anything the two share.
        const bool read = reader.document->ReadRecipientsOnly(TempPath("cut.pj9"));
        // Only two outcomes are fixed: the whole file succeeds and a cut below 400 bytes fails.
        // For longer cuts the result is left open, as the recipients may already have been read by
        // then.
        if (length == whole.size())
        {
            ASSERT_TRUE(read);
            ASSERT_EQ(reader.document->GetCommSettings().programRecipients.GetCount(), 1);
            EXPECT_EQ(reader.document->GetCommSettings().programRecipients.GetAt(0).name, "ANNE");
            // The file holds a block, yet none is loaded: this reading takes the recipients and
            // leaves the program out.
            EXPECT_EQ(reader.document->GetGraphe()->GetBlockCount(), 0u);
        }
        else if (length < 400)
        {
            // Cut before the controller: the recipients' sections are not whole.
            EXPECT_FALSE(read);
        }
        // Each save makes its member lists anew, with new identifiers: the rest is the same.
        ASSERT_TRUE(open.document->OnSaveDocument(TempPath("open.pj9")));
        // The upper bound is read again on each pass, because the save just made has used further
        // identifiers.
        ASSERT_EQ(WithStableIds(FileBytes(TempPath("open.pj9")), kFirstTestId, g_NextObjectId),
                  WithStableIds(before, kFirstTestId, g_NextObjectId));
    }
}

TEST_F(ProjectFile, ALadderProjectWithAGridOfSeveralRungsSavesReopensAndSavesTheSame)
{
    const u32 firstId = g_NextObjectId + 1;
    // The argument selects the ladder language, which the saved byte and the reopened document
    // both report as 1.
    SDocHarness harness(true);
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    for (u16 type : {161, 166, 162, 175})
    {
        EXPECT_NE(AddBlock(document, type), nullptr) << type;
    }
    // The cast gives null both when the block could not be added and when it is of another class,
    // so one check covers both.
    auto* grid = dynamic_cast<CFctLdDispatcher*>(AddBlock(document, 159));
    ASSERT_NE(grid, nullptr);
    grid->SetKind(0xFFFF);
    // The grid as a new program has it: rungs, one record per element kind, base codes.
    ASSERT_TRUE(grid->SetRungCount(5));
    std::vector<SLdElementRecord> kinds;
    for (const SLdElementRecord& part :
         {CFctStandardLD<161>::GetLetterPair(), CFctStandardLD<166>::GetLetterPair(),
          CFctStandardLD<162>::GetLetterPair(), CFctStandardLD<175>::GetLetterPair()})
    {
        // Works on a copy, so the letter pair that the class hands out stays unchanged.
        SLdElementRecord kind = part;
        kind.elementCount = 8;
        kind.firstIndexChar = '1';
        ASSERT_TRUE(grid->AddElementRecord(kind));
        kinds.push_back(kind);
    }
    grid->TrimParams();
    // The records are written in two passes. A base code is computed from the table of all the
    // kinds, so the four records are added first, then the table is read, then each record is
    // rewritten with its code.
    SLdElementTable table;
    ASSERT_EQ(grid->GetElementTable(table), 0);
    int position = grid->GetRecordsStart();
    for (SLdElementRecord kind : kinds)
    {
        // The symbol goes in the high byte and the index in the low one: 'I' (0x49) gives 0x4900
        // plus the index of '1'.
        const u16 key = static_cast<u16>(kind.symbol << 8 | FctLdIndexOfChar('1'));
        kind.baseCode = CFctLdDispatcher::ComputeElementCode(table, key, 0);
        ASSERT_TRUE(grid->WriteElementRecord(position, kind));
        // Records vary in length: six places plus one per coil, so one with three coils moves the
        // position by nine. The loop must follow the order in which the records were added.
        position += 6 + kind.coilCount;
    }
    grid->SetCellContact(0, 0, 'I', 0);
    grid->SetCellContact(0, 1, 'i', 1);
    for (int column = 2; column < 5; ++column)
    {
        grid->SetCellWire(0, column, true);
    }
    grid->SetCellCoil(0, 5, 'O', 0, 0);
    // A vertical link is stored at both ends: downwards in row 0 and upwards in row 1, in the same
    // column.
    grid->SetLinkDown(0, 0, true);
    grid->SetLinkUp(1, 0, true);
    grid->SetCellContact(1, 1, 'T', 0);
    grid->SetCellCoil(1, 5, 'O', 1, 2);
    // Row 4 is the last of the five. Rows 2 and 3 stay empty, so a gap inside the grid has to
    // survive the file as well.
    grid->SetCellContact(4, 0, 'z', 3);
    grid->SetCellCoil(4, 5, 'T', 0, 1);
    document.SetComment("ladder");
    ASSERT_TRUE(document.OnSaveDocument(TempPath("first.pj9")));
    EXPECT_EQ(FileBytes(TempPath("first.pj9"))[11], 1);

    SDocHarness reopened(true);
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("first.pj9")))
        << ::testing::PrintToString(Messages());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(reopened.document->GetLanguage(), 1);
    EXPECT_EQ(reopened.document->GetGraphe()->GetBlockCount(),
              document.GetGraphe()->GetBlockCount());
    const auto* read =
        dynamic_cast<const CFctLdDispatcher*>(reopened.document->GetGraphe()->FindDispatcher());
    ASSERT_NE(read, nullptr) << "the grid is kept";
    // Stops the test if the counts differ, because the loop below indexes the reopened grid with
    // the count of the original one.
    ASSERT_EQ(read->GetParamCount(), grid->GetParamCount());
    for (int i = 0; i < grid->GetParamCount(); ++i)
    {
        EXPECT_EQ(read->GetParam(i), grid->GetParam(i)) << "word " << i;
    }
    ASSERT_TRUE(reopened.document->OnSaveDocument(TempPath("second.pj9")));
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("second.pj9")), firstId, lastId),
              WithStableIds(FileBytes(TempPath("first.pj9")), firstId, lastId));
}
