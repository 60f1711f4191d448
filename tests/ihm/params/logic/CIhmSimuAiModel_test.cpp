// Guards the analogue input sliders' rules: the position and converter count both ways (10 and
// 12 bits, divisions truncating), the value box texts in volts and percent, which inputs show
// percent, the terminal labels, which terminals and ladder contacts get a slider with which
// channel, the bar sizes, and that a slider back at the position last applied writes nothing.

#include "ihm/params/logic/CIhmSimuAiModel.h"

#include "FctTestBlock.h"
#include "shared/SModeleLogique.h"

#include <gtest/gtest.h>

namespace
{

// The two directions are not exact inverses: 500 becomes 511 on 10 bits, and 511 comes back as
// 499, because each way truncates.
TEST(CIhmSimuAiModel, PositionAndConverterCount)
{
    // 500 * 1023 / 1000 is 511.5 and gives 511; 999 * 4095 / 1000 is 4090.9 and gives 4090.
    // Rounding to nearest would fail both rows.
    const struct
    {
        int position;
        int fullScale;
        int raw;
    } toRaw[] = {{500, 1023, 511}, {500, 4095, 2047}, {1000, 1023, 1023}, {1000, 4095, 4095},
                 {0, 1023, 0},     {1, 1023, 1},      {999, 4095, 4090}};
    for (const auto& c : toRaw)
    {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(CIhmSimuAiModel::RawFromPosition(c.position, c.fullScale), c.raw);
    }
    // 511 * 1000 / 1023 is 499.5 and gives 499. A count above full scale, 5000 of 4095, is held at
    // 1000 so the slider never leaves its range.
    const struct
    {
        int raw;
        int fullScale;
        int position;
    } toPosition[] = {
        {1023, 1023, 1000}, {4095, 4095, 1000}, {511, 1023, 499}, {0, 4095, 0}, {5000, 4095, 1000}};
    for (const auto& c : toPosition)
    {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(CIhmSimuAiModel::PositionFromRaw(c.raw, c.fullScale), c.position);
    }
    // The block type alone picks the converter: 99 has 12 bits, while 33 and the ladder contact
    // type 161 have 10.
    EXPECT_EQ(CIhmSimuAiModel::FullScale(99), 4095);
    EXPECT_EQ(CIhmSimuAiModel::FullScale(33), 1023);
    EXPECT_EQ(CIhmSimuAiModel::FullScale(161), 1023);
}

// The position is in hundredths of a volt, or tenths of a percent. 19 is 0.19 V and reads 00.1,
// since the digit is cut and not rounded. Zero padding and the outer spaces keep the text width
// constant within each unit.
TEST(CIhmSimuAiModel, ValueTexts)
{
    EXPECT_EQ(CIhmSimuAiModel::ValueText(500, false), " 05.0 ");
    EXPECT_EQ(CIhmSimuAiModel::ValueText(500, true), " 050 ");
    EXPECT_EQ(CIhmSimuAiModel::ValueText(1000, false), " 10.0 ");
    EXPECT_EQ(CIhmSimuAiModel::ValueText(1000, true), " 100 ");
    EXPECT_EQ(CIhmSimuAiModel::ValueText(19, false), " 00.1 ");
    EXPECT_EQ(CIhmSimuAiModel::ValueText(0, true), " 000 ");
}

// The label stops at the first dash, not the last, and its second letter goes to lower case. Bars
// stack 55 high per slider, so three need 165; with no slider the size is a fixed 350 by 50, not a
// height of zero.
TEST(CIhmSimuAiModel, TerminalLabelsAndBarSizes)
{
    EXPECT_EQ(CIhmSimuAiModel::TerminalLabel("IB-Niveau"), "Ib");
    EXPECT_EQ(CIhmSimuAiModel::TerminalLabel("IC"), "Ic");
    EXPECT_EQ(CIhmSimuAiModel::TerminalLabel("IB-Niveau-2"), "Ib");
    EXPECT_EQ(CIhmSimuAiModel::BarSize(0), (SIhmSimuAiSize{350, 50}));
    EXPECT_EQ(CIhmSimuAiModel::BarSize(3), (SIhmSimuAiSize{363, 165}));
    EXPECT_EQ(CIhmSimuAiModel::BarSize(1), (SIhmSimuAiSize{363, 55}));
}

/// An analogue input block of the type with its wiring parameters.
std::unique_ptr<CTestBlock> Input(u16 type, const SModeleLogique& model, s32 second, s32 third)
{
    auto block = std::make_unique<CTestBlock>(type, &model, kKindFbdInput);
    // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(block->AllocBlocDiagramme(), 1);
    // Parameter indexes start at 0, so 1 and 2 are the rows "P2" and "P3".
    block->SetParam(1, second);
    block->SetParam(2, third);
    return block;
}

// Type 33 looks at the second parameter and type 34 at the third. Each type 34 row sets the other
// parameter the opposite way, so reading the wrong one fails. Types 88 and 99 show percent even
// with both at 0.
TEST(CIhmSimuAiModel, PercentByTypeAndWiring)
{
    // Holds every model until the test ends, as the blocks are built on their addresses; the
    // vector may grow without moving the models themselves.
    std::vector<std::unique_ptr<SModeleLogique>> models;
    const struct
    {
        const char* name;
        u16 type;
        s32 second;
        s32 third;
        bool percent;
    } cases[] = {
        {"analogue, 0-10 V", 33, 0, 1, false},
        {"analogue, potentiometer", 33, 1, 0, true},
        {"filtered, 0-10 V", 34, 1, 0, false},
        {"filtered, potentiometer", 34, 0, 1, true},
        {"10-bit", 88, 0, 0, true},
        {"12-bit", 99, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        models.push_back(MakeModel(c.type, "AI", {}, {{"O1R_OUT", kTypeWord}}, {},
                                   {{"P1", kTypeWord}, {"P2", kTypeSmall}, {"P3", kTypeSmall}}));
        auto block = Input(c.type, *models.back(), c.second, c.third);
        EXPECT_EQ(CIhmSimuAiModel::ShowsPercent(*block), c.percent);
    }
}

TEST(CIhmSimuAiModel, FbdTerminalsThatCarryAnAnalogueInput)
{
    auto model = MakeModel(33, "AI", {}, {{"O1R_OUT", kTypeWord}}, {},
                           {{"P1", kTypeWord}, {"P2", kTypeSmall}, {"P3", kTypeSmall}});
    auto model12 = MakeModel(99, "AI12", {}, {{"O1R_OUT", kTypeWord}}, {},
                             {{"P1", kTypeWord}, {"P2", kTypeSmall}, {"P3", kTypeSmall}});
    auto digitalModel = MakeModel(35, "DI", {}, {{"O1R_OUT", kTypeBit}}, {}, {});
    auto volts = Input(33, *model, 0, 0);
    auto twelve = Input(99, *model12, 0, 0);
    CTestBlock digital(35, digitalModel.get(), kKindFbdInput);
    // The digital block and the terminal without a block must both be skipped, and the two that
    // remain keep their order.
    const std::vector<SIhmSimuAiTerminal> terminals = {
        {&digital, "I1-Marche", 0, false},
        {volts.get(), "IB-Niveau", 11, false},
        {nullptr, "IC", 12, false},
        {twelve.get(), "IH", 3, true},
    };
    // The offset 10 is taken off number 11, giving channel 1. The last terminal has its flag set,
    // so its number 3 is the channel as it stands.
    const std::vector<SIhmSimuAiInput> inputs = CIhmSimuAiModel::SelectFbd(terminals, 10);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].block, volts.get());
    EXPECT_EQ(inputs[0].label, "Ib");
    EXPECT_EQ(inputs[0].channel, 1);
    EXPECT_FALSE(inputs[0].percent);
    EXPECT_EQ(inputs[0].fullScale, 1023);
    EXPECT_EQ(inputs[1].label, "Ih");
    EXPECT_EQ(inputs[1].channel, 3);
    EXPECT_TRUE(inputs[1].percent);
    EXPECT_EQ(inputs[1].fullScale, 4095);
}

TEST(CIhmSimuAiModel, LadderContactsThatACompareElementReads)
{
    // Both contacts share the letters and the model, so only the number set below can tell their
    // labels apart.
    const SBlocLettres letters{'I', 'i', 0, {}};
    auto model = MakeModel(161, "LD_AI", {}, {{"O1R_OUT", kTypeWord}}, {}, {});
    CTestBlock used(161, model.get(), 0, &letters);
    CTestBlock unused(161, model.get(), 0, &letters);
    ASSERT_EQ(used.AllocBlocDiagramme(), 1);
    ASSERT_EQ(unused.AllocBlocDiagramme(), 1);
    // The number belongs to the diagram data, so it can be set only after the allocation above.
    used.GetBlocDiagramme()->number = 11;
    unused.GetBlocDiagramme()->number = 12;
    // With equal labels the selection below could not show that the unread contact is dropped.
    ASSERT_NE(used.GetLabel(true), unused.GetLabel(true));
    const std::vector<SIhmSimuAiInput> inputs =
        CIhmSimuAiModel::SelectLadder({&used, &unused}, {used.GetLabel(true)});
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].block, &used);
    EXPECT_EQ(inputs[0].channel, 1);
    EXPECT_FALSE(inputs[0].percent);
    // No label read means no slider at all, not a slider for every contact.
    EXPECT_TRUE(CIhmSimuAiModel::SelectLadder({&used, &unused}, {}).empty());
}

// ApplyChanged returns the indexes of the sliders that differ from the last applied positions,
// then remembers the new ones. Applied positions start at 0, so the first call reports only slider
// 1, and repeating it reports nothing.
TEST(CIhmSimuAiModel, OnlyMovedSlidersAreApplied)
{
    CIhmSimuAiModel model;
    model.SetInputs(std::vector<SIhmSimuAiInput>(3));
    EXPECT_EQ(model.ApplyChanged({0, 500, 0}), std::vector<int>{1});
    EXPECT_EQ(model.ApplyChanged({0, 500, 0}), std::vector<int>{});
    EXPECT_EQ(model.ApplyChanged({10, 500, 20}), (std::vector<int>{0, 2}));
    // A rebuild keeps what was applied.
    model.SetInputs(std::vector<SIhmSimuAiInput>(2));
    // Dropping from three inputs to two must not reset the survivors, or the next call would write
    // 10 and 500 again.
    EXPECT_EQ(model.GetAppliedPosition(1), 500);
    EXPECT_EQ(model.ApplyChanged({10, 500}), std::vector<int>{});
}

} // namespace
