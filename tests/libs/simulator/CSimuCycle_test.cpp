// Guards the base cycle: a fatal error stops the controller and clears the internal memories
// while keeping its code; blank cycles still turn the front-panel phases, each phase running its
// own part of the panel; and a simulated cycle never reports a cycle overrun, whatever the
// program's overrun action.
#include "libs/simulator/CSimuCycle.h"

#include "SimuTestSupport.h"

#include <string>

namespace
{
class CSimuCycleTest : public SimuVariablesTest
{
protected:
    CSimuHandlerTable handlers{SimuBuild::Fbd};
    SSimuBuildDescription build{{44, 1, 16}, {51, 1, 2}, 0, &handlers, nullptr, nullptr};
    CSimuKeys keys;
    CSimuClock clock;
    CSimuCycle cycle{vars, build, keys, clock};
};
} // namespace

TEST_F(CSimuCycleTest, FatalErrorStopsAndClearsTheInternalMemoriesKeepingItsCode)
{
    vars.IS163_EtatJ9 = kStateRun | kStateMonitoring | kStateWarning;
    vars.IS175_Erreur = 0x85;
    vars.IS161_BitsInt[255] = 1;
    vars.IS161_BitsInt[256] = 1;
    vars.IS161_MotsInt[0] = 1;
    vars.IS161_Bits[0] = 1;
    vars.IS161_Mots[0] = 1;
    vars.IS135_In_1_8 = 3;
    vars.IS143_Out_F_L = 4;
    cycle.UpdateErrorStatus();
    EXPECT_EQ(vars.IS163_EtatJ9, kStateFatalStop);
    EXPECT_EQ(vars.IS175_Erreur, 0x85);
    EXPECT_EQ(vars.IS165_Status, 5);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[3], 0x08);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[68], 5);
    EXPECT_EQ(vars.IS161_BitsInt[255], 0);
    EXPECT_EQ(vars.IS161_BitsInt[256], 1);
    EXPECT_EQ(vars.IS161_MotsInt[0], 0);
    EXPECT_EQ(vars.IS161_Bits[0], 1); // the global memories are kept
    EXPECT_EQ(vars.IS161_Mots[0], 1);
    EXPECT_EQ(vars.IS135_In_1_8, 0);
    EXPECT_EQ(vars.IS143_Out_F_L, 0);
}

TEST_F(CSimuCycleTest, WarningFlagsBitTwoOnly)
{
    vars.IS163_EtatJ9 = kStateRun | kStateFatalStop;
    vars.IS175_Erreur = 0x40 | 51;
    cycle.UpdateErrorStatus();
    EXPECT_EQ(vars.IS163_EtatJ9, kStateRun | kStateWarning);
    vars.IS175_Erreur = 0;
    cycle.UpdateErrorStatus();
    EXPECT_EQ(vars.IS163_EtatJ9, kStateRun);
}

TEST_F(CSimuCycleTest, BlankCyclesTurnThePhasesAndRestoreTheState)
{
    LoadValidProgram();
    vars.IS163_EtatJ9 = kStateRun | kStateRetainedStart;
    vars.DC27_Ctrl = kControlFirstCycle;
    vars.Cycle_de_base = 6;
    cycle.RunBlank(3);
    EXPECT_EQ(vars.Cycle_de_base, 1);
    EXPECT_EQ(vars.FlagSimuRunABlanc, 0);
    EXPECT_EQ(vars.IS163_EtatJ9, kStateRun | kStateRetainedStart); // no program ran
    EXPECT_EQ(vars.DC27_Ctrl, kControlFirstCycle);
}

TEST_F(CSimuCycleTest, NoCycleOverrunIsEverReported)
{
    struct Case
    {
        const char* name;
        uint8_t action;
        uint16_t factor;
    };
    const Case cases[] = {
        {"warning, factor 10", 1, 10}, {"fatal, factor 3", 2, 3}, {"fatal, factor 45", 2, 45}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadValidProgram(c.factor);
        vars.IS156_TableConf2[212] = c.action;
        vars.IS163_EtatJ9 = kStateRun;
        vars.DC61_Timer = 255;
        for (int i = 0; i < 20; ++i)
            cycle.Run();
        EXPECT_EQ(vars.IS175_Erreur, 0);
        EXPECT_EQ(vars.IS163_EtatJ9 & kStateRun, kStateRun);
    }
}

TEST_F(CSimuCycleTest, TypeTwoForcingWritesOneByteOfTheGlobalWords)
{
    vars.ForceVerrouSimu[0] = {2, {3, 0}, 7};
    vars.NbrForcageSimu = 1;
    cycle.Interpreter().ApplyForcings();
    EXPECT_EQ(vars.IS161_Mots[3], 7);
    EXPECT_EQ(vars.IS161_Mots[2], 0);
}

TEST_F(CSimuCycleTest, StopRequestClearsTheRunBitAfterTheProgramPhase)
{
    LoadValidProgram();
    vars.IS163_EtatJ9 = kStateRun | kStateStopRequest;
    vars.ForceFujSimu[1].type = 1;
    cycle.Run();
    EXPECT_EQ(vars.IS163_EtatJ9 & kStateRun, 0);
    EXPECT_EQ(vars.ForceFujSimu[1].type, 0); // the one-shot forcings are spent by the pass
}

namespace
{
/// Notes each call as a letter: R reset, M menu, S screen, B blink, I icons.
class CRecordingPanel : public ISimuFrontPanel
{
public:
    void Reset() override { calls += 'R'; }
    void RunMenu() override { calls += 'M'; }
    void RenderScreen() override { calls += 'S'; }
    void BlinkCursor() override { calls += 'B'; }
    void UpdateIcons() override { calls += 'I'; }

    std::string calls;
};
} // namespace

TEST_F(CSimuCycleTest, EachFrontPanelPhaseRunsItsPartAndPhaseSixClearsTheScreen)
{
    CRecordingPanel panel;
    build.frontPanel = &panel;
    vars.IS144_Ecran[5] = 'x';
    std::string screenAfterPhase;
    for (int i = 0; i < 8; ++i)
    {
        cycle.Run();
        if (vars.Cycle_de_base == 7)
            screenAfterPhase = std::string(1, static_cast<char>(vars.IS144_Ecran[5]));
    }
    EXPECT_EQ(panel.calls, "MSBBBBI");
    EXPECT_EQ(screenAfterPhase, " ");
    EXPECT_EQ(vars.Cycle_de_base, 0);
}
