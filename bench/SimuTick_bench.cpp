// One host tick of the simulator kernel over a program of 1000 four-operand gate instructions:
// the interpreter's dispatch and its checked operand access per instruction, with nothing
// allocated during the tick.
#include "libs/simulator/CSimuKernel.h"
#include "shared/SimuEntries.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{
constexpr int kInstructions = 1000;
constexpr uint8_t kGateCode = 2;
constexpr uint8_t kGateLength = 10;

// Four bit inputs, one bit output, as a gate reads and writes them.
void Gate(CSimuMachine& m)
{
    const uint32_t all = m.LitBitExt(0) & m.LitBitExt(2) & m.LitBitExt(4) & m.LitBitExt(6);
    m.EcritBitExt(8, all);
    m.IncIndex(kGateLength);
}

void BM_TickOfAThousandGates(benchmark::State& state)
{
    SInterfVariables& vars = J9DC4c_Variables;
    std::memset(&vars, 0, sizeof vars);
    CSimuHandlerTable handlers(SimuBuild::Fbd);
    handlers.Set(kGateCode, Gate);
    const SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                      nullptr};
    CSimuKernel kernel(vars, build);
    vars.IS156_TableConf2[256] = 0x55;
    vars.IS156_TableConf2[210] = 1;
    uint8_t* code = vars.IS160_ProgNormal;
    for (int i = 0; i < kInstructions; ++i, code += 3 + kGateLength)
    {
        code[0] = kGateCode;
        code[1] = static_cast<uint8_t>(i);
        for (int k = 0; k < 5; ++k)
            code[3 + 2 * k] = static_cast<uint8_t>(i + k);
    }
    kernel.Init();
    vars.SimuTime = 10;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = static_cast<uint32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(kernel.Execute());
    state.SetItemsProcessed(state.iterations() * state.range(0) * kInstructions);
}
BENCHMARK(BM_TickOfAThousandGates)->Arg(1)->Arg(10)->Arg(100);
} // namespace
