// Guards the reading of a controller's block-library list: the records in their order, a count
// larger than the bytes given keeps only the whole records, and a list too short for its header
// holds nothing.

#include "ihm/doc/IhmControllerLibraryList.h"

#include <gtest/gtest.h>

namespace
{

std::vector<u8> List(u8 count, std::initializer_list<std::array<u8, 6>> records, int extra = 0)
{
    std::vector<u8> bytes{count, 0xEE};
    for (const auto& record : records)
        bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.insert(bytes.end(), static_cast<std::size_t>(extra), 0x55);
    return bytes;
}

TEST(ControllerLibraryListTest, Reading)
{
    struct Case
    {
        const char* name;
        std::vector<u8> bytes;
        std::vector<u16> numbers;
    } cases[] = {
        {"two records",
         List(2, {{{0xA6, 0x01, 0, 1, 2, 1}}, {{0x02, 0x1A, 1, 3, 0, 2}}}),
         {422, 0x1A02}},
        {"the count holds",
         List(1, {{{0xA6, 0x01, 0, 1, 2, 1}}, {{0x02, 0x1A, 1, 3, 0, 2}}}),
         {422}},
        {"a count past the bytes: whole records only",
         List(200, {{{0xA6, 0x01, 0, 1, 2, 1}}}, 5),
         {422}},
        {"zero records", List(0, {}), {}},
        {"no header", {3}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<SMetierCible> records =
            IhmReadControllerLibraryList(c.bytes.data(), c.bytes.size());
        std::vector<u16> numbers;
        for (const SMetierCible& record : records)
            numbers.push_back(IhmLibraryNumber(record));
        EXPECT_EQ(numbers, c.numbers);
    }
    const std::vector<u8> bytes = List(1, {{{0xA6, 0x01, 7, 2, 9, 3}}});
    const SMetierCible record = IhmReadControllerLibraryList(bytes.data(), bytes.size()).at(0);
    EXPECT_EQ(record.firstSlot, 7);
    EXPECT_EQ(record.versionA, 2);
    EXPECT_EQ(record.versionB, 9);
    EXPECT_EQ(record.slotCount, 3);
    EXPECT_TRUE(IhmReadControllerLibraryList(nullptr, 10).empty());
}

} // namespace
