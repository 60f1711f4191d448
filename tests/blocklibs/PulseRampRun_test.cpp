// Guards the pulse generator (64000) and the approach ramp (64010) run through their slots:
// the pulse comes after P1 steps of 100 ms counted on the millisecond counter, for one cycle,
// and a held start repeats from the next cycle; the ramp rises by P1 while far from its target
// and falls by P2 within the approach distance, held between its limits, and a stop clears
// every output. Their start inputs and their pulse or reached output are sequence tokens,
// which only a chart's steps feed in a compiled program, so the routines run on operands laid
// out here, cycle after cycle of 10 ms.
#include "CMetierLaidInstruction.h"
#include "CMetierRoutineRunTest.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuInterpreter.h"
#include "libs/simulator/SimuHandlerRegistry.h"

#include <array>
#include <memory>
#include <string>

namespace
{
class CPulseRampRunTest : public CMetierRoutineRunTest
{
protected:
    CPulseRampRunTest() { RegisterFbdHandlers(m_handlers); }

    /// The block's instruction alone in the cyclic program, its library in slot 0.
    void Lay(u16 block)
    {
        CDllMetier* library = g_GestMetier.FindByNumber(block);
        ASSERT_NE(library, nullptr);
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(library->GetModel(false, model.get()));
        SInterfVariables& vars = J9DC4c_Variables;
        std::memset(&vars, 0, sizeof vars);
        vars.CiblePC = CSimuAddressMap::SimulatorTarget();
        SInitMetier init{};
        ASSERT_TRUE(library->GetSlotInfo(&init, &vars.IS184_Slot[0]));
        laid = std::make_unique<CMetierLaidInstruction>(vars, *model);
    }
    /// One cycle: the pass, then 10 ms on the millisecond counter.
    void Cycle()
    {
        SInterfVariables& vars = laid->Vars();
        CSimuInterpreter(vars, m_handlers).RunCyclicProgram();
        EXPECT_EQ(vars.IS175_Erreur, 0);
        vars.milliseconde = static_cast<uint16_t>(vars.milliseconde + 10);
    }

    std::unique_ptr<CMetierLaidInstruction> laid;

private:
    CSimuHandlerTable m_handlers{SimuBuild::Fbd};
};

/// Block 64000 with P1 = 10: bits start 1, start 2, reset, pulse, running at 0 .. 4; words
/// VI1 and VI2 at 0 and 1.
class C64000RunTest : public CPulseRampRunTest
{
protected:
    void SetUp() override
    {
        Lay(64000);
        laid->Record()[0] = 10;
    }
    /// `cycles` cycles, the first start input 1 for `held` of them (all when negative): per
    /// cycle 'R' running, 'P' the pulse, '.' neither.
    std::string Run(int cycles, int held)
    {
        std::string record;
        for (int c = 0; c < cycles; ++c)
        {
            laid->SetBit(0, held < 0 || c < held);
            Cycle();
            const int pulse = laid->Bit(3);
            const int running = laid->Bit(4);
            record += pulse != 0 ? (running != 0 ? '?' : 'P') : (running != 0 ? 'R' : '.');
        }
        return record;
    }
};
} // namespace

TEST_F(C64000RunTest, AStartPulseRunsOneSecondThenPulsesForOneCycle)
{
    EXPECT_EQ(Run(103, 1), std::string(100, 'R') + "P..");
}

TEST_F(C64000RunTest, AHeldStartRepeatsFromTheNextCycle)
{
    const std::string run = std::string(100, 'R') + "P";
    EXPECT_EQ(Run(303, -1), run + run + run);
}

TEST_F(C64000RunTest, TheStepsAreCountedOnTheMillisecondCounterAcrossItsWrap)
{
    laid->Vars().milliseconde = 65500;
    laid->SetBit(1, true); // the second start input
    EXPECT_EQ(Run(101, 0), std::string(100, 'R') + "P");
}

TEST_F(C64000RunTest, TheResetHoldsBothOutputsAtZero)
{
    laid->SetBit(2, true);
    EXPECT_EQ(Run(150, -1), std::string(150, '.'));
    laid->SetBit(2, false);
    EXPECT_EQ(Run(2, -1), "RR");
}

namespace
{
/// Block 64010 with upper limit 10, lower limit 2, approach distance 20, rising step 3 and
/// falling step 4: bits start 1, start 2, stop, reached, moving, direction at 0 .. 5; words
/// position, target, ramp, the three setpoints at 0 .. 5.
class C64010RunTest : public CPulseRampRunTest
{
protected:
    void Build(uint8_t mode)
    {
        Lay(64010);
        const uint8_t record[5] = {3, 0, 4, 0, mode};
        std::memcpy(laid->Record(), record, sizeof record);
        laid->SetWord(3, 10);
        laid->SetWord(4, 2);
        laid->SetWord(5, 20);
        laid->SetBit(5, true); // the direction's initial value
    }
    /// Reached, moving, direction and ramp after a cycle.
    std::array<int, 4> Cycle(int16_t position, int16_t target, bool start, bool stop = false)
    {
        laid->SetWord(0, static_cast<uint16_t>(position));
        laid->SetWord(1, static_cast<uint16_t>(target));
        laid->SetBit(0, start);
        laid->SetBit(2, stop);
        CPulseRampRunTest::Cycle();
        return {laid->Bit(3), laid->Bit(4), laid->Bit(5), static_cast<int16_t>(laid->Word(2))};
    }
};
} // namespace

TEST_F(C64010RunTest, StartedAtTheTargetItArrivesInTheSameCycle)
{
    Build(0);
    EXPECT_EQ(Cycle(15, 15, true), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Cycle(15, 15, true), (std::array<int, 4>{1, 0, 1, 0})); // restarts and arrives
    EXPECT_EQ(Cycle(15, 15, false), (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(C64010RunTest, FromFarBelowTheRampRisesThenFallsWithinItsLimits)
{
    Build(0);
    EXPECT_EQ(Cycle(0, 100, true), (std::array<int, 4>{0, 1, 1, 3}));
    EXPECT_EQ(Cycle(0, 100, false), (std::array<int, 4>{0, 1, 1, 6})); // the run goes on
    EXPECT_EQ(Cycle(10, 100, false), (std::array<int, 4>{0, 1, 1, 9}));
    EXPECT_EQ(Cycle(20, 100, false), (std::array<int, 4>{0, 1, 1, 10})); // the upper limit
    EXPECT_EQ(Cycle(79, 100, false), (std::array<int, 4>{0, 1, 1, 10}));
    EXPECT_EQ(Cycle(80, 100, false), (std::array<int, 4>{0, 1, 1, 6})); // within 20
    EXPECT_EQ(Cycle(90, 100, false), (std::array<int, 4>{0, 1, 1, 2}));
    EXPECT_EQ(Cycle(95, 100, false), (std::array<int, 4>{0, 1, 1, 2})); // the lower limit
    EXPECT_EQ(Cycle(100, 100, false), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Cycle(100, 100, false), (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(C64010RunTest, FallingTowardsATargetBelow)
{
    Build(0);
    EXPECT_EQ(Cycle(50, 10, true), (std::array<int, 4>{0, 1, 0, 3}));
    EXPECT_EQ(Cycle(25, 10, false), (std::array<int, 4>{0, 1, 0, 2})); // within 20 of it
    EXPECT_EQ(Cycle(10, 10, false), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(C64010RunTest, TheDirectionModeOverridesTheTarget)
{
    Build(1);
    // Rising with the target below: reached at once.
    EXPECT_EQ(Cycle(50, 10, true), (std::array<int, 4>{1, 0, 1, 0}));
    Build(2);
    // Falling with the target above: reached at once.
    EXPECT_EQ(Cycle(10, 50, true), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(C64010RunTest, TheStopClearsEveryOutputAndTheDirection)
{
    Build(0);
    EXPECT_EQ(Cycle(0, 100, false), (std::array<int, 4>{0, 0, 1, 0})); // idle: direction kept
    EXPECT_EQ(Cycle(0, 100, true), (std::array<int, 4>{0, 1, 1, 3}));
    EXPECT_EQ(Cycle(0, 100, true, true), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Cycle(0, 100, false), (std::array<int, 4>{0, 0, 0, 0}));
}
