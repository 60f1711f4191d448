/*
 * Joins a simulator kernel to the controller's memory map. Writes land in the map first, and
 * OnWritten then copies what the kernel uses into its variables; Read answers live values, front
 * panel and clock from those variables and the rest from the map. A run command lays the stored
 * program out for the kernel in LoadProgram, so the program must be in the map by then. Tick
 * executes it only while the state word says running and the last load succeeded.
 */
#include "CVirtualKernelSlave.h"

#include "libs/loader/ControllerDescriptor.h"
#include "libs/loader/ProgramCode.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "libs/simulator/ladder/LdExecutionBits.h"
#include "shared/SProgImage.h"
#include "shared/SimuEntries.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr uint32_t kInitArea = 0x0000;
constexpr uint32_t kCyclicArea = 0x1800;
constexpr uint32_t kHeader = 0x2800;
constexpr uint32_t kParameters = 0x2A00;
constexpr uint32_t kLanguages = 0x6800;
constexpr uint32_t kClock = 0x6900;
constexpr uint32_t kSummerRule = 0x6980;
constexpr uint32_t kDrift = 0x6990;
constexpr uint32_t kFrontPanel = 0x6F00;
constexpr uint32_t kKey = 0x6F4E;
constexpr uint32_t kLiveValues = 0x7000;
constexpr uint32_t kOneShot = 0x7800;
constexpr uint32_t kForcingTable = 0x7900;
constexpr uint16_t kMonitoringBit = 1u << 1;
constexpr uint8_t kTypeBitsBit = 0xE0;

// The whole range must fit, an overlap is not enough: three bytes at 0x6905 end at 0x6908, past
// the seven clock bytes, and are treated as plain memory.
bool Inside(uint32_t address, std::size_t size, uint32_t area, std::size_t areaSize)
{
    return address >= area && address + size <= area + areaSize;
}

} // namespace

namespace
{
// Takes the handler table by address, so the table must live as long as the description; in the
// class m_handlers is declared ahead of m_build.
SSimuBuildDescription Description(SimuBuild build, const CSimuHandlerTable* handlers)
{
    if (build == SimuBuild::Ladder)
        return {kSimuLdVersion, kSimuLdSlotVersion, 0, handlers, LdMarkExecutionBits, nullptr};
    return {kSimuFbdVersion, kSimuFbdSlotVersion, 0, handlers, nullptr, nullptr};
}
} // namespace

CVirtualKernelSlave::CVirtualKernelSlave(const SVirtualControllerSetup& setup,
                                         const SModeleControleur& model, SimuBuild build)
    : CVirtualControllerSlave(setup), m_vars(std::make_unique<SInterfVariables>()),
      m_models(BuildBuiltinDescriptions()), m_handlers(build),
      m_build(Description(build, &m_handlers))
{
    std::memset(m_vars.get(), 0, sizeof *m_vars);
    // Fills the table m_build already points to, before the kernel is built on it.
    if (build == SimuBuild::Ladder)
        RegisterLadderHandlers(m_handlers);
    else
        RegisterFbdHandlers(m_handlers);
    m_kernel = std::make_unique<CSimuKernel>(*m_vars, m_build);
    uint8_t identity[kIdentitySize];
    // The base constructor has already poked the identity, so the descriptor is built from the
    // bases given in the setup.
    const std::vector<uint8_t> bytes = Peek(kIdentity, kIdentitySize);
    std::copy(bytes.begin(), bytes.end(), identity);
    m_target = BuildControllerDescriptor(identity, model);
    m_vars->SimuTime = 10;
    m_vars->NbrCycleSimu = 1;
    m_vars->Coeff_Acceleration = 1;
    const uint8_t languages[10] = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Poke(kLanguages, languages);
}

bool CVirtualKernelSlave::Read(uint32_t address, int count, std::vector<uint8_t>& data)
{
    const std::size_t size = static_cast<std::size_t>(count);
    SInterfVariables& v = *m_vars;
    if (address == kLiveValues)
    {
        // The bits come first, eight to a byte, and the words follow directly: 128 output bits
        // would put the first word at byte 16. The reply is then cut or padded with zeros to the
        // size asked for. Only a read starting exactly at kLiveValues gets this view.
        const std::size_t bitBytes = m_target.zones[kZoneOutputBits].count / 8u;
        std::vector<uint8_t> live(v.IS161_Bits, v.IS161_Bits + bitBytes);
        live.insert(live.end(), v.IS161_Mots,
                    v.IS161_Mots +
                        std::min<std::size_t>(m_target.zones[kZoneOutputWords].count, kMotsSize));
        live.resize(size, 0);
        data = live;
        return true;
    }
    // The icon bits fill bytes 74 to 77, low byte first, hence the minimum of 78; a shorter read
    // is answered from the map.
    if (address == kFrontPanel && size >= 78)
    {
        data.assign(size, 0);
        std::copy(v.IS144_Ecran, v.IS144_Ecran + kEcranSize, data.begin());
        for (int i = 0; i < 4; ++i)
            data[74 + i] = static_cast<uint8_t>(v.IS144_Icone >> (8 * i));
        return true;
    }
    if (Inside(address, size, kClock, 7))
    {
        data.assign(v.IS133_Horloge + (address - kClock),
                    v.IS133_Horloge + (address - kClock) + size);
        return true;
    }
    if (Inside(address, size, kSummerRule, 6))
    {
        data.assign(v.IS133_HeureEte + (address - kSummerRule),
                    v.IS133_HeureEte + (address - kSummerRule) + size);
        return true;
    }
    if (address == kDrift && size == 1)
    {
        data.assign(1, v.IS133_Derive);
        return true;
    }
    return CVirtualControllerSlave::Read(address, count, data);
}

void CVirtualKernelSlave::OnWritten(uint32_t address, std::span<const uint8_t> data)
{
    // Must run first: for a run command it sets the state word to running, and LoadProgram below
    // may set it back to stopped when the program cannot be laid out.
    CVirtualControllerSlave::OnWritten(address, data);
    SInterfVariables& v = *m_vars;
    const uint32_t paramSize = m_target.zones[kZoneParameters].count;
    if (Inside(address, data.size(), kParameters, paramSize))
        std::copy(data.begin(), data.end(), v.IS162_ParamNormal + (address - kParameters));
    else if (Inside(address, data.size(), kClock, 7))
    {
        std::copy(data.begin(), data.end(), v.IS133_Horloge + (address - kClock));
        // Called once the new bytes are in place, so the kernel works from the time just written.
        m_kernel->UpdateClock();
    }
    else if (Inside(address, data.size(), kSummerRule, 6))
    {
        std::copy(data.begin(), data.end(), v.IS133_HeureEte + (address - kSummerRule));
        m_kernel->UpdateClock();
    }
    else if (address == kDrift && data.size() == 1)
        v.IS133_Derive = data[0];
    else if (address == kKey && data.size() == 1)
        v.IS147_ToucheSim = data[0];
    else if (Inside(address, data.size(), kForcingTable, 3u * m_target.forcingCapacity))
        TakeForcingTable();
    else if (address == kOneShot && data.size() == 4)
        TakeOneShot(data);

    // The base class has already handled the command word; this second switch brings the kernel's
    // own state in line with it.
    if (address != kCommandWord || data.size() < 2)
        return;
    switch (data[0])
    {
    case 1:
        v.IS163_EtatJ9 = static_cast<uint16_t>(v.IS163_EtatJ9 & ~1u);
        break;
    case 2:
    case 3:
        LoadProgram();
        break;
    case 4:
        v.IS163_EtatJ9 |= kMonitoringBit;
        break;
    case 10:
        v.IS163_EtatJ9 = static_cast<uint16_t>(v.IS163_EtatJ9 & ~kMonitoringBit);
        // Only the count is reset. The map keeps its table, so a later write to any part of it
        // brings the stored entries back.
        v.NbrForcageSimu = 0;
        break;
    default:
        break;
    }
}

void CVirtualKernelSlave::LoadProgram()
{
    SInterfVariables& v = *m_vars;
    // Cleared up front so that the early return below leaves Tick with nothing to run.
    m_loaded = false;
    const LayoutModelLookup lookup = [this](uint16_t type) -> const SModeleLogique*
    {
        for (const SModeleLogique& m : m_models)
            if (m.type == type)
                return &m;
        return nullptr;
    };
    const SDescCible simulator = CSimuAddressMap::SimulatorTarget();
    const struct
    {
        uint32_t area;
        int zone;
        uint8_t* memory;
        std::size_t size;
        std::size_t slots;
    } programs[] = {
        {kCyclicArea, kZoneCyclicProgram, v.IS160_ProgNormal, kProgNormalSize, kProgBlockSlots},
        {kInitArea, kZoneInitProgram, v.IS166_InitNormal, kInitNormalSize, kProgInitSlots},
    };
    for (const auto& program : programs)
    {
        const std::vector<uint8_t> code = Peek(program.area, m_target.zones[program.zone].count);
        std::vector<uint32_t> slots(program.slots, 0);
        std::vector<uint8_t> laidOut;
        // The slots are the common form between two layouts: decoded with the controller's
        // descriptor, encoded again with the simulator's. A non-zero result from either step, or
        // code too long for the kernel's area, stops the controller.
        if (DecodeProgramCode(code, m_target, {}, lookup, slots) != 0 ||
            EncodeProgramCode(slots, simulator, {}, lookup, laidOut) != 0 ||
            laidOut.size() > program.size)
        {
            SetRunning(false);
            return;
        }
        // Clears what a longer earlier program would leave behind the new one.
        std::memset(program.memory, 0, program.size);
        std::copy(laidOut.begin(), laidOut.end(), program.memory);
    }
    const std::vector<uint8_t> params = Peek(kParameters, m_target.zones[kZoneParameters].count);
    std::memset(v.IS162_ParamNormal, 0, kParamNormalSize);
    std::copy(params.begin(), params.end(), v.IS162_ParamNormal);
    // The controller's header from byte 205 on sits one place below the program image's.
    const std::vector<uint8_t> header = Peek(kHeader, 512);
    v.IS156_TableConf2[210] = header[209];
    v.IS156_TableConf2[211] = header[210];
    v.IS156_TableConf2[256] = header[255];
    // Saved across Init and put back with the run bit, so monitoring switched on before a start
    // stays on whatever Init does to this word.
    const uint16_t monitoring = v.IS163_EtatJ9 & kMonitoringBit;
    m_kernel->Init();
    v.IS163_EtatJ9 = static_cast<uint16_t>(v.IS163_EtatJ9 | 1u | monitoring);
    m_loaded = true;
}

void CVirtualKernelSlave::TakeForcingTable()
{
    SInterfVariables& v = *m_vars;
    // Reads the whole table back from the map, because the write may have covered only part of it.
    const std::vector<uint8_t> table = Peek(kForcingTable, 3u * m_target.forcingCapacity);
    const uint32_t wordBase = m_target.zones[kZoneOutputWords].base;
    int count = 0;
    for (std::size_t i = 0; i + 2 < table.size(); i += 3)
    {
        const uint8_t typeBits = table[i] & 0xE0;
        // Empty entries are skipped, so the kernel's list has no gaps even when the table does.
        if (typeBits == 0)
            continue;
        // The top three bits are the type, the other thirteen the address: {0xE1, 0x05, 1} is a
        // bit at 0x0105, stored as operand bytes 0x05, 0x01 with value 1. A word's operand counts
        // from the word base instead.
        const uint16_t address = static_cast<uint16_t>((table[i] & 0x1F) << 8 | table[i + 1]);
        SForcageSimu& forcing = v.ForceVerrouSimu[count++];
        forcing.type = typeBits == kTypeBitsBit ? 1 : 2;
        const uint16_t operand =
            forcing.type == 1 ? address : static_cast<uint16_t>(address - wordBase);
        forcing.operand[0] = static_cast<uint8_t>(operand);
        forcing.operand[1] = static_cast<uint8_t>(operand >> 8);
        forcing.value = table[i + 2];
    }
    v.NbrForcageSimu = static_cast<uint16_t>(count);
}

void CVirtualKernelSlave::TakeOneShot(std::span<const uint8_t> entry)
{
    SInterfVariables& v = *m_vars;
    const uint16_t address = static_cast<uint16_t>((entry[0] & 0x1F) << 8 | entry[1]);
    const bool bit = (entry[0] & 0xE0) == kTypeBitsBit;
    // There is a single place for it, so a second one-shot written before the next tick replaces
    // the first. The value is the fourth byte here, not the third as in the forcing table.
    SForcageSimu& forcing = v.ForceFujSimu[0];
    forcing.type = bit ? 1 : 2;
    const uint16_t operand =
        bit ? address : static_cast<uint16_t>(address - m_target.zones[kZoneOutputWords].base);
    forcing.operand[0] = static_cast<uint8_t>(operand);
    forcing.operand[1] = static_cast<uint8_t>(operand >> 8);
    forcing.value = entry[3];
    m_oneShotPending = true;
}

void CVirtualKernelSlave::Tick(int ticks)
{
    SInterfVariables& v = *m_vars;
    // Both conditions are needed: SetRunning, or a setup that starts running, changes the state
    // word without loading a program.
    for (int t = 0; t < ticks && IsRunning() && m_loaded; ++t)
    {
        m_kernel->Execute();
        if (m_oneShotPending)
        {
            // Wiped after one Execute, so the forcing lasts a single tick; one written while
            // stopped waits for the first tick that runs.
            std::memset(v.ForceFujSimu, 0, sizeof v.ForceFujSimu);
            m_oneShotPending = false;
        }
    }
}
