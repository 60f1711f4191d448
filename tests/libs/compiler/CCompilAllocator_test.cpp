// Guards the operand allocation: references in their areas advancing by the type's size, a
// block's setpoints and parameters moved to the next page boundary when they would straddle a
// page, and counters that refuse to wrap instead of handing out colliding references.
#include "libs/compiler/CCompilAllocator.h"

#include "shared/CompilateurEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/// An allocator whose setpoint counter stands at `start`.
CCompilAllocator AllocatorAt(uint32_t page, uint16_t start)
{
    CCompilAllocator allocator(page);
    for (uint16_t i = 0; i < start; ++i)
    {
        SCompilOperande operand;
        EXPECT_EQ(allocator.AllocateSetpoint(operand, 7, true, 0), COMPIL_OK);
    }
    return allocator;
}
} // namespace

TEST(CompilAllocator, SetpointsThatWouldStraddleAPageStartOnTheNextOne)
{
    struct Case
    {
        const char* name;
        uint32_t page;
        uint16_t start;
        std::vector<uint32_t> types;
        uint16_t expected;
    };
    const Case cases[] = {
        {"6 bytes from 60 in pages of 64", 64, 60, {5, 6}, 64},
        {"4 bytes from 60 fill the page", 64, 60, {5, 5}, 60},
        {"bits and bytes count one byte each", 64, 62, {1, 7, 13}, 64},
        {"nothing to place moves nothing", 64, 60, {}, 60},
        {"pages of one byte move a word on by one", 1, 5, {9}, 6},
        {"already at a boundary", 64, 64, {6, 6}, 64},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCompilAllocator allocator = AllocatorAt(c.page, c.start);
        EXPECT_EQ(allocator.AlignSetpoints(c.types), COMPIL_OK);
        EXPECT_EQ(allocator.Counters().setpointBytes, c.expected);
    }
}

TEST(CompilAllocator, ReferencesAdvanceByTheSizeOfTheirType)
{
    CCompilAllocator allocator(64);
    SCompilOperande bit, byte, word, longWord, variable, setpoint;
    ASSERT_EQ(allocator.AllocateOutput(bit, 2, 1, 0, 0), COMPIL_OK);
    ASSERT_EQ(allocator.AllocateOutput(byte, 7, 0x1FF, 0, 0), COMPIL_OK);
    ASSERT_EQ(allocator.AllocateOutput(word, 5, -2, 0, 0), COMPIL_OK);
    ASSERT_EQ(allocator.AllocateOutput(longWord, 9, 7, 0, 0), COMPIL_OK);
    ASSERT_EQ(allocator.AllocateVariable(variable, 8, -1, 1, 0), COMPIL_OK);
    ASSERT_EQ(allocator.AllocateSetpoint(setpoint, 6, true, -1), COMPIL_OK);
    EXPECT_EQ(bit.area, kAreaOutputBits);
    EXPECT_EQ(bit.reference, 0);
    EXPECT_EQ(byte.area, kAreaOutputWords);
    EXPECT_EQ(byte.reference, 0);
    EXPECT_EQ(byte.value, 0xFFu); // one byte of the value
    EXPECT_EQ(word.reference, 1);
    EXPECT_EQ(word.value, 0xFFFEu);
    EXPECT_EQ(longWord.reference, 3);
    EXPECT_EQ(variable.area, kAreaInternalWords);
    EXPECT_EQ(variable.noInitialValue, 1);
    EXPECT_EQ(setpoint.value, 0xFFFFFFFFu);
    EXPECT_EQ(setpoint.noInitialValue, 0);
    const SCompilCounters& counters = allocator.Counters();
    EXPECT_EQ(counters.outputBits, 1);
    EXPECT_EQ(counters.outputBytes, 7);
    EXPECT_EQ(counters.internalBytes, 2);
    EXPECT_EQ(counters.setpointBytes, 4);
}

TEST(CompilAllocator, ReservedAndUnknownTypesAreRefused)
{
    CCompilAllocator allocator(64);
    SCompilOperande operand;
    EXPECT_EQ(allocator.AllocateOutput(operand, 13, 0, 0, 0), COMPIL_ERR_TYPE_RESERVE);
    EXPECT_EQ(allocator.AllocateInput(operand, 15, 0), COMPIL_ERR_TYPE_DONNEE);
    EXPECT_EQ(allocator.AllocateVariable(operand, 0, 0, 0, 0), COMPIL_ERR_TYPE_DONNEE);
    EXPECT_EQ(allocator.AllocateSetpoint(operand, 12, true, 0), COMPIL_ERR_TYPE_RESERVE);
    // In the setpoint area 13 and 14 are one-byte choices.
    EXPECT_EQ(allocator.AllocateSetpoint(operand, 14, true, 0), COMPIL_OK);
    EXPECT_EQ(allocator.AlignSetpoints(std::vector<uint32_t>{12}), COMPIL_ERR_TYPE_RESERVE);
}

TEST(CompilAllocator, CountersRefuseToWrap)
{
    CCompilAllocator allocator(64);
    SCompilOperande operand;
    int result = COMPIL_OK;
    int allocated = 0;
    while (result == COMPIL_OK && allocated < 20000)
    {
        result = allocator.AllocateOutput(operand, 9, 0, 0, 0);
        ++allocated;
    }
    EXPECT_EQ(result, COMPIL_ERR_CAPACITE);
    EXPECT_EQ(allocated, 16384); // 16383 four-byte words fit under the 16-bit byte counter
    // The setpoint area ends where bit 15 would mark a setpoint input.
    CCompilAllocator setpoints = AllocatorAt(64, 0x7FFF);
    EXPECT_EQ(setpoints.AllocateSetpoint(operand, 5, true, 0), COMPIL_ERR_CAPACITE);
    EXPECT_EQ(setpoints.AlignSetpoints(std::vector<uint32_t>{5, 5}), COMPIL_ERR_CAPACITE);
}
