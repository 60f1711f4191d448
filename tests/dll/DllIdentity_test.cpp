// Guards the readers of the identity records: each field of the controller, of its two
// extension positions and of the communication module comes from its own byte, and a part that
// is not one of them yields nothing rather than another part's bytes.
#include "dll/DllIdentity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

/// A record whose byte i holds i + 1, so that every value names the byte it came from.
template <std::size_t Size> std::array<u8, Size> NumberedRecord()
{
    std::array<u8, Size> record{};
    for (std::size_t i = 0; i < Size; ++i)
        record[i] = static_cast<u8>(i + 1);
    return record;
}

/// The expected versions: byte numbers (from 0), 0xFF for a zero byte.
DllIdentityVersions Expected(std::initializer_list<int> bytes)
{
    DllIdentityVersions out{};
    int i = 0;
    for (int b : bytes)
        out[i++] = b == 0xFF ? 0 : static_cast<u8>(b + 1);
    return out;
}

} // namespace

TEST(DllIdentityTest, EachPartReadsItsOwnBytes)
{
    const auto record = NumberedRecord<kIdentitySize>();
    struct Case
    {
        const char* name;
        int part;
        u8 identityByte;
        int referenceOffset; ///< -1: no reference
        DllIdentityVersions versions;
    } const cases[] = {
        {"controller", 0, 30, 12, Expected({20, 21, 22, 50, 51, 52, 54, 55, 0xFF, 59, 60, 61})},
        {"first extension", 2, 73, 85,
         Expected({95, 0xFF, 96, 0xFF, 0xFF, 0xFF, 93, 94, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"second extension", 3, 106, 118,
         Expected({128, 0xFF, 129, 0xFF, 0xFF, 0xFF, 126, 127, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"part 1", 1, 0, -1, DllIdentityVersions{}},
        {"part 4", 4, 0, -1, DllIdentityVersions{}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DllGetIdentityByte(record, c.part), c.identityByte);
        const char* reference = DllGetIdentityReference(record, c.part);
        if (c.referenceOffset < 0)
            EXPECT_EQ(reference, nullptr);
        else
            EXPECT_EQ(reinterpret_cast<const u8*>(reference), record.data() + c.referenceOffset);
        EXPECT_EQ(DllDecodeIdentityVersions(record, c.part), c.versions);
    }
}

TEST(DllIdentityTest, SerialAndModuleVersionsComeFromTheirBytes)
{
    const auto record = NumberedRecord<kIdentitySize>();
    const std::array<u8, 19> serial = DllGetIdentitySerial(record);
    EXPECT_EQ(std::memcmp(serial.data(), record.data() + 145, serial.size()), 0);

    const auto module = NumberedRecord<kModuleIdentitySize>();
    EXPECT_EQ(DllDecodeModuleIdentityVersions(module),
              Expected({20, 21, 22, 46, 47, 48, 50, 52, 51, 0xFF, 0xFF, 0xFF}));
}
