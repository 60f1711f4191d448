// The main frame's commands on the controller itself, against the recording fake of the loader:
// which commands and which situations reach the controller, the module's restart that follows
// them, and their states on the menus and bars. A run sent to the controller while a simulation
// runs, or a stop not followed by the module's restart, shows here.

#include "FakeLinkContext.h"
#include "TransferFixture.h"

#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC46.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/logic/CIhmLinkCommandTarget.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/IIhmLinkCommandHost.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"

#include <gtest/gtest.h>

namespace
{

// Short names for the two loader targets, so that the case tables and the CountOf checks tell the
// controller's calls from the module's at a glance.
constexpr int C = CHARGEUR_CIBLE_CONTROLEUR;
constexpr int M = CHARGEUR_CIBLE_MODULE;
// The command identifiers are spelled out as numbers and go unchanged to OnCommand and
// OnUpdateCommand, so a target that routes another number fails here.
constexpr u32 kWrite = 32842;
constexpr u32 kCompare = 32928;
constexpr u32 kRunWithReset = 32926;
constexpr u32 kRunWithoutReset = 33122;
constexpr u32 kStop = 32927;
constexpr u32 kErase = 33064;
constexpr u32 kClock = 32921;
constexpr u32 kConnection = 33085;
constexpr u32 kDiagnostics = 32837;
constexpr u32 kModuleDiagnostics = 33115;
constexpr u32 kControllerLibraries = 32841;
constexpr u32 kHangUp = 32833;

// Stands in for the frame: each request for a dialog, list or hang-up is only recorded, and the
// tests read the records afterwards. Nothing resets them between the steps of a test, so a test
// that loops clears what it compares or counts on the running total.
class CRecordingLinkHost : public IIhmLinkCommandHost
{
public:
    CIhmProjetDoc* GetActiveDocument() override { return document; }
    // The clock arrives by reference, so its hour is copied during the call, which shows what the
    // dialog would have opened with. The clock itself is left unchanged.
    void RunClockDialog(int target, const CDevJ9&, SHorlogeCible& clock) override
    {
        clockTargets.push_back(target);
        clockHours.push_back(clock.hour);
    }
    void RunConnectionSettings() override { ++connectionDialogs; }
    // A dial request is counted and refused, so no call comes up through this host.
    bool Dial() override
    {
        ++dials;
        return false;
    }
    void RunDiagnostics(bool module) override { diagnostics.push_back(module); }
    void ShowControllerLibraries() override { ++libraryLists; }
    void HangUp() override { ++hangUps; }
    // Feeds the check marks of run and stop in monitoring; the state table sets it for each row.
    bool IsMonitoredTargetRunning() const override { return runs; }

    // Borrowed, not owned: the test's harness keeps the document. Null stands for a frame without
    // an open project.
    CIhmProjetDoc* document = nullptr;
    std::vector<int> clockTargets;
    std::vector<int> clockHours;
    int connectionDialogs = 0;
    int dials = 0;
    std::vector<bool> diagnostics;
    int libraryLists = 0;
    int hangUps = 0;
    bool runs = false;
};

// Drives the command target through the real link commands down to the loader fake, whose answers
// imitate a controller that remembers whether it runs. Tests change the context or the host, send
// a command, then count the calls that reached each target.
class LinkCommandTargetTest : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // The mark that the module answered lives in the global loader and would outlast a test.
        // Left set, it makes the next operation restart the module even when no program uses it.
        g_DllLoader.ClearModuleAnswered();
        // The controller runs from a run command to a stop; the module runs.
        answers[CHARGEUR_MARCHE_INIT] = [this](SFakeChargeurCall& call) { return Started(call); };
        answers[CHARGEUR_MARCHE] = [this](SFakeChargeurCall& call) { return Started(call); };
        answers[CHARGEUR_ARRET] = [this](SFakeChargeurCall& call)
        {
            // Only a stop sent to the controller clears the flag. A stop sent to the module while
            // the controller runs leaves it true.
            running = running && call.target != C;
            return static_cast<int>(CHARGEUR_OK);
        };
        answers[CHARGEUR_LIT_ETAT] = [this](SFakeChargeurCall& call) {
            // The module reads as running whatever the flag says, so the state check after a
            // module restart succeeds; the controller's answer follows the flag.
            return static_cast<int>(call.target == M || running ? CHARGEUR_EN_MARCHE
                                                                : CHARGEUR_A_L_ARRET);
        };
    }
    // Shared by both run answers. A start of the module is accepted but leaves the flag as it was,
    // so a module restart after a stop cannot pass for a running controller.
    int Started(const SFakeChargeurCall& call)
    {
        running = running || call.target == C;
        return static_cast<int>(CHARGEUR_OK);
    }
    int CountOf(int target, int command) const
    {
        int count = 0;
        // Both target and command must match, because the same command, such as CHARGEUR_MARCHE,
        // goes to the controller in one case and to the module in another.
        for (const SFakeChargeurCall& call : loader->Calls())
            count += call.target == target && call.command == command ? 1 : 0;
        return count;
    }
    SFrameSituation Situation(uint32_t mode) const
    {
        SFrameSituation situation;
        // Mode 0 is the frame without a document; any other mode implies one. The state table uses
        // 1 for monitoring and 3 for edition.
        situation.hasDocument = mode != 0;
        situation.mode = mode;
        return situation;
    }

    bool running = false;
    // Members are built in declaration order, so the context must precede the link commands, and
    // context, link and host must precede the target that receives all three.
    CFakeLinkContext context{catalogue};
    CIhmLinkCommands link{context};
    CRecordingLinkHost host;
    CIhmLinkCommandTarget target{link, context, host};
};

TEST_F(LinkCommandTargetTest, RunAndStopReachTheControllerAndRestartTheModuleAfter)
{
    context.usesModule = true;
    // The module's restart depends on the command: both runs are followed by CHARGEUR_MARCHE_INIT
    // to the module, the stop by CHARGEUR_MARCHE. The rows share the running flag, so the stop
    // acts on the controller that the first row started.
    const struct
    {
        u32 command;
        int sent;
        int moduleRestart;
        bool runsAfter;
    } cases[] = {
        {kRunWithReset, CHARGEUR_MARCHE_INIT, CHARGEUR_MARCHE_INIT, true},
        {kStop, CHARGEUR_ARRET, CHARGEUR_MARCHE, false},
        {kRunWithoutReset, CHARGEUR_MARCHE, CHARGEUR_MARCHE_INIT, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Drops the calls of the previous row so that each count of one belongs to this command.
        // The splashes are kept, and all three are compared after the loop.
        RestartRecording();
        ASSERT_TRUE(target.OnCommand(c.command));
        EXPECT_EQ(CountOf(C, c.sent), 1);
        EXPECT_EQ(running, c.runsAfter);
        EXPECT_EQ(CountOf(M, c.moduleRestart), 1) << "the module was not restarted";
        // A single close shows that the command and the module's restart share one session.
        EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
    }
    // The outcome shown each time: started, stopped, started.
    std::vector<std::string> splashes;
    for (const auto& splash : sink.GetSplashes())
        splashes.push_back(splash.text);
    EXPECT_EQ(splashes, (std::vector<std::string>{IhmLoadString(38036), IhmLoadString(38037),
                                                  IhmLoadString(38036)}));
}

TEST_F(LinkCommandTargetTest, InMonitoringTheModuleIsLeftAlone)
{
    // With a program that uses the module, a restart would follow outside monitoring, so the zero
    // counts below come from the monitoring flag alone.
    context.usesModule = true;
    context.monitoring = true;
    ASSERT_TRUE(target.OnCommand(kRunWithReset));
    ASSERT_TRUE(target.OnCommand(kStop));
    EXPECT_EQ(CountOf(C, CHARGEUR_MARCHE_INIT), 1);
    EXPECT_EQ(CountOf(C, CHARGEUR_ARRET), 1);
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE_INIT), 0);
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE), 0);
}

TEST_F(LinkCommandTargetTest, InSimulationRunAndStopAreTheSimulationsOwn)
{
    context.simulating = true;
    for (const u32 command : {kRunWithReset, kRunWithoutReset, kStop})
    {
        // False from OnCommand and an empty state both mean that this target does not handle the
        // command, which leaves it to another handler. A disabled state would claim it instead.
        EXPECT_FALSE(target.OnCommand(command)) << command;
        EXPECT_FALSE(target.OnUpdateCommand(command, Situation(2)).has_value()) << command;
    }
    EXPECT_TRUE(loader->Calls().empty());
}

TEST_F(LinkCommandTargetTest, TheClockAndTheConnectionSettingsOpenTheirDialogs)
{
    // The clock must be declared on the catalogue's controller first: a model without one gets a
    // message and no dialog.
    static_cast<CDevJ9*>(catalogue.GetHead())->SetClock(true);
    answers[CHARGEUR_LIT_HORLOGE] = [](SFakeChargeurCall& call)
    {
        // The hour set here must come out in the host's record, which proves that the dialog
        // receives the clock read from the controller.
        call.clock->hour = 7;
        return static_cast<int>(CHARGEUR_OK);
    };
    ASSERT_TRUE(target.OnCommand(kClock));
    EXPECT_EQ(host.clockTargets, std::vector<int>{C});
    EXPECT_EQ(host.clockHours, std::vector<int>{7});
    ASSERT_TRUE(target.OnCommand(kConnection));
    EXPECT_EQ(host.connectionDialogs, 1);
}

TEST_F(LinkCommandTargetTest, TheDiagnosticsSheetReadsItsTargetInASessionOfItsOwn)
{
    // The controller's sheet restarts the module after it when the program uses the module
    // (quietly); the module's own sheet reached the module, which restarts after it.
    const struct
    {
        u32 command;
        bool usesModule;
        int probed;
        bool module;
        int moduleRestarts;
    } cases[] = {
        {kDiagnostics, true, C, false, 1},
        {kDiagnostics, false, C, false, 0},
        {kModuleDiagnostics, false, M, true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        RestartRecording();
        // Needed for each row: a mark left by an earlier row would make the second one, which
        // expects no restart, restart the module. In the third row the module's own probe sets it,
        // hence one restart although usesModule is false.
        g_DllLoader.ClearModuleAnswered();
        context.usesModule = c.usesModule;
        host.diagnostics.clear();
        ASSERT_TRUE(target.OnCommand(c.command));
        EXPECT_EQ(host.diagnostics, std::vector<bool>{c.module});
        // At least one probe is asked for, since the number of probes is not part of the rule; the
        // restart and the close are counted exactly.
        EXPECT_GE(CountOf(c.probed, CHARGEUR_SONDE), 1);
        EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE), c.moduleRestarts);
        EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1) << "the session was left open";
    }

    // A link that does not open shows no sheet.
    RestartRecording();
    host.diagnostics.clear();
    answers[CHARGEUR_OUVRE_LIEN] = [](SFakeChargeurCall&) { return 11; };
    // The command still returns true: the result says that it was handled, not that the link
    // opened.
    ASSERT_TRUE(target.OnCommand(kDiagnostics));
    EXPECT_TRUE(host.diagnostics.empty());
}

// The controller's library list reads the controller in a session of its own, closed after
// it; a program that uses the module does not restart it (only a link through the module
// would), and a link that does not open shows no list.
TEST_F(LinkCommandTargetTest, TheControllersLibraryListHasASessionOfItsOwn)
{
    context.usesModule = true;
    ASSERT_TRUE(target.OnCommand(kControllerLibraries));
    EXPECT_EQ(host.libraryLists, 1);
    EXPECT_GE(CountOf(C, CHARGEUR_SONDE), 1);
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE), 0);
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1) << "the session was left open";

    RestartRecording();
    answers[CHARGEUR_OUVRE_LIEN] = [](SFakeChargeurCall&) { return 11; };
    ASSERT_TRUE(target.OnCommand(kControllerLibraries));
    // Still the one list of the first half, as the host's counter was not reset; a list shown
    // after the failed opening would make it 2.
    EXPECT_EQ(host.libraryLists, 1);
}

// Hang up is offered while a call is up; it runs the remote module again (restart 26) before
// the line goes.
TEST_F(LinkCommandTargetTest, HangingUpRestartsTheModuleFirst)
{
    context.modem = true;
    // A modem link alone is not enough: the entry stays disabled until the call is up, and then it
    // is enabled with or without a document.
    EXPECT_FALSE(target.OnUpdateCommand(kHangUp, Situation(0))->enabled);
    context.connected = true;
    EXPECT_TRUE(target.OnUpdateCommand(kHangUp, Situation(0))->enabled);
    EXPECT_TRUE(target.OnUpdateCommand(kHangUp, Situation(3))->enabled);

    ASSERT_TRUE(target.OnCommand(kHangUp));
    EXPECT_EQ(host.hangUps, 1);
    // The restart takes place although usesModule was left unset, so hanging up does not depend on
    // the open program.
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE), 1);
}

TEST_F(LinkCommandTargetTest, WriteAndCompareAreTheOpenProjectsOwn)
{
    // Without a project there is nothing to write or compare.
    EXPECT_TRUE(target.OnCommand(kWrite));
    EXPECT_TRUE(target.OnCommand(kCompare));
    EXPECT_TRUE(loader->Calls().empty());

    NewProject();
    host.document = harness->document.get();
    // Forgets whatever creating the project sent, so the count below holds the compare alone.
    RestartRecording();
    ASSERT_TRUE(target.OnCommand(kCompare));
    EXPECT_EQ(CountOf(C, CHARGEUR_COMPARE_PROGRAMME), 1) << "the project was not compared";
    RestartRecording();
    ASSERT_TRUE(target.OnCommand(kWrite));
    // Reading the identity is enough to show that the write got to the controller; the test does
    // not follow it to its end.
    EXPECT_GE(CountOf(C, CHARGEUR_LIT_IDENTITE), 1) << "the write did not reach the controller";
}

// The states of the update rules: without a document, in edition, monitoring and simulation,
// and for the documents that are not programs.
TEST_F(LinkCommandTargetTest, TheCommandsStatesFollowTheSituation)
{
    // The first flag, runs, is an input given to the host; those on the line after it are the
    // expected states, in the order in which the rows list them.
    struct SCase
    {
        const char* name;
        SFrameSituation situation;
        bool runs;
        bool run, stop, runChecked, stopChecked, erase, connection, transfer, diagnostics;
    };
    // Import and front panel share mode 3 with the edition row, so their flag alone turns off
    // everything except the connection settings and the clock.
    SFrameSituation import = Situation(3);
    import.importDocument = true;
    SFrameSituation panel = Situation(3);
    panel.frontPanelDocument = true;
    // In monitoring, run and stop both stay enabled and the check mark tells the state: with runs
    // true, run is checked and stop is not; with runs false, the reverse.
    const SCase cases[] = {
        {"no document", Situation(0), false, true, true, false, false, true, true, false, true},
        {"edition", Situation(3), false, true, true, false, false, true, true, true, true},
        {"monitoring, running", Situation(1), true, true, true, true, false, false, false, false,
         false},
        {"monitoring, stopped", Situation(1), false, true, true, false, true, false, false, false,
         false},
        {"import", import, false, false, false, false, false, true, false, false, false},
        {"front panel", panel, false, false, false, false, false, true, false, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        host.runs = c.runs;
        const auto ui = [&](u32 command) { return *target.OnUpdateCommand(command, c.situation); };
        EXPECT_EQ(ui(kRunWithReset).enabled, c.run);
        EXPECT_EQ(ui(kRunWithReset).checked, c.runChecked);
        EXPECT_EQ(ui(kStop).enabled, c.stop);
        EXPECT_EQ(ui(kStop).checked, c.stopChecked);
        EXPECT_EQ(ui(kRunWithoutReset).enabled, c.run);
        // Only the run with reset carries the mark of a running controller; this one stays
        // unchecked even in the row where the controller runs.
        EXPECT_FALSE(ui(kRunWithoutReset).checked);
        EXPECT_EQ(ui(kErase).enabled, c.erase);
        EXPECT_EQ(ui(kConnection).enabled, c.connection);
        // The clock has no column because it is enabled in every row.
        EXPECT_TRUE(ui(kClock).enabled);
        EXPECT_EQ(ui(kWrite).enabled, c.transfer);
        EXPECT_EQ(ui(kCompare).enabled, c.transfer);
        EXPECT_EQ(ui(kDiagnostics).enabled, c.diagnostics);
        EXPECT_EQ(ui(kModuleDiagnostics).enabled, c.diagnostics);
        EXPECT_EQ(ui(kControllerLibraries).enabled, c.diagnostics);
    }
    // In mode 2 these commands still return a state, a disabled one, unlike run and stop, which
    // return none while the context simulates.
    for (const u32 command : {kErase, kConnection, kWrite, kCompare, kDiagnostics})
        EXPECT_FALSE(target.OnUpdateCommand(command, Situation(2))->enabled) << command;
}

} // namespace
