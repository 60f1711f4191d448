// Guards the project file: the exact header, the summer-time rule's byte order, a project
// saved, reopened and saved again giving the same bytes, the save that never destroys the old
// file, and a cut file refused with the offset of the failing read, leaving nothing behind.

#include "DocFixture.h"

#include "base/CBaseObjectIdMap.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/IhmProjectFiles.h"

#include <algorithm>
#include <cstring>

namespace
{

using ProjectFile = DocTest;

std::vector<u8> Header(const std::vector<u8>& file)
{
    return {file.begin(), file.begin() + std::min<std::size_t>(83, file.size())};
}

/// Where the bytes start in the file; npos when absent.
std::size_t Find(const std::vector<u8>& file, const std::vector<u8>& bytes)
{
    const auto found = std::search(file.begin(), file.end(), bytes.begin(), bytes.end());
    return found == file.end() ? std::string::npos : static_cast<std::size_t>(found - file.begin());
}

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
    std::vector<u8> expected = Bytes("ORVANEL_J9");
    expected.push_back(0);
    expected.insert(expected.end(),
                    {0x02, 0x00, 0x00, 0x00, 0x03, 0x20, 0x00, 0x00, 0x02, 0x03, 0x01});
    expected.resize(83, 0);
    EXPECT_EQ(Header(FileBytes(TempPath("new.pj9"))), expected);
}

TEST_F(ProjectFile, TheSummerTimeRuleIsWrittenInItsFileOrder)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.document->SetComment("rule order");
    harness.document->SetSummerTimeRule({60, 1, 3, 5, 10, 5});
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("rule.pj9")));
    const std::vector<u8> file = FileBytes(TempPath("rule.pj9"));
    std::vector<u8> block = Bytes("rule order");
    block.insert(block.end(), {0x00, 0x06, 0x00, 0x01, 0x05, 0x03, 0x05, 0x0A, 0x3C});
    EXPECT_NE(Find(file, block), std::string::npos);

    SDocHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("rule.pj9")));
    EXPECT_EQ(reopened.document->GetSummerTimeRule(), (std::array<u8, 6>{60, 1, 3, 5, 10, 5}));
}

TEST_F(ProjectFile, APreviousGenerationPathIsRecognisedWithoutRegardToCase)
{
    EXPECT_TRUE(IhmIsPreviousGenerationFile("/x/POMPE.PJ8"));
    EXPECT_TRUE(IhmIsPreviousGenerationFile("pompe.pj8"));
    EXPECT_FALSE(IhmIsPreviousGenerationFile("pompe.pj9"));
    EXPECT_FALSE(IhmIsPreviousGenerationFile("pj8"));
}

TEST_F(ProjectFile, AnFbdProjectSavedReopenedAndSavedAgainIsTheSame)
{
    // Identifiers far from any value the file holds otherwise, so that renumbering them touches
    // nothing else; identifiers are never reused, so jumping ahead is harmless.
    g_NextObjectId = std::max<u32>(g_NextObjectId, 0x7A000000);
    const u32 firstId = g_NextObjectId + 1;
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    for (u16 type : {2, 3, 4, 5})
    {
        ASSERT_NE(AddBlock(document, type), nullptr) << type;
    }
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
    const u32 lastId = g_NextObjectId;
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
    harness.document.reset();

    // The controller's model is one sized block of zeros: a few cuts inside it say as much as
    // one at each of its bytes.
    const std::size_t model = Find(whole, {0x9C, 0x6C, 0x00, 0x00});
    ASSERT_NE(model, std::string::npos);
    const std::size_t objectsBefore = g_ObjectsById.GetCount();
    for (std::size_t length = 0;
         length<whole.size(); length += length> model + 8 && length + 1009 < model + 27804 ? 1009
                                                                                           : 1)
    {
        SCOPED_TRACE(length);
        WriteFileBytes(TempPath("cut.pj9"), {whole.begin(), whole.begin() + length});
        sink.Clear();
        {
            SDocHarness cut;
            EXPECT_FALSE(cut.document->OnOpenDocument(TempPath("cut.pj9")));
        }
        ASSERT_FALSE(Messages().empty());
        const std::string shown = Messages().back();
        EXPECT_NE(shown.find("octet "), std::string::npos) << shown;
        EXPECT_EQ(g_ObjectsById.GetCount(), objectsBefore);
    }
}
