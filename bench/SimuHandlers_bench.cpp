// The simulator running real block handlers for one simulated day at a 10 ms base cycle, with
// the largest acceleration a host tick allows: an FBD program of 255 blocks of mixed types
// (logic, comparison, arithmetic, timers, counters, totaliser, hour meter, time switch, I/O,
// chart steps) and a ladder program of 255 full rungs (the most a grid holds) with its input,
// output and timer elements. Reported: simulated seconds per wall-clock second and the time
// per block. The programs are hand-built byte code laid out as the handlers' operand layouts
// give them, so that the handlers are measured apart from the compiler's output; the same sizes
// built from the block classes and compiled are in RunnerPrograms_bench.cpp.
#include "BenchForcings.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "libs/simulator/ladder/LdExecutionBits.h"
#include "shared/SimuEntries.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr int kFbdBlocks = 255;
constexpr uint64_t kCyclesPerTick = CSimuKernel::kMaxCyclesPerTick;
constexpr uint64_t kCyclesPerDay = 24ull * 3600 * 100; // 10 ms cycles
constexpr double kSecondsPerTick = kCyclesPerTick * 0.010;

/// Operand kinds of a block layout: a global bit, an internal bit, a word, a state byte, the
/// parameter record, a 16-bit immediate.
enum Kind : char
{
    kB = 'B',
    kI = 'I',
    kW = 'W',
    kU = 'U',
    kP = 'P',
    kGrid = 'G',
    kImm = '2',
};

struct SBlockType
{
    uint8_t code;
    const char* layout;
    std::vector<uint8_t> params;
};

// Timers count in tenths (unit 2) with presets left in their words; counts and modes in the
// parameters as the blocks' defaults would give them.
const SBlockType kFbdTypes[] = {
    {2, "BBBBB", {}},
    {25, "BBBBB", {}},
    {23, "BB", {}},
    {31, "BBB", {}},
    {1, "BBBI22", {}},
    {28, "BBBP", {1}},
    {26, "BBIP", {0}},
    {4, "BWWBP", {2}},
    {27, "BWWWB", {}},
    {32, "BWWWBP", {1}},
    {80, "BWWWBW", {}},
    {81, "BWWWBW", {}},
    {97, "BWWWP", {1}},
    {6, "BBBWWWWIUUP", {0, 2}},
    {5, "BBBBWWWIIUP", {1, 0, 0, 0, 0}},
    {8, "BBWWWWWWUUUP", {3, 0, 2, 1}},
    {24, "BBBWWIUUP", {0, 0, 2}},
    {90, "BBBWWIUWP", {0, 2}},
    {10, "BBBWWWWUUIP", {}},
    {29, "BP", {0, 0, 1, 0x40, 0x1F, 0x7F, 8, 0}},
    {35, "BP", {1}},
    {38, "BP", {1}},
    {50, "BW", {}},
    {44, "BBBBBB", {}},
};

/// Writes instructions into a program memory, each block with its own operands.
class CProgramWriter
{
public:
    CProgramWriter(uint8_t* program, std::size_t size, SimuBuild build)
        : m_program(program), m_size(size), m_build(build)
    {
    }

    /// The bit operands are taken from `bits` in order while it lasts.
    void Block(uint8_t code, uint8_t number, uint8_t macro, const std::string& layout,
               const std::vector<uint8_t>& params, SInterfVariables& vars,
               const std::vector<uint16_t>& bits = {})
    {
        const std::size_t start = m_at;
        std::size_t nextBit = 0;
        Put(code);
        Put(number);
        Put(macro);
        for (char kind : layout)
        {
            switch (kind)
            {
            case kB:
                Le(nextBit < bits.size() ? bits[nextBit++] : NextBit(), 2);
                break;
            case kGrid:
                Le(CSimuAddressMap::kParamBase, 4);
                break;
            case kI:
                Le(m_internalBit++ % 8000, 2);
                break;
            case kW:
                Le(CSimuAddressMap::kMotsBase + (m_word++ % 2048) * 2, 4);
                break;
            case kU:
                Le(CSimuAddressMap::kMotsIntBase + (m_state++ % 1024) * 2, 4);
                break;
            case kP:
                Le(CSimuAddressMap::kParamBase + m_param, 4);
                for (std::size_t k = 0; k < params.size(); ++k)
                    vars.IS162_ParamNormal[m_param + k] = params[k];
                m_param += 16;
                break;
            default:
                Le(0, 2);
                break;
            }
        }
        const std::size_t length = CSimuHandlerTable::OperandLength(m_build, code);
        if (m_at - start - 3 != length)
            throw std::logic_error("operand layout of code " + std::to_string(code));
    }

    /// Parameter records start after the ladder grid's record at offset 0.
    void SkipParams(uint32_t n) { m_param += n; }
    void End() { Put(0); }

    /// Bit addresses used so far come from a window that makes blocks read each other.
    uint16_t NextBit() { return static_cast<uint16_t>(16 + (m_bit++ * 7) % 4000); }

private:
    void Put(uint8_t b)
    {
        if (m_at >= m_size)
            throw std::length_error("program memory");
        m_program[m_at++] = b;
    }
    void Le(uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            Put(static_cast<uint8_t>(v >> (8 * i)));
    }

    uint8_t* m_program;
    std::size_t m_size;
    SimuBuild m_build;
    std::size_t m_at = 0;
    uint32_t m_bit = 0;
    uint32_t m_internalBit = 16;
    uint32_t m_word = 0;
    uint32_t m_state = 0;
    uint32_t m_param = 0;
};

void Accelerate(SInterfVariables& vars)
{
    vars.SimuTime = 10;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = static_cast<uint32_t>(kCyclesPerTick);
}

void LoadFbdProgram(SInterfVariables& vars)
{
    std::memset(&vars, 0, sizeof vars);
    vars.IS156_TableConf2[256] = 0x55;
    vars.IS156_TableConf2[210] = 1;
    CProgramWriter writer(vars.IS160_ProgNormal, kProgNormalSize, SimuBuild::Fbd);
    for (int i = 0; i < kFbdBlocks; ++i)
    {
        const SBlockType& type = kFbdTypes[i % std::size(kFbdTypes)];
        writer.Block(type.code, static_cast<uint8_t>(i), 0, type.layout, type.params, vars);
    }
    writer.End();
    // Presets of 1..20 tenths in every word, so that the timers and counters switch.
    for (int w = 0; w < 2048; ++w)
    {
        vars.IS161_Mots[2 * w] = static_cast<uint8_t>(1 + w % 20);
        vars.IS161_Mots[2 * w + 1] = 0;
    }
}

const CSimuHandlerTable& Handlers(SimuBuild build)
{
    static const CSimuHandlerTable fbd = []
    {
        CSimuHandlerTable t(SimuBuild::Fbd);
        RegisterFbdHandlers(t);
        return t;
    }();
    static const CSimuHandlerTable ladder = []
    {
        CSimuHandlerTable t(SimuBuild::Ladder);
        RegisterLadderHandlers(t);
        return t;
    }();
    return build == SimuBuild::Fbd ? fbd : ladder;
}

const SSimuBuildDescription kFbdBuild{
    kSimuFbdVersion, kSimuFbdSlotVersion, 0, &Handlers(SimuBuild::Fbd), nullptr, nullptr};
const SSimuBuildDescription kLadderBuild{
    kSimuLdVersion, kSimuLdSlotVersion, 0, &Handlers(SimuBuild::Ladder), LdMarkExecutionBits,
    nullptr};

constexpr int kRungs = 255;
constexpr int kLadderInputs = 16;
constexpr int kLadderOutputs = 16;
constexpr int kLadderTimers = 32;
constexpr int kLadderBlocks = kLadderInputs + 1 + kLadderOutputs + kLadderTimers;

// Element bits: inputs from 2, outputs (coil command, toggle, set, reset, state) from 40,
// timers (command, reset, output) from 200.
uint16_t InputBit(int k)
{
    return static_cast<uint16_t>(2 + k % kLadderInputs);
}
uint16_t OutputBit(int k)
{
    return static_cast<uint16_t>(40 + 5 * (k % kLadderOutputs));
}
uint16_t TimerBit(int k)
{
    return static_cast<uint16_t>(200 + 3 * (k % kLadderTimers));
}

/// 255 rungs of five contacts (inputs and negated timer outputs) and a coil (an output or a
/// timer command), with the elements' instructions around the grid instruction.
void LoadLadderProgram(SInterfVariables& vars)
{
    std::memset(&vars, 0, sizeof vars);
    vars.IS156_TableConf2[256] = 0x55;
    vars.IS156_TableConf2[210] = 1;
    uint8_t* grid = vars.IS162_ParamNormal;
    grid[0] = kRungs;
    for (int r = 0; r < kRungs; ++r)
    {
        for (int c = 0; c < 6; ++c)
        {
            uint16_t cell = 0;
            if (c == 5)
                cell = r % 2 == 0 ? OutputBit(r / 2) : TimerBit(r / 2);
            else if (c % 2 == 0)
                cell = static_cast<uint16_t>(0x3000 | InputBit(r + c));
            else
                cell = static_cast<uint16_t>(0x3000 | 0x0400 | (TimerBit(r + c) + 2));
            grid[2 + 2 * (6 * r + c)] = static_cast<uint8_t>(cell & 0xFF);
            grid[3 + 2 * (6 * r + c)] = static_cast<uint8_t>(cell >> 8);
        }
    }
    constexpr uint32_t kGridBytes = 2 + 12 * kRungs;
    CProgramWriter init(vars.IS166_InitNormal, kInitNormalSize, SimuBuild::Ladder);
    init.Block(158, 0, 0, "G", {}, vars);
    init.End();

    CProgramWriter code(vars.IS160_ProgNormal, kProgNormalSize, SimuBuild::Ladder);
    code.SkipParams(kGridBytes);
    for (int k = 0; k < kLadderInputs; ++k)
        code.Block(161, static_cast<uint8_t>(k), 0, "BWP", {static_cast<uint8_t>(k + 1)}, vars,
                   {InputBit(k)});
    code.Block(159, 0, 0x80, "G", {}, vars);
    for (int k = 0; k < kLadderOutputs; ++k)
    {
        const uint16_t b = OutputBit(k);
        code.Block(166, static_cast<uint8_t>(k), 0, "BBBBBIUP", {0, static_cast<uint8_t>(k + 1)},
                   vars,
                   {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2),
                    static_cast<uint16_t>(b + 3), static_cast<uint16_t>(b + 4)});
    }
    for (int k = 0; k < kLadderTimers; ++k)
    {
        const uint16_t b = TimerBit(k);
        code.Block(175, static_cast<uint8_t>(k), 0, "BBBWWWWWWIUUU2P",
                   {0, static_cast<uint8_t>(1 + k % 5), 2, 0, 1}, vars,
                   {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2)});
    }
    code.End();
    for (int w = 0; w < 2048; ++w)
        vars.IS161_Mots[2 * w] = static_cast<uint8_t>(1 + w % 20);
}

/// One simulated day of ticks per benchmark iteration.
void RunDay(benchmark::State& state, const SSimuBuildDescription& build,
            void (*load)(SInterfVariables&), int blocks)
{
    SInterfVariables& vars = J9DC4c_Variables;
    load(vars);
    CSimuKernel kernel(vars, build);
    kernel.Init();
    Accelerate(vars);
    uint64_t cycles = 0;
    for (auto _ : state)
    {
        for (uint64_t done = 0; done < kCyclesPerDay; done += kCyclesPerTick)
        {
            vars.IS135_In_1_8 = static_cast<uint8_t>(done / kCyclesPerTick);
            benchmark::DoNotOptimize(kernel.Execute());
        }
        cycles += kCyclesPerDay;
        if (vars.IS175_Erreur != 0)
            state.SkipWithError("the program stopped with an error");
    }
    state.counters["sim_s_per_s"] =
        benchmark::Counter(static_cast<double>(cycles) * 0.010, benchmark::Counter::kIsRate);
    state.counters["s_per_block"] =
        benchmark::Counter(static_cast<double>(cycles) * blocks,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FbdProgramOneDay(benchmark::State& state)
{
    RunDay(state, kFbdBuild, LoadFbdProgram, kFbdBlocks);
}
BENCHMARK(BM_FbdProgramOneDay)->Unit(benchmark::kSecond)->Iterations(1);

void BM_LadderGridOneDay(benchmark::State& state)
{
    RunDay(state, kLadderBuild, LoadLadderProgram, kLadderBlocks);
}
BENCHMARK(BM_LadderGridOneDay)->Unit(benchmark::kSecond)->Iterations(1);

/// One host tick (100 simulated seconds) of a program, for a quicker reading, with `forcings`
/// latched forcings.
void RunTick(benchmark::State& state, const SSimuBuildDescription& build,
             void (*load)(SInterfVariables&), int blocks, int forcings = 0)
{
    SInterfVariables& vars = J9DC4c_Variables;
    load(vars);
    CSimuKernel kernel(vars, build);
    kernel.Init();
    Accelerate(vars);
    SetLatchedForcings(vars, forcings);
    for (auto _ : state)
        benchmark::DoNotOptimize(kernel.Execute());
    state.counters["sim_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kSecondsPerTick, benchmark::Counter::kIsRate);
    state.counters["s_per_block"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCyclesPerTick * blocks,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FbdProgramTick(benchmark::State& state)
{
    RunTick(state, kFbdBuild, LoadFbdProgram, kFbdBlocks, static_cast<int>(state.range(0)));
}
// Without forcings, and with monitoring on and 16 and 256 latched forcings.
BENCHMARK(BM_FbdProgramTick)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(16)->Arg(256);

void BM_LadderGridTick(benchmark::State& state)
{
    RunTick(state, kLadderBuild, LoadLadderProgram, kLadderBlocks);
}
BENCHMARK(BM_LadderGridTick)->Unit(benchmark::kMillisecond);

} // namespace
