// Guards the mode command of the main frame: a refusal counted as done, a mode button left on
// the old mode, the simulation bar not hidden without a project.
#include "ihm/frame/logic/IIhmModeFrame.h"
#include "ihm/frame/logic/IhmModeButtonImages.h"
#include "ihm/frame/logic/IhmSwitchMode.h"

#include "FakeFrameProject.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

class CRecordingModeFrame : public IIhmModeFrame
{
public:
    void SetModeButtons(int mode) override { buttons.push_back(mode); }
    void ShowSimulationBar(int mode, int) override { bars.push_back(mode); }
    std::vector<int> buttons;
    std::vector<int> bars;
};

TEST(SwitchMode, WithoutProjectOnlyHidesTheSimulationBar)
{
    CRecordingModeFrame frame;
    EXPECT_EQ(IhmSwitchMode(32812, nullptr, frame), 1);
    EXPECT_TRUE(frame.buttons.empty());
    EXPECT_EQ(frame.bars, std::vector<int>{3});
}

struct SSwitchCase
{
    const char* name;
    uint32_t command;
    int modeBefore;
    int modeAfter; ///< where the project ends
    bool import;
    int result;
    int buttons;
};

const SSwitchCase kCases[] = {
    {"EditionToSimulation", 32812, 3, 2, false, 1, 2},
    {"EditionToMonitoring", 32813, 3, 1, false, 1, 1},
    {"SimulationToEdition", 32811, 2, 3, false, 1, 3},
    {"SameModeAgain", 32812, 2, 2, false, 1, 2},
    {"SimulationThatFailsToStart", 32812, 3, 3, false, 1, 3},
    {"MonitoringFromSimulationRefusedToLeave", 32813, 2, 2, false, 0, 2},
    {"MonitoringFromSimulationThatFailsToStart", 32813, 2, 3, false, 1, 3},
    {"EditionFromMonitoringRefused", 32811, 1, 1, false, 0, 1},
    {"ImportAskedForSimulation", 32812, 3, 3, true, 0, 0},
    {"ImportBackToEdition", 32811, 3, 3, true, 1, 0},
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
        CRecordingModeFrame frame;
        EXPECT_EQ(IhmSwitchMode(c.command, &project, frame), c.result);
        EXPECT_EQ(project.commands, std::vector<uint32_t>{c.command});
        EXPECT_EQ(frame.buttons, std::vector<int>{c.buttons});
        EXPECT_EQ(frame.bars, std::vector<int>{c.modeAfter});
    }
}

TEST(SwitchMode, ModeOfEachCommand)
{
    EXPECT_EQ(IhmModeOfCommand(32811), 3);
    EXPECT_EQ(IhmModeOfCommand(32812), 2);
    EXPECT_EQ(IhmModeOfCommand(32813), 1);
    EXPECT_EQ(IhmModeOfCommand(57600), 3);
}

TEST(ModeButtonImages, LightTheButtonOfTheMode)
{
    using Images = std::array<int, 3>;
    EXPECT_EQ(IhmModeButtonImages(0), (Images{7, 8, 9}));
    EXPECT_EQ(IhmModeButtonImages(1), (Images{7, 8, 12}));
    EXPECT_EQ(IhmModeButtonImages(2), (Images{7, 11, 9}));
    EXPECT_EQ(IhmModeButtonImages(3), (Images{10, 8, 9}));
    EXPECT_EQ(IhmModeButtonImages(7), (Images{7, 8, 9}));
}

} // namespace
