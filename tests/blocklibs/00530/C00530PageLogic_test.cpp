// Guards what block 530's page writes into the working record at once: the counting and
// tachometer modes with the controls each enables, the direction a mode forces, the pulse
// output forced by a repetitive cycle, the coupled refresh and limit, and the scale factor.
#include "blocklibs/00530/C00530Library.h"
#include "blocklibs/00530/C00530PageLogic.h"

#include "CMetierPageHarness.h"

#include <gtest/gtest.h>

namespace
{
// The logic and the tests share one record: the logic is built on it, and P() looks into the same
// object, so a write by the logic is seen at once with no save step.
class C00530PageLogicTest : public ::testing::Test
{
protected:
    // Returns a reference, so the same call prepares a parameter before Open() and checks it
    // afterwards.
    int& P(int index) { return record->params[index].value; }

    C00530Library library;
    // The declaration order matters: the record is built from the library's model, and the logic
    // from the record.
    std::unique_ptr<FCTMET_DES_PARAM> record = MetierDefaultRecord(library.Data().model);
    C00530PageLogic logic{*record};
};
} // namespace

TEST_F(C00530PageLogicTest, ANewBlockOpensCountingUpToThePreselection)
{
    logic.Open();
    const S00530Controls& c = logic.Controls();
    EXPECT_TRUE(c.counting);
    EXPECT_TRUE(c.countingControlsEnabled);
    EXPECT_EQ(c.mode, k530Up);
    EXPECT_FALSE(c.countDown);
    EXPECT_TRUE(c.countToEnabled);
    EXPECT_FALSE(c.countDownEnabled);
    EXPECT_FALSE(c.repetitive);
    EXPECT_FALSE(c.pulse);
    EXPECT_FALSE(c.durationEnabled);
    EXPECT_FALSE(c.retention); // P8 = 1: the values are not kept
    EXPECT_EQ(c.preselection, 32767);
    EXPECT_EQ(c.limit, 2);
    EXPECT_EQ(c.refresh, 1);
    EXPECT_EQ(logic.Scale().Text(), "01,0");
}

TEST_F(C00530PageLogicTest, OpeningInModeTwoForcesCountingDown)
{
    P(k530Mode) = k530Down;
    logic.Open();
    EXPECT_FALSE(logic.Controls().countToEnabled);
    EXPECT_TRUE(logic.Controls().countDownEnabled);
    EXPECT_TRUE(logic.Controls().countDown);
    // Opening alone already changes the record: the forced direction is written to the flags, not
    // just shown.
    EXPECT_EQ(P(k530Flags) & k530CountDownBit, k530CountDownBit);

    // Mode 1 clears it again; another mode leaves both directions open.
    logic.SelectMode(k530Up);
    EXPECT_EQ(P(k530Flags) & k530CountDownBit, 0);
    logic.SelectMode(k530Phase);
    EXPECT_EQ(P(k530Mode), k530Phase);
    EXPECT_TRUE(logic.Controls().countToEnabled && logic.Controls().countDownEnabled);
    logic.SelectDirection(true);
    // The whole flags word is compared, so a stray bit set by the earlier mode changes would fail
    // here.
    EXPECT_EQ(P(k530Flags), k530CountDownBit);
}

TEST_F(C00530PageLogicTest, TheTachometerTakesModeSixtyFourAndItsOwnControls)
{
    // All three flags start set, to show which ones the tachometer drops: count down and
    // repetitive are cleared, and the pulse output stays.
    P(k530Flags) = k530CountDownBit | k530RepetitiveBit | k530PulseOutputBit;
    P(k530Mode) = k530Cumulative;
    logic.Open();
    logic.SelectTachometer();
    EXPECT_EQ(P(k530Mode), k530Tachometer);
    EXPECT_EQ(P(k530Flags), k530PulseOutputBit);
    EXPECT_FALSE(logic.Controls().counting);
    EXPECT_FALSE(logic.Controls().countingControlsEnabled);
    // The controls' mode is 0, meaning no radio is checked, while the record holds k530Tachometer.
    // The two values differ on purpose in this state.
    EXPECT_EQ(logic.Controls().mode, 0);
    EXPECT_FALSE(logic.Controls().repetitive);

    // Opened in mode 64, the page shows the tachometer with no mode radio checked.
    C00530PageLogic reopened(*record);
    reopened.Open();
    EXPECT_FALSE(reopened.Controls().counting);
    EXPECT_EQ(reopened.Controls().mode, 0);

    reopened.SelectCounting();
    // Going back to counting selects mode up. The cumulative mode held before the tachometer is
    // not restored, since its value in the record was overwritten.
    EXPECT_EQ(P(k530Mode), k530Up);
    EXPECT_TRUE(reopened.Controls().counting);
    EXPECT_EQ(reopened.Controls().mode, k530Up);
}

TEST_F(C00530PageLogicTest, ARepetitiveCycleForcesThePulseOutput)
{
    logic.Open();
    logic.SelectCycle(true);
    EXPECT_EQ(P(k530Flags), k530RepetitiveBit | k530PulseOutputBit);
    EXPECT_FALSE(logic.Controls().steadyEnabled);
    EXPECT_TRUE(logic.Controls().pulse);
    EXPECT_TRUE(logic.Controls().durationEnabled);
    logic.SelectCycle(false);
    // Returning to a single cycle clears the pulse bit along with the repetitive one, so the
    // output is steady again.
    EXPECT_EQ(P(k530Flags), 0);
    EXPECT_TRUE(logic.Controls().steadyEnabled);
    EXPECT_FALSE(logic.Controls().durationEnabled);

    logic.SelectOutput(true);
    EXPECT_EQ(P(k530Flags), k530PulseOutputBit);
    logic.LeavePulseDuration(0);
    // The duration is kept in the first setpoint, not among the parameters, and 0 is raised to 1.
    EXPECT_EQ(record->setpoints[0].value, 1);
    logic.LeavePulseDuration(250);
    EXPECT_EQ(record->setpoints[0].value, 250);

    logic.SetExternal(true);
    // The external bit is added beside the pulse bit, which must survive.
    EXPECT_EQ(P(k530Flags), k530PulseOutputBit | k530ExternalBit);
    EXPECT_FALSE(logic.Controls().preselectionEnabled);
    logic.SetRetention(true);
    // The parameter is stored the other way round from the control: retention on is 0, off is 1.
    EXPECT_EQ(P(k530PowerCut), 0);
    logic.LeavePreselection(-5);
    EXPECT_EQ(P(k530Preselection), -5);
    logic.LeaveTargets(501);
    // 501 is stored as 1; it is not cut to a nearby value.
    EXPECT_EQ(P(k530Targets), 1);
}

TEST_F(C00530PageLogicTest, TheRefreshStaysBelowTheLimit)
{
    P(k530Refresh) = 5;
    P(k530Limit) = 9;
    logic.Open();
    // The value just edited wins and the other one follows. A limit of 3 under a refresh of 5
    // pulls the refresh down to 3 - 1 = 2.
    logic.LeaveLimit(3);
    EXPECT_EQ(P(k530Limit), 3);
    EXPECT_EQ(P(k530Refresh), 2);
    EXPECT_EQ(logic.Controls().refresh, 2);

    P(k530Limit) = 4;
    P(k530Refresh) = 1;
    // A new logic is opened because the parameters were changed behind the first one, whose
    // controls still hold limit 3 and refresh 2.
    C00530PageLogic other(*record);
    other.Open();
    other.LeaveRefresh(8);
    EXPECT_EQ(P(k530Refresh), 8);
    // The other way round, a refresh of 8 over a limit of 4 pushes the limit up to 8 + 1 = 9.
    EXPECT_EQ(P(k530Limit), 9);
}

TEST_F(C00530PageLogicTest, TheScaleFactorIsStoredInTenths)
{
    logic.Open();
    struct Case
    {
        const char* text;
        int stored;
        const char* shown;
    };
    // The text without its comma is the stored number: "12,5" gives 125. "00,0" is raised to the
    // smallest factor, 1, and the edit is rewritten as "00,1".
    for (const Case& c :
         {Case{"00,0", 1, "00,1"}, Case{"12,5", 125, "12,5"}, Case{"99,9", 999, "99,9"}})
    {
        logic.Scale().SetText(c.text);
        // SetText() only fills the edit; leaving it is what stores the factor and corrects the
        // text.
        logic.LeaveScale();
        EXPECT_EQ(P(k530Scale), c.stored) << c.text;
        EXPECT_EQ(logic.Scale().Text(), c.shown) << c.text;
    }
}
