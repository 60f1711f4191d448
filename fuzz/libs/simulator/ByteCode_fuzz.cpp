// A program on any bytes run by the simulator kernel of either build with its registered
// handlers, from power-up through a few accelerated host ticks, with the forcing count, the
// clock and the summer-time rule also taken from the input: every pass ends (at its zero code
// or with error 180) and no access leaves the shared variables.

#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "shared/SimuEntries.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
/// The simulator of one build (its handlers, its description and its kernel over the shared
/// variables), made once: a kernel is made once per loaded simulator, and power-up (Init) takes
/// it from one program to the next.
struct SSimulator
{
    explicit SSimulator(bool ladder)
        : handlers(ladder ? SimuBuild::Ladder : SimuBuild::Fbd), build{ladder ? kSimuLdVersion
                                                                              : kSimuFbdVersion,
                                                                       ladder ? kSimuLdSlotVersion
                                                                              : kSimuFbdSlotVersion,
                                                                       0,
                                                                       &handlers,
                                                                       nullptr,
                                                                       nullptr},
          kernel(J9DC4c_Variables, build)
    {
        if (ladder)
            RegisterLadderHandlers(handlers);
        else
            RegisterFbdHandlers(handlers);
    }

    CSimuHandlerTable handlers;
    SSimuBuildDescription build;
    CSimuKernel kernel;
};

CSimuKernel& Kernel(bool ladder)
{
    static SSimulator* const fbd = new SSimulator(false);
    static SSimulator* const ld = new SSimulator(true);
    return (ladder ? ld : fbd)->kernel;
}

struct SInput
{
    const uint8_t* data;
    size_t size;

    uint8_t Byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SInterfVariables& vars = J9DC4c_Variables;
    SInput input{data, size};
    const bool ladder = (input.Byte() & 1) != 0;
    CSimuKernel& kernel = Kernel(ladder);
    // Every variable starts from zero but the memory map the kernel published when it was made.
    const SDescCible target = vars.CiblePC;
    std::memset(&vars, 0, sizeof vars);
    vars.CiblePC = target;

    vars.IS156_TableConf2[256] = 0x55;
    vars.IS156_TableConf2[210] = input.Byte();
    vars.SimuTime = input.Byte();
    vars.NbrCycleSimu = input.Byte() & 7;
    vars.Coeff_Acceleration = input.Byte() & 7;
    vars.IS163_EtatJ9 = input.Byte(); // monitoring, stop request...
    vars.NbrForcageSimu = static_cast<uint16_t>(input.Byte() << 8 | input.Byte());
    for (SForcageSimu& forcing : vars.ForceVerrouSimu)
        forcing = {static_cast<uint8_t>(1 + (input.Byte() & 1)), {input.Byte(), input.Byte()}, 1};
    vars.IS131_Eeprom[28] = 0x08;
    uint8_t clock[kClockSize];
    for (uint8_t& b : clock)
        b = input.Byte();
    for (uint8_t& b : vars.IS133_HeureEte)
        b = input.Byte();

    const size_t initSize = input.size / 2;
    std::memcpy(vars.IS166_InitNormal, input.data, std::min(initSize, kInitNormalSize - 1));
    const size_t cyclicSize = input.size - initSize;
    std::memcpy(vars.IS160_ProgNormal, input.data + initSize,
                std::min(cyclicSize, kProgNormalSize - 1));

    const uint16_t state = vars.IS163_EtatJ9;
    kernel.Init();
    vars.IS163_EtatJ9 |= state & 0x0A;
    std::memcpy(vars.IS133_Horloge, clock, kClockSize);
    kernel.UpdateClock();
    for (int tick = 0; tick < 3; ++tick)
        kernel.Execute();
    return 0;
}
