// Guards the ladder analogue comparator's record: an input is stored as its index plus 2 and the
// reference value as 255, "P4_POTARD" goes back as it came, the setpoints are held within 0 .. 255;
// a volts field's text is read as tenths ("_" as 0) on the raw scale; the patterns take the names
// in turn; the reference opens when a value is it, the hysteresis for the window operator.

#include "ihm/params/logic/CIhmLdAnalogModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

std::unique_ptr<FCTMET_DES_PARAM> ComparatorRecord(int op, int x1, int x2, int range, int ref,
                                                   int hysteresis)
{
    return ParamRecord({{"P1_TYPE_COMP", op},
                        {"P2_ENTREE_ANAL_X1", x1},
                        {"P3_ENTREE_ANAL_X2", x2},
                        {"P4_POTARD", range}},
                       {{"O4R_VALEUR_HYSTERESIS", hysteresis}, {"O5R_VALEUR_REF", ref}});
}

TEST(CIhmLdAnalogModel, LoadsAndStoresTheComparison)
{
    auto record = ComparatorRecord(3, 2, 255, 1, 300, 0xFFFF);
    CIhmLdAnalogModel model;
    model.Load(*record);
    EXPECT_EQ(model.op, 3);
    EXPECT_EQ(model.value1, 0) << "the first input";
    EXPECT_EQ(model.value2, CIhmLdAnalogModel::kReference);
    EXPECT_EQ(model.inputRange, 1);
    EXPECT_EQ(model.reference, 255) << "held within 0 .. 255";
    EXPECT_EQ(model.hysteresis, 0) << "-1 held at 0";
    EXPECT_TRUE(model.ReferenceEnabled());
    EXPECT_FALSE(model.HysteresisEnabled());

    model.value1 = 1; // the second input
    model.value2 = 0;
    model.op = CIhmLdAnalogModel::kWindow;
    model.reference = 129;
    model.hysteresis = 13;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 7);
    EXPECT_EQ(record->params[1].value, 3);
    EXPECT_EQ(record->params[2].value, 2);
    EXPECT_EQ(record->params[3].value, 1) << "the input range as loaded";
    EXPECT_EQ(record->setpoints[0].value, 13);
    EXPECT_EQ(record->setpoints[1].value, 129);
    EXPECT_FALSE(model.ReferenceEnabled());
    EXPECT_TRUE(model.HysteresisEnabled());
}

TEST(CIhmLdAnalogModel, VoltsTextsAreTenthsOnTheRawScale)
{
    // The smallest raw value whose floor(99 x raw / 255) is the tenths: 5.0 V is 129, 0.5 V 13.
    struct Case
    {
        const char* text;
        int raw;
    };
    for (const Case& c : {Case{"5.0", 129}, Case{"0.5", 13}, Case{"0.0", 0}, Case{"_._", 0},
                          Case{"9.9", 255}, Case{"5._", 129}, Case{"_.5", 13}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CIhmLdAnalogModel::RawFromVoltsText(c.text), c.raw);
    }
}

TEST(CIhmLdAnalogModel, PatternsTakeTheNamesInTurn)
{
    EXPECT_EQ(IhmFillPattern("%s - %s <= %s <= %s + %s", {"Ib", "0.5", "Ic", "Ib", "0.5"}),
              "Ib - 0.5 <= Ic <= Ib + 0.5");
    EXPECT_EQ(IhmFillPattern("%s > %s", {"Ib"}), "Ib > ");
    EXPECT_EQ(IhmLdCompareOperator(9).op, 1);
    EXPECT_EQ(IhmLdCompareOperator(7).op, 7);
}

} // namespace
