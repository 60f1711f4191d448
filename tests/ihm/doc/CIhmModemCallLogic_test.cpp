// Guards the dialling box: each call state shows its text, a connected call ends with OK 800 ms
// later with the line's device, a busy line waits until it is disconnected and then cancels, a
// failed start or dial cancels with the line stopped, and a state after the box is gone finds
// nothing.

#include "ihm/doc/CIhmModemCallLogic.h"

#include "FakeModemLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Action = CIhmModemCallLogic::EAction;

TEST(ModemCallLogic, StateTexts)
{
    struct Case
    {
        u32 state;
        unsigned text;
        bool timer;
    };
    // The timer is armed only by the two states that end the box, connected and disconnected. Idle
    // shares its text with busy.
    const Case cases[] = {
        {IIhmModemLine::kStateIdle, 36146, false},
        {IIhmModemLine::kStateBusy, 36146, false},
        {IIhmModemLine::kStateDialTone, 36143, false},
        {IIhmModemLine::kStateDialling, 36144, false},
        {IIhmModemLine::kStateProceeding, 36145, false},
        {IIhmModemLine::kStateConnected, 36141, true},
        {IIhmModemLine::kStateDisconnected, 36142, true},
        {0x2, 36147, false}, // another state changes nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        // Each case has its own line and logic, so a text or timer set by one state cannot hide a
        // failure in the next.
        CFakeModemLine line;
        CIhmModemCallLogic logic(line, "0102030405", "/dev/ttyS1", {});
        ASSERT_EQ(logic.Start(), Action::Wait);
        line.Report(c.state, 7);
        // 36147 is also the text shown before Start, so the 0x2 case proves that an unlisted state
        // leaves the text alone.
        EXPECT_EQ(logic.GetTextId(), c.text);
        EXPECT_EQ(logic.IsCloseTimerArmed(), c.timer);
    }
}

TEST(ModemCallLogic, ConnectedEndsWithOkAndTheDevice)
{
    CFakeModemLine line;
    CIhmModemCallLogic logic(line, "0102030405", "/dev/ttyS1", {1, 2});
    EXPECT_EQ(logic.GetTextId(), 36147u);
    int changes = 0;
    ASSERT_EQ(logic.Start([&] { ++changes; }), Action::Wait);
    // The line is shut down before it is initialized, so dialling starts from a stopped line. The
    // order of these three calls is part of the check.
    EXPECT_EQ(line.calls,
              (std::vector<std::string>{"shutdown", "initialize", "dial 0102030405 /dev/ttyS1"}));
    EXPECT_EQ(line.dialSettings, (std::vector<u8>{1, 2}));
    line.Report(IIhmModemLine::kStateDialling, -1);
    line.Report(IIhmModemLine::kStateConnected, 42);
    // One notification for each of the two reports; Start itself gives none.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(logic.IsCloseTimerArmed());
    // The test calls the timer handler directly instead of waiting for the delay. The answer
    // depends on the state that armed the timer: Ok after a connection, Cancel after a
    // disconnection.
    EXPECT_EQ(logic.OnCloseTimer(), Action::Ok);
    EXPECT_EQ(logic.GetDevice(), 42);
    // The call stays up for the caller.
    EXPECT_EQ(line.calls.back(), "dial 0102030405 /dev/ttyS1");
}

TEST(ModemCallLogic, BusyWaitsForTheDisconnectionThenCancels)
{
    CFakeModemLine line;
    CIhmModemCallLogic logic(line, "01", "/dev/ttyS1", {});
    ASSERT_EQ(logic.Start(), Action::Wait);
    line.Report(IIhmModemLine::kStateBusy, -1);
    EXPECT_EQ(logic.GetTextId(), 36146u);
    // Busy alone does not close the box; the disconnection that follows arms the timer.
    EXPECT_FALSE(logic.IsCloseTimerArmed());
    line.Report(IIhmModemLine::kStateDisconnected, 3);
    EXPECT_EQ(logic.GetTextId(), 36142u);
    // The disconnection was reported with 3, but that number is not kept: the box has no device to
    // hand over without a connection.
    EXPECT_EQ(logic.GetDevice(), -1);
    ASSERT_TRUE(logic.IsCloseTimerArmed());
    EXPECT_EQ(logic.OnCloseTimer(), Action::Cancel);
    EXPECT_EQ(line.calls.back(), "shutdown");
    // Hanging up must come before the shutdown, which ends the line.
    EXPECT_EQ(line.calls[line.calls.size() - 2], "hang up");
}

TEST(ModemCallLogic, FailedStartOrDialCancels)
{
    // With false the start already fails at initialize; with true it gets past that and fails at
    // dial.
    for (bool initializes : {false, true})
    {
        SCOPED_TRACE(initializes);
        CFakeModemLine line;
        line.initializeAnswer = initializes;
        line.dialAnswer = false;
        CIhmModemCallLogic logic(line, "01", "/dev/ttyS1", {});
        // The failure comes back from Start itself, so no timer has to run before the box closes.
        EXPECT_EQ(logic.Start(), Action::Cancel);
        EXPECT_EQ(line.calls.back(), "shutdown");
    }
}

TEST(ModemCallLogic, UserCancelHangsUpAndStopsTheLine)
{
    CFakeModemLine line;
    CIhmModemCallLogic logic(line, "01", "/dev/ttyS1", {});
    ASSERT_EQ(logic.Start(), Action::Wait);
    logic.Cancel();
    EXPECT_EQ(line.calls, (std::vector<std::string>{"shutdown", "initialize", "dial 01 /dev/ttyS1",
                                                    "hang up", "shutdown"}));
    // Nothing is left pending that could close the box a second time.
    EXPECT_FALSE(logic.IsCloseTimerArmed());
}

TEST(ModemCallLogic, AStateAfterTheBoxIsGoneReachesNothing)
{
    CFakeModemLine line;
    // Held by pointer so that it can be destroyed while the line lives on.
    auto logic = std::make_unique<CIhmModemCallLogic>(line, "01", "/dev/ttyS1", std::vector<u8>{});
    int changes = 0;
    ASSERT_EQ(logic->Start([&] { ++changes; }), Action::Wait);
    line.Report(IIhmModemLine::kStateConnected, 5);
    ASSERT_EQ(logic->OnCloseTimer(), Action::Ok);
    logic.reset();
    // After Ok the call stays up, so the line can still change state once the box is gone. The
    // handler must be detached by then, or this report would reach a destroyed object; the count
    // stays at the one change made by the connection.
    line.Report(IIhmModemLine::kStateDisconnected, -1);
    EXPECT_EQ(changes, 1);
}

} // namespace
