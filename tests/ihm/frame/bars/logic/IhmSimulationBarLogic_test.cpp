// The simulation bar's rules without a widget: the held arrows' steps and ranges, the controls
// shown per mode and program language, and the packing that closes and reopens their gaps.

#include "ihm/frame/bars/logic/IhmControlPacking.h"
#include "ihm/frame/bars/logic/IhmSimulationBarState.h"
#include "ihm/frame/bars/logic/IhmSpinAcceleration.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace IhmSimuBar;

// The table pairs each hold time with the step of both accelerations. A new step starts exactly at
// its threshold: 999 ms still gives the first one, 1000 ms the second, and 3000 ms the last, which
// then holds however long the button is pressed.
TEST(IhmAcceleratedStep, FollowsTheHoldTime)
{
    const struct
    {
        u32 heldMs;
        int period;
        int cycles;
    } cases[] = {{0, 100, 1},     {999, 100, 1},   {1000, 200, 10},
                 {2999, 200, 10}, {3000, 300, 10}, {60000, 300, 10}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(IhmAcceleratedStep(kIhmRefreshAcceleration, c.heldMs), c.period) << c.heldMs;
        EXPECT_EQ(IhmAcceleratedStep(kIhmCycleAcceleration, c.heldMs), c.cycles) << c.heldMs;
    }
    // An empty table falls back to a step of 1, so an arrow without acceleration still moves its
    // value.
    EXPECT_EQ(IhmAcceleratedStep({}, 5000), 1);
}

// The result is value + steps * step, held within the two limits. So 1900 + 300 stops at 2000 and
// 400 - 300 lands on 100, while three steps of 200 from 100 give 700.
TEST(IhmStepValue, StaysWithinItsRange)
{
    const struct
    {
        int value, steps, step, expected;
    } periods[] = {{100, -1, 100, 100},
                   {1900, 1, 300, 2000},
                   {2000, 1, 100, 2000},
                   {400, -1, 300, 100},
                   {100, 3, 200, 700}};
    for (const auto& c : periods)
    {
        EXPECT_EQ(IhmStepValue(c.value, c.steps, c.step, 100, 2000), c.expected) << c.value;
    }
    // 1 - 10 would be -9 and 250 + 10 would be 260; both stop at the limits of 1 and 255.
    EXPECT_EQ(IhmStepValue(1, -1, 10, 1, 255), 1);
    EXPECT_EQ(IhmStepValue(250, 1, 10, 1, 255), 255);
    EXPECT_EQ(IhmStepValue(10, 1, 1, 1, 255), 11);
}

namespace
{

// An identifier missing from the state fails the test instead of passing for a hidden control. The
// second check keeps the end iterator from being read, as EXPECT_NE does not stop the function.
bool Shown(const SIhmSimulationBarState& state, u32 id)
{
    const auto found = std::find_if(state.shown.begin(), state.shown.end(),
                                    [id](const SIhmControlChange& c) { return c.id == id; });
    EXPECT_NE(found, state.shown.end()) << id;
    return found != state.shown.end() && found->show;
}

} // namespace

// The language alone decides between the four ladder bars and the analogue one. The mode alone
// decides on the step controls and the pause, which monitoring takes away in both languages.
TEST(IhmSimulationBarState, ShowsTheControlsOfTheModeAndLanguage)
{
    const struct
    {
        int mode;
        int language;
        bool ladderBars, analogue, step, pauseEnabled;
    } cases[] = {
        {2, kLanguageFbd, false, true, true, true}, // FBD simulation
        {kModeMonitoring, kLanguageFbd, false, true, false, false},
        {2, 1, true, false, true, true}, // ladder simulation
        {kModeMonitoring, 1, true, false, false, false},
    };
    for (const auto& c : cases)
    {
        // The loops below fail on the same lines for every case, so the trace adds the mode and
        // language to the message.
        SCOPED_TRACE(::testing::Message() << c.mode << "/" << c.language);
        const SIhmSimulationBarState state = IhmSimulationBarState(c.mode, c.language);
        for (u32 bar : {kInputs, kKeys, kCoils, kOutputs})
        {
            EXPECT_EQ(Shown(state, bar), c.ladderBars);
        }
        EXPECT_EQ(Shown(state, kAnalogue), c.analogue);
        for (u32 step : {kStepLabel, kStepEdit, kStepSpin})
        {
            EXPECT_EQ(Shown(state, step), c.step);
        }
        EXPECT_EQ(state.pauseAndMainsEnabled, c.pauseEnabled);
        // Pause is to be unchecked in just the cases where it is enabled.
        EXPECT_EQ(state.uncheckPause, c.pauseEnabled);
    }
}

TEST(CIhmControlPacking, ClosesTheGapsOfHiddenControlsAndRestoresThemExactly)
{
    // Five controls side by side, 3 apart.
    CIhmControlPacking packing({{1, 0, 40, true},
                                {2, 43, 20, true},
                                {3, 66, 30, true},
                                {4, 99, 10, true},
                                {5, 112, 8, true}});
    // This copy keeps the first positions, against which the restored ones are compared after the
    // controls have moved.
    const std::vector<SIhmPackedControl> start = packing.GetControls();
    // The bar ends 5 after its last visible control: 112 + 8 + 5 = 125.
    EXPECT_EQ(packing.GetBarWidth(), 112 + 8 + 5);

    packing.SetVisible(2, false);
    packing.SetVisible(4, false);
    // A hidden control gives up its width and its gap: 20 + 3 = 23 and 10 + 3 = 13, together 36,
    // which brings the bar from 125 to 89. Control 3 moves by the first gap only, control 5 by
    // both.
    EXPECT_EQ(packing.Repack(), 112 - 36 + 8 + 5);
    EXPECT_EQ(packing.Find(3)->x, 66 - 23);
    EXPECT_EQ(packing.Find(5)->x, 112 - 23 - 13);
    EXPECT_EQ(packing.GetBarWidth(), 112 - 36 + 8 + 5);

    packing.SetVisible(2, true);
    packing.SetVisible(4, true);
    packing.Repack();
    // Every position must come back exactly, or hiding and showing controls again and again would
    // make them drift.
    for (std::size_t i = 0; i < start.size(); ++i)
    {
        EXPECT_EQ(packing.GetControls()[i].x, start[i].x) << i;
    }
    // A repack with nothing changed moves nothing.
    packing.Repack();
    EXPECT_EQ(packing.GetControls()[4].x, 112);
    // The last control hidden: the bar ends at the one before it.
    packing.SetVisible(5, false);
    EXPECT_EQ(packing.Repack(), 99 + 10 + 5);
}
