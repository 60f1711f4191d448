// The controller link commands against the recording fake of the loader: the commands each
// sends, in order, the messages they show and the module's restart at the end.

#include "FakeLinkContext.h"
#include "TransferFixture.h"

#include "app/IhmMessageTypes.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC46.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "platform/Cp1252.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"

#include <gtest/gtest.h>

namespace
{

/// A command's call as the test expects it: target and command.
using SCall = std::pair<int, int>;

// Runs the link commands directly, without the frame's command target, against the loader fake. A
// test sets the fake's answers and queues the replies to message boxes, calls one command, then
// checks the recorded calls, the messages and the splashes.
class LinkCommandsTest : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // Each test starts with the module unmarked, otherwise FinishOperation would restart it in
        // tests that expect no module call.
        g_DllLoader.ClearModuleAnswered();
    }

    /// Every call the loader received, the link's opening and closing included.
    std::vector<SCall> Calls() const
    {
        std::vector<SCall> calls;
        for (const SFakeChargeurCall& call : loader->Calls())
        {
            calls.emplace_back(call.target, call.command);
        }
        return calls;
    }

    /// Whether the calls hold `expected` in that order (other calls between them allowed).
    bool InOrder(const std::vector<SCall>& expected) const
    {
        const std::vector<SCall> calls = Calls();
        std::size_t next = 0;
        for (const SCall& call : calls)
        {
            // Moves on only when the next expected call appears. Expecting A then B, the calls A,
            // X, B take next to 2 and pass, while B, A stop at 1 and fail. The bound check keeps
            // the index valid once everything has matched.
            if (next < expected.size() && call == expected[next])
            {
                ++next;
            }
        }
        return next == expected.size();
    }

    int CountOf(int target, int command) const
    {
        int count = 0;
        for (const SCall& call : Calls())
        {
            // Counts exact pairs over the whole recording, so a count of zero also proves that a
            // call was never made since the last restart of the recording.
            count += call == SCall{target, command} ? 1 : 0;
        }
        return count;
    }

    /// The module answers its state with that value.
    void ModuleState(int state)
    {
        // The state is captured by value because the answer is called long after this method has
        // returned. Any target other than the module reads as stopped.
        answers[CHARGEUR_LIT_ETAT] = [state](SFakeChargeurCall& call) {
            return call.target == CHARGEUR_CIBLE_MODULE ? state
                                                        : static_cast<int>(CHARGEUR_A_L_ARRET);
        };
    }

    CFakeLinkContext context{catalogue};
    CIhmLinkCommands commands{context};
};

constexpr int C = CHARGEUR_CIBLE_CONTROLEUR;
constexpr int M = CHARGEUR_CIBLE_MODULE;

} // namespace

TEST_F(LinkCommandsTest, EraseOfAStoppedControllerErasesThenSendsTheEraseCommand)
{
    // The answer must be queued before the command, which asks its question while it runs.
    sink.PushAnswer(IDYES);
    commands.Erase();

    // The state is read before anything is erased, the program is erased before the erase command
    // is sent, and the session closes last.
    EXPECT_TRUE(InOrder({{C, CHARGEUR_OUVRE_LIEN},
                         {C, CHARGEUR_SONDE},
                         {C, CHARGEUR_LIT_IDENTITE_SESSION},
                         {C, CHARGEUR_LIT_ETAT},
                         {C, CHARGEUR_EFFACE_PROGRAMME},
                         {C, CHARGEUR_COMMANDE_EFFACEMENT},
                         {C, CHARGEUR_FERME_LIEN}}));
    ASSERT_FALSE(Messages().empty());
    // The question joins two texts with an empty line between them.
    EXPECT_EQ(Messages()[0], Text(38029) + "\n\n" + Text(38021));
    ASSERT_EQ(sink.GetSplashes().size(), 1u);
    // Splash texts are held in code page 1252 while Text gives UTF-8, so one is converted before
    // the comparison.
    EXPECT_EQ(Cp1252ToUtf8(sink.GetSplashes()[0].text), Text(38030));
    EXPECT_EQ(sink.GetSplashes()[0].durationMs, 2000u);
    // Neither reached through the module nor a program using it: the module is left alone.
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE_INIT), 0);
}

TEST_F(LinkCommandsTest, EraseOfARunningControllerSays37073AndErasesNothing)
{
    answers[CHARGEUR_LIT_ETAT] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_EN_MARCHE); };
    // No answer is queued: a running controller is refused before the erase question. The session
    // opened to read its state must still be closed.
    commands.Erase();

    EXPECT_TRUE(Shown(37073));
    EXPECT_EQ(CountOf(C, CHARGEUR_EFFACE_PROGRAMME), 0);
    EXPECT_EQ(CountOf(C, CHARGEUR_COMMANDE_EFFACEMENT), 0);
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
}

TEST_F(LinkCommandsTest, AnsweringNoStillClosesTheSessionAndRestartsTheModule)
{
    context.usesModule = true;
    ModuleState(CHARGEUR_EN_MARCHE);
    sink.PushAnswer(IDNO);
    commands.Erase();

    EXPECT_EQ(CountOf(C, CHARGEUR_EFFACE_PROGRAMME), 0);
    EXPECT_TRUE(sink.GetSplashes().empty());
    // The module is probed, restarted and checked before the controller's link closes, because the
    // restart needs the session still open.
    EXPECT_TRUE(InOrder({{M, CHARGEUR_SONDE},
                         {M, CHARGEUR_MARCHE_INIT},
                         {M, CHARGEUR_LIT_ETAT},
                         {C, CHARGEUR_FERME_LIEN}}));
}

TEST_F(LinkCommandsTest, AFailedEraseSkipsTheSplashAndTheModuleRestart)
{
    // A restart would be due with this flag, so the zero count below comes from the failure
    // itself. Answering no, by contrast, does restart the module.
    context.usesModule = true;
    answers[CHARGEUR_EFFACE_PROGRAMME] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_REPONSE); };
    sink.PushAnswer(IDYES);
    commands.Erase();

    EXPECT_EQ(CountOf(C, CHARGEUR_COMMANDE_EFFACEMENT), 0);
    EXPECT_TRUE(sink.GetSplashes().empty());
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE_INIT), 0);
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
}

TEST_F(LinkCommandsTest, TheModuleRestartFollowsTheCommandAndChecksTheModuleRuns)
{
    struct SCase
    {
        u32 command;
        int state;
        int sent;
        bool runs;
    };
    // Command 24 becomes CHARGEUR_MARCHE_INIT and 26 becomes CHARGEUR_MARCHE. The result is not
    // whether the command was accepted but the state read afterwards: a module still stopped gives
    // false and message 37640.
    const SCase cases[] = {
        {24, CHARGEUR_EN_MARCHE, CHARGEUR_MARCHE_INIT, true},
        {26, CHARGEUR_EN_MARCHE, CHARGEUR_MARCHE, true},
        {24, CHARGEUR_A_L_ARRET, CHARGEUR_MARCHE_INIT, false},
        {26, CHARGEUR_A_L_ARRET, CHARGEUR_MARCHE, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.command << " state " << c.state);
        RestartRecording();
        // Messages add up across rows, so without this one row's 37640 would still be found in a
        // later row.
        sink.Clear();
        ModuleState(c.state);
        EXPECT_EQ(commands.SendCommModuleCommand(c.command, false), c.runs);
        EXPECT_TRUE(InOrder({{M, CHARGEUR_SONDE}, {M, c.sent}, {M, CHARGEUR_LIT_ETAT}}));
        EXPECT_EQ(Shown(37640), !c.runs);
    }
}

TEST_F(LinkCommandsTest, TheModuleRestartIsRefusedWhileMonitoring)
{
    context.monitoring = true;
    EXPECT_FALSE(commands.SendCommModuleCommand(26, false));
    // The refusal comes before the probe: no call at all, and no message either.
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LinkCommandsTest, AModuleThatDoesNotAnswerIsLeftWithoutMessage)
{
    answers[CHARGEUR_SONDE] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_REPONSE); };
    EXPECT_FALSE(commands.SendCommModuleCommand(24, true));
    // The silent probe ends the attempt, so no restart command follows it.
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE_INIT), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LinkCommandsTest, AnOperationThroughTheModuleRestartsItEvenWithoutAProgramUsingIt)
{
    ModuleState(CHARGEUR_EN_MARCHE);
    // The module's probe answering is what marks an operation as reached through it.
    int answer = 0;
    int recovered = 0;
    ASSERT_TRUE(g_DllLoader.ProbeWithRecovery(M, &answer, &recovered, false));
    ASSERT_TRUE(g_DllLoader.HasModuleAnswered());
    // Drops the probe made above, so that only what FinishOperation sends is counted.
    RestartRecording();
    ModuleState(CHARGEUR_EN_MARCHE);

    // With false the program is not consulted, so the mark left by the probe is the only reason
    // for this restart.
    commands.FinishOperation(26, false);
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE), 1);
}

TEST_F(LinkCommandsTest, WithoutTheModuleOnlyAProgramCheckingCommandRestartsIt)
{
    context.usesModule = true;
    ModuleState(CHARGEUR_EN_MARCHE);
    // The program uses the module, yet false means that this is not looked at, and the module has
    // not answered: nothing is sent. The same call with true restarts it once.
    commands.FinishOperation(26, false);
    EXPECT_TRUE(Calls().empty());
    commands.FinishOperation(26, true);
    EXPECT_EQ(CountOf(M, CHARGEUR_MARCHE), 1);
}

TEST_F(LinkCommandsTest, AnUnidentifiedTargetEndsTheSessionWhenReported)
{
    answers[CHARGEUR_SONDE] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_CODE); };
    // The second argument decides what a target without identification means: with true a message
    // is shown, the session is closed and false is returned; with false the session stays open and
    // the caller goes on.
    EXPECT_FALSE(commands.BeginLinkSession(C, true));
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
    EXPECT_FALSE(Messages().empty());

    RestartRecording();
    sink.Clear();
    answers[CHARGEUR_SONDE] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_CODE); };
    // Unreported, an unidentified target keeps its session, without identity read.
    EXPECT_TRUE(commands.BeginLinkSession(C, false));
    EXPECT_EQ(CountOf(C, CHARGEUR_LIT_IDENTITE_SESSION), 0);
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 0);
}

TEST_F(LinkCommandsTest, ARunningModuleIsStoppedWhenItsSessionOpens)
{
    ModuleState(CHARGEUR_EN_MARCHE);
    EXPECT_TRUE(commands.BeginLinkSession(M, true));
    // Even a session with the module opens the link on the controller's target. The module is
    // stopped after its state is read and before its identity is.
    EXPECT_TRUE(InOrder({{C, CHARGEUR_OUVRE_LIEN},
                         {M, CHARGEUR_SONDE},
                         {M, CHARGEUR_LIT_ETAT},
                         {M, CHARGEUR_ARRET},
                         {M, CHARGEUR_LIT_IDENTITE_SESSION}}));
}

TEST_F(LinkCommandsTest, AnUnknownControllerEndsTheSessionWith37105)
{
    // The read succeeds but fills in nothing, so the failure comes from an identity that matches
    // no known controller, not from the link.
    answers[CHARGEUR_LIT_IDENTITE_SESSION] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_OK); };
    EXPECT_FALSE(commands.BeginLinkSession(C, true));
    EXPECT_TRUE(Shown(37105));
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
}

TEST_F(LinkCommandsTest, AModemLinkDialsFirstAndARefusedCallOpensNoSession)
{
    context.modem = true;
    // The dial is refused, so the session fails before the loader receives anything.
    EXPECT_FALSE(commands.BeginLinkSession(C, true));
    EXPECT_EQ(context.dials, 1);
    EXPECT_TRUE(Calls().empty());

    context.connected = true;
    EXPECT_TRUE(commands.BeginLinkSession(C, true));
    // Still 1: a call that is already up is not dialled again, and it serves as the link, so no
    // opening is sent either.
    EXPECT_EQ(context.dials, 1);
    EXPECT_EQ(CountOf(C, CHARGEUR_OUVRE_LIEN), 0);
}

TEST_F(LinkCommandsTest, AStartThatStaysStoppedAsksAgainAndRunsOnTheSecondRound)
{
    int states = 0;
    // The counter is raised before the comparison: the first read gives 1 and answers stopped, the
    // second gives 2 and answers running.
    answers[CHARGEUR_LIT_ETAT] = [&states](SFakeChargeurCall&)
    { return static_cast<int>(++states == 1 ? CHARGEUR_A_L_ARRET : CHARGEUR_EN_MARCHE); };
    sink.PushAnswer(IDYES);
    EXPECT_TRUE(commands.StartTarget(CHARGEUR_MARCHE_INIT, true));

    // Two rounds: start, wait 500, read stopped, ask 37544, answered yes; then start, wait 500,
    // read running. Hence two starts and two waits, but one splash and one close.
    EXPECT_EQ(CountOf(C, CHARGEUR_MARCHE_INIT), 2);
    EXPECT_TRUE(Shown(37544));
    EXPECT_EQ(context.waits, (std::vector<unsigned>{500, 500}));
    ASSERT_EQ(sink.GetSplashes().size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(sink.GetSplashes()[0].text), Text(38036));
    EXPECT_EQ(sink.GetSplashes()[0].durationMs, 1000u);
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
}

TEST_F(LinkCommandsTest, EachRunCommandReachesItsLoaderCommand)
{
    for (const int command : {CHARGEUR_MARCHE_INIT, CHARGEUR_MARCHE_REPRISE, CHARGEUR_MARCHE})
    {
        SCOPED_TRACE(command);
        RestartRecording();
        answers[CHARGEUR_LIT_ETAT] = [](SFakeChargeurCall&)
        { return static_cast<int>(CHARGEUR_EN_MARCHE); };
        EXPECT_TRUE(commands.StartTarget(static_cast<u32>(command), false));
        EXPECT_EQ(CountOf(C, command), 1);
    }
    // The second argument was false in each round, so a successful start shows no splash.
    EXPECT_TRUE(sink.GetSplashes().empty());
}

TEST_F(LinkCommandsTest, ASimulationRunsItsSimulatorWithoutSessionNorSplash)
{
    context.simulating = true;
    // The simulator is chosen by the program's language: with a ladder program the start goes to
    // CHARGEUR_CIBLE_SIMU_LD.
    context.ladder = true;
    context.documentController = static_cast<const CDevJ9*>(catalogue.GetHead());
    answers[CHARGEUR_LIT_ETAT] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_EN_MARCHE); };
    // The splash is asked for here, so its absence below is due to the simulation.
    EXPECT_TRUE(commands.StartTarget(CHARGEUR_MARCHE_INIT, true));
    EXPECT_EQ(CountOf(CHARGEUR_CIBLE_SIMU_LD, CHARGEUR_MARCHE_INIT), 1);
    EXPECT_EQ(CountOf(C, CHARGEUR_OUVRE_LIEN), 0);
    EXPECT_TRUE(sink.GetSplashes().empty());
    // The simulator's state is read at once: a wait would let a single step end first.
    EXPECT_TRUE(context.waits.empty());
}

TEST_F(LinkCommandsTest, AStopShowsItsSplashAndClosesTheSession)
{
    EXPECT_TRUE(commands.StopTarget(true));
    // The state is read after the stop and before the link closes.
    EXPECT_TRUE(InOrder({{C, CHARGEUR_OUVRE_LIEN},
                         {C, CHARGEUR_ARRET},
                         {C, CHARGEUR_LIT_ETAT},
                         {C, CHARGEUR_FERME_LIEN}}));
    ASSERT_EQ(sink.GetSplashes().size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(sink.GetSplashes()[0].text), Text(38037));
}

TEST_F(LinkCommandsTest, AControllerWithoutClockSays37546AndReadsNone)
{
    int dialogs = 0;
    commands.ClockCommand([&dialogs](int, const CDevJ9&, SHorlogeCible&) { ++dialogs; });
    EXPECT_TRUE(Shown(37546));
    EXPECT_EQ(CountOf(C, CHARGEUR_LIT_HORLOGE), 0);
    EXPECT_EQ(dialogs, 0);
    // Whether the model has a clock is found out inside the session, so the refusal must close it
    // as well.
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
}

TEST_F(LinkCommandsTest, TheClockDialogGetsTheClockReadWithTheSessionOpen)
{
    static_cast<CDevJ9*>(catalogue.GetHead())->SetClock(true);
    answers[CHARGEUR_LIT_HORLOGE] = [](SFakeChargeurCall& call)
    {
        call.clock->hour = 13;
        return static_cast<int>(CHARGEUR_OK);
    };
    // Starts at -1 so that a dialog that never opens fails the check for 0 below, instead of
    // passing as a session that was not closed.
    int closedDuringDialog = -1;
    commands.ClockCommand(
        [&](int target, const CDevJ9&, SHorlogeCible& clock)
        {
            EXPECT_EQ(target, C);
            EXPECT_EQ(clock.hour, 13);
            // Counted inside the callback: the link must still be open while the dialog is up and
            // close once afterwards.
            closedDuringDialog = CountOf(C, CHARGEUR_FERME_LIEN);
        });
    EXPECT_EQ(closedDuringDialog, 0);
    EXPECT_EQ(CountOf(C, CHARGEUR_FERME_LIEN), 1);
}
