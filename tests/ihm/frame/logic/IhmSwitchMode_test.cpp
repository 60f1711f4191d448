// Guards the mode command of the main frame: a refusal counted as done, a mode button left on
// the old mode, the simulation bar not hidden without a project, a simulation started without
// the bar's step (its simulated time then never moves).
#include "ihm/frame/logic/IIhmModeFrame.h"
#include "ihm/frame/logic/IhmModeButtonImages.h"
#include "ihm/frame/logic/IhmSwitchMode.h"

#include "FakeFrameProject.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

// Stands in for the main frame and records the mode passed to each call, so the tests can check
// both the values and the number of calls. The project is not owned, may be null, and must outlive
// the frame.
class CRecordingModeFrame : public IIhmModeFrame
{
public:
    explicit CRecordingModeFrame(const CFakeFrameProject* project = nullptr) : project(project) {}
    void SetModeButtons(int mode) override { buttons.push_back(mode); }
    void ShowSimulationBar(int mode, int) override { bars.push_back(mode); }
    void ApplySimulationBar() override
    {
        // Taking the command count at this moment reveals the order of calls: 0 means the bar was
        // applied before the project received its command, 1 would mean after.
        applied.push_back(project != nullptr ? project->commands.size() : 0);
    }
    const CFakeFrameProject* project;
    std::vector<int> buttons;
    std::vector<int> bars;
    /// The project's command count at each apply.
    std::vector<std::size_t> applied;
};

TEST(SwitchMode, WithoutProjectOnlyHidesTheSimulationBar)
{
    CRecordingModeFrame frame;
    EXPECT_EQ(IhmSwitchMode(32812, nullptr, frame), 1);
    EXPECT_TRUE(frame.buttons.empty());
    // The braces build a list with the single element 3, not three elements: the bar is told once,
    // with the edition mode.
    EXPECT_EQ(frame.bars, std::vector<int>{3});
}

struct SSwitchCase
{
    const char* name;
    uint32_t command;
    int modeBefore;
    // The fake project takes this mode on the command, which lets a row play a refusal or a failed
    // start.
    int modeAfter; ///< where the project ends
    bool import;
    // Among the plain projects, 0 is expected only where the project stays in a mode that is
    // neither the one asked for nor edition. Asking for 1 from 2 gives 0 if it stays in 2, but 1
    // if it falls back to 3.
    int result;
    // The mode given to the buttons, which is the mode reached, except for an import, where it is
    // 0.
    int buttons;
    bool applied; ///< the bar's values applied before the project's command
};

// The bar is applied only when a plain project is asked for simulation from another mode, even if
// the start then fails. "SameModeAgain" is already in mode 2, so nothing is applied.
const SSwitchCase kCases[] = {
    {"EditionToSimulation", 32812, 3, 2, false, 1, 2, true},
    {"EditionToMonitoring", 32813, 3, 1, false, 1, 1, false},
    {"SimulationToEdition", 32811, 2, 3, false, 1, 3, false},
    {"SameModeAgain", 32812, 2, 2, false, 1, 2, false},
    {"SimulationThatFailsToStart", 32812, 3, 3, false, 1, 3, true},
    {"MonitoringFromSimulationRefusedToLeave", 32813, 2, 2, false, 0, 2, false},
    {"MonitoringFromSimulationThatFailsToStart", 32813, 2, 3, false, 1, 3, false},
    {"EditionFromMonitoringRefused", 32811, 1, 1, false, 0, 1, false},
    {"SimulationFromMonitoring", 32812, 1, 2, false, 1, 2, true},
    {"ImportAskedForSimulation", 32812, 3, 3, true, 0, 0, false},
    {"ImportBackToEdition", 32811, 3, 3, true, 1, 0, false},
};

TEST(SwitchMode, ReportsWhatTheProjectDid)
{
    for (const SSwitchCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CFakeFrameProject project;
        project.mode = c.modeBefore;
        project.modeAfterCommand = c.modeAfter;
        project.import = c.import;
        // The frame needs the same project the command goes to, or the count it records would not
        // show the order.
        CRecordingModeFrame frame(&project);
        EXPECT_EQ(IhmSwitchMode(c.command, &project, frame), c.result);
        // The command reaches the project exactly once, even for an import or a mode already
        // active.
        EXPECT_EQ(project.commands, std::vector<uint32_t>{c.command});
        EXPECT_EQ(frame.buttons, std::vector<int>{c.buttons});
        EXPECT_EQ(frame.bars, std::vector<int>{c.modeAfter});
        // Expects either one call that saw 0 commands or no call at all.
        EXPECT_EQ(frame.applied,
                  c.applied ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    }
}

TEST(SwitchMode, ModeOfEachCommand)
{
    EXPECT_EQ(IhmModeOfCommand(32811), 3);
    EXPECT_EQ(IhmModeOfCommand(32812), 2);
    EXPECT_EQ(IhmModeOfCommand(32813), 1);
    // An id that is none of the three mode commands gives edition.
    EXPECT_EQ(IhmModeOfCommand(57600), 3);
}

TEST(ModeButtonImages, LightTheButtonOfTheMode)
{
    using Images = std::array<int, 3>;
    // Images 7, 8 and 9 are the unlit buttons of edition, simulation and monitoring, and the lit
    // one is 3 higher: mode 2 turns 8 into 11. The parentheses keep the macro from splitting the
    // list at its commas.
    EXPECT_EQ(IhmModeButtonImages(0), (Images{7, 8, 9}));
    EXPECT_EQ(IhmModeButtonImages(1), (Images{7, 8, 12}));
    EXPECT_EQ(IhmModeButtonImages(2), (Images{7, 11, 9}));
    EXPECT_EQ(IhmModeButtonImages(3), (Images{10, 8, 9}));
    // A mode outside 1 to 3 lights no button, just like 0.
    EXPECT_EQ(IhmModeButtonImages(7), (Images{7, 8, 9}));
}

} // namespace
