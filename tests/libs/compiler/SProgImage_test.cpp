// Guards the program image layout that the compiler, the loader, the simulators and the
// decompiler share: its size and the byte offsets of its sections and header counters.
#include "shared/SProgImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Works on byte addresses, so it takes an array element as readily as a member. The field must lie
// inside the given image, or the difference means nothing.
size_t OffsetOf(const SProgImage& image, const void* field)
{
    return static_cast<size_t>(reinterpret_cast<const uint8_t*>(field) -
                               reinterpret_cast<const uint8_t*>(&image));
}
} // namespace

TEST(ProgImage, IsExactlyTheSizeTheLoaderSendsWithItsSectionsInPlace)
{
    EXPECT_EQ(sizeof(SProgImage), 786932u);
    // The image takes about 768 KB, so it lives on the heap rather than on the test's stack.
    auto image = std::make_unique<SProgImage>();
    struct Case
    {
        const char* name;
        const void* field;
        size_t offset;
    };
    // The first and last element of each array are both listed, which pins its length and element
    // size as well as its start. The sections then join without a gap: 516 + 65535 x 4 = 262656,
    // where the cyclic program begins, and 262656 + 32767 x 4 = 393724, where the parameter count
    // begins.
    const Case cases[] = {
        {"header", &image->header, 0},
        {"initialisation program", &image->init[0], 516},
        {"last initialisation slot", &image->init[65534], 516 + 65534 * 4},
        {"cyclic program", &image->cyclic[0], 262656},
        {"last cyclic slot", &image->cyclic[32766], 262656 + 32766 * 4},
        {"parameter count", &image->params.count, 393724},
        {"first parameter entry", &image->params.entries[0], 393728},
        {"last parameter entry", &image->params.entries[32766], 393728 + 32766 * 12},
        {"cyclic program size", &image->header.cyclicSize, 216},
        {"internal word bytes", &image->header.internalWordBytes, 228},
        {"second extension settings", &image->header.ext2Settings, 320},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OffsetOf(*image, c.field), c.offset);
    }
    // Ties the size to the table: 32767 entries of 12 bytes from byte 393728 end exactly where the
    // image ends.
    EXPECT_EQ(393728 + 32767 * 12, 786932);
}

TEST(ProgImage, DataTypeCodesGiveTheOperandSizes)
{
    struct Case
    {
        uint32_t type;
        bool bit;
        uint32_t size;
        bool valid;
    };
    // A size of 0 does not mean an invalid type: the bit types 1 to 3 have no size in bytes and
    // are still valid, while 0, 12, 14 and 15 are neither bit nor word.
    const Case cases[] = {{0, false, 0, false},  {1, true, 0, true},    {2, true, 0, true},
                          {3, true, 0, true},    {4, false, 1, true},   {5, false, 2, true},
                          {6, false, 4, true},   {7, false, 1, true},   {8, false, 2, true},
                          {9, false, 4, true},   {10, false, 2, true},  {11, false, 4, true},
                          {12, false, 0, false}, {14, false, 0, false}, {15, false, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ProgTypeIsBit(c.type), c.bit);
        EXPECT_EQ(ProgTypeWordSize(c.type), c.size);
        EXPECT_EQ(ProgTypeIsValid(c.type), c.valid);
    }
}
