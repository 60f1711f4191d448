// Guards block 1012's table file: the lines a file may hold (a separator within the first 7
// characters, at most 13 characters, values of an optional minus sign and digits within 16 bits),
// x values that never decrease, 1 to 50 lines, and the points past the count repeating the
// point with the greatest x; any fault refuses the whole file.
#include "blocklibs/01012/CTableFile.h"

#include <gtest/gtest.h>

#include <string>

TEST(CTableFileTest, WhichFilesAreAccepted)
{
    struct Case
    {
        const char* name;
        std::string content;
        bool accepted;
    };
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += std::to_string(10 * i) + ";" + std::to_string(i) + "\n";
    const Case cases[] = {
        {"two points", "0;0\n100;1000\n", true},
        {"commas and carriage returns", "0,0\r\n100,1000\r\n", true},
        {"equal x values", "5;1\n5;2\n", true},
        {"a decreasing x", "5;1\n4;2\n", false},
        {"an x text of seven characters", "1234567;5\n", false},
        {"negative values", "-123;-4567\n", true},
        {"13 characters", "-32768;-32768\n", true},
        {"14 characters", "1;123456789012\n", false},
        {"no separator", "100\n", false},
        {"a letter in a value", "1a;5\n", false},
        {"a minus inside a value", "1-2;5\n", false},
        {"13 digits", "1;9999999999999\n", false},
        {"above 16 bits", "32768;0\n", false},
        {"below 16 bits", "-32769;0\n", false},
        {"an empty y", "7;\n", true},
        {"50 lines", fifty, true},
        {"51 lines", fifty + "500;0\n", false},
        {"an empty file", "", false},
        {"an empty first line", "\n0;0\n", false},
        {"reading ends at an empty line", "0;0\n\nrubbish\n", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CTableFile::Read(c.content).has_value(), c.accepted);
    }
}

TEST(CTableFileTest, ThePointsPastTheCountRepeatTheGreatestX)
{
    const auto table = CTableFile::Read("-5;7\n100;1000\n100;3\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->count, 3);
    EXPECT_EQ(table->x[0], -5);
    EXPECT_EQ(table->y[0], 7);
    for (int i = 3; i < k1012Points; ++i)
    {
        EXPECT_EQ(table->x[static_cast<std::size_t>(i)], 100) << i;
        EXPECT_EQ(table->y[static_cast<std::size_t>(i)], 1000) << i; // the first of the two
    }
    EXPECT_EQ(CTableFile::ReadValue(""), 0);
    EXPECT_EQ(CTableFile::ReadValue("-"), 0);
    EXPECT_EQ(CTableFile::ReadValue("-32768"), -32768);
}
