// Guards the simulator entry: power-up state and a single run of the initialisation program,
// the virtual time step of a host tick, the refusals (acceleration 0, years past 2099, an
// invalid clock, an unknown command) and the mended tick counts (0 cycles per tick taken as
// 1, a huge acceleration capped), and an undefined code that stops the controller next cycle.
#include "libs/simulator/CSimuKernel.h"

#include "SimuTestSupport.h"
#include "shared/SimuEntries.h"

#include <cstring>
#include <vector>

namespace
{
// Handlers receive just the machine, so their run counts live in globals; the fixture clears both
// before each test, and several tests clear g_cycleRuns again after Init, which already runs the
// cyclic program once.
int g_initRuns = 0;
int g_cycleRuns = 0;

// Code 11 (3 operand bytes), in the initialisation program.
void CountInit(CSimuMachine& m)
{
    ++g_initRuns;
    // Moves Index past the operands; a handler that left them unread would have the interpreter
    // take operand bytes for the next code.
    m.IncIndex(3);
}

// Code 39 (2 operand bytes), in the cyclic program.
void CountCycle(CSimuMachine& m)
{
    ++g_cycleRuns;
    m.IncIndex(2);
}

CSimuHandlerTable CountingHandlers()
{
    CSimuHandlerTable table(SimuBuild::Fbd);
    table.Set(11, CountInit);
    table.Set(39, CountCycle);
    return table;
}

/// 1 January 2001 00:00 in 100-ns units since 1601 (days 1601-2001: 146097 - 1 + 1 = 146097).
constexpr uint64_t kTicks2001 = 146097ull * 86400 * 10000000;

class CSimuKernelTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        g_initRuns = g_cycleRuns = 0;
    }

    void LoadCountingProgram()
    {
        LoadValidProgram();
        // The interpreter consumes three bytes with the code and the handler the operands: code 11
        // takes 3 + 3 = 6 bytes, so the zero at offset 6 ends this program, and code 39 takes 3 +
        // 2 = 5, so the zero at offset 5 ends the next.
        WriteProgram(vars.IS166_InitNormal, {11, 0, 0, 0, 0, 0, 0});
        WriteProgram(vars.IS160_ProgNormal, {39, 0, 0, 0, 0, 0});
    }

    // Copies the raw bytes of all the variables, so comparing two snapshots shows a change in any
    // field without naming it.
    std::vector<uint8_t> Snapshot() const
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&vars);
        return {bytes, bytes + sizeof vars};
    }

    CSimuHandlerTable handlers = CountingHandlers();
    // Holds the address of the handlers member; both belong to the fixture and so outlive the
    // kernel that each test creates on its stack.
    SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                nullptr};
};
} // namespace

TEST_F(CSimuKernelTest, LoadingFillsTheSimulatorTarget)
{
    CSimuKernel kernel(vars, build);
    // No command has been sent yet: constructing the kernel is enough to have the target in place.
    const SDescCible expected = CSimuAddressMap::SimulatorTarget();
    EXPECT_EQ(std::memcmp(&vars.CiblePC, &expected, sizeof expected), 0);
}

TEST_F(CSimuKernelTest, InitGivesMonday1January2001RunningAndRunsTheInitProgramOnce)
{
    CSimuKernel kernel(vars, build);
    // The programs must be in memory before SIMU_INIT, since that command runs both of them.
    LoadCountingProgram();
    ASSERT_EQ(kernel.Entry(SIMU_INIT, nullptr), SIMU_OK);
    // Byte order is second, minute, hour, weekday, day, month, year since 2000; weekday 0 is
    // Monday.
    const uint8_t expectedClock[7] = {0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(std::memcmp(vars.IS133_Horloge, expectedClock, 7), 0);
    EXPECT_EQ(vars.NanoHeureLocale, kTicks2001);
    EXPECT_EQ(vars.IS163_EtatJ9 & kStateRun, kStateRun);
    EXPECT_EQ(vars.IS163_EtatJ9 & kStatePowerUp, 0);
    EXPECT_EQ(g_initRuns, 1);
    EXPECT_EQ(g_cycleRuns, 1); // the power-up cycle runs the program once; the next five do not
    EXPECT_EQ(vars.IS180_Cartouche, 32);
    EXPECT_EQ(vars.DC61_Timer, 255);
    EXPECT_EQ(vars.Etat_courant, 1);
    EXPECT_EQ(vars.IS144_Ecran[0], ' ');
}

TEST_F(CSimuKernelTest, TickAdvancesTheVirtualTimeByTheCycleTime)
{
    CSimuKernel kernel(vars, build);
    LoadCountingProgram();
    kernel.Init();
    const uint64_t start = vars.NanoHeureLocale;
    const uint16_t ms = vars.milliseconde;
    vars.SimuTime = 10;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = 1;
    g_cycleRuns = 0;
    ASSERT_EQ(kernel.Execute(), SIMU_OK);
    // 10 ms is 100000 units of 100 ns.
    EXPECT_EQ(vars.NanoHeureLocale - start, 100000u);
    EXPECT_EQ(g_cycleRuns, 1);
    for (int i = 1; i < 10; ++i)
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.NanoHeureLocale - start, 1000000u);
    // The cast keeps the difference right when the 16-bit counter wraps: from 65500 to 64 the
    // subtraction gives -65436, which becomes 100.
    EXPECT_EQ(static_cast<uint16_t>(vars.milliseconde - ms), 100);
    EXPECT_EQ(g_cycleRuns, 10);
}

TEST_F(CSimuKernelTest, AccelerationZeroRunsTheBlankCyclesOnlyAndGivesOne)
{
    CSimuKernel kernel(vars, build);
    LoadCountingProgram();
    kernel.Init();
    vars.SimuTime = 10;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = 0;
    const uint64_t start = vars.NanoHeureLocale;
    const uint8_t phase = vars.Cycle_de_base;
    g_cycleRuns = 0;
    EXPECT_EQ(kernel.Entry(SIMU_EXECUTE, nullptr), 1);
    EXPECT_EQ(vars.NanoHeureLocale, start);
    EXPECT_EQ(g_cycleRuns, 0);
    // Even this refused tick runs two blank cycles, and each moves the phase by one modulo 8:
    // phase 7 ends at 1.
    EXPECT_EQ(vars.Cycle_de_base, (phase + 2) & 7);
}

TEST_F(CSimuKernelTest, CyclesPerTickZeroIsOneAndAHugeAccelerationIsCapped)
{
    CSimuKernel kernel(vars, build);
    LoadCountingProgram();
    kernel.Init();
    vars.SimuTime = 1;
    vars.NbrCycleSimu = 0;
    vars.Coeff_Acceleration = 1;
    g_cycleRuns = 0;
    ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(g_cycleRuns, 1);

    vars.NbrCycleSimu = 255;
    vars.Coeff_Acceleration = 0xFFFFFFFF;
    g_cycleRuns = 0;
    const uint64_t start = vars.NanoHeureLocale;
    ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(g_cycleRuns, static_cast<int>(CSimuKernel::kMaxCyclesPerTick));
    // At 1 ms a cycle, each adds 10000 units, so the time advances by the cycles really run and
    // not by the number requested.
    EXPECT_EQ(vars.NanoHeureLocale - start, CSimuKernel::kMaxCyclesPerTick * 10000);
}

TEST_F(CSimuKernelTest, UndefinedCodeGivesError180AndTheNextTickStopsTheController)
{
    CSimuKernel kernel(vars, build);
    LoadValidProgram();
    WriteProgram(vars.IS160_ProgNormal, {150, 0, 0, 0});
    kernel.Init();
    // The power-up cycle inside Init has already met code 150, so the error is set before the
    // first tick.
    EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode);
    vars.SimuTime = 10;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = 1;
    // The tick itself still returns SIMU_OK; the stop shows only in the state, error and status
    // variables.
    ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.IS163_EtatJ9 & kStateRun, 0);
    EXPECT_EQ(vars.IS163_EtatJ9 & kStateFatalStop, kStateFatalStop);
    EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode);
    EXPECT_EQ(vars.IS165_Status, 52);
}

TEST_F(CSimuKernelTest, UnknownCommandGivesOneAndChangesNothing)
{
    CSimuKernel kernel(vars, build);
    LoadCountingProgram();
    kernel.Init();
    const std::vector<uint8_t> before = Snapshot();
    // Nonzero values make a write to the caller's structure visible.
    SVersionDll version{1, 2, 3};
    EXPECT_EQ(kernel.Entry(7, &version), 1);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(version.module, 1);
}

TEST_F(CSimuKernelTest, TimeOutsideTheCalendarsYearsIsRefused)
{
    CSimuKernel kernel(vars, build);
    LoadCountingProgram();
    kernel.Init();
    vars.SimuTime = 250;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = 1;

    struct Case
    {
        const char* name;
        uint8_t clock[7];
    };
    // Each clock breaks one limit; 30 February is tried in 2004, so even a leap year must refuse
    // it.
    const Case invalidClocks[] = {
        {"year 2100", {0, 0, 0, 4, 1, 1, 100}}, {"30 February", {0, 0, 0, 0, 30, 2, 4}},
        {"month 13", {0, 0, 0, 0, 1, 13, 4}},   {"hour 24", {0, 0, 24, 0, 1, 1, 4}},
        {"second 60", {60, 0, 0, 0, 1, 1, 4}},  {"day 0", {0, 0, 0, 0, 0, 1, 4}},
    };
    for (const Case& c : invalidClocks)
    {
        SCOPED_TRACE(c.name);
        const uint64_t time = vars.NanoHeureLocale;
        std::memcpy(vars.IS133_Horloge, c.clock, 7);
        // A refusal returns 1 and leaves the simulation time alone, although the clock bytes
        // already hold the bad date.
        EXPECT_EQ(kernel.Entry(SIMU_MAJ_HORLOGE, nullptr), 1);
        EXPECT_EQ(vars.NanoHeureLocale, time);
    }

    // 31 December 2099 23:59:59: the next cycle of 250 ms would reach 2100.
    const uint8_t lastSecond[7] = {59, 59, 23, 3, 31, 12, 99};
    std::memcpy(vars.IS133_Horloge, lastSecond, 7);
    // Carries the clock bytes over into the simulation time, which the ticks below advance from.
    ASSERT_EQ(kernel.Entry(SIMU_MAJ_HORLOGE, nullptr), SIMU_OK);
    // Three steps of 250 ms reach 23:59:59.750; a fourth would land exactly on 1 January 2100.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
    const std::vector<uint8_t> before = Snapshot();
    EXPECT_EQ(kernel.Execute(), 1);
    // Unlike a tick with acceleration 0, which still moves Cycle_de_base, this refusal leaves
    // every byte as it was.
    EXPECT_TRUE(Snapshot() == before);

    // A simulation time never initialised (1601) is refused too.
    vars.NanoHeureLocale = 0;
    EXPECT_EQ(kernel.Execute(), 1);
}

TEST_F(CSimuKernelTest, IdentitiesOfBothCommands)
{
    CSimuKernel kernel(vars, build);
    SVersionDll version{};
    ASSERT_EQ(kernel.Entry(SIMU_VERSION, &version), SIMU_OK);
    EXPECT_EQ(version.module, 44);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 16);
    // Reuses the filled structure, so the second command has to overwrite module 44 with 51 and
    // minor 16 with 2.
    ASSERT_EQ(kernel.Entry(SIMU_VERSION_SLOTS, &version), SIMU_OK);
    EXPECT_EQ(version.module, 51);
    EXPECT_EQ(version.minor, 2);
    // The version commands write through the pointer, so null is refused here, while SIMU_INIT and
    // SIMU_EXECUTE accept it.
    EXPECT_EQ(kernel.Entry(SIMU_VERSION, nullptr), 1);
}
