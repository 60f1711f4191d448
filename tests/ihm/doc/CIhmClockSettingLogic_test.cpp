// Guards the clock setting: the fields from a clock record (year, signed drift), the record
// built with the weekday from Monday 0, the date made valid, the ranges, and the write of the
// clock then the drift with the write button following the edits.

#include "ihm/doc/CIhmClockSettingLogic.h"

#include "../dialogs/logic/DialogTexts.h"

#include <string>
#include <vector>

namespace
{

// Drives CIhmClockSettingLogic without a dialog or a device, by tables of cases and by single
// scenarios. Field values go in through Fill or straight into BuildRecord, Check and Write, and
// the resulting record, message or button state is compared. Writes end in a fake writer that logs
// the order of the calls and keeps the last record it received. The write button depends on call
// order: SetReady has to come before an edit for that edit to count.
class ClockSettingTest : public DialogTextsTest
{
};

/// Records the writes and answers as told.
class CFakeClockWriter : public IIhmClockWriter
{
public:
    bool HasDevice() override { return device; }
    bool WriteClock(SHorlogeCible& clock) override
    {
        calls.push_back("clock");
        // Both writes store into the same record, so after a full write it holds what the drift
        // call was given, and after a refused clock write what the clock call was given.
        written = clock;
        return clockAnswer;
    }
    bool WriteDrift(SHorlogeCible& clock) override
    {
        calls.push_back("drift");
        written = clock;
        return driftAnswer;
    }

    bool device = true;
    bool clockAnswer = true;
    bool driftAnswer = true;
    std::vector<std::string> calls;
    SHorlogeCible written{};
};

TEST_F(ClockSettingTest, FieldsFromTheRecord)
{
    SHorlogeCible clock{};
    clock.second = 5;
    clock.minute = 30;
    clock.hour = 17;
    clock.day = 14;
    clock.month = 7;
    clock.year = 24;
    // The drift is one signed byte in two's complement: 0xF6 is 246, and 246 - 256 = -10. The year
    // byte counts from 2000, so 24 reads back as 2024.
    clock.drift = 0xF6;
    CIhmClockSettingLogic logic;
    logic.Fill(clock);
    const SIhmClockFields fields = logic.GetFields();
    EXPECT_EQ(fields.year, 2024);
    EXPECT_EQ(fields.month, 7);
    EXPECT_EQ(fields.day, 14);
    EXPECT_EQ(fields.hour, 17);
    EXPECT_EQ(fields.minute, 30);
    EXPECT_EQ(fields.second, 5);
    EXPECT_EQ(fields.drift, -10);
}

TEST_F(ClockSettingTest, RecordsAndWeekdays)
{
    struct Case
    {
        const char* name;
        SIhmClockFields fields;
        SHorlogeCible record;
    };
    // second, minute, hour, weekday, day, month, year - 2000, rule, drift
    const Case cases[] = {
        {"Sunday 2 June 2024", {2024, 6, 2, 8, 15, 0, -10}, {0, 15, 8, 6, 2, 6, 24, {}, 0xF6}},
        {"Monday 3 June 2024", {2024, 6, 3, 23, 59, 59, 59}, {59, 59, 23, 0, 3, 6, 24, {}, 59}},
        {"Saturday 1 January 2000", {2000, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 5, 1, 1, 0, {}, 0}},
        {"Thursday 29 February 2024", {2024, 2, 29, 1, 2, 3, 1}, {3, 2, 1, 3, 29, 2, 24, {}, 1}},
        {"31 December 2255 is a Monday",
         {2255, 12, 31, 0, 0, 0, -59},
         {0, 0, 0, 0, 31, 12, 255, {}, 0xC5}},
        {"year outside becomes 2000", {2300, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 5, 1, 1, 0, {}, 0}},
        {"month outside becomes 1", {2024, 13, 2, 0, 0, 0, 0}, {0, 0, 0, 1, 2, 1, 24, {}, 0}},
        {"31 April becomes 1 April", {2024, 4, 31, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 4, 24, {}, 0}},
    };
    // The weekday is worked out after the date is made valid: month 13 with day 2 becomes 2
    // January 2024, a Tuesday, so 1; 31 April becomes Monday 1 April, so 0. Year 2255 is the last
    // that fits, as 2255 - 2000 = 255 fills the byte.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SHorlogeCible record = CIhmClockSettingLogic::BuildRecord(c.fields);
        // The whole record is compared as raw bytes, so the rule bytes that no field supplies must
        // be zero too.
        const auto* got = reinterpret_cast<const u8*>(&record);
        const auto* want = reinterpret_cast<const u8*>(&c.record);
        EXPECT_EQ(std::vector<u8>(got, got + sizeof record),
                  std::vector<u8>(want, want + sizeof record));
    }
}

TEST_F(ClockSettingTest, Ranges)
{
    struct Case
    {
        const char* name;
        SIhmClockFields fields;
        // Index of the first control out of range: 0 hour, 1 minute, 2 second, 3 drift; -1 when
        // the check passes.
        int field;
        const char* message;
    };
    const Case cases[] = {
        {"all within", {2024, 6, 2, 23, 59, 59, -59}, -1, ""},
        {"hour 24", {2024, 6, 2, 24, 0, 0, 0}, 0, "Entrez un entier compris entre 0 et 23."},
        {"minute 60", {2024, 6, 2, 0, 60, 0, 0}, 1, "Entrez un entier compris entre 0 et 59."},
        {"second -1", {2024, 6, 2, 0, 0, -1, 0}, 2, "Entrez un entier compris entre 0 et 59."},
        {"drift 60", {2024, 6, 2, 0, 0, 0, 60}, 3, "Entrez un entier compris entre -59 et 59."},
    };
    const CIhmClockSettingLogic logic;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SIhmDialogCheck check = logic.Check(c.fields);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.message, c.message);
    }
}

TEST_F(ClockSettingTest, DateFormats)
{
    CIhmClockSettingLogic logic;
    EXPECT_STREQ(logic.GetDatePattern(), "dd/MM/yyyy");
    // Formats are numbered 0 to 2, and a new logic starts with the day first. An unknown number
    // keeps the format chosen before it, here 2, and does not fall back to the default.
    logic.SetDateFormat(2);
    EXPECT_STREQ(logic.GetDatePattern(), "yyyy/MM/dd");
    logic.SetDateFormat(3); // ignored
    EXPECT_STREQ(logic.GetDatePattern(), "yyyy/MM/dd");
    logic.SetDateFormat(1);
    EXPECT_STREQ(logic.GetDatePattern(), "MM/dd/yyyy");
}

TEST_F(ClockSettingTest, WriteClockThenDrift)
{
    const SIhmClockFields sunday{2024, 6, 2, 8, 15, 0, -10};
    struct Case
    {
        const char* name;
        bool device;
        bool clockAnswer;
        bool driftAnswer;
        std::vector<std::string> calls;
        // The button goes off only when both writes succeed; after a refusal or without a device
        // it stays on, so the user can try again.
        bool enabledAfter;
    };
    const Case cases[] = {
        {"both written", true, true, true, {"clock", "drift"}, false},
        {"clock refused: no drift", true, false, true, {"clock"}, true},
        {"drift refused", true, true, false, {"clock", "drift"}, true},
        {"no device: nothing sent", false, true, true, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmClockSettingLogic logic;
        logic.SetReady();
        // SetReady and one edit bring the button on first; otherwise a disabled button after the
        // write would prove nothing.
        logic.OnEdited();
        ASSERT_TRUE(logic.IsWriteEnabled());
        CFakeClockWriter writer;
        writer.device = c.device;
        writer.clockAnswer = c.clockAnswer;
        writer.driftAnswer = c.driftAnswer;
        logic.Write(sunday, writer);
        EXPECT_EQ(writer.calls, c.calls);
        EXPECT_EQ(logic.IsWriteEnabled(), c.enabledAfter);
        // Without a device the writer's record is still all zero, so there is nothing to compare.
        // Otherwise 2 June 2024 is a Sunday, 6 from Monday 0, and the drift -10 is 0xF6.
        if (!c.calls.empty())
        {
            EXPECT_EQ(writer.written.weekday, 6);
            EXPECT_EQ(writer.written.drift, 0xF6);
        }
    }
}

TEST_F(ClockSettingTest, EditsEnableTheWriteOnlyOnceReady)
{
    CIhmClockSettingLogic logic;
    logic.OnEdited(); // while the dialog fills its fields
    EXPECT_FALSE(logic.IsWriteEnabled());
    logic.SetReady();
    EXPECT_FALSE(logic.IsWriteEnabled());
    logic.OnEdited();
    EXPECT_TRUE(logic.IsWriteEnabled());
    CFakeClockWriter writer;
    // The fake has a device and accepts both writes by default, so this write succeeds and turns
    // the button off.
    logic.Write(logic.GetFields(), writer);
    EXPECT_FALSE(logic.IsWriteEnabled());
    logic.OnEdited(); // the minute changed after the write
    EXPECT_TRUE(logic.IsWriteEnabled());
}

} // namespace
