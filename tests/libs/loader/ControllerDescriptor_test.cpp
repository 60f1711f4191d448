// Guards the controller's descriptor built from its identity and model: an area given another
// area's width, base or count, a base read in the wrong byte order, a limit above 16 bits not
// cut to its low half.
#include "libs/loader/ControllerDescriptor.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ControllerDescriptor, TakesEachAreaFromItsModelFieldAndItsBaseFromTheIdentity)
{
    auto model = std::make_unique<SModeleControleur>();
    model->littleEndian = 1;
    model->librarySlotCount = 24;
    model->bitOutputs = {0x40, 2};
    model->byteOutputs = {0x80, 1};
    model->bitVariables = {0x100, 2};
    model->byteVariables = {0x12345, 4}; // only the low 16 bits count
    model->parameters = {0x3C00, 2};
    model->programSize = 0x1000;
    model->initProgramSize = 0x1800;
    uint8_t identity[196] = {};
    identity[62] = 0x70; // output words at 0x7010
    identity[63] = 0x10;
    identity[64] = 0x74; // internal words at 0x7420
    identity[65] = 0x20;
    identity[66] = 0x2A; // setpoints at 0x2A00
    identity[67] = 0x00;

    const SDescCible target = BuildControllerDescriptor(identity, *model);
    EXPECT_EQ(target.byteOrder, 1u);
    EXPECT_EQ(target.firstLibraryCode, 192);
    EXPECT_EQ(target.slotCount, 24);
    EXPECT_EQ(target.libraryStride, 256);
    EXPECT_EQ(target.forcingCapacity, 10);

    struct Case
    {
        int zone;
        uint8_t width;
        uint32_t base;
        uint16_t count;
    };
    const Case cases[] = {
        {kZoneOutputBits, 2, 0, 0x40},        {kZoneOutputWords, 1, 0x7010, 0x80},
        {kZoneInternalBits, 2, 0, 0x100},     {kZoneInternalWords, 4, 0x7420, 0x2345},
        {kZoneParameters, 2, 0x2A00, 0x3C00}, {kZoneCyclicProgram, 2, 0, 0x1000},
        {kZoneInitProgram, 0, 0, 0x1800},     {kZoneHeader, 0, 0, 512},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zone + 1);
        EXPECT_EQ(target.zones[c.zone].width, c.width);
        EXPECT_EQ(target.zones[c.zone].base, c.base);
        EXPECT_EQ(target.zones[c.zone].count, c.count);
    }

    model->littleEndian = 0;
    EXPECT_EQ(BuildControllerDescriptor(identity, *model).byteOrder, 0u);
}
