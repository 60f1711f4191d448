// Guards the rules of the timer pages: hours, minutes and seconds with their maxima (9:06:07 is
// the largest time), the unit codes each way, and the A-C page's record as it is read and
// written under the FBD and the ladder keys: 16-bit setpoints, an absent unit read as seconds,
// a unit change that converts nothing, retention and the lock flag.

#include "ihm/params/logic/CIhmTimerAcModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// The parameters of the FBD delay timer (type 6) and of the ladder timer, as their models
/// describe them, with the two delay setpoints.
std::unique_ptr<FCTMET_DES_PARAM> TimerRecord(bool ladder, s32 unit, s32 on, s32 off)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    record->params[0] = {"P1_RECUP_COUPURE_SECT", 1};
    record->params[1] = {ladder ? "P3_TYPE_UNITE" : "P2_UNITE", unit};
    record->setpoints[0] = {"O2R_VALEUR CONSIGNE RETARD MARCHE x 0.1 S", on};
    record->setpoints[1] = {"O4R_VALEUR CONSIGNE RETARD ARRET_x 0.1 S", off};
    return record;
}

TEST(TimerPageRulesTest, HoursMinutesSecondsAndTheirMaxima)
{
    EXPECT_EQ(IhmSecondsToHms(32767), (SIhmHms{9, 6, 7}));
    EXPECT_EQ(IhmSecondsToHms(3725), (SIhmHms{1, 2, 5}));
    EXPECT_EQ(IhmHmsToSeconds(SIhmHms{9, 6, 7}), 32767);
    struct Case
    {
        int hours, minutes, maxMinutes, maxSeconds;
    };
    for (const Case& c : {Case{0, 0, 59, 59}, Case{8, 59, 59, 59}, Case{9, 0, 6, 59},
                          Case{9, 5, 6, 59}, Case{9, 6, 6, 7}})
    {
        int maxMinutes = -1;
        int maxSeconds = -1;
        IhmHmsMaxima(c.hours, c.minutes, maxMinutes, maxSeconds);
        EXPECT_EQ(maxMinutes, c.maxMinutes) << c.hours << ":" << c.minutes;
        EXPECT_EQ(maxSeconds, c.maxSeconds) << c.hours << ":" << c.minutes;
    }
}

TEST(TimerPageRulesTest, UnitCodesEachWay)
{
    struct Case
    {
        s32 code;
        bool minutesOffered;
        EIhmTimeUnit unit;
    };
    for (const Case& c :
         {Case{3, false, EIhmTimeUnit::kSeconds}, Case{2, false, EIhmTimeUnit::kTenths},
          Case{6, false, EIhmTimeUnit::kCycles}, Case{4, true, EIhmTimeUnit::kMinutes},
          Case{4, false, EIhmTimeUnit::kSeconds}, Case{-1, false, EIhmTimeUnit::kSeconds},
          Case{0, true, EIhmTimeUnit::kSeconds}})
        EXPECT_EQ(IhmTimeUnitOf(c.code, c.minutesOffered), c.unit) << c.code;
    EXPECT_EQ(IhmTimeUnitCode(EIhmTimeUnit::kSeconds), 3);
    EXPECT_EQ(IhmTimeUnitCode(EIhmTimeUnit::kTenths), 2);
    EXPECT_EQ(IhmTimeUnitCode(EIhmTimeUnit::kCycles), 6);
    EXPECT_EQ(IhmTimeUnitCode(EIhmTimeUnit::kMinutes), 4);
}

TEST(TimerAcModelTest, ReadsAndWritesUnderTheKeysOfTheLanguage)
{
    for (bool ladder : {false, true})
    {
        SCOPED_TRACE(ladder ? "ladder" : "FBD");
        auto record = TimerRecord(ladder, 2, 20, 0x1FFFF);
        CIhmTimerAcModel model;
        model.Load(*record, ladder);
        EXPECT_EQ(model.unit, EIhmTimeUnit::kTenths);
        EXPECT_EQ(model.delay[CIhmTimerAcModel::kOn], 20);
        // Setpoints are 16-bit signed words.
        EXPECT_EQ(model.delay[CIhmTimerAcModel::kOff], -1);
        EXPECT_FALSE(model.retentive) << "1 in the retention row: not retained";
        EXPECT_TRUE(model.modificationAllowed);

        model.delay[CIhmTimerAcModel::kOn] = 45;
        model.delay[CIhmTimerAcModel::kOff] = 70000;
        model.retentive = true;
        model.modificationAllowed = false;
        model.Store(*record, ladder);
        EXPECT_EQ(record->setpoints[0].value, 45);
        EXPECT_EQ(record->setpoints[1].value, static_cast<s16>(70000));
        EXPECT_EQ(record->params[0].value, 0) << "retained";
        EXPECT_EQ(record->params[1].value, 2);
        EXPECT_EQ(record->locked, 1);
    }
}

TEST(TimerAcModelTest, SecondsAreEnteredAsHoursMinutesSecondsAndAUnitChangeConvertsNothing)
{
    auto record = TimerRecord(false, 3, 3725, 32767);
    CIhmTimerAcModel model;
    model.Load(*record, false);
    ASSERT_EQ(model.unit, EIhmTimeUnit::kSeconds);
    EXPECT_EQ(model.hms[CIhmTimerAcModel::kOn], (SIhmHms{1, 2, 5}));
    EXPECT_EQ(model.hms[CIhmTimerAcModel::kOff], (SIhmHms{9, 6, 7}));
    model.hms[CIhmTimerAcModel::kOn] = SIhmHms{0, 0, 2};
    model.Store(*record, false);
    EXPECT_EQ(record->setpoints[0].value, 2);
    EXPECT_EQ(record->params[1].value, 3);

    // 100 tenths switched to seconds: the seconds fields were never filled, so 0 is stored.
    record = TimerRecord(false, 2, 100, 0);
    model.Load(*record, false);
    EXPECT_EQ(model.hms[CIhmTimerAcModel::kOn], SIhmHms{});
    model.unit = EIhmTimeUnit::kSeconds;
    model.Store(*record, false);
    EXPECT_EQ(record->setpoints[0].value, 0);
    EXPECT_EQ(record->params[1].value, 3);
}

TEST(TimerAcModelTest, AnAbsentUnitReadsAsSecondsAndALadderRecordIsNotReadUnderTheFbdKey)
{
    auto record = TimerRecord(true, 2, 4, 0);
    CIhmTimerAcModel model;
    model.Load(*record, false);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kSeconds);
    model.Store(*record, false);
    EXPECT_EQ(record->params[1].value, 2) << "no FBD unit row to write";
}

} // namespace
