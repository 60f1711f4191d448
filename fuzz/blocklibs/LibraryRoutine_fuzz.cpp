// Fuzz target of the block libraries' routines over operands and memories from outside (a
// program image that a controller or a file gave): any built library's routine, chosen by the
// first byte, runs once on the instruction's operands and the clock, words, internal words,
// bits, parameter records, model reference, supervision buffer, first-cycle flag and
// millisecond counter the input fills. The routine must move `Index` by exactly its operand
// length, or its pass must be refused (an access the address map turned away), and reach
// nothing outside the simulated memories (the sanitizers watch).
#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "platform/DynamicLibrary.h"
#include "shared/MetierEntry.h"
#include "shared/SimuEntries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct SLibrary
{
    DynamicLibrary module;
    SSlotMetier slot{};
};

DynamicLibrary g_simulator;
std::vector<std::unique_ptr<SLibrary>> g_libraries;

/// Takes up to `count` bytes of the input into `to`, the rest staying 0.
void Take(const uint8_t*& data, size_t& size, uint8_t* to, size_t count)
{
    const size_t n = size < count ? size : count;
    std::memcpy(to, data, n);
    data += n;
    size -= n;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char simulator[64];
    std::snprintf(simulator, sizeof simulator, kSimuFbdFileFormat, 0);
    if (!g_simulator.Open(std::string(J9_PROGRAM_DIR) + "/" + simulator))
        std::abort();
    std::stringstream ids(J9_BUILT_BLOCK_LIBRARIES);
    for (std::string id; std::getline(ids, id, ',');)
    {
        auto library = std::make_unique<SLibrary>();
        const std::string path =
            std::string(J9_PROGRAM_DIR) + "/J9DC1A/J9DC1A" + id + "/J9DC1A" + id + ".so";
        if (!library->module.Open(path))
            std::abort();
        auto entry = reinterpret_cast<MetierEntry>(library->module.Symbol("J9DC1A_METIER"));
        SInitMetier init{1, 0, 0};
        if (entry == nullptr ||
            entry(METIER_INIT, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                  nullptr, &init, nullptr, g_simulator.Handle()) != METIER_OK ||
            entry(METIER_LIT_SLOT, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                  nullptr, nullptr, &init, &library->slot, nullptr) != METIER_OK)
            std::abort();
        g_libraries.push_back(std::move(library));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || g_libraries.empty())
        return 0;
    const SLibrary& library = *g_libraries[data[0] % g_libraries.size()];
    ++data;
    --size;
    SInterfVariables& vars = J9DC4c_Variables;
    // The routine ids stay: every library entered its own at initialisation.
    std::memset(vars.IS160_ProgNormal, 0, 512);
    std::memset(vars.IS161_Mots, 0, kMotsSize);
    std::memset(vars.IS161_MotsInt, 0, kMotsIntSize);
    std::memset(vars.IS162_ParamNormal, 0, 512);
    std::memset(vars.IS161_Bits, 0, 64);
    std::memset(vars.IS161_BitsInt, 0, 64);
    std::memset(vars.IS131_Eeprom, 0, kEepromSize);
    std::memset(vars.IS223_Buffers_Supervision, 0, sizeof vars.IS223_Buffers_Supervision);
    vars.DC27_Ctrl = 0;
    vars.milliseconde = 0;
    vars.CiblePC = CSimuAddressMap::SimulatorTarget();

    // The instruction's operands first, so that the seeds' operands keep their place.
    const uint32_t length = library.slot.operandLength;
    vars.IS160_ProgNormal[0] = 192;
    Take(data, size, vars.IS160_ProgNormal + 3, length);
    Take(data, size, vars.IS133_Horloge, sizeof vars.IS133_Horloge);
    Take(data, size, vars.IS161_Bits, 64);
    Take(data, size, vars.IS161_BitsInt, 64);
    Take(data, size, vars.IS161_Mots, 256);
    Take(data, size, vars.IS161_MotsInt, 256);
    Take(data, size, vars.IS162_ParamNormal, 512);
    // What some routines read besides their operands: the model reference of the
    // identification, the supervision buffer, the first-cycle flag, the millisecond counter.
    Take(data, size, vars.IS131_Eeprom + 12, 8);
    Take(data, size, vars.IS223_Buffers_Supervision, sizeof vars.IS223_Buffers_Supervision);
    uint8_t control = 0;
    Take(data, size, &control, 1);
    vars.DC27_Ctrl = control;
    uint8_t counter[2] = {};
    Take(data, size, counter, sizeof counter);
    vars.milliseconde = static_cast<uint16_t>(counter[0] | counter[1] << 8);

    const uint32_t start = CSimuAddressMap::kProgBase + 3;
    vars.Index = start;
    vars.AccesRefuse = 0;
    const uint32_t id = library.slot.routine;
    if (id == 0 || id > kMetierRoutineCapacity || vars.MetierRoutines[id - 1] == nullptr)
        std::abort();
    vars.MetierRoutines[id - 1]();
    if (vars.AccesRefuse == 0 && vars.Index != start + length)
        std::abort();
    vars.AccesRefuse = 0;
    return 0;
}
