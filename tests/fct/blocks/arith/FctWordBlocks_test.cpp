// Guards the texts of the comparison, arithmetic and cam blocks byte for byte: the compare signs
// and operator icons of every comparison type, the compare block's list column (its comparison,
// not the catalogue text) and its drawn operands, the zone and gain summaries, and the cam table
// and its drawing, whose position count read from a file must never take it past the 50
// positions it holds.
#include "../../../platform/TemporaryFolder.h"
#include "../../templates/FctTypeFixture.h"
#include "CRecordingSurface.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "fct/blocks/timers/CFctFbdCamBloc.h"
#include "fct/blocks/arith/CFctFbdCompare.h"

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
    const Case cases[] = {
        {0, " = ", false, 1003}, {1, " = ", true, 1003},  {2, " < ", true, 1004},
        {3, " > ", true, 1006},  {4, " <> ", true, 1002}, {5, " <= ", true, 1005},
        {6, " >= ", true, 1007}, {7, " = ", false, 1003},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_STREQ(CFctFbdCompare::SignText(c.type), c.sign);
        EXPECT_EQ(CFctFbdCompare::DrawsSign(c.type), c.drawn);
        EXPECT_EQ(CFctFbdCompare::OperatorIconId(c.type), c.icon);
    }
}

TEST_F(FctWordBlockTest, CompareListsItsComparisonInTheParametersColumn)
{
    auto block = Make(4);
    struct Case
    {
        s32 type;
        const char* expected;
    };
    const Case cases[] = {{1, "VALEUR 1 = VALEUR 2"},  {4, "VALEUR 1 <> VALEUR 2"},
                          {6, "VALEUR 1 >= VALEUR 2"}, {0, "VALEUR 1 = VALEUR 2"},
                          {7, "VALEUR 1 = VALEUR 2"},  {0x105, "VALEUR 1 <= VALEUR 2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        block->SetParam(0, c.type);
        std::string text = "stale";
        block->GetColumnText(3, text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
    // The other columns stay the printed list's own.
    std::string text = "stale";
    block->GetColumnText(1, text);
    EXPECT_EQ(text, "COMPARE");
    block->GetColumnText(9, text);
    EXPECT_EQ(text, "");
}

TEST_F(FctWordBlockTest, CompareParameterTextRectangle)
{
    // "VALEUR 1 " and "VALEUR 2 ": 9 characters of 6 each, one 10-high line; with the 32-wide
    // gap for the sign, 54 + 32 + 54 = 140 wide and the 32-high band, grown by 1 and 2.
    auto block = Make(4);
    CRecordingSurface dc;
    RECT rect{5, 5, 5, 5};
    block->MeasureParamText(dc, rect);
    EXPECT_EQ(rect, (RECT{-1, -2, 141, 34}));
}

TEST_F(FctWordBlockTest, CompareDrawsItsOperandsAroundTheSign)
{
    // Names centred in the 32-high band from y = 20: top 20 + (32 - 10) / 2 = 31; the first
    // name is 54 wide from x = 10, the sign follows at (64, 31), the second name 32 further.
    // The types outside 1..6 leave the gap empty; the type is read as an unsigned byte.
    struct Case
    {
        s32 type;
        std::size_t lines;
    };
    const Case cases[] = {{1, 2}, {2, 2}, {3, 2}, {4, 3},    {5, 3},
                          {6, 3}, {0, 0}, {7, 0}, {0x105, 3}};
    auto block = Make(4);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        block->SetParam(0, c.type);
        CRecordingSurface dc;
        block->DrawParamText(dc, RECT{10, 20, 151, 56});
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "VALEUR 1 ");
        EXPECT_EQ(texts[0].rect, (RECT{10, 31, 64, 41}));
        EXPECT_EQ(texts[1].text, "VALEUR 2 ");
        EXPECT_EQ(texts[1].rect, (RECT{96, 31, 150, 41}));
        EXPECT_EQ(dc.Of(CRecordingSurface::Kind::Line).size(), c.lines);
    }
    // "<=": its first stroke from (20, 0) to (10, 5) of the sign's corner.
    block->SetParam(0, 5);
    CRecordingSurface dc;
    block->DrawParamText(dc, RECT{10, 20, 151, 56});
    ASSERT_FALSE(dc.Of(CRecordingSurface::Kind::Line).empty());
    EXPECT_EQ(dc.Of(CRecordingSurface::Kind::Line)[0].rect, (RECT{84, 31, 74, 36}));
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
    std::ofstream(folder / "texts/Texts_2.ini", std::ios::binary)
        << "[CHAINES]\n34331=Gain: y = (%d/%d) x + %d\n34068=Bereich\n";
    g_Ressources.SetModule(CLanguageModule::Load(folder.Path(), 2));
    auto block = Make(9);
    block->SetParam(0, 3);
    block->SetParam(1, 2);
    block->SetParam(2, -4);
    block->SetParam(3, 50);
    block->SetParam(4, -50);
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(text, "Gain: y = (3/2) x + -4\nBereich:  -50 <= y <= 50");
}

std::string CamHeader()
{
    return " Position \t S1 \t S2 \t S3 \t S4 \t S5 \t S6 \t S7 \t S8 \n";
}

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
            block->SetParam(2 + p, p % 3 == 0 ? 0x01 : (p % 3 == 1 ? 0x80 : 0xFF));
        }
        auto& cam = static_cast<CFctFbdCamBloc&>(*block);
        EXPECT_EQ(cam.GetPositionCount(), c.rows);
        std::string expected = CamHeader();
        for (int p = 0; p < c.rows; ++p)
        {
            expected += CamRow(p, p % 3 == 0 ? 0x01 : (p % 3 == 1 ? 0x80 : 0xFF));
        }
        std::string table;
        cam.GetPreviewText(table);
        EXPECT_EQ(table, expected);
    }
}

TEST_F(FctWordBlockTest, CamTableOfThreePositionsByHand)
{
    auto block = Make(82);
    block->SetParam(1, 3);
    block->SetParam(2, 0x05);
    block->SetParam(3, 0x00);
    block->SetParam(4, 0x1FF); // only the eight outputs are columns
    std::string table;
    block->GetPreviewText(table);
    EXPECT_EQ(table, " Position \t S1 \t S2 \t S3 \t S4 \t S5 \t S6 \t S7 \t S8 \n"
                     " 0\t 1\t 0\t 1\t 0\t 0\t 0\t 0\t 0\n"
                     " 1\t 0\t 0\t 0\t 0\t 0\t 0\t 0\t 0\n"
                     " 2\t 1\t 1\t 1\t 1\t 1\t 1\t 1\t 1\n");
    block->GetParamText(table);
    EXPECT_EQ(Utf8(table), "Voir détails plus loin");
}

TEST_F(FctWordBlockTest, CamTableSize)
{
    // Columns: " Position " 60 + 2 = 62, then eight of " S1 " 24 + 2 = 26 (the bit cells are
    // narrower); width 62 + 8 x 26 + 1 x 10 + 2 = 282. Rows of 10 with a margin of 1 around
    // each: 1 row 12, 4 rows 45. Then grown by 1 and 2.
    struct Case
    {
        s32 positions;
        RECT expected;
    };
    const Case cases[] = {{0, {-1, -2, 283, 14}}, {3, {-1, -2, 283, 47}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.positions);
        auto block = Make(82);
        block->SetParam(1, c.positions);
        CRecordingSurface dc;
        RECT rect{};
        block->MeasurePreview(dc, rect);
        EXPECT_EQ(rect, c.expected);
    }
}

TEST_F(FctWordBlockTest, CamTableKeepsItsWidthWhateverTheRightEdgeGiven)
{
    // One position with S1 and S3 on, drawn from (20, 30): column edges at 20, 20 + 63 = 83,
    // then every 27 up to 83 + 8 x 27 = 299; rows of (23 - 3) / 2 = 10 with the grid lines at
    // 30, 41 and 52. A right edge left of, at or past the table's gives the same table.
    struct Case
    {
        const char* name;
        int right;
    };
    const Case cases[] = {{"left of the table", 100}, {"at it", 302}, {"past it", 400}};
    auto block = Make(82);
    block->SetParam(1, 1);
    block->SetParam(2, 0x05);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingSurface dc;
        block->DrawPreview(dc, RECT{20, 30, c.right, 0});
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 18u);
        EXPECT_EQ(texts[0].text, " Position ");
        EXPECT_EQ(texts[0].rect, (RECT{21, 31, 83, 41}));
        EXPECT_EQ(texts[10].text, " 1") << "S1 of position 0";
        EXPECT_EQ(texts[10].rect, (RECT{84, 42, 110, 52}));
        EXPECT_EQ(texts[12].text, " 1") << "S3 of position 0";
        const auto lines = dc.Of(CRecordingSurface::Kind::Line);
        ASSERT_EQ(lines.size(), 10u + 3u);
        EXPECT_EQ(lines[0].rect, (RECT{20, 30, 20, 52}));
        EXPECT_EQ(lines[9].rect, (RECT{299, 30, 299, 52}));
        EXPECT_EQ(lines[10].rect, (RECT{20, 30, 299, 30}));
        EXPECT_EQ(lines[12].rect, (RECT{20, 52, 299, 52}));
    }
}

TEST_F(FctWordBlockTest, PagesOfTheWordBlocks)
{
    struct Case
    {
        u16 type;
        std::vector<SFctPageEntry> pages;
    };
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
        dialogs.parameters.clear();
        block->OpenParameters(0);
        ASSERT_EQ(dialogs.parameters.size(), 1u);
        EXPECT_EQ(dialogs.parameters[0].pages, c.pages);
    }
}

} // namespace
