// Guards the reading of a time program from block parameters: an event given the wrong number,
// state or repetition, out of order, kept past the program's event limit, or read from indexes
// past the parameter list when a stored count is wrong.

#include "fct/mixins/CFctTimeProgBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Three dated and two weekly events: 3 + 6 x 3 + 5 x 2 = 31 parameters.
const std::vector<s32> kProgram = {
    0,  3,                    // unused, D
    65, 26, 3,  15, 8,  30,   // event 1 ON, 15/03/2026 08:30
    1,  0,  0,  10, 18, 0,    // event 1 OFF, every month on the 10th, 18:00
    72, 0,  12, 25, 0,  0,    // event 8 ON, every year on 25/12, 00:00
    2,                        // W
    193, 0x1F, 0x1F, 7, 0,    // event 1 ON, every week, Monday to Friday, 07:00
    129, 0x01, 0x60, 12, 15,  // event 1 OFF, first week, Saturday and Sunday, 12:15
};

SFctTimeEvent Defaults()
{
    SFctTimeEvent d;
    d.year = 27;
    d.month = 6;
    d.day = 1;
    return d;
}

struct Expected
{
    int number;
    int weekly;
    int year, month, day, weeks, days, hour, minute, repetition, on;
};

void ExpectEvents(const std::vector<SFctTimeEvent>& got, const std::vector<Expected>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
    {
        SCOPED_TRACE(i);
        const SFctTimeEvent& g = got[i];
        const Expected& w = want[i];
        EXPECT_EQ(g.number, w.number);
        EXPECT_EQ(g.weekly, w.weekly);
        EXPECT_EQ(g.year, w.year);
        EXPECT_EQ(g.month, w.month);
        EXPECT_EQ(g.day, w.day);
        EXPECT_EQ(g.weeks, w.weeks);
        EXPECT_EQ(g.days, w.days);
        EXPECT_EQ(g.hour, w.hour);
        EXPECT_EQ(g.minute, w.minute);
        EXPECT_EQ(g.repetition, w.repetition);
        EXPECT_EQ(g.on, w.on);
    }
}

// Events of one number in stored order, dated before weekly; weeks and days of dated events
// stay as the defaults left them (0), the day of weekly events too (1).
const Expected kOne[] = {
    {1, 0, 26, 3, 15, 0, 0, 8, 30, kFctOneDate, 1},
    {1, 0, 27, 6, 10, 0, 0, 18, 0, kFctEveryMonth, 0},
    {1, 1, 27, 6, 1, 0x1F, 0x1F, 7, 0, kFctWeekly, 1},
    {1, 1, 27, 6, 1, 0x01, 0x60, 12, 15, kFctWeekly, 0},
};
const Expected kEight = {8, 0, 27, 12, 25, 0, 0, 0, 0, kFctEveryYear, 1};

TEST(CFctTimeProgBase, FbdProgramListsEveryEventByNumber)
{
    std::vector<SFctTimeEvent> list;
    ASSERT_TRUE(CFctTimeProgBase::BuildEventList(kProgram, kFctTimeEventMaxFbd, Defaults(), list));
    ExpectEvents(list, {kOne[0], kOne[1], kOne[2], kOne[3], kEight});
}

TEST(CFctTimeProgBase, LadderProgramDropsEventEight)
{
    std::vector<SFctTimeEvent> list;
    ASSERT_TRUE(
        CFctTimeProgBase::BuildEventList(kProgram, kFctTimeEventMaxLadder, Defaults(), list));
    ExpectEvents(list, {kOne[0], kOne[1], kOne[2], kOne[3]});
}

TEST(CFctTimeProgBase, CountsPastTheParametersAreRefused)
{
    struct Case
    {
        const char* what;
        std::size_t keep;  // parameters kept from the program
        int index;         // parameter changed
        s32 value;
    };
    const Case cases[] = {
        {"last weekly event cut", 30, 0, 0},
        {"weekly count missing", 20, 0, 0},
        {"too few parameters", 2, 0, 0},
        {"negative dated count", 31, 1, -1},
        {"dated count past the list", 31, 1, 5},
        {"huge dated count", 31, 1, 0x7FFFFFFF},
        {"weekly count past the list", 31, 20, 3},
        {"negative weekly count", 31, 20, -1},
        {"huge weekly count", 31, 20, 0x7FFFFFFF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<s32> params(kProgram.begin(), kProgram.begin() + c.keep);
        params[c.index] = c.index == 0 ? params[0] : c.value;
        std::vector<SFctTimeEvent> list(1);
        list[0].number = 9;
        EXPECT_FALSE(
            CFctTimeProgBase::BuildEventList(params, kFctTimeEventMaxFbd, Defaults(), list));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].number, 9);
    }
}

TEST(CFctTimeProgBase, EventsJoinAListInOrder)
{
    std::vector<SFctTimeEvent> list(2);
    list[0].number = 0;
    list[1].number = 5;
    list[1].hour = 1;
    const std::vector<s32> params = {0, 0, 1, 0xC5, 0, 0x7F, 2, 0};  // one weekly event 5 ON
    ASSERT_TRUE(CFctTimeProgBase::BuildEventList(params, kFctTimeEventMaxFbd, Defaults(), list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].hour, 1);
    EXPECT_EQ(list[2].number, 5);
    EXPECT_EQ(list[2].hour, 2);
    EXPECT_EQ(list[2].on, 1);
}

TEST(CFctTimeProgBase, NewEventNumberLimits)
{
    EXPECT_TRUE(CFctTimeProgBase::NewEvent(50, kFctTimeEventMaxFbd, Defaults()));
    EXPECT_FALSE(CFctTimeProgBase::NewEvent(51, kFctTimeEventMaxFbd, Defaults()));
    EXPECT_TRUE(CFctTimeProgBase::NewEvent(7, kFctTimeEventMaxLadder, Defaults()));
    EXPECT_FALSE(CFctTimeProgBase::NewEvent(8, kFctTimeEventMaxLadder, Defaults()));
    EXPECT_FALSE(CFctTimeProgBase::NewEvent(-1, kFctTimeEventMaxFbd, Defaults()));
    const auto event = CFctTimeProgBase::NewEvent(3, kFctTimeEventMaxFbd, Defaults());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->number, 3);
    EXPECT_EQ(event->year, 27);
}

} // namespace
