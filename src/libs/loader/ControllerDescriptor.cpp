/*
 * Turns the controller model and the identity block into the descriptor from which the other
 * loader steps take the memory map. Sizes come from the model, word and setpoint bases from the
 * identity, and the rest from constants. Members not set here keep the zero of the value
 * initialisation.
 */
#include "libs/loader/ControllerDescriptor.h"

namespace
{

constexpr uint8_t kFirstLibraryCode = 192;
constexpr uint16_t kLibraryRecordSize = 256;
constexpr uint16_t kControllerForcings = 10;
constexpr uint8_t kProgramOperandWidth = 2;
constexpr uint16_t kHeaderSize = 512;

uint16_t IdentityWord(const uint8_t (&identity)[196], int at)
{
    // Most significant byte first: 0x12 then 0x34 gives 0x1234. Two bytes are read, so the offset
    // may be 194 at most.
    return static_cast<uint16_t>(identity[at] << 8 | identity[at + 1]);
}

/// An operand area of the model: its operand width and the low 16 bits of its limit.
SDescZone Zone(const SAreaSize& area, uint32_t base)
{
    SDescZone zone{};
    zone.width = static_cast<uint8_t>(area.elementSize);
    zone.base = base;
    zone.count = static_cast<uint16_t>(area.count);
    return zone;
}

// Leaves the base at 0, so these areas are described by width and size alone.
SDescZone ProgramZone(uint8_t width, int32_t size)
{
    SDescZone zone{};
    zone.width = width;
    zone.count = static_cast<uint16_t>(size);
    return zone;
}

} // namespace

SDescCible BuildControllerDescriptor(const uint8_t (&identity)[196], const SModeleControleur& model)
{
    SDescCible target{};
    target.byteOrder = model.littleEndian != 0 ? 1 : 0;
    target.firstLibraryCode = kFirstLibraryCode;
    target.slotCount = model.librarySlotCount;
    target.libraryStride = kLibraryRecordSize;
    target.forcingCapacity = kControllerForcings;
    // With base 0 a bit's reference is its address, whereas words are shifted by the base from the
    // identity.
    target.zones[kZoneOutputBits] = Zone(model.bitOutputs, 0);
    target.zones[kZoneOutputWords] = Zone(model.byteOutputs, IdentityWord(identity, 62));
    target.zones[kZoneInternalBits] = Zone(model.bitVariables, 0);
    target.zones[kZoneInternalWords] = Zone(model.byteVariables, IdentityWord(identity, 64));
    target.zones[kZoneParameters] = Zone(model.parameters, IdentityWord(identity, 66));
    target.zones[kZoneCyclicProgram] = ProgramZone(kProgramOperandWidth, model.programSize);
    target.zones[kZoneInitProgram] = ProgramZone(0, model.initProgramSize);
    target.zones[kZoneHeader] = ProgramZone(0, kHeaderSize);
    return target;
}
