// Guards the record of the timers whose times come from inputs: the flasher's blinking mode
// (codes 1 to 3) and start (1 pulse first, 0 pause first), other codes kept; its unit under
// "P3_UNITE" and the delay timer's under "P2_UNITE"; retention, and the lock byte that its box
// shows, which is written back too.

#include "ihm/params/logic/CIhmTimer2Model.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

/// The flasher's record (type 92).
std::unique_ptr<FCTMET_DES_PARAM> FlasherRecord(int blink, int unit, int start)
{
    return ParamRecord(
        {{"P1", blink}, {"P2_RECUP_COUPURE_SECT", 1}, {"P3_UNITE", unit}, {"P4_DEMARRAGE", start}});
}

TEST(CIhmTimer2Model, FlasherCodesEachWay)
{
    struct Case
    {
        int blinkCode, startCode;
        int blink, start;
    };
    for (const Case& c :
         {Case{1, 1, CIhmTimer2Model::kBlinkCount, CIhmTimer2Model::kStartPulse},
          Case{2, 0, CIhmTimer2Model::kBlinkDuration, CIhmTimer2Model::kStartPause},
          Case{3, 1, CIhmTimer2Model::kBlinkContinuous, CIhmTimer2Model::kStartPulse},
          Case{0, 2, CIhmTimer2Model::kNone, CIhmTimer2Model::kNone},
          Case{4, -1, CIhmTimer2Model::kNone, CIhmTimer2Model::kNone}})
    {
        SCOPED_TRACE(c.blinkCode);
        auto record = FlasherRecord(c.blinkCode, 6, c.startCode);
        CIhmTimer2Model model;
        model.Load(*record);
        EXPECT_EQ(model.blink, c.blink);
        EXPECT_EQ(model.start, c.start);
        EXPECT_EQ(model.unit, EIhmTimeUnit::kCycles);
        model.Store(*record);
        EXPECT_EQ(record->params[0].value, c.blinkCode) << "stored back as read";
        EXPECT_EQ(record->params[3].value, c.startCode);
        EXPECT_EQ(record->params[2].value, 6);
    }
}

TEST(CIhmTimer2Model, StoresTheChoicesRetentionAndLock)
{
    auto record = FlasherRecord(3, 2, 1);
    CIhmTimer2Model model;
    model.Load(*record);
    model.blink = CIhmTimer2Model::kBlinkDuration;
    model.start = CIhmTimer2Model::kStartPause;
    model.unit = EIhmTimeUnit::kSeconds;
    model.retentive = true;
    model.modificationAllowed = false;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 2);
    EXPECT_EQ(record->params[1].value, 0);
    EXPECT_EQ(record->params[2].value, 3);
    EXPECT_EQ(record->params[3].value, 0);
    EXPECT_EQ(record->locked, 1);
}

TEST(CIhmTimer2Model, TheDelayTimerKeepsOnlyItsUnitAndRetention)
{
    // The delay timer's record (type 91), with a stray "P1" that is not its own.
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 0}, {"P2_UNITE", 6}, {"P1", 2}});
    CIhmTimer2Model model(CIhmTimer2Model::kDelay);
    model.Load(*record);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kCycles);
    EXPECT_TRUE(model.retentive);
    EXPECT_EQ(model.blink, CIhmTimer2Model::kNone);
    model.unit = EIhmTimeUnit::kTenths;
    model.blink = CIhmTimer2Model::kBlinkCount;
    model.Store(*record);
    EXPECT_EQ(record->params[1].value, 2);
    EXPECT_EQ(record->params[2].value, 2) << "no blinking mode for the delay timer";
}

} // namespace
