// Guards the summaries of the FBD counters, totalisers and hour meter byte for byte, live values
// in simulation included, and the totaliser's cycle unit, whose text carries its own "x" and must
// not get a second one; and the sizes and places of the high-speed counter's face and the hour
// meter's text.
#include "../../templates/FctTypeFixture.h"

#include "CRecordingSurface.h"

#include <utility>

namespace
{

using FctCounterTextTest = FctTypeTest;

// Rows are filled by position, so a new member shifts every table and the Case values built inline
// for Program. Those leave some texts empty because Program reads only params and setpoints.
struct Case
{
    const char* name;
    u16 type;
    std::vector<std::pair<int, s32>> params;    ///< index, value
    std::vector<std::pair<int, s32>> setpoints; ///< index, programmed value
    // In UTF-8; the block's text goes through Utf8 before it is compared.
    const char* expected;
};

// Returns void because ASSERT_NE needs it. A failed assertion leaves only this function: the
// calling test goes on with a partly programmed block.
void Program(CFctBase& block, const Case& c)
{
    for (auto [index, value] : c.params)
    {
        ASSERT_NE(block.SetParam(index, value), nullptr);
    }
    for (auto [index, value] : c.setpoints)
    {
        ASSERT_NE(block.GetSetpointLinks(index), nullptr);
        // Only the programmed value is written; the live one, shown in simulation, is set apart by
        // the test that needs it.
        block.GetSetpointLinks(index)->programmed = value;
    }
}

TEST_F(FctCounterTextTest, EverySummary)
{
    // A counter's 0x100 must read as 0 in parameters 1 and 2, so a plain nonzero test would fail
    // that row, and 0xFFFF reads as a signed 16-bit -1. In the first totaliser, unit 3 splits the
    // preset: 3725 = 1 x 3600 + 2 x 60 + 5 gives 1H 2M 5S, and 100 keeps its zero hours. Its
    // unknown unit 5 stops after "x ", without a line end, while the second totaliser falls back
    // to 0.1 s for units 0 and 6.
    const Case cases[] = {
        {"counter, towards, single", 5, {{1, 0}, {2, 0}}, {{0, 100}},
         "Compte vers la présélection : 100\nCycle Unique"},
        {"counter, down, repetitive", 5, {{0, 5}, {1, 1}, {2, 1}}, {{0, 100}},
         "Décompte à partir de la présélection : 100\nCycle Répétitif\n"
         "   Durée de l'impulsion : 5 x 100 ms"},
        {"counter, preset as a signed word", 5, {{1, 0x100}, {2, 0x100}}, {{0, 0xFFFF}},
         "Compte vers la présélection : -1\nCycle Unique"},
        {"high-speed counter beside its frame", 84, {}, {}, "Voir détails plus loin"},
        {"totaliser, seconds", 90, {{0, 1}, {1, 3}}, {{0, 3725}}, "Mode : At\nT : 1H 2M 5S\n"},
        {"totaliser, tenths", 90, {{0, 1}, {1, 2}}, {{0, 10}}, "Mode : At\nT : 10 x 0.1 s\n"},
        {"totaliser, minutes", 90, {{0, 0}, {1, 4}}, {{0, 10}}, "Mode : T\nT : 10 x 1 min\n"},
        {"totaliser, cycles", 90, {{0, 2}, {1, 6}}, {{0, 10}},
         "Mode : Tt\nT : 10 x durée du cycle\n"},
        {"totaliser, unknown unit", 90, {{0, 1}, {1, 5}}, {{0, 10}}, "Mode : At\nT : 10 x "},
        {"totaliser, mode 7", 90, {{0, 7}, {1, 3}}, {{0, 100}}, "Mode : Ht\nT : 0H 1M 40S\n"},
        {"totaliser, mode 3", 90, {{0, 3}, {1, 2}}, {{0, 1}}, "Mode : At\nT : 1 x 0.1 s\n"},
        {"second totaliser, minutes", 94, {{0, 0}, {1, 4}}, {}, "Mode : T\nUnité : x 1 min\n"},
        {"second totaliser, seconds", 94, {{0, 2}, {1, 3}}, {}, "Mode : Tt\nUnité : x 1 s\n"},
        {"second totaliser, unit 0", 94, {{0, 1}, {1, 0}}, {}, "Mode : At\nUnité : x 0.1 s\n"},
        {"second totaliser, unit 6", 94, {{0, 1}, {1, 6}}, {}, "Mode : At\nUnité : x 0.1 s\n"},
        {"hour meter", 10, {}, {{0, 5}, {1, 30}}, "Présélection\n   Heure : 5\n   Minute : 30"},
        {"up/down counter", 30, {}, {}, "Pas de paramètres"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new block for each row, so that values programmed by one row cannot reach the next.
        const std::unique_ptr<CFctBase> block = Make(c.type);
        ASSERT_NE(block, nullptr);
        Program(*block, c);
        std::string text;
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST_F(FctCounterTextTest, HighSpeedCounterFace)
{
    const std::unique_ptr<CFctBase> block = Make(84);
    // The same values as the repetitive down counter in EverySummary, so both wordings can be
    // compared: here the preset has its own line.
    Program(*block, {"", 84, {{0, 5}, {1, 1}, {2, 1}}, {{0, 100}}, ""});
    std::string text;
    block->GetPreviewText(text);
    EXPECT_EQ(Utf8(text),
              "Comptage\n   Décompte à partir de la présélection\n   Présélection : 100\n"
              "Cycle Répétitif\n   Durée de l'impulsion : 5 x 100 ms");

    // Five lines, the widest "   Décompte à partir de la présélection" of 39 characters: 234 x
    // 50, grown by 1 and 2.
    CRecordingSurface dc;
    RECT rect{};
    block->MeasurePreview(dc, rect);
    EXPECT_EQ(rect, (RECT{-1, -2, 235, 52}));
    // The rectangle has the measured size, 235 + 1 by 52 + 2 less the growth at left and top, and
    // the text must land in exactly it: drawing does not grow it again.
    block->DrawPreview(dc, RECT{40, 50, 275, 102});
    const auto texts = dc.Of(CRecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // Both sides are the block's own text, so neither is converted.
    EXPECT_EQ(texts[0].text, text);
    EXPECT_EQ(texts[0].rect, (RECT{40, 50, 275, 102}));
}

TEST_F(FctCounterTextTest, ParameterTextRectangles)
{
    // The hour meter grows its text by 1 and 2, where a block of the default grows it by 1 all
    // round. "   Minute : 30" is the hour meter's widest line, 14 characters, of three;
    // "Pas de paramètres" 17 characters.
    struct RectCase
    {
        const char* name;
        u16 type;
        std::vector<std::pair<int, s32>> setpoints;
        RECT expected;
    };
    // At 6 pixels a character and 10 a line, the hour meter is 14 x 6 = 84 by 30, giving right 85
    // and bottom 32; the default is 17 x 6 = 102 by 10, giving 103 and 11.
    const RectCase cases[] = {
        {"hour meter", 10, {{0, 5}, {1, 30}}, {-1, -2, 85, 32}},
        {"up/down counter, the default", 30, {}, {-1, -1, 103, 11}},
    };
    for (const RectCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CFctBase> block = Make(c.type);
        Program(*block, {c.name, c.type, {}, c.setpoints, ""});
        CRecordingSurface dc;
        RECT rect{};
        block->MeasureParamText(dc, rect);
        EXPECT_EQ(rect, c.expected);
    }
}

TEST_F(FctCounterTextTest, LiveValuesInSimulation)
{
    const std::unique_ptr<CFctBase> block = Make(5);
    Program(*block, {"", 5, {{1, 0}, {2, 0}}, {{0, 100}}, ""});
    // The programmed value stays 100, so a 7 in the text can only come from the live value.
    block->GetSetpointLinks(0)->live = 7;
    document.mode = IActiveDocument::kModeSimulation;
    std::string text;
    block->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Compte vers la présélection : 7\nCycle Unique");
}

TEST_F(FctCounterTextTest, Pages)
{
    struct PageCase
    {
        u16 type;
        SFctPageEntry page;
    };
    // Both totalisers open the same page; the second value, 0 or 1, tells it which one it serves.
    const PageCase cases[] = {
        {5, {FctPage::FbdCounter}},        {30, {FctPage::FbdUpDownCounter}},
        {84, {FctPage::FbdHSCounter}},     {90, {FctPage::FbdTotalisateur, 0}},
        {94, {FctPage::FbdTotalisateur, 1}}, {10, {FctPage::FbdHourMeter}},
    };
    for (const PageCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<CFctBase> block = Make(c.type);
        // The fixture's record of opened dialogs lasts through the loop; without this the count of
        // one would fail from the second row.
        dialogs.parameters.clear();
        block->OpenParameters(0);
        ASSERT_EQ(dialogs.parameters.size(), 1u);
        EXPECT_EQ(dialogs.parameters[0].pages, std::vector<SFctPageEntry>{c.page});
    }
}

} // namespace
