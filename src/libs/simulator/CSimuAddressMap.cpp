#include "libs/simulator/CSimuAddressMap.h"

namespace
{
SDescZone Zone(uint8_t width, uint32_t base, uint16_t count)
{
    SDescZone zone{};
    zone.width = width;
    zone.base = base;
    zone.count = count;
    return zone;
}
} // namespace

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
