// The simulator running programs built the way the workbench builds them: blocks made by the
// block factory from the real block classes, linked in the block manager, compiled by the
// compiler library and laid out by the loader's program layout, through the headless runner.
// Two programs of the largest size: an FBD program of 255 blocks of mixed types (logic, latches,
// timers, counters, comparisons, arithmetic, word and bit conversions, time switches, I/O) and
// a ladder grid of 255 full rungs over inputs, outputs, memories and timers. Each is run for one
// simulated day at a 10 ms base cycle with the largest acceleration a tick allows
// (CSimuKernel::kMaxCyclesPerTick cycles, 100 simulated seconds, per tick), timed in CPU time.
// Reported: the times real time against the goal (FBD 10,000, ladder 5,000), the blocks of the
// compiled cyclic program, the time per block executed and a digest of the memories after the
// day. The FBD day runs again with monitoring on and 16 and 256 latched forcings, against the
// goal of 1.2 times the day without. Runs that are compared take turns tick by tick (the
// simulator and the native program, the day with forcings and the day without), so that their
// ratio does not follow the load of a shared machine. Apart: a tick of each for a quicker reading,
// and the time of the document's compile of each program against its goal of 5 ms.
#include "BenchForcings.h"
#include "BenchGoal.h"
#include "CHeadlessRunner.h"
#include "CNativeFbdProgram.h"
#include "CRunnerProgram.h"
#include "RunnerFailure.h"

#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/templates/FctLdTypeParts.h"
#include "libs/simulator/CSimuCycle.h"
#include "libs/simulator/CSimuKernel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

/// Goal of a warm compile of the largest program.
constexpr double kCompileGoalMs = 5;
/// Goals of the days, in simulated seconds per CPU second.
constexpr double kFbdTimesRealTimeGoal = 10000;
constexpr double kLadderTimesRealTimeGoal = 5000;
/// Goal of the FBD day's CPU time against the native program's.
constexpr double kTimesNativeGoal = 4;

constexpr unsigned kCycleMs = 10;
constexpr int kSecondsPerDay = 24 * 3600;
constexpr uint64_t kCyclesPerTick = CSimuKernel::kMaxCyclesPerTick;
constexpr int kTicksPerDay = static_cast<int>(kSecondsPerDay * 1000 / kCycleMs / kCyclesPerTick);
static_assert(uint64_t{kTicksPerDay} * kCyclesPerTick * kCycleMs == kSecondsPerDay * 1000ull,
              "a day is a whole number of ticks");

/// The runner's failures while a program is built, compiled and run.
std::vector<std::string>& Failures()
{
    static std::vector<std::string> failures;
    return failures;
}

bool LoadLibraries(benchmark::State& state)
{
    static std::string error;
    static const bool loaded = []
    {
        SetRunnerFailureHandler([](const std::string& message) { Failures().push_back(message); });
        return CRunnerProgram::LoadLibraries(J9_PROGRAM_DIR, error);
    }();
    if (!loaded)
        state.SkipWithError(error.c_str());
    return loaded;
}

// ---- The FBD program ----

constexpr int kFbdBlocks = 255;
constexpr int kPhysicalInputs = 8;
constexpr int kPhysicalOutputs = 8;

/// A block output that later blocks may read: an output pin, or a setpoint of a constant.
struct SSource
{
    CFctBase* block;
    int pin;
    bool setpoint;
};

/// The pins of a block type as the program wires them, in the order of the type's inputs and
/// outputs: 'B' a bit and 'W' a word that is linked or offered to later blocks, '.' a pin left
/// alone (its default, or an output nobody reads). The setpoints are the presets given.
struct SFbdType
{
    u16 type;
    const char* inputs;
    const char* outputs;
    std::vector<s32> setpoints;
};

// Reset inputs are left at 0 so that the timers and counters run; presets are in tenths.
const SFbdType kMixedTypes[] = {
    {2, "BBBB", "B", {}},        // AND
    {25, "BBBB", "B", {}},       // OR
    {31, "BB", "B", {}},         // XOR
    {23, "B", "B", {}},          // NOT
    {21, "BBB", "B", {}},        // NAND
    {22, "BB", "B", {}},         // NOR
    {3, "BBBB", "B", {}},        // truth table
    {28, "BB", "B", {}},         // set/reset
    {1, "B", "B", {}},           // toggle relay
    {6, "B", "BWW", {5, 3}},     // on/off delay
    {24, "B", "BW", {7}},        // one shot
    {26, "B", "B", {}},          // pulse
    {8, "B", "BWWW", {2, 3, 0}}, // flasher
    {5, "BB", "BWW", {4}},       // counter
    {30, "BB..W", "BW", {}},     // up/down counter
    {10, "B", "BWW", {0, 1}},    // hour meter
    {90, "B", "BW", {10}},       // totaliser
    {91, "B.WW", "BWW", {}},     // delay with word presets
    {93, "B.W", "BW", {}},       // one shot with a word preset
    {4, "BWW", "B", {}},         // comparison
    {32, "BWWW", "B", {}},       // zone comparison
    {27, "BWWW", "B", {}},       // trigger
    {80, "BWWW", "BW", {}},      // add/subtract
    {81, "BWWW", "BW", {}},      // multiply/divide
    {97, "BW", "WW", {}},        // minimum/maximum
    {9, "BW", "W", {}},          // gain
    {58, "BWW", "W", {}},        // multiplexer
    {85, "W", "BBBB", {}},       // word to bits
    {86, "BBBBBBBB", "W", {}},   // bits to word
};

constexpr s32 kConstants[] = {3, 17, 250, 1000};
constexpr int kTimeSwitches = 2;
constexpr int kSourceBlocks =
    kPhysicalInputs + 1 + static_cast<int>(std::size(kConstants)) + kTimeSwitches;
static_assert((kFbdBlocks - kSourceBlocks - kPhysicalOutputs) % std::size(kMixedTypes) == 0,
              "the mixed blocks are whole rounds of the types");

/// Links later blocks to recent outputs: input k of block n reads one of the last 24 sources
/// of its kind, a different one for each input and each block.
class CFbdWiring
{
public:
    explicit CFbdWiring(CRunnerProgram& program) : m_program(program) {}

    void Offer(char kind, const SSource& source) { Pool(kind).push_back(source); }

    void Wire(CFctBase& block, const SFbdType& type)
    {
        const int n = block.GetNumber();
        for (int k = 0; type.inputs[k] != '\0'; ++k)
        {
            if (type.inputs[k] == '.')
                continue;
            const std::vector<SSource>& pool = Pool(type.inputs[k]);
            if (pool.empty())
                continue;
            const std::size_t window = std::min<std::size_t>(pool.size(), 24);
            const SSource& from = pool[pool.size() - 1 - (n + 7 * k) % window];
            if (from.setpoint)
                m_program.LinkSetpoint(*from.block, from.pin, block, k);
            else
                m_program.Link(*from.block, from.pin, block, k);
        }
        for (int k = 0; type.outputs[k] != '\0'; ++k)
            if (type.outputs[k] != '.')
                Offer(type.outputs[k], {&block, k, false});
    }

private:
    std::vector<SSource>& Pool(char kind) { return kind == 'W' ? m_words : m_bits; }

    CRunnerProgram& m_program;
    std::vector<SSource> m_bits;
    std::vector<SSource> m_words;
};

/// Every day at 08:00 on, 17:00 off (weekly events on all weeks and weekdays), with a second
/// switch a quarter of an hour later.
std::vector<s32> DailyProgram(int shiftMinutes)
{
    return {0, 2, 1 + 64 + 128, 0x1F, 0x7F, 8, shiftMinutes, 2 + 128, 0x1F, 0x7F, 17, shiftMinutes};
}

/// The 255 blocks: the sources (inputs, the one-second flasher, constants, time switches), the
/// mixed types round after round, and the physical outputs fed by the last bits.
void BuildFbdProgram(CRunnerProgram& program)
{
    CFbdWiring wiring(program);
    u16 number = 1;
    for (int i = 0; i < kPhysicalInputs; ++i)
    {
        CFctBase* input = program.Add(35, number++);
        if (input == nullptr)
            return;
        input->SetParam(0, i + 1);
        wiring.Offer('B', {input, 0, false});
    }
    if (CFctBase* second = program.Add(50, number++))
        wiring.Offer('B', {second, 0, false});
    for (s32 value : kConstants)
    {
        CFctBase* constant = program.Add(49, number++);
        if (constant == nullptr)
            return;
        CRunnerProgram::SetSetpoint(*constant, 0, value);
        wiring.Offer('W', {constant, 0, true});
    }
    for (int s = 0; s < kTimeSwitches; ++s)
    {
        CFctBase* timeSwitch = program.Add(29, number++);
        if (timeSwitch == nullptr)
            return;
        CRunnerProgram::SetTimeProgram(*timeSwitch, DailyProgram(15 * s));
        wiring.Offer('B', {timeSwitch, 0, false});
    }
    while (number <= kFbdBlocks - kPhysicalOutputs)
    {
        for (const SFbdType& type : kMixedTypes)
        {
            CFctBase* block = program.Add(type.type, number++);
            if (block == nullptr)
                return;
            for (std::size_t k = 0; k < type.setpoints.size(); ++k)
                CRunnerProgram::SetSetpoint(*block, static_cast<int>(k), type.setpoints[k]);
            wiring.Wire(*block, type);
        }
    }
    const SFbdType output{38, "B", "", {}};
    for (int q = 0; q < kPhysicalOutputs; ++q)
    {
        CFctBase* block = program.Add(38, number++);
        if (block == nullptr)
            return;
        block->SetParam(0, q + 1);
        wiring.Wire(*block, output);
    }
}

// ---- The ladder program ----

constexpr int kRungs = CFctLdDispatcher::kMaxRungs;
constexpr int kLadderInputs = 16;
constexpr int kLadderOutputs = 16;
constexpr int kMemories = 24;
constexpr int kTimers = 24;

/// The kind record of an element type from its type part, numbered from '1'.
SLdElementRecord LadderKind(const SLdElementRecord& part, int count)
{
    SLdElementRecord kind = part;
    kind.elementCount = static_cast<u8>(count);
    kind.firstIndexChar = '1';
    return kind;
}

constexpr u16 LdNumber(s32 letter, int index)
{
    return static_cast<u16>(static_cast<unsigned>(letter) << 8 | static_cast<unsigned>(index));
}

/// Every rung full: five contacts in series and a coil in the last column, in turn an output,
/// a memory (state, edge, set or reset) and a timer command. The output and memory rungs read
/// inputs, memories and timer outputs, some negated; a timer rung reads its own timer's output
/// negated, so that the timer runs on and off while the rest of the rung lets power through.
void FillRung(CFctLdDispatcher& grid, int r)
{
    const SLdElementRecord& input = FctLdTypePartOf<161>();
    const SLdElementRecord& memory = FctLdTypePartOf<156>();
    const SLdElementRecord& timer = FctLdTypePartOf<175>();
    const SLdElementRecord& output = FctLdTypePartOf<166>();
    const auto contact = [&](int column, s32 letter, int number)
    { grid.SetCellContact(r, column, letter, static_cast<u8>(number)); };
    const int k = r / 3;
    constexpr int coil = CFctLdDispatcher::kCoilColumn;
    switch (r % 3)
    {
    case 0:
    case 1:
        contact(0, input.symbol, r % kLadderInputs);
        contact(1, timer.invertedSymbol, (r + 1) % kTimers);
        contact(2, r % 2 == 0 ? memory.invertedSymbol : memory.symbol, (r + 2) % kMemories);
        contact(3, r % 4 == 0 ? input.invertedSymbol : input.symbol, (r + 5) % kLadderInputs);
        contact(4, r % 2 == 0 ? timer.invertedSymbol : timer.symbol, (r + 3) % kTimers);
        if (r % 3 == 0)
            grid.SetCellCoil(r, coil, output.symbol, static_cast<u8>(k % kLadderOutputs), 0);
        else
            grid.SetCellCoil(r, coil, memory.symbol, static_cast<u8>(k % kMemories),
                             static_cast<u8>(k / kMemories % memory.coilCount));
        break;
    default:
        contact(0, k % 2 == 0 ? input.invertedSymbol : input.symbol, r % kLadderInputs);
        contact(1, timer.invertedSymbol, k % kTimers);
        contact(2, memory.invertedSymbol, (r + 2) % kMemories);
        contact(3, timer.invertedSymbol, k % kTimers);
        contact(4, output.invertedSymbol, r % kLadderOutputs);
        grid.SetCellCoil(r, coil, timer.symbol, static_cast<u8>(k % kTimers), 0);
        break;
    }
}

void BuildLadderProgram(CRunnerProgram& program)
{
    const SLdElementRecord& input = FctLdTypePartOf<161>();
    const SLdElementRecord& memory = FctLdTypePartOf<156>();
    const SLdElementRecord& timer = FctLdTypePartOf<175>();
    const SLdElementRecord& output = FctLdTypePartOf<166>();
    CFctLdDispatcher* grid = program.AddGrid(
        kRungs, {LadderKind(input, kLadderInputs), LadderKind(output, kLadderOutputs),
                 LadderKind(memory, kMemories), LadderKind(timer, kTimers)});
    if (grid == nullptr)
        return;
    for (int r = 0; r < kRungs; ++r)
        FillRung(*grid, r);
    for (int i = 0; i < kLadderInputs; ++i)
        if (CFctBase* block = program.Add(161, LdNumber(input.symbol, i)))
            block->SetParam(0, i + 1);
    for (int q = 0; q < kLadderOutputs; ++q)
        if (CFctBase* block = program.Add(166, LdNumber(output.symbol, q)))
            block->SetParam(1, q + 1);
    for (int m = 0; m < kMemories; ++m)
        program.Add(156, LdNumber(memory.symbol, m));
    // On-delays of 1 to 5 tenths.
    for (int t = 0; t < kTimers; ++t)
    {
        if (CFctBase* block = program.Add(175, LdNumber(timer.symbol, t)))
        {
            CRunnerProgram::SetSetpoint(*block, 0, 1 + t % 5);
            block->SetParam(1, 1);
        }
    }
}

// ---- The runs ----

/// The program built, compiled, laid out and powered up at the largest acceleration; null with
/// the benchmark stopped when any step failed.
std::unique_ptr<CHeadlessRunner> Start(benchmark::State& state, bool ladder,
                                       void (*build)(CRunnerProgram&))
{
    if (!LoadLibraries(state))
        return nullptr;
    Failures().clear();
    CRunnerProgram program(ladder);
    build(program);
    auto image = std::make_unique<SProgImage>();
    std::string error;
    if (const int result = program.Compile(*image))
        error = "the compiler answered " + std::to_string(result);
    auto runner = std::make_unique<CHeadlessRunner>(ladder);
    if (error.empty())
        if (const int result = runner->Load(*image))
            error = "the layout answered " + std::to_string(result);
    if (error.empty() && !runner->PowerUp(kCycleMs))
        error = "the power-up was refused";
    if (error.empty() && !Failures().empty())
        error = Failures().front();
    if (!error.empty())
    {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    runner->SetAcceleration(static_cast<uint32_t>(kCyclesPerTick));
    return runner;
}

/// The inputs before tick t (from 1) of a run: the physical inputs count the ticks.
void SetTickInputs(SInterfVariables& v, int t)
{
    v.IS135_In_1_8 = static_cast<uint8_t>(t);
    v.IS135_In_9_G = static_cast<uint8_t>(t >> 3);
}

/// Runs `ticks` more ticks with the physical inputs counting the ticks run so far (`elapsed`);
/// false (benchmark stopped) when the kernel stopped the run.
bool RunTicks(benchmark::State& state, CHeadlessRunner& runner, int ticks, int& elapsed)
{
    SInterfVariables& v = runner.Vars();
    const int start = elapsed;
    elapsed += ticks;
    const std::string record = runner.Run(
        ticks, [&](int t) { SetTickInputs(v, start + t); },
        [&] { return static_cast<char>(v.IS143_Out_1_8); });
    benchmark::DoNotOptimize(record.data());
    if (static_cast<int>(record.size()) == ticks)
        return true;
    state.SkipWithError(Failures().empty() ? "the run stopped" : Failures().front().c_str());
    return false;
}

/// The rates, per block of the compiled cyclic program: the blocks every cycle runs.
void ReportRates(benchmark::State& state, uint64_t cycles, int blocks)
{
    state.counters["blocks"] = blocks;
    state.counters["sim_s_per_s"] = benchmark::Counter(
        static_cast<double>(cycles) * kCycleMs / 1000.0, benchmark::Counter::kIsRate);
    state.counters["s_per_block"] =
        benchmark::Counter(static_cast<double>(cycles) * blocks,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// The CPU time of the calling thread in seconds: on a machine that others share it varies
/// less than the wall clock.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A digest (FNV-1a) of the memories a program works on: two runs that differ in any value
/// have different digests (a kernel change that alters a result shows there).
uint32_t MemoryDigest(const SInterfVariables& v)
{
    uint32_t digest = 2166136261u;
    for (const auto* memory : {&v.IS161_Bits, &v.IS161_BitsInt})
        for (const uint8_t byte : *memory)
            digest = (digest ^ byte) * 16777619u;
    for (const uint8_t byte : v.IS161_Mots)
        digest = (digest ^ byte) * 16777619u;
    for (const uint8_t byte : v.IS161_MotsInt)
        digest = (digest ^ byte) * 16777619u;
    return digest;
}

void SetDigestLabel(benchmark::State& state, uint32_t digest)
{
    char label[32];
    std::snprintf(label, sizeof label, "digest %08x", digest);
    state.SetLabel(label);
}

/// One simulated day of a run: the CPU seconds it took, the cycles and blocks it ran and the
/// digest of the memories after it.
struct SDayRun
{
    double seconds = 0;
    uint64_t cycles = 0;
    int blocks = 0;
    uint32_t digest = 0;
};

/// A run of the simulator that takes turns with another one, tick by tick, over the process's
/// shared variables: its own are kept aside between its ticks. Two runs compared this way meet
/// the same load of the machine at each moment of the day, so that their ratio holds when the
/// machine is shared.
class CTurnRun
{
public:
    /// The runner as Start leaves it, before the next run's Start clears the shared variables.
    explicit CTurnRun(std::unique_ptr<CHeadlessRunner> runner)
        : m_runner(std::move(runner)), m_vars(std::make_unique<SInterfVariables>())
    {
        Save();
    }

    /// One more tick with its own variables, timed; false (benchmark stopped) when the kernel
    /// stopped the run.
    bool Tick(benchmark::State& state)
    {
        std::memcpy(static_cast<void*>(&m_runner->Vars()), m_vars.get(), sizeof *m_vars);
        const double begin = ThreadCpuSeconds();
        const bool ran = RunTicks(state, *m_runner, 1, m_elapsed);
        m_day.seconds += ThreadCpuSeconds() - begin;
        m_day.cycles += kCyclesPerTick;
        Save();
        return ran;
    }

    SDayRun Day() const
    {
        SDayRun day = m_day;
        day.blocks = m_runner->CyclicInstructionCount();
        day.digest = MemoryDigest(*m_vars);
        return day;
    }

private:
    void Save()
    {
        std::memcpy(static_cast<void*>(m_vars.get()), &m_runner->Vars(), sizeof *m_vars);
    }

    std::unique_ptr<CHeadlessRunner> m_runner;
    std::unique_ptr<SInterfVariables> m_vars;
    int m_elapsed = 0;
    SDayRun m_day;
};

void ReportDay(benchmark::State& state, const SDayRun& day)
{
    state.counters["blocks"] = day.blocks;
    state.counters["ns_per_block"] =
        day.seconds * 1e9 / static_cast<double>(day.cycles) / static_cast<double>(day.blocks);
    state.counters["cpu_s"] = day.seconds;
    SetDigestLabel(state, day.digest);
}

/// The day without forcings (one iteration): the simulated seconds per CPU second against the
/// goal of times real time. For the FBD program, the same day of its native program, tick by
/// tick beside it from the same state and inputs: the simulator's CPU time against at most
/// 4 times the native program's, and whether both left the same memories (same_result 1).
void RunDay(benchmark::State& state, bool ladder, void (*build)(CRunnerProgram&),
            double timesRealTimeGoal)
{
    std::optional<SDayRun> day;
    std::optional<SDayRun> native;
    for (auto _ : state)
    {
        const std::unique_ptr<CHeadlessRunner> runner = Start(state, ladder, build);
        if (runner == nullptr)
            return;
        std::unique_ptr<CNativeFbdProgram> nativeProgram;
        if (!ladder)
        {
            nativeProgram = std::make_unique<CNativeFbdProgram>();
            uint8_t unknown = 0;
            if (!nativeProgram->Build(runner->Vars(), unknown))
            {
                state.SkipWithError(
                    ("no native block for code " + std::to_string(unknown)).c_str());
                return;
            }
            native = SDayRun{0, kTicksPerDay * kCyclesPerTick, nativeProgram->BlockCount(), 0};
        }
        day = SDayRun{0, kTicksPerDay * kCyclesPerTick, runner->CyclicInstructionCount(), 0};
        int elapsed = 0;
        for (int t = 1; t <= kTicksPerDay; ++t)
        {
            if (nativeProgram != nullptr)
            {
                const double begin = ThreadCpuSeconds();
                SetTickInputs(nativeProgram->Vars(), t);
                nativeProgram->RunCycles(kCyclesPerTick);
                native->seconds += ThreadCpuSeconds() - begin;
            }
            const double begin = ThreadCpuSeconds();
            if (!RunTicks(state, *runner, 1, elapsed))
                return;
            day->seconds += ThreadCpuSeconds() - begin;
        }
        day->digest = MemoryDigest(runner->Vars());
        if (nativeProgram != nullptr)
            native->digest = MemoryDigest(nativeProgram->Vars());
    }
    if (!day)
        return;
    ReportDay(state, *day);
    ReportGoal(state, "x_real_time", kSecondsPerDay / day->seconds, timesRealTimeGoal,
               BenchGoal::AtLeast);
    if (!native)
        return;
    state.counters["native_ns_per_block"] = native->seconds * 1e9 /
                                            static_cast<double>(native->cycles) /
                                            static_cast<double>(native->blocks);
    state.counters["same_result"] = native->digest == day->digest ? 1 : 0;
    ReportGoal(state, "x_native", day->seconds / native->seconds, kTimesNativeGoal,
               BenchGoal::AtMost);
}

/// The day with monitoring on and state.range(0) latched forcings (one iteration), tick by tick
/// beside the same day without forcings: its CPU time against the day without forcings', which
/// must stay within 1.2 times.
void RunForcedDay(benchmark::State& state, bool ladder, void (*build)(CRunnerProgram&))
{
    std::optional<SDayRun> plainDay;
    std::optional<SDayRun> forcedDay;
    for (auto _ : state)
    {
        std::unique_ptr<CHeadlessRunner> runner = Start(state, ladder, build);
        if (runner == nullptr)
            return;
        CTurnRun plain(std::move(runner));
        runner = Start(state, ladder, build);
        if (runner == nullptr)
            return;
        SetLatchedForcings(runner->Vars(), static_cast<int>(state.range(0)));
        CTurnRun forced(std::move(runner));
        for (int t = 1; t <= kTicksPerDay; ++t)
            if (!plain.Tick(state) || !forced.Tick(state))
                return;
        plainDay = plain.Day();
        forcedDay = forced.Day();
    }
    if (!plainDay || !forcedDay)
        return;
    ReportDay(state, *forcedDay);
    state.counters["plain_cpu_s"] = plainDay->seconds;
    ReportGoal(state, "x_plain_day", forcedDay->seconds / plainDay->seconds, 1.2,
               BenchGoal::AtMost);
}

/// One tick (100 simulated seconds) per iteration, with state.range(0) latched forcings, for a
/// quicker reading: 36 ticks, a simulated hour.
void RunTick(benchmark::State& state, bool ladder, void (*build)(CRunnerProgram&))
{
    const std::unique_ptr<CHeadlessRunner> runner = Start(state, ladder, build);
    if (runner == nullptr)
        return;
    SetLatchedForcings(runner->Vars(), static_cast<int>(state.range(0)));
    uint64_t cycles = 0;
    int elapsed = 0;
    for (auto _ : state)
    {
        if (!RunTicks(state, *runner, 1, elapsed))
            break;
        cycles += kCyclesPerTick;
    }
    ReportRates(state, cycles, runner->CyclicInstructionCount());
    SetDigestLabel(state, MemoryDigest(runner->Vars()));
}

/// The document's compile of the program, built once, per iteration: the step before every
/// simulation and transfer. The iterations after the first are warm compiles.
void Compile(benchmark::State& state, bool ladder, void (*build)(CRunnerProgram&))
{
    if (!LoadLibraries(state))
        return;
    Failures().clear();
    CRunnerProgram program(ladder);
    build(program);
    auto image = std::make_unique<SProgImage>();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        if (const int result = program.Compile(*image))
        {
            state.SkipWithError(("the compiler answered " + std::to_string(result)).c_str());
            break;
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (!Failures().empty())
        state.SkipWithError(Failures().front().c_str());
    else if (state.iterations() > 0)
        ReportGoal(state, "ms", elapsed.count() / static_cast<double>(state.iterations()),
                   kCompileGoalMs, BenchGoal::AtMost);
}

void BM_RunnerFbdProgramCompile(benchmark::State& state)
{
    Compile(state, false, BuildFbdProgram);
}
BENCHMARK(BM_RunnerFbdProgramCompile)->Unit(benchmark::kMillisecond);

void BM_RunnerLadderGridCompile(benchmark::State& state)
{
    Compile(state, true, BuildLadderProgram);
}
BENCHMARK(BM_RunnerLadderGridCompile)->Unit(benchmark::kMillisecond);

void BM_RunnerFbdProgramOneDay(benchmark::State& state)
{
    RunDay(state, false, BuildFbdProgram, kFbdTimesRealTimeGoal);
}
BENCHMARK(BM_RunnerFbdProgramOneDay)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RunnerFbdProgramOneDayForced(benchmark::State& state)
{
    RunForcedDay(state, false, BuildFbdProgram);
}
BENCHMARK(BM_RunnerFbdProgramOneDayForced)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Arg(16)
    ->Arg(256);

void BM_RunnerLadderGridOneDay(benchmark::State& state)
{
    RunDay(state, true, BuildLadderProgram, kLadderTimesRealTimeGoal);
}
BENCHMARK(BM_RunnerLadderGridOneDay)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RunnerFbdProgramTick(benchmark::State& state)
{
    RunTick(state, false, BuildFbdProgram);
}
BENCHMARK(BM_RunnerFbdProgramTick)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(36)
    ->Arg(0)
    ->Arg(16)
    ->Arg(256);

void BM_RunnerLadderGridTick(benchmark::State& state)
{
    RunTick(state, true, BuildLadderProgram);
}
BENCHMARK(BM_RunnerLadderGridTick)->Unit(benchmark::kMillisecond)->Iterations(36)->Arg(0)->Arg(16);

} // namespace
