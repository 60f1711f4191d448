// Guards the life of a project document: the FBD page of a new project never narrower than
// 490 units, the simulation state flags, a mode change told to the host and the views, and a
// close that returns the main frame to edition and forgets the project.

#include "DocFixture.h"

#include "gfx/GfxViewTypes.h"

namespace
{

using Lifecycle = DocTest;

} // namespace

TEST_F(Lifecycle, TheFbdPageIsNeverNarrowerThan490)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.document->InitialiseViews();
    CIhmViewObject* view = harness.document->FindEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSheetRecord().page, (RECT{80, 20, 570, 370}));
    EXPECT_EQ(harness.host.modeButtons, 3);
}

TEST_F(Lifecycle, TheSimulationStateSetsThePausedAndStoppedFlags)
{
    struct Case
    {
        int state;
        bool paused;
        bool stopped;
    };
    const Case cases[] = {
        {2, true, true}, {3, true, true}, {4, false, false}, {1, false, true}, {0, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        SDocHarness harness;
        harness.document->SetSimulationState(c.state);
        EXPECT_EQ(harness.document->IsSimulationPaused(), c.paused);
        EXPECT_EQ(harness.document->IsSimulationStopped(), c.stopped);
        EXPECT_EQ(harness.document->GetSimulationState(), c.state);
    }
}

TEST_F(Lifecycle, AModeChangeReachesTheHostAndTheViews)
{
    class CModeView : public CIhmViewObject
    {
    public:
        explicit CModeView(u32 type) : CIhmViewObject(type) {}
        void OnModeChanged(int mode) override { modes.push_back(mode); }
        std::vector<int> modes;
    };
    SDocHarness harness;
    auto& ladder = static_cast<CModeView&>(
        harness.views->AddView(std::make_unique<CModeView>(GfxViewType::kLadder)));
    auto& frontPanel = static_cast<CModeView&>(
        harness.views->AddView(std::make_unique<CModeView>(GfxViewType::kFrontPanel)));
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.document->SetMode(2);
    harness.document->SetMode(3);
    EXPECT_EQ(harness.document->GetMode(), 3);
    EXPECT_EQ(harness.host.modeButtons, 3);
    EXPECT_EQ(ladder.modes, (std::vector<int>{2, 3}));
    EXPECT_TRUE(frontPanel.modes.empty());
}

TEST_F(Lifecycle, ClosingReturnsTheMainFrameToEdition)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.host.SetActiveProject(harness.document.get());
    harness.host.paletteShown = true;
    bool asked = false;
    EXPECT_TRUE(harness.document->OnFileClose(
        [&]
        {
            asked = true;
            return true;
        }));
    EXPECT_TRUE(asked);
    EXPECT_NE(
        std::find(harness.host.postedCommands.begin(), harness.host.postedCommands.end(), 32811u),
        harness.host.postedCommands.end());
    EXPECT_EQ(harness.host.activeProject, nullptr);
    EXPECT_FALSE(harness.host.paletteShown);
    EXPECT_EQ(harness.host.modeButtons, 0);
}

TEST_F(Lifecycle, AClosingRefusedKeepsTheProject)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.host.SetActiveProject(harness.document.get());
    EXPECT_FALSE(harness.document->OnFileClose([] { return false; }));
    EXPECT_EQ(harness.host.activeProject, harness.document.get());
}
