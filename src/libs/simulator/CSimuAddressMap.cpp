/*
 * Resolves controller addresses in the program memories and the header copy to host bytes, and
 * builds the descriptor that tells how the simulated target is laid out. Translate comes here
 * after the data memories have been ruled out. Both parts use the same base constants, so operand
 * addresses made from the descriptor match what translation accepts.
 */
#include "libs/simulator/CSimuAddressMap.h"

namespace
{
// Fields not set here stay zero.
SDescZone Zone(uint8_t width, uint32_t base, uint16_t count)
{
    SDescZone zone{};
    zone.width = width;
    zone.base = base;
    zone.count = count;
    return zone;
}
} // namespace

// Each of these memories lies inside its own 1 MiB region of the address space, so the region
// of an address names the only one that can hold it.
uint8_t* CSimuAddressMap::TranslateProgramArea(SInterfVariables& vars, uint32_t address,
                                               uint32_t length)
{
    uint8_t* memory = nullptr;
    uint32_t base = 0;
    std::size_t size = 0;
    // The bases are 1 MiB aligned, so 0x00200010 gives region 2 and the subtraction below cannot
    // go negative.
    switch (address >> 20)
    {
    case kProgBase >> 20:
        memory = vars.IS160_ProgNormal, base = kProgBase, size = kProgNormalSize;
        break;
    case kInitBase >> 20:
        memory = vars.IS166_InitNormal, base = kInitBase, size = kInitNormalSize;
        break;
    case kTableConf2Base >> 20:
        memory = vars.IS156_TableConf2, base = kTableConf2Base, size = kTableConf2Size;
        break;
    default:
        return nullptr;
    }
    // The 64-bit sum cannot wrap: in 32 bits, offset 0x10 plus length 0xFFFFFFF8 would come out as
    // 8 and pass.
    const uint64_t offset = address - base;
    return offset + length <= size ? memory + offset : nullptr;
}

SDescCible CSimuAddressMap::SimulatorTarget()
{
    SDescCible target{};
    target.byteOrder = 1;
    target.firstLibraryCode = 192;
    target.slotCount = kSlotCount;
    target.libraryStride = 0;
    target.reserved = 253;
    target.forcingCapacity = kForcingCapacity;
    target.zones[kZoneOutputBits] = Zone(2, 0, 2048);
    target.zones[kZoneOutputWords] = Zone(4, kMotsBase, 2048);
    target.zones[kZoneInternalBits] = Zone(2, 0, 1024);
    target.zones[kZoneInternalWords] = Zone(4, kMotsIntBase, 1024);
    target.zones[kZoneParameters] = Zone(4, kParamBase, 32767);
    target.zones[kZoneCyclicProgram] = Zone(0, 0, 32767);
    target.zones[kZoneInitProgram] = Zone(0, 0, 65535);
    target.zones[kZoneHeader] = Zone(0, 0, 512);
    return target;
}
