// Guards the print settings record of the project file: the exact bytes of today's form, the
// older forms that lack fields, and values out of range that a file may hold.

#include "DocStreams.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "base/CBaseException.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// Drops the first eight bytes of a record. Comparisons go by the rest, so two records may differ
// in those eight and still pass.
std::vector<u8> Body(const std::vector<u8>& record)
{
    return {record.begin() + 8, record.end()};
}

// The parameter is not const because the same Serialize() also reads into the object when it is
// given a reading stream.
std::vector<u8> Written(CIhmPrintInfo& info)
{
    auto stream = NewWritingStream();
    info.Serialize(*stream);
    return StreamBytes(*stream);
}

CIhmPrintInfo Customised()
{
    CIhmPrintInfo info;
    info.SupervisionSheets = 4;
    info.ProgramSheets = 0;
    info.PrintCover = false;
    info.PrintSupervision = true;
    info.PrintMacros = false;
    info.MacroBackground = false;
    info.ProgramArea = CIhmPrintInfo::kAreaSelection;
    info.MacroArea = CIhmPrintInfo::kAreaVisible;
    info.LadderTablesAll = true;
    info.LadderTextFilter = CIhmPrintInfo::kFilterNone;
    // Neither 0.1 nor 1/3 has an exact binary form, so equality after a read holds only if the
    // full precision of each margin survives.
    info.Margins = {0.1, 1.0 / 3.0, 2.5, 0.0};
    info.Templates = {"{36078} / {36079}", "", "{36082:logo.bmp}", "Pompe", "", "{36080}"};
    return info;
}

} // namespace

TEST(CIhmPrintInfo, AFreshRecordIsSixtyNineBytes)
{
    CIhmPrintInfo info;
    const std::vector<u8> bytes = Written(info);
    std::vector<u8> expected = {0x01, 0, 0, 0, 0x01, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1};
    for (int margin = 0; margin < 4; ++margin)
    {
        expected.insert(expected.end(), {0x4c, 0x26, 0x93, 0xc9, 0x64, 0x32, 0xd9, 0x3f});
    }
    // Twenty bytes stand before the margins, 4 * 8 = 32 are margins and nine follow: 61 in all,
    // and 69 with the eight that Body() removes. The last three are the ones that version 19
    // lacks.
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 1, 1, 1});
    ASSERT_EQ(bytes.size(), 69u);
    EXPECT_EQ(bytes[0], 0x0a);
    EXPECT_EQ(bytes[3], 0x20);
    EXPECT_EQ(Body(bytes), expected);
}

TEST(CIhmPrintInfo, ACustomisedRecordReadAndWrittenAgainIsIdentical)
{
    CIhmPrintInfo info = Customised();
    const std::vector<u8> first = Written(info);
    CIhmPrintInfo read;
    read.Serialize(*NewReadingStream(first));
    EXPECT_TRUE(read == info);
    EXPECT_EQ(Body(Written(read)), Body(first));
}

TEST(CIhmPrintInfo, VersionNineteenLacksTheMacroFields)
{
    CIhmPrintInfo info = Customised();
    std::vector<u8> bytes = Written(info);
    bytes.resize(bytes.size() - 3);
    CIhmPrintInfo read;
    // These start away from the values expected below. If Serialize() merely skipped the absent
    // fields, they would keep false, false and 0 and the checks would fail.
    read.PrintMacros = false;
    read.MacroBackground = false;
    read.MacroArea = 0;
    auto stream = NewReadingStream(bytes, 3, 19);
    read.Serialize(*stream);
    EXPECT_TRUE(stream->IsAtEnd());
    EXPECT_TRUE(read.PrintMacros);
    EXPECT_TRUE(read.MacroBackground);
    EXPECT_EQ(read.MacroArea, CIhmPrintInfo::kAreaWhole);
    EXPECT_EQ(read.Templates, info.Templates);
}

TEST(CIhmPrintInfo, VersionSixteenTurnsFieldNamesIntoTokens)
{
    auto stream = NewReadingStream(ReadFixture("print_info_v16.bin"), 3, 16);
    CIhmPrintInfo read;
    read.ReadVersion16(*stream);
    EXPECT_TRUE(stream->IsAtEnd());
    EXPECT_EQ(read.Templates[0], "{36078} / {36079}");
    EXPECT_TRUE(read.PrintCover);
    // The second fixture holds the same settings in today's form, so converting the old record and
    // writing it again has to give the same body.
    EXPECT_EQ(Body(Written(read)), Body(ReadFixture("print_info_v16_as_current.bin")));
}

TEST(CIhmPrintInfo, ATruncatedRecordThrowsAndChangesNothing)
{
    CIhmPrintInfo info = Customised();
    const std::vector<u8> bytes = Written(info);
    // Tries every cut from the empty record to one byte short of the whole, so the break falls
    // inside fields as well as between them.
    for (std::size_t length = 0; length < bytes.size(); ++length)
    {
        SCOPED_TRACE(length);
        CIhmPrintInfo read;
        EXPECT_THROW(read.Serialize(*NewReadingStream({bytes.begin(), bytes.begin() + length})),
                     CBaseException);
        // A reader that assigned fields as it went would leave a customised value behind when a
        // later field is cut off.
        EXPECT_TRUE(read == CIhmPrintInfo());
    }
}

TEST(CIhmPrintInfo, TheSwitchesThatAreNotSavedKeepTheirValues)
{
    CIhmPrintInfo info = Customised();
    const std::vector<u8> bytes = Written(info);
    CIhmPrintInfo fresh;
    fresh.Serialize(*NewReadingStream(bytes));
    EXPECT_TRUE(fresh.PrintProgram);
    EXPECT_FALSE(fresh.PrintOperatingFile);
    EXPECT_TRUE(fresh.OperatingFilePath.empty());

    // The record was written with these switches at their defaults, so the object above cannot
    // show whether they are read. Here they differ first: if the record carried them, the flag
    // would turn false and the path empty.
    CIhmPrintInfo open;
    open.PrintOperatingFile = true;
    open.OperatingFilePath = "/tmp/report.txt";
    open.Serialize(*NewReadingStream(bytes));
    EXPECT_TRUE(open.PrintOperatingFile);
    EXPECT_EQ(open.OperatingFilePath, "/tmp/report.txt");
}

TEST(CIhmPrintInfo, ValuesOutOfRangeReadAsDefaults)
{
    CIhmPrintInfo info;
    info.SupervisionSheets = 3;
    info.ProgramSheets = -1;
    info.ProgramArea = 3;
    info.SupervisionArea = 255;
    info.MacroArea = 7;
    info.LadderIoFilter = 3;
    info.LadderOtherFilter = 200;
    // NaN fails every ordered comparison, so a check that only rejects margins below zero would
    // let it through. Each margin is judged on its own: the 0.0 in the fourth place is legal and
    // stays.
    info.Margins = {std::numeric_limits<double>::quiet_NaN(), -0.5,
                    std::numeric_limits<double>::infinity(), 0.0};
    CIhmPrintInfo read;
    read.Serialize(*NewReadingStream(Written(info)));
    EXPECT_EQ(read.SupervisionSheets, 1);
    EXPECT_EQ(read.ProgramSheets, 1);
    EXPECT_EQ(read.ProgramArea, 1);
    EXPECT_EQ(read.SupervisionArea, 1);
    EXPECT_EQ(read.MacroArea, 1);
    EXPECT_EQ(read.LadderIoFilter, 1);
    EXPECT_EQ(read.LadderOtherFilter, 1);
    EXPECT_EQ(read.Margins[0], CIhmPrintInfo::kDefaultMargin);
    EXPECT_EQ(read.Margins[1], CIhmPrintInfo::kDefaultMargin);
    EXPECT_EQ(read.Margins[2], CIhmPrintInfo::kDefaultMargin);
    EXPECT_EQ(read.Margins[3], 0.0);
}

namespace
{

/// The program's French texts, where the picture tag opens with "{image:".
class PrintInfoImageTagTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetLanguage(0);
        g_Ressources.SetModule(CLanguageModule::Load(J9_SOURCE_DIR "/data/", 0));
    }
    // The resources are global, so a module left behind would be seen by tests that run
    // afterwards.
    void TearDown() override { g_Ressources.ResetModule(); }
};

TEST_F(PrintInfoImageTagTest, ExtractImageTag)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* path;
    };
    // The path ends at the first closing brace: for two tags in a row, a search for the last brace
    // would give "a.bmp}{image:b.bmp". An empty result stands both for a tag without a name and
    // for no complete tag, so a caller cannot tell these apart.
    const Case cases[] = {
        {"whole cell", "{image:/opt/j9/Logo.bmp}", "/opt/j9/Logo.bmp"},
        {"inside text", "avant {image:logo 2.bmp} après", "logo 2.bmp"},
        {"the first of two", "{image:a.bmp}{image:b.bmp}", "a.bmp"},
        {"no file name", "{image:}", ""},
        {"no closing brace", "{image:a.bmp", ""},
        {"a field, no tag", "{titre} {image}", ""},
        {"the stored form is not the user's", "{36082:a.bmp}", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CIhmPrintInfo::ExtractImageTag(c.text), c.path);
    }
}

} // namespace
