// Guards the texts of the comparison, arithmetic and cam blocks byte for byte: the compare signs
// and operator icons of every comparison type, the zone and gain summaries, and the cam table,
// whose position count read from a file must never take it past the 50 positions it holds.
#include "../../platform/TemporaryFolder.h"
#include "../templates/FctTypeFixture.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "fct/blocks/CFctFbdCamBloc.h"
#include "fct/blocks/CFctFbdCompare.h"

#include <filesystem>
#include <fstream>

namespace
{

using FctWordBlockTest = FctTypeTest;

TEST_F(FctWordBlockTest, CompareSignsAndIconsForEveryType)
{
    struct Case
    {
        u8 type;
        const char* sign;
        bool drawn;
        u16 icon;
    };
    // Types 0 and 7 lie outside the range 1 to 6: they fall back to the text and icon of "=", but
    // their sign is not drawn.
    const Case cases[] = {
        {0, " = ", false, 1003}, {1, " = ", true, 1003},  {2, " < ", true, 1004},
        {3, " > ", true, 1006},  {4, " <> ", true, 1002}, {5, " <= ", true, 1005},
        {6, " >= ", true, 1007}, {7, " = ", false, 1003},
    };
    for (const Case& c : cases)
    {
        // Without the cast the u8 would be traced as a character instead of a number.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_STREQ(CFctFbdCompare::SignText(c.type), c.sign);
        EXPECT_EQ(CFctFbdCompare::DrawsSign(c.type), c.drawn);
        EXPECT_EQ(CFctFbdCompare::OperatorIconId(c.type), c.icon);
    }
}

TEST_F(FctWordBlockTest, CompareDocumentsItsParametersColumnOnly)
{
    auto block = Make(4);
    auto& compare = static_cast<CFctFbdCompare&>(*block);
    std::string text = "kept";
    // A column the block does not document returns false and must leave the caller's text
    // untouched.
    EXPECT_FALSE(compare.GetDocText(2, text));
    EXPECT_EQ(text, "kept");
    struct Case
    {
        s32 type;
        const char* expected;
    };
    // Only the low byte selects the comparison: 0x105 reads as 5, "<=". Types 0 and 7 give the
    // text of "=".
    const Case cases[] = {{1, "VALEUR 1 = VALEUR 2"},  {4, "VALEUR 1 <> VALEUR 2"},
                          {6, "VALEUR 1 >= VALEUR 2"}, {0, "VALEUR 1 = VALEUR 2"},
                          {7, "VALEUR 1 = VALEUR 2"},  {0x105, "VALEUR 1 <= VALEUR 2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        block->SetParam(0, c.type);
        ASSERT_TRUE(compare.GetDocText(3, text));
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST_F(FctWordBlockTest, ZoneAndGainSummaries)
{
    struct Case
    {
        const char* name;
        u16 type;
        std::vector<std::pair<int, s32>> params;
        const char* expected;
    };
    // Gain parameters 0 to 2 are the numerator, the denominator and the offset; 3 is the upper
    // bound and 4 the lower one, the reverse of their order in the text. Each is read as a signed
    // 16-bit word: 0xFFFE is 65534 - 65536 = -2, 0x8000 is -32768 and 0xFFF6 is -10. The zone
    // reads the low byte, so 0x101 counts as 1.
    const Case cases[] = {
        {"zone, on inside", 32, {{0, 1}}, "MARCHE dans la zone"},
        {"zone, off inside", 32, {{0, 0}}, "ARRET dans la zone"},
        {"zone, low byte read", 32, {{0, 0x101}}, "MARCHE dans la zone"},
        {"gain, defaults", 9, {}, "Gain :  y = (1/1) x + 0\nPlage :  -32768 <= y <= 32767"},
        {"gain, signed words",
         9,
         {{0, 0xFFFE}, {1, 3}, {2, 0x8000}, {3, 100}, {4, 0xFFF6}},
         "Gain :  y = (-2/3) x + -32768\nPlage :  -10 <= y <= 100"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(c.type);
        for (const auto& [index, value] : c.params)
        {
            block->SetParam(index, value);
        }
        std::string text;
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST_F(FctWordBlockTest, GainRangeFollowsTheLanguagesColon)
{
    // A language whose texts put no blank before a colon: the range gets none either.
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "texts");
    // The 2 in the file name is the language number passed to Load. The stream is a temporary,
    // closed at the end of this statement, so the texts are on disk before they are loaded. Text
    // 34331 is the gain formula and 34068 the label of the range.
    std::ofstream(folder / "texts/Texts_2.ini", std::ios::binary)
        << "[CHAINES]\n34331=Gain: y = (%d/%d) x + %d\n34068=Bereich\n";
    // The resources are global, so the block made below takes its texts from this module.
    g_Ressources.SetModule(CLanguageModule::Load(folder.Path(), 2));
    auto block = Make(9);
    block->SetParam(0, 3);
    block->SetParam(1, 2);
    // Negative values may also be given directly, not only as 16-bit words such as 0xFFF6.
    block->SetParam(2, -4);
    block->SetParam(3, 50);
    block->SetParam(4, -50);
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(text, "Gain: y = (3/2) x + -4\nBereich:  -50 <= y <= 50");
}

// The last heading keeps its blank before the line break, whereas the rows of CamRow end right
// after the last digit.
std::string CamHeader()
{
    return " Position \t S1 \t S2 \t S3 \t S4 \t S5 \t S6 \t S7 \t S8 \n";
}

// Builds the expected row of the zero-based position p. Bit 0 goes to S1 and bit 7 to S8, so 0x05
// sets S1 and S3; higher bits are ignored.
std::string CamRow(int p, unsigned bits)
{
    std::string row = " " + std::to_string(p);
    for (int i = 0; i < 8; ++i)
    {
        row += ((bits >> i) & 1) ? "\t 1" : "\t 0";
    }
    return row + "\n";
}

TEST_F(FctWordBlockTest, CamTableRowsAreBoundedByThePositionsHeld)
{
    struct Case
    {
        const char* name;
        s32 count;
        int rows;
    };
    // 50 is the last count taken as it is; 51 and 255 must both be cut to 50 rows.
    const Case cases[] = {
        {"no position", 0, 0},
        {"three", 3, 3},
        {"fifty", 50, 50},
        {"255 from a file", 255, 50},
        {"51", 51, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(82);
        block->SetParam(1, c.count);
        for (int p = 0; p < 50; ++p)
        {
            // The positions start at parameter 2, after the count in parameter 1, so position 49
            // is parameter 51. The pattern repeats every three positions: S1 alone, S8 alone, then
            // all eight, so a table shifted by one row or with its columns reversed would not
            // match.
            block->SetParam(2 + p, p % 3 == 0 ? 0x01 : (p % 3 == 1 ? 0x80 : 0xFF));
        }
        auto& cam = static_cast<CFctFbdCamBloc&>(*block);
        EXPECT_EQ(cam.GetPositionCount(), c.rows);
        std::string expected = CamHeader();
        for (int p = 0; p < c.rows; ++p)
        {
            // The same pattern as stored above; the two expressions must change together.
            expected += CamRow(p, p % 3 == 0 ? 0x01 : (p % 3 == 1 ? 0x80 : 0xFF));
        }
        std::string table;
        cam.GetExtraText(table);
        EXPECT_EQ(table, expected);
    }
}

// The expected table is written out in full, so an error in CamHeader or CamRow cannot hide here.
TEST_F(FctWordBlockTest, CamTableOfThreePositionsByHand)
{
    auto block = Make(82);
    block->SetParam(1, 3);
    block->SetParam(2, 0x05);
    block->SetParam(3, 0x00);
    // Bit 8 has no column, so the row shows eight ones and nothing more.
    block->SetParam(4, 0x1FF); // only the eight outputs are columns
    std::string table;
    static_cast<CFctFbdCamBloc&>(*block).GetExtraText(table);
    EXPECT_EQ(table, " Position \t S1 \t S2 \t S3 \t S4 \t S5 \t S6 \t S7 \t S8 \n"
                     " 0\t 1\t 0\t 1\t 0\t 0\t 0\t 0\t 0\n"
                     " 1\t 0\t 0\t 0\t 0\t 0\t 0\t 0\t 0\n"
                     " 2\t 1\t 1\t 1\t 1\t 1\t 1\t 1\t 1\n");
    // The string still holds the table, so this also checks that the text is replaced and not
    // appended.
    block->GetParamText(table);
    EXPECT_EQ(Utf8(table), "Voir détails plus loin");
}

TEST_F(FctWordBlockTest, PagesOfTheWordBlocks)
{
    struct Case
    {
        u16 type;
        std::vector<SFctPageEntry> pages;
    };
    // The types with an empty list still open one dialog, with no pages in it. Only the pages
    // marked true are handed the block.
    const Case cases[] = {
        {4, {{FctPage::FbdCompare, 0, true}}}, {32, {{FctPage::FbdZoneCmp}}},
        {9, {{FctPage::FbdGain}}},             {82, {{FctPage::CamBloc, 0, true}}},
        {83, {{FctPage::ArchiveS, 0, true}}},  {97, {{FctPage::Remanence}}},
        {80, {}}, {81, {}}, {58, {}}, {27, {}}, {85, {}}, {86, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto block = Make(c.type);
        // Drops the request of the previous type, so that exactly one is expected and entry 0
        // belongs to this block.
        dialogs.parameters.clear();
        block->OpenParameters(0);
        ASSERT_EQ(dialogs.parameters.size(), 1u);
        EXPECT_EQ(dialogs.parameters[0].pages, c.pages);
    }
}

} // namespace
