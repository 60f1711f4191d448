// Guards the totalising timer's record: the four modes (codes 1, 7, 0, 2; any other code is "At"
// and is stored as 1), the minutes unit (code 4) besides the timer units, the setpoint split into
// hours, minutes and seconds in seconds, the ladder element's keys, and the block whose setpoint
// comes from an input, whose setpoint is never touched.

#include "ihm/params/logic/CIhmTotaliserModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

/// The FBD totaliser's record (type 90).
std::unique_ptr<FCTMET_DES_PARAM> TotaliserRecord(int mode, int unit, int setpoint)
{
    return ParamRecord({{"P1", mode}, {"P2_UNITE", unit}, {"P3_RECUP_COUPURE_SECT", 1}},
                       {{"O2R_VALEUR CONSIGNE", setpoint}});
}

TEST(CIhmTotaliserModel, ModesEachWay)
{
    struct Case
    {
        int code, mode, storedBack;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{7, 1, 7}, Case{0, 2, 0}, Case{2, 3, 2}, Case{5, 0, 1},
                          Case{-1, 0, 1}})
    {
        SCOPED_TRACE(c.code);
        auto record = TotaliserRecord(c.code, 2, 0);
        CIhmTotaliserModel model;
        model.Load(*record, true);
        EXPECT_EQ(model.mode, c.mode);
        model.Store(*record, true);
        EXPECT_EQ(record->params[0].value, c.storedBack);
    }
}

TEST(CIhmTotaliserModel, UnitsWithMinutesAndTheSetpoint)
{
    auto record = TotaliserRecord(1, 4, 90);
    CIhmTotaliserModel model;
    model.Load(*record, true);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kMinutes);
    EXPECT_EQ(model.setpoint, 90);
    EXPECT_EQ(model.hms, SIhmHms{}) << "split only in the seconds unit";
    model.Store(*record, true);
    EXPECT_EQ(record->params[1].value, 4);
    EXPECT_EQ(record->setpoints[0].value, 90);

    record = TotaliserRecord(1, 3, 3725);
    model.Load(*record, true);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kSeconds);
    EXPECT_EQ(model.hms, (SIhmHms{1, 2, 5}));
    model.hms = SIhmHms{9, 6, 7};
    model.retentive = true;
    model.modificationAllowed = false;
    model.Store(*record, true);
    EXPECT_EQ(record->setpoints[0].value, 32767);
    EXPECT_EQ(record->params[1].value, 3);
    EXPECT_EQ(record->params[2].value, 0);
    EXPECT_EQ(record->locked, 1);
}

TEST(CIhmTotaliserModel, ASetpointFromAnInputIsLeftAlone)
{
    auto record = TotaliserRecord(0, 6, 44);
    CIhmTotaliserModel model(CIhmTotaliserModel::kSetpointFromInput);
    model.Load(*record, true);
    EXPECT_EQ(model.setpoint, 0);
    model.setpoint = 5;
    model.mode = 3;
    model.Store(*record, true);
    EXPECT_EQ(record->setpoints[0].value, 44);
    EXPECT_EQ(record->params[0].value, 2);
    EXPECT_EQ(record->params[1].value, 6);
}

TEST(CIhmTotaliserModel, TheLadderElementUsesItsOwnKeys)
{
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 1},
                               {"P2_TYPE_TEMPO", 5},
                               {"P3_TYPE_UNITE", 4},
                               {"P4_OPTION_1", 7}},
                              {{"O2R_VALEUR CONSIGNE_T", 15}});
    CIhmTotaliserModel model;
    model.Load(*record, false);
    EXPECT_EQ(model.mode, 1);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kMinutes);
    EXPECT_EQ(model.setpoint, 15);
    model.mode = 2;
    model.Store(*record, false);
    EXPECT_EQ(record->params[3].value, 0);
    EXPECT_EQ(record->params[2].value, 4);
}

} // namespace
