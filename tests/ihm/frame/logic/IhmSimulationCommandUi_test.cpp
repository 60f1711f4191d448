// Guards the states of the simulated controller's commands: a pause offered while the
// controller is cut or stopped, a restore offered without a cut, a second step while one is
// under way, any of them offered outside simulation.
#include "ihm/frame/logic/IhmSimulationCommandUi.h"

#include <gtest/gtest.h>

namespace
{

// Pairs a command and a state of the simulated controller with the expected button state. The
// situations are named once below and reused across the rows, so each command can be compared
// between states.
struct SCase
{
    const char* name;
    uint32_t id;
    SIhmSimulationSituation simulation;
    bool enabled;
    bool checked;
};

// The values are positional. The first flag tells that simulation is active, and the number is the
// run state: 4 running, 3 cut, 2 paused, 1 stopped, 0 none.
constexpr SIhmSimulationSituation kRunning{true, 4, true, false};
constexpr SIhmSimulationSituation kPaused{true, 2, false, false};
constexpr SIhmSimulationSituation kCutRunning{true, 3, false, false};
constexpr SIhmSimulationSituation kStopped{true, 1, false, false};
// Keeps the paused state 2, so only the last two flags set it apart from kPaused. That difference
// alone must turn 1296 from enabled to disabled.
constexpr SIhmSimulationSituation kStepping{true, 2, true, true};
constexpr SIhmSimulationSituation kEdition{false, 0, false, false};
// Simulation is active but the run state is 0, so a step has to be refused although the mode is
// right.
constexpr SIhmSimulationSituation kNoState{true, 0, true, false};

// Cutting and restoring are two commands, 32987 and 32988, but a single toggle, 1298, on the bar.
// In kCutRunning the toggle therefore stays enabled and is checked, so that it can undo the cut.
const SCase kCases[] = {
    {"PauseWhileRunning", 32983, kRunning, true, false},
    {"PauseWhilePausedIsChecked", 32983, kPaused, true, true},
    {"PauseWhileCut", 32983, kCutRunning, false, false},
    {"PauseWhileStopped", 32983, kStopped, false, false},
    {"BarPauseWhilePaused", 1295, kPaused, true, true},
    {"CutWhileRunning", 32987, kRunning, true, false},
    {"CutWhilePaused", 32987, kPaused, false, false},
    {"RestoreWhileCut", 32988, kCutRunning, true, false},
    {"RestoreWithoutCut", 32988, kRunning, false, false},
    {"BarCutWhileCutIsChecked", 1298, kCutRunning, true, true},
    {"BarCutWhileRunning", 1298, kRunning, true, false},
    {"BarCutWhilePaused", 1298, kPaused, false, false},
    {"StepWhilePaused", 1296, kPaused, true, false},
    {"StepWhileOneIsUnderWay", 1296, kStepping, false, false},
    {"StepWhileCut", 1296, kCutRunning, false, false},
    {"RunWhileStopped", 32982, kStopped, true, false},
    {"RunWhileRunning", 32982, kRunning, false, false},
    {"RunWhileCut", 32982, kCutRunning, false, false},
    {"StopWhileRunning", 32986, kRunning, true, false},
    {"StopWhileStopped", 32986, kStopped, false, false},
    {"PauseInEdition", 32983, kEdition, false, false},
    {"BarCutInEdition", 1298, kEdition, false, false},
    {"StepWithoutSimulationState", 1296, kNoState, false, false},
};

TEST(SimulationCommandUi, FollowsTheSimulationAndTheControllersRunState)
{
    for (const SCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Checks that both functions agree on which ids belong here, as the next test does for
        // foreign ids.
        ASSERT_TRUE(IhmIsSimulationCommand(c.id));
        const std::optional<SCommandUi> ui = IhmSimulationCommandUi(c.id, c.simulation);
        ASSERT_TRUE(ui.has_value());
        EXPECT_EQ(ui->enabled, c.enabled);
        EXPECT_EQ(ui->checked, c.checked);
    }
}

// Passes kRunning, an active simulation, so the missing answer can be due only to the id. The id
// is streamed into the message because no trace names the failing one.
TEST(SimulationCommandUi, OtherCommandsAreNotItsOwn)
{
    for (uint32_t id : {57600u, 32812u, 2063u, 2065u})
    {
        EXPECT_FALSE(IhmIsSimulationCommand(id)) << id;
        EXPECT_FALSE(IhmSimulationCommandUi(id, kRunning).has_value()) << id;
    }
}

} // namespace
