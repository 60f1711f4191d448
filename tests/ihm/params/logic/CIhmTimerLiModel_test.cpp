// Guards the flasher's record: the count or the duration shares setpoint "O6R_PS3" by blinking
// mode (continuous leaves it alone), the start (0 a pause first, anything else a pulse first),
// times split into hours, minutes and seconds at load whatever the unit (100 read in tenths shows
// 0:01:40 in seconds and is stored as 100 seconds), and the ladder element's keys.

#include "ihm/params/logic/CIhmTimerLiModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

/// The FBD flasher's record (type 8).
std::unique_ptr<FCTMET_DES_PARAM> FlasherRecord(int blink, int unit, int start, int on, int off,
                                                int third)
{
    // The tests reach rows by index, so the order matters: blinking mode, retention, unit and
    // start, then the on, off and third setpoints. Retention starts at 1, which means not
    // retained.
    return ParamRecord(
        {{"P1", blink}, {"P2_RECUP_COUPURE_SECT", 1}, {"P3_UNITE", unit}, {"P4_DEMARRAGE", start}},
        {{"O2R_VALEUR CONSIGNE MARCHE x 0.1 S", on},
         {"O4R_VALEUR CONSIGNE ARRET x 0.1 S", off},
         {"O6R_NOMBRE/DUREE CYCLES x 0.1 S", third}});
}

// The third setpoint is loaded as 12 each time. It must land in the count or in the duration
// according to the mode, and the field not concerned stays 0.
TEST(CIhmTimerLiModel, TheThirdSetpointByBlinkingMode)
{
    struct Case
    {
        const char* name;
        int blinkCode;
        int blink, count, duration;
    };
    const Case cases[] = {
        {"count", 1, CIhmTimer2Model::kBlinkCount, 12, 0},
        {"duration", 2, CIhmTimer2Model::kBlinkDuration, 0, 12},
        {"continuous", 3, CIhmTimer2Model::kBlinkContinuous, 0, 0},
        {"unknown", 7, CIhmTimer2Model::kNone, 0, 0},
    };
    // The loop must take a reference: the address of c gives the row index into the stored values
    // below, which a copy would break.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto record = FlasherRecord(c.blinkCode, 2, 1, 5, 6, 12);
        CIhmTimerLiModel model;
        model.Load(*record, false);
        EXPECT_EQ(model.blink, c.blink);
        EXPECT_EQ(model.count, c.count);
        EXPECT_EQ(model.time[CIhmTimerLiModel::kDuration], c.duration);
        EXPECT_EQ(model.time[CIhmTimerLiModel::kOn], 5);
        EXPECT_EQ(model.time[CIhmTimerLiModel::kOff], 6);
        // Both fields get different values, so the stored one shows which was used: 40 for the
        // count, 50 for the duration, and the original 12 for the continuous and unknown modes.
        model.count = 40;
        model.time[CIhmTimerLiModel::kDuration] = 50;
        model.Store(*record, false);
        const int stored[] = {40, 50, 12, 12};
        EXPECT_EQ(record->setpoints[2].value, stored[&c - cases]);
        // The unknown code 7 selects no mode and is written back as it was.
        EXPECT_EQ(record->params[0].value, c.blinkCode);
    }
}

// Unlike CIhmTimer2Model, which keeps a start code it does not know, this model reads 5 as a pulse
// first and stores it as 1.
TEST(CIhmTimerLiModel, StartsWithAPauseOnlyOnZero)
{
    for (const auto& [code, start] :
         {std::pair{0, CIhmTimer2Model::kStartPause}, std::pair{1, CIhmTimer2Model::kStartPulse},
          std::pair{5, CIhmTimer2Model::kStartPulse}})
    {
        SCOPED_TRACE(code);
        auto record = FlasherRecord(3, 2, code, 1, 1, 0);
        CIhmTimerLiModel model;
        model.Load(*record, false);
        EXPECT_EQ(model.start, start);
        model.Store(*record, false);
        EXPECT_EQ(record->params[3].value, start == CIhmTimer2Model::kStartPause ? 0 : 1);
    }
}

TEST(CIhmTimerLiModel, TimesAreSplitAtLoadWhateverTheUnit)
{
    // Blinking mode 2 makes the third setpoint a duration, so it is split as well: 32767 is 9 *
    // 3600 + 6 * 60 + 7.
    auto record = FlasherRecord(2, 2, 1, 100, 3725, 32767);
    CIhmTimerLiModel model;
    model.Load(*record, false);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kTenths);
    EXPECT_EQ(model.hms[CIhmTimerLiModel::kOn], (SIhmHms{0, 1, 40}));
    EXPECT_EQ(model.hms[CIhmTimerLiModel::kOff], (SIhmHms{1, 2, 5}));
    EXPECT_EQ(model.hms[CIhmTimerLiModel::kDuration], (SIhmHms{9, 6, 7}));
    // From here Store takes the hours, minutes and seconds instead of the plain times. They were
    // filled at load, so 100 tenths becomes 100 seconds; CIhmTimerAcModel stores 0 in the same
    // case.
    model.unit = EIhmTimeUnit::kSeconds;
    model.retentive = true;
    model.modificationAllowed = false;
    model.Store(*record, false);
    EXPECT_EQ(record->setpoints[0].value, 100) << "0:01:40 stored as 100 seconds";
    EXPECT_EQ(record->setpoints[1].value, 3725);
    EXPECT_EQ(record->setpoints[2].value, 32767);
    EXPECT_EQ(record->params[2].value, 3);
    // The retention row is inverted: 0 means retained.
    EXPECT_EQ(record->params[1].value, 0);
    EXPECT_EQ(record->locked, 1);
}

// The flag passed to Load and Store is true for the ladder here, while CIhmTimerBhModel takes true
// for the FBD keys.
TEST(CIhmTimerLiModel, TheLadderElementUsesItsOwnKeys)
{
    // "P2_TYPE_TEMPO" holds 3, which as a blinking mode would be continuous. Expecting the count
    // mode proves that the mode is read from "P4_OPTION_1" and the start from "P5_OPTION_2".
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 1},
                               {"P2_TYPE_TEMPO", 3},
                               {"P3_TYPE_UNITE", 6},
                               {"P4_OPTION_1", 1},
                               {"P5_OPTION_2", 0}},
                              {{"O2R_VALEUR CONSIGNE_T", 4},
                               {"O4R_VALEUR CONSIGNE_T1", 8},
                               {"O6R_VALEUR CONSIGNE_T2", 3}});
    CIhmTimerLiModel model;
    model.Load(*record, true);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kCycles);
    EXPECT_EQ(model.blink, CIhmTimer2Model::kBlinkCount);
    EXPECT_EQ(model.count, 3);
    EXPECT_EQ(model.start, CIhmTimer2Model::kStartPause);
    model.blink = CIhmTimer2Model::kBlinkContinuous;
    model.start = CIhmTimer2Model::kStartPulse;
    model.Store(*record, true);
    EXPECT_EQ(record->params[3].value, 3);
    EXPECT_EQ(record->params[4].value, 1);
    EXPECT_EQ(record->params[2].value, 6);
}

} // namespace
