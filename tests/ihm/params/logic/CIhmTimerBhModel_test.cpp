// Guards the record of the timed output started by its input: the function (0 B, 1 H, other
// none and kept), the unit under the key of the language, the output time as a signed 16-bit
// setpoint (-1 ignored) split into hours, minutes and seconds in the seconds unit, and the block
// whose time comes from an input, whose setpoint is never touched.

#include "ihm/params/logic/CIhmTimerBhModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

/// The FBD timer's record (type 24): "P1" function, retention, "P3_UNITE", the time setpoint.
std::unique_ptr<FCTMET_DES_PARAM> BhRecord(int function, int unit, int time)
{
    return ParamRecord({{"P1", function}, {"P2_RECUP_COUPURE_SECT", 1}, {"P3_UNITE", unit}},
                       {{"O2R_VALEUR CONSIGNE MARCHE x 0.1 S", time}});
}

TEST(CIhmTimerBhModel, Loads)
{
    struct Case
    {
        const char* name;
        int function, unit, time;
        int wantFunction;
        EIhmTimeUnit wantUnit;
        int wantTime;
        SIhmHms wantHms;
    };
    const Case cases[] = {
        {"B in tenths", 0, 2, 50, CIhmTimerBhModel::kFunctionB, EIhmTimeUnit::kTenths, 50, {}},
        {"H in cycles", 1, 6, 7, CIhmTimerBhModel::kFunctionH, EIhmTimeUnit::kCycles, 7, {}},
        {"seconds", 0, 3, 3725, 0, EIhmTimeUnit::kSeconds, 3725, {1, 2, 5}},
        {"no function", 5, 2, 1, CIhmTimerBhModel::kNone, EIhmTimeUnit::kTenths, 1, {}},
        {"time -1 ignored", 0, 2, 0xFFFF, 0, EIhmTimeUnit::kTenths, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmTimerBhModel model;
        model.Load(*BhRecord(c.function, c.unit, c.time), true);
        EXPECT_EQ(model.function, c.wantFunction);
        EXPECT_EQ(model.unit, c.wantUnit);
        EXPECT_EQ(model.time, c.wantTime);
        EXPECT_EQ(model.hms, c.wantHms);
        EXPECT_FALSE(model.retentive);
        EXPECT_TRUE(model.modificationAllowed);
    }
}

TEST(CIhmTimerBhModel, StoresTheFieldsOfTheUnitChosen)
{
    auto record = BhRecord(7, 2, 50);
    CIhmTimerBhModel model;
    model.Load(*record, true);
    model.unit = EIhmTimeUnit::kSeconds;
    model.hms = SIhmHms{9, 6, 7};
    model.retentive = true;
    model.Store(*record, true);
    EXPECT_EQ(record->params[0].value, 7) << "no function chosen";
    EXPECT_EQ(record->params[1].value, 0);
    EXPECT_EQ(record->params[2].value, 3);
    EXPECT_EQ(record->setpoints[0].value, 32767);

    model.function = CIhmTimerBhModel::kFunctionH;
    model.unit = EIhmTimeUnit::kTenths;
    model.time = 40000;
    model.modificationAllowed = false;
    model.Store(*record, true);
    EXPECT_EQ(record->params[0].value, 1);
    EXPECT_EQ(record->params[2].value, 2);
    EXPECT_EQ(record->setpoints[0].value, -25536);
    EXPECT_EQ(record->locked, 1);
}

TEST(CIhmTimerBhModel, TheTimeFromAnInputLeavesTheSetpointAlone)
{
    auto record = BhRecord(0, 2, 80);
    CIhmTimerBhModel model(CIhmTimerBhModel::kTimeFromInput);
    model.Load(*record, true);
    EXPECT_FALSE(model.HasTime());
    EXPECT_EQ(model.time, 0);
    model.time = 5;
    model.function = CIhmTimerBhModel::kFunctionH;
    model.Store(*record, true);
    EXPECT_EQ(record->setpoints[0].value, 80);
    EXPECT_EQ(record->params[0].value, 1);
}

TEST(CIhmTimerBhModel, TheLadderTimerUsesItsOwnKeys)
{
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 0},
                               {"P2_TYPE_TEMPO", 4},
                               {"P3_TYPE_UNITE", 6},
                               {"P4_OPTION_1", 1}},
                              {{"O2R_VALEUR CONSIGNE_T", 12}});
    CIhmTimerBhModel model;
    model.Load(*record, false);
    EXPECT_EQ(model.function, CIhmTimerBhModel::kFunctionH);
    EXPECT_EQ(model.unit, EIhmTimeUnit::kCycles);
    EXPECT_EQ(model.time, 12);
    EXPECT_TRUE(model.retentive);
    model.function = CIhmTimerBhModel::kFunctionB;
    model.Store(*record, false);
    EXPECT_EQ(record->params[3].value, 0);
    EXPECT_EQ(record->params[2].value, 6);
}

} // namespace
