// Guards the column texts of time-program events byte for byte: weekday and week masks, ON/OFF,
// times, the three date orders (year first pads the day too), the yearly and monthly texts, and
// a month outside 1..12, which must not pick another text than a month's name.
#include "../../templates/FctTypeFixture.h"

#include "fct/blocks/timeprog/FctTimeProgColumn.h"

namespace
{

using FctTimeProgColumnTest = FctTypeTest;

// Fills the two masks and sets `weekly`, which makes the day and week columns spell the masks
// instead of a date. Bit 0 of `days` is Monday and bit 6 Sunday, so 0x41 reads LUN,DIM; bit 0 of
// `weeks` is week 1, so 0x03 reads 1,2.
SFctTimeEvent Weekly(u8 days, u8 weeks)
{
    SFctTimeEvent event;
    event.weekly = 1;
    event.days = days;
    event.weeks = weeks;
    event.repetition = kFctWeekly;
    return event;
}

// Leaves `weekly` alone, so the day column takes its text from the date. `repetition` decides
// which parts show; callers pass 0 for those that do not. The year counts from 2000: 24 is written
// 2024.
SFctTimeEvent Dated(u8 year, u8 month, u8 day, u8 repetition)
{
    SFctTimeEvent event;
    event.year = year;
    event.month = month;
    event.day = day;
    event.repetition = repetition;
    return event;
}

TEST_F(FctTimeProgColumnTest, EveryColumn)
{
    // Number, hour and minute include single digits on purpose, so a lost leading zero shows: 7
    // must read 07 and 8 h 5 must read 08:05.
    SFctTimeEvent timed;
    timed.number = 7;
    timed.hour = 8;
    timed.minute = 5;
    timed.on = 1;
    SFctTimeEvent off = timed;
    off.on = 0;
    struct Case
    {
        const char* name;
        SFctTimeEvent event;
        int column;
        std::optional<int> order;
        const char* expected;
    };
    // A single date pads the day to two digits, while the monthly and yearly texts do not: day 5
    // gives 05.03.2024, but day 2 gives "le 2 Janvier".
    const Case cases[] = {
        {"number", timed, 0, 0, "07"},
        {"on", timed, 1, 0, "ON"},
        {"off", off, 1, 0, "OFF"},
        {"time", timed, 2, 0, "08:05"},
        {"all weekdays", Weekly(0x7F, 0), 3, 0, "LUN,MAR,MER,JEU,VEN,SAM,DIM"},
        {"Monday and Sunday", Weekly(0x41, 0), 3, 0, "LUN,DIM"},
        {"Monday to Wednesday", Weekly(0x07, 0), 3, 0, "LUN,MAR,MER"},
        {"no weekday", Weekly(0, 0), 3, 0, ""},
        {"all weeks", Weekly(0, 0x1F), 4, 0, "1,2,3,4,5"},
        {"weeks 1 and 2", Weekly(0, 0x03), 4, 0, "1,2"},
        {"no week", Weekly(0, 0), 4, 0, ""},
        {"dated, weeks column", Dated(24, 3, 5, kFctOneDate), 4, 0, "-"},
        {"one date, day first", Dated(24, 3, 5, kFctOneDate), 3, kFctDateDayFirst, "05.03.2024"},
        {"one date, month first", Dated(24, 3, 5, kFctOneDate), 3, kFctDateMonthFirst,
         "03.05.2024"},
        {"one date, year first", Dated(24, 3, 5, kFctOneDate), 3, kFctDateYearFirst,
         "2024.03.05"},
        {"every month", Dated(0, 0, 15, kFctEveryMonth), 3, 0, "Chaque mois le 15"},
        {"every year", Dated(0, 12, 25, kFctEveryYear), 3, 0, "Chaque année le 25 Décembre"},
        {"every year, January", Dated(0, 1, 2, kFctEveryYear), 3, 0, "Chaque année le 2 Janvier"},
        {"every year, month 0", Dated(0, 0, 2, kFctEveryYear), 3, 0, "Chaque année le 2 ?"},
        {"every year, month 13", Dated(0, 13, 2, kFctEveryYear), 3, 0, "Chaque année le 2 ?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text;
        FctFormatTimeProgColumn(c.event, c.column, c.order, text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST_F(FctTimeProgColumnTest, WithoutProjectOrOutsideTheColumnsNothingIsWritten)
{
    // A non-empty start tells "left alone" from "cleared"; the same string goes through all three
    // calls.
    std::string text = "kept";
    FctFormatTimeProgColumn(Dated(24, 3, 5, kFctOneDate), 3, std::nullopt, text);
    EXPECT_EQ(text, "kept");
    // Columns run from 0 to 4, so 5 and -1 are the nearest values outside on each side.
    FctFormatTimeProgColumn(Weekly(1, 1), 5, 0, text);
    EXPECT_EQ(text, "kept");
    FctFormatTimeProgColumn(Weekly(1, 1), -1, 0, text);
    EXPECT_EQ(text, "kept");
}

} // namespace
