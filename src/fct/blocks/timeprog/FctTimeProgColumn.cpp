/*
 * Turns one field of a time-program event into display text. FctFormatTimeProgColumn picks the
 * field by column number and hands the two composite ones to helpers: a weekly event shows its day
 * and week bit masks as comma lists, a dated event shows a date and "-" for the weeks. Numbered
 * texts are reached by adding a bit or month number to a base, so those text numbers must stay
 * consecutive.
 */
#include "fct/blocks/timeprog/FctTimeProgColumn.h"

#include "app/IhmMessages.h"
#include "fct/blocks/FctBlockText.h"

namespace
{

constexpr unsigned kTextOn = 38119;
constexpr unsigned kTextOff = 38120;
constexpr unsigned kTextMonday = 38111;
constexpr unsigned kTextSunday = 38117;
constexpr unsigned kTextEveryYear = 36207;
constexpr unsigned kTextEveryMonth = 36208;
constexpr unsigned kTextBeforeJanuary = 38061;
constexpr int kSundayBit = 6;
constexpr int kFifthWeekBit = 4;

/// The month's name, "?" for a month outside 1..12 (the text before January is another's).
std::string MonthName(int month)
{
    if (month < 1 || month > 12)
    {
        return "?";
    }
    return FctText(kTextBeforeJanuary + static_cast<unsigned>(month));
}

// Bits 0 to 5 each add a name and a comma, and bit 6 closes the list with Sunday. Without Sunday
// the last comma is dropped: 0x03 gives Monday and Tuesday with one comma between them. An empty
// mask gives an empty text, which is why pop_back is guarded.
void WeekdaysText(u8 days, std::string& out)
{
    out.clear();
    for (int bit = 0; bit < kSundayBit; ++bit)
    {
        if (days & (1u << bit))
        {
            out += FctText(kTextMonday + static_cast<unsigned>(bit)) + ",";
        }
    }
    if (days & (1u << kSundayBit))
    {
        out += FctText(kTextSunday);
    }
    else if (!out.empty())
    {
        out.pop_back();
    }
}

// Same comma scheme as WeekdaysText, with the fifth week as the closing entry: 0x05 gives "1,3"
// and 0x11 gives "1,5".
void WeeksText(u8 weeks, std::string& out)
{
    out.clear();
    for (int bit = 0; bit < kFifthWeekBit; ++bit)
    {
        if (weeks & (1u << bit))
        {
            out += FctPrintf("%d,", bit + 1);
        }
    }
    if (weeks & (1u << kFifthWeekBit))
    {
        out += "5";
    }
    else if (!out.empty())
    {
        out.pop_back();
    }
}

void DateText(const SFctTimeEvent& event, int dateOrder, std::string& out)
{
    // The year is held as an offset from 2000, so 24 prints as 2024.
    const int year = event.year + 2000;
    switch (event.repetition)
    {
    case kFctEveryYear:
        out = IhmFormat(kTextEveryYear, {static_cast<int>(event.day), MonthName(event.month)});
        break;
    case kFctEveryMonth:
        out = IhmFormat(kTextEveryMonth, {static_cast<int>(event.day)});
        break;
    // A one-time date; any order other than month first or year first falls back to day first.
    default:
        if (dateOrder == kFctDateMonthFirst)
        {
            out = FctPrintf("%02d.%02d.%d", event.month, event.day, year);
        }
        else if (dateOrder == kFctDateYearFirst)
        {
            // Year first pads the month and the day alike.
            out = FctPrintf("%d.%02d.%02d", year, event.month, event.day);
        }
        else
        {
            out = FctPrintf("%02d.%02d.%d", event.day, event.month, year);
        }
        break;
    }
}

} // namespace

void FctFormatTimeProgColumn(const SFctTimeEvent& event, int column,
                             std::optional<int> dateOrder, std::string& out)
{
    switch (column)
    {
    case 0:
        out = FctPrintf("%02d", event.number);
        break;
    case 1:
        out = FctText(event.on ? kTextOn : kTextOff);
        break;
    case 2:
        out = FctPrintf("%02d:%02d", event.hour, event.minute);
        break;
    case 3:
        if (event.weekly)
        {
            WeekdaysText(event.days, out);
        }
        else if (dateOrder)
        {
            // Only this branch needs the date order; weekly events are written without one.
            DateText(event, *dateOrder, out);
        }
        break;
    case 4:
        if (event.weekly)
        {
            WeeksText(event.weeks, out);
        }
        else
        {
            out = "-";
        }
        break;
    default:
        break;
    }
}
