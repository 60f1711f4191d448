/*
 * Encodes a program image into the memories the simulator kernel reads, then drives that kernel
 * tick by tick. The calls go Load, PowerUp, Run, with the clock and the acceleration set in
 * between as needed. Load resolves block models through the logic model library and has the
 * library slots written before it encodes anything. All state passes through the process's one
 * variable block, so constructing a second runner clears what the first one loaded.
 */
#include "CHeadlessRunner.h"

#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "libs/compiler/ProgWalker.h"
#include "libs/loader/CLoader.h"
#include "libs/loader/CLoaderModels.h"
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ProgramCode.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "libs/simulator/ladder/LdExecutionBits.h"
#include "shared/ChargeurEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SListeMetiers.h"
#include "shared/SimuEntries.h"

#include "RunnerFailure.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Index in IS156_TableConf2 of the byte that Load sets to the validity mark.
constexpr int kImageValidByte = 256;

CSimuHandlerTable Handlers(bool ladder)
{
    CSimuHandlerTable table(ladder ? SimuBuild::Ladder : SimuBuild::Fbd);
    if (ladder)
        RegisterLadderHandlers(table);
    else
        RegisterFbdHandlers(table);
    return table;
}

} // namespace

// m_build keeps the address of m_handlers, so the handler table is declared, and therefore built,
// before it, and the runner must stay at one address while the kernel is in use.
CHeadlessRunner::CHeadlessRunner(bool ladder)
    : m_vars(J9DC4c_Variables),
      m_handlers(Handlers(ladder)), m_build{ladder ? kSimuLdVersion : kSimuFbdVersion,
                                            ladder ? kSimuLdSlotVersion : kSimuFbdSlotVersion,
                                            0,
                                            &m_handlers,
                                            ladder ? LdMarkExecutionBits : nullptr,
                                            nullptr}
{
    // Cleared before the kernel is made: clearing afterwards would wipe what the kernel had just
    // filled in.
    std::memset(static_cast<void*>(&m_vars), 0, sizeof m_vars);
    // The kernel fills the simulator's own target descriptor.
    m_kernel = std::make_unique<CSimuKernel>(m_vars, m_build);
}

// Encodes into local vectors and copies only when every step has succeeded, so a failure leaves
// the program, initialisation and parameter memories as they were. The library slots and the
// instruction count may already have changed by then. A result of -1 means a missing library
// entry, too many block libraries, a library without slot data, or a block too large for its
// memory.
int CHeadlessRunner::Load(const SProgImage& image)
{
    void* const module = g_DllModLog.GetModule();
    auto logic = module != nullptr
                     ? reinterpret_cast<ModLogLogicEntry>(dlsym(module, "J9DC41_MODELE_LOGIQUE"))
                     : nullptr;
    if (logic == nullptr)
        return -1;
    CLoaderModels models(logic);
    if (const int result = WriteLibrarySlots(image, models))
        return result;
    // Copied after WriteLibrarySlots, because both encodings below take their slots from this
    // copy.
    const std::vector<uint16_t> slots(m_vars.IS184_Metier, m_vars.IS184_Metier + kSlotCount);
    std::vector<uint8_t> cyclic;
    std::vector<uint8_t> init;
    std::vector<uint8_t> area;
    if (const int result =
            EncodeProgramCode(image.cyclic, m_vars.CiblePC, slots, models.Lookup(), cyclic))
        return result;
    // Reset first, so that loading a second program does not add to the count of the first.
    m_cyclicInstructions = 0;
    WalkProgram(image.cyclic, kProgBlockUsedMax, models.Lookup(),
                [this](const SProgInstruction&) { ++m_cyclicInstructions; });
    if (const int result =
            EncodeProgramCode(image.init, m_vars.CiblePC, slots, models.Lookup(), init))
        return result;
    if (const int result = PackParameters(image.params, m_vars.CiblePC, area))
        return result;
    if (cyclic.size() > kProgNormalSize || init.size() > kInitNormalSize ||
        area.size() > kParamNormalSize)
        return -1;
    std::copy(cyclic.begin(), cyclic.end(), m_vars.IS160_ProgNormal);
    std::copy(init.begin(), init.end(), m_vars.IS166_InitNormal);
    std::copy(area.begin(), area.end(), m_vars.IS162_ParamNormal);
    std::memcpy(m_vars.IS156_TableConf2, &image.header, kTableConf2Size);
    // Set after the header is copied, so the mark stands whatever the image held in this byte.
    m_vars.IS156_TableConf2[kImageValidByte] = kProgHeaderValidMark;
    return 0;
}

// Lists each library once, in order of first use, with the cyclic program walked before the
// initialisation program: opcodes of libraries A, B, A give two entries, A then B.
int CHeadlessRunner::WriteLibrarySlots(const SProgImage& image, CLoaderModels& models)
{
    std::vector<CDllMetier*> used;
    const auto note = [&used](const SProgInstruction& instruction)
    {
        CDllMetier* library = g_GestMetier.FindByNumber(instruction.opcode);
        if (library != nullptr && std::find(used.begin(), used.end(), library) == used.end())
            used.push_back(library);
    };
    WalkProgram(image.cyclic, kProgBlockUsedMax, models.Lookup(), note);
    WalkProgram(image.init, kProgInitUsedMax, models.Lookup(), note);
    if (used.empty())
        return 0;
    // Checked before the list is filled, since its entries are bounded by kListeMetiersMax.
    if (used.size() > static_cast<std::size_t>(kListeMetiersMax))
        return -1;
    auto list = std::make_unique<SListeMetiers>();
    list->count = static_cast<uint8_t>(used.size());
    for (std::size_t i = 0; i < used.size(); ++i)
    {
        SInitMetier init{};
        SSlotMetier slot{};
        if (!used[i]->GetSlotInfo(&init, &slot))
            return -1;
        SBinaireMetier& entry = list->entries[i];
        entry.number = used[i]->GetNumber();
        entry.operandLength = slot.operandLength;
        entry.versionMajor = slot.versionMajor;
        entry.versionMinor = slot.versionMinor;
        entry.routine = slot.routine;
    }
    CLoader loader;
    SLoaderCall call;
    // The FBD simulator is the target even when the runner was built for ladder.
    call.target = CHARGEUR_CIBLE_SIMU_FBD;
    call.command = CHARGEUR_ECRIT_METIERS;
    call.libraries = list.get();
    call.modLogModule = g_DllModLog.GetModule();
    call.simuFbdModule = g_DllSimuFbd.GetModule();
    return loader.Execute(call);
}

bool CHeadlessRunner::PowerUp(unsigned stepMs)
{
    if (m_kernel->Entry(SIMU_INIT, nullptr) != SIMU_OK || m_vars.IS175_Erreur != 0)
        return false;
    // Only the low byte is kept, so the step must stay within 255 ms: 300 would be stored as 44.
    m_vars.SimuTime = static_cast<uint8_t>(stepMs);
    m_vars.NbrCycleSimu = 1;
    m_vars.Coeff_Acceleration = 1;
    return true;
}

void CHeadlessRunner::SetAcceleration(uint32_t cyclesPerTick)
{
    m_vars.Coeff_Acceleration = cyclesPerTick;
}

bool CHeadlessRunner::SetClock(const std::array<uint8_t, 7>& clock)
{
    // The kernel call carries no argument, so the date has to be in the shared variables before
    // it.
    std::copy(clock.begin(), clock.end(), m_vars.IS133_Horloge);
    return m_kernel->Entry(SIMU_MAJ_HORLOGE, nullptr) == SIMU_OK;
}

// The record holds one character per completed tick: an error at tick 3 of 5 leaves two
// characters, as the failing tick is not sampled.
std::string CHeadlessRunner::Run(int ticks, const std::function<void(int)>& inputs,
                                 const std::function<char()>& sample)
{
    std::string record;
    // A negative count would become a huge size when cast; taken as 0 it gives an empty record.
    record.reserve(static_cast<std::size_t>(std::max(ticks, 0)));
    for (int t = 1; t <= ticks; ++t)
    {
        inputs(t);
        const int result = m_kernel->Execute();
        if (result != SIMU_OK || m_vars.IS175_Erreur != 0)
        {
            ReportRunnerFailure("tick " + std::to_string(t) + ": kernel result " +
                                std::to_string(result) + ", error " +
                                std::to_string(m_vars.IS175_Erreur));
            break;
        }
        record += sample();
    }
    return record;
}
