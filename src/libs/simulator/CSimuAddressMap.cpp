#include "libs/simulator/CSimuAddressMap.h"

#include <cstddef>

namespace
{
struct SArea
{
    uint32_t base;
    std::size_t size;
    uint8_t* (*memory)(SInterfVariables&);
};

const SArea kAreas[] = {
    {CSimuAddressMap::kMotsBase, kMotsSize, [](SInterfVariables& v) { return v.IS161_Mots; }},
    {CSimuAddressMap::kMotsIntBase, kMotsIntSize,
     [](SInterfVariables& v) { return v.IS161_MotsInt; }},
    {CSimuAddressMap::kParamBase, kParamNormalSize,
     [](SInterfVariables& v) { return v.IS162_ParamNormal; }},
    {CSimuAddressMap::kProgBase, kProgNormalSize,
     [](SInterfVariables& v) { return v.IS160_ProgNormal; }},
    {CSimuAddressMap::kInitBase, kInitNormalSize,
     [](SInterfVariables& v) { return v.IS166_InitNormal; }},
    {CSimuAddressMap::kTableConf2Base, kTableConf2Size,
     [](SInterfVariables& v) { return v.IS156_TableConf2; }},
};

SDescZone Zone(uint8_t width, uint32_t base, uint16_t count)
{
    SDescZone zone{};
    zone.width = width;
    zone.base = base;
    zone.count = count;
    return zone;
}
} // namespace

uint8_t* CSimuAddressMap::Translate(SInterfVariables& vars, uint32_t address, uint32_t length)
{
    for (const SArea& area : kAreas)
    {
        if (address < area.base)
            continue;
        const uint64_t offset = address - area.base;
        if (offset + length <= area.size)
            return area.memory(vars) + offset;
    }
    return nullptr;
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
