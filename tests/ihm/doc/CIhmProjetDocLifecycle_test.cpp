// Guards the life of a project document: the FBD page of a new project never narrower than
// 490 units, the simulation state flags, a mode change told to the host and the views, leaving
// monitoring with the communication module (the controller probed and erased, the module told
// when it answered), and a close that returns the main frame to edition and forgets the
// project.

#include "DocFixture.h"

#include "FakeEntries.h"
#include "dll/CDllDC46.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "platform/DynamicLibrary.h"

namespace
{

using Lifecycle = DocTest;

/// The loader's commands that reached the fixture loader: (target, command).
std::vector<std::pair<int, int>> LoaderCommands(FakeChargeurControl& control)
{
    std::vector<std::pair<int, int>> commands;
    for (const SFakeChargeurCall& call : control.Calls())
    {
        // Keeps the calls in the order they were made, so comparing with an expected list also
        // checks the sequence.
        commands.emplace_back(call.target, call.command);
    }
    return commands;
}

} // namespace

TEST_F(Lifecycle, TheFbdPageIsNeverNarrowerThan490)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.document->InitialiseViews();
    CIhmViewObject* view = harness.document->FindEditView();
    ASSERT_NE(view, nullptr);
    // The width is 570 - 80 = 490, exactly the minimum, and the height 370 - 20 = 350.
    EXPECT_EQ(view->GetSheetRecord().page, (RECT{80, 20, 570, 370}));
    // No mode is set in this test: the host hears of mode 3 through the new project and the set-up
    // of its views.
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
    // Three combinations are expected: states 2 and 3 are paused and stopped, 4 is neither, and 0
    // and 1 are stopped without being paused. Paused never goes without stopped.
    const Case cases[] = {
        {2, true, true}, {3, true, true}, {4, false, false}, {1, false, true}, {0, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        // A new document for each state, so that no flag is carried over from the case before.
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
        // Records every mode received, in order, so a repeated or missing notification shows as
        // well as a wrong one.
        void OnModeChanged(int mode) override { modes.push_back(mode); }
        std::vector<int> modes;
    };
    SDocHarness harness;
    // The harness takes ownership of the view. The downcast holds because the object added is the
    // one just made.
    auto& ladder = static_cast<CModeView&>(
        harness.views->AddView(std::make_unique<CModeView>(GfxViewType::kLadder)));
    auto& frontPanel = static_cast<CModeView&>(
        harness.views->AddView(std::make_unique<CModeView>(GfxViewType::kFrontPanel)));
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.document->SetMode(2);
    harness.document->SetMode(3);
    EXPECT_EQ(harness.document->GetMode(), 3);
    EXPECT_EQ(harness.host.modeButtons, 3);
    // Exact lists: the ladder view hears the two changes once each and nothing from the new
    // project, although it was added before it. The front panel view hears nothing, so the
    // notification depends on the view's type.
    EXPECT_EQ(ladder.modes, (std::vector<int>{2, 3}));
    EXPECT_TRUE(frontPanel.modes.empty());
}

TEST_F(Lifecycle, ClosingReturnsTheMainFrameToEdition)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    // The active project and the palette are set to the opposite of what the close must leave, so
    // the checks below prove that it changed them.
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
    // The command may stand anywhere among those posted; its place is not part of the rule.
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
    // The callback's answer decides: on false the close reports failure and the host keeps the
    // same project pointer.
    EXPECT_FALSE(harness.document->OnFileClose([] { return false; }));
    EXPECT_EQ(harness.host.activeProject, harness.document.get());
}

TEST_F(Lifecycle, LeavingMonitoringWithTheModuleProbesErasesAndTellsTheModule)
{
    // The loader is global, so what is loaded here has to be unloaded at the end of the test.
    ASSERT_TRUE(g_DllLoader.Load(std::string(J9_DLL_FAKES_DIR) + "/J9DC46_Chargeur.so"));
    using Getter = FakeChargeurControl* (*)();
    // The fake library keeps its own record of calls, reached through a function it exports. The
    // reference obtained from it is for use while the library is loaded.
    auto getter = reinterpret_cast<Getter>(
        DynamicLibrary::FindSymbol(g_DllLoader.GetModule(), kFakeChargeurControl));
    ASSERT_NE(getter, nullptr);
    FakeChargeurControl& control = *getter();
    struct Case
    {
        const char* name;
        int from;
        int to;
        bool commModule;
        bool moduleAnswered; ///< the module answered a probe since the session opened
        std::vector<std::pair<int, int>> commands;
        std::vector<u32> moduleCommands;
    };
    const std::vector<std::pair<int, int>> probeAndErase = {{0, 45}, {0, 49}};
    // Against the first row, the others take away one condition each. A silent module still has
    // the controller probed and erased, but is not told. With no module, or when the mode left is
    // not 1, nothing is sent at all.
    const Case cases[] = {
        {"module answered", 1, 3, true, true, probeAndErase, {26}},
        {"module silent", 1, 2, true, false, probeAndErase, {}},
        {"no module", 1, 3, false, true, {}, {}},
        {"not from monitoring", 2, 3, true, true, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SDocHarness harness;
        CIhmHeadlessTransferHost transfer;
        harness.document->AttachTransfer(transfer);
        ASSERT_TRUE(harness.document->OnNewDocument());
        harness.document->GetGraphe()->GetDiagramme()->commModulePresent = c.commModule ? 1 : 0;
        harness.document->SetMode(c.from);
        // The mark of an answer lives in the global loader and would otherwise pass from one case
        // to the next.
        g_DllLoader.ClearModuleAnswered();
        if (c.moduleAnswered)
        {
            int result = 0;
            // A real probe of the module sets the mark, as it would during a session.
            ASSERT_TRUE(
                g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_MODULE, &result, nullptr, false));
        }
        // Comes after the first mode change and the probe, so that their own commands do not
        // appear in the list compared below.
        control.Reset();
        harness.document->SetMode(c.to);
        EXPECT_EQ(harness.document->GetMode(), c.to);
        EXPECT_EQ(LoaderCommands(control), c.commands);
        EXPECT_EQ(transfer.moduleCommands, c.moduleCommands);
    }
    // Puts the global loader back without a mark or a library for the tests that follow.
    g_DllLoader.ClearModuleAnswered();
    g_DllLoader.Unload();
}
