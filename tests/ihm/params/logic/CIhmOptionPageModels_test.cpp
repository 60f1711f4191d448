// Guards the smaller option pages' records: the hour meter's preset in two signed setpoints (a
// -1 ignored), the comparison's operator (an unknown code shows "equal" and is kept), and the
// radio pair of the set-reset latch and the zone comparison (1 the first button, 0 the second,
// anything else neither and kept; retention only where the page shows it).

#include "ihm/params/logic/CIhmCompareModel.h"
#include "ihm/params/logic/CIhmHourMeterModel.h"
#include "ihm/params/logic/CIhmRadioPairModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(CIhmHourMeterModel, PresetInHoursAndMinutes)
{
    // The hours keep the low word of 0x10005, which is 5. The minutes read 0xFFFF as -1, which is
    // ignored, so they stay at 0.
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 1}},
                              {{"O2R_VALEUR CONSIGNE NOMBRE D'HEURES", 0x10005},
                               {"O4R_VALEUR CONSIGNE NOMBRE DE MINUTES", 0xFFFF}},
                              1);
    CIhmHourMeterModel model;
    model.Load(*record);
    EXPECT_EQ(model.hours, 5);
    EXPECT_EQ(model.minutes, 0) << "-1 ignored";
    // The stored 1 means reset on power cut, so it loads as not retentive; storing true below
    // writes 0.
    EXPECT_FALSE(model.retentive);
    EXPECT_FALSE(model.modificationAllowed);

    // The largest hour count that a signed word can hold.
    model.hours = 32767;
    model.minutes = 59;
    model.retentive = true;
    model.modificationAllowed = true;
    model.Store(*record);
    EXPECT_EQ(record->setpoints[0].value, 32767);
    EXPECT_EQ(record->setpoints[1].value, 59);
    EXPECT_EQ(record->params[0].value, 0);
    EXPECT_EQ(record->locked, 0);
}

TEST(CIhmCompareModel, OperatorCodesAndWhatIsShown)
{
    struct Case
    {
        int stored;
        // Kept apart from the symbol: a stored 9 loads as 9 and is only displayed as "=".
        int op;
        const char* shown;
    };
    for (const Case& c :
         {Case{1, 1, "="}, Case{2, 2, "<"}, Case{3, 3, ">"}, Case{4, 4, "\u2260"},
          Case{5, 5, "\u2264"}, Case{6, 6, "\u2265"}, Case{9, 9, "="}, Case{0, 0, "="}})
    {
        SCOPED_TRACE(c.stored);
        CIhmCompareModel model;
        model.Load(*ParamRecord({{"P1", c.stored}}));
        EXPECT_EQ(model.op, c.op);
        EXPECT_STREQ(model.Shown().symbol, c.shown);
    }
    // The buttons from left to right.
    std::string order;
    // Joins the codes into one string so that a single comparison pins both the order and the
    // number of operators: "361452" stands for >, ≥, =, ≠, ≤, <. Reordering the array would move
    // the buttons.
    for (const SIhmCompareOperator& op : CIhmCompareModel::kOperators)
    {
        order += std::to_string(op.code);
    }
    EXPECT_EQ(order, "361452");
}

TEST(CIhmCompareModel, StoresTheLowByteAndNothingWithoutP1)
{
    auto record = ParamRecord({{"P1", 1}});
    CIhmCompareModel model;
    model.op = CIhmCompareModel::kNotEqual;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 4);
    // Only the low byte is written, so 0x106 is stored as 6.
    model.op = 0x106;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 6);

    record = ParamRecord({{"P2", 8}});
    // Without P1, Load resets the operator to -1 instead of leaving the 0x106 set above, and Store
    // then leaves the unrelated P2 untouched.
    model.Load(*record);
    EXPECT_EQ(model.op, -1);
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 8);
}

TEST(CIhmRadioPairModel, FirstButtonIsOne)
{
    struct Case
    {
        int stored;
        int choice;
        // The expected value after a Store without any change. The codes 2 and -1 select neither
        // button, so they must come back exactly as they were.
        int storedBack;
    };
    for (const Case& c :
         {Case{1, CIhmRadioPairModel::kFirst, 1}, Case{0, CIhmRadioPairModel::kSecond, 0},
          Case{2, CIhmRadioPairModel::kNone, 2}, Case{-1, CIhmRadioPairModel::kNone, -1}})
    {
        SCOPED_TRACE(c.stored);
        auto record = ParamRecord({{"P1", c.stored}});
        CIhmRadioPairModel model(false);
        model.Load(*record);
        EXPECT_EQ(model.choice, c.choice);
        model.Store(*record);
        EXPECT_EQ(record->params[0].value, c.storedBack);
    }
    auto record = ParamRecord({{"P1", 1}});
    CIhmRadioPairModel model(false);
    // The first button is loaded as 1 but the second is written as 0, so the choice is not simply
    // the button's index.
    model.choice = CIhmRadioPairModel::kSecond;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 0);
}

TEST(CIhmRadioPairModel, RetentionOnlyWhereThePageShowsIt)
{
    // The set-reset latch's record.
    auto record = ParamRecord({{"P1", 0}, {"P2_RECUP_COUPURE_SECT", 0}});
    // The constructor argument says whether the page has a retention box, and so whether the
    // second parameter is read and written at all.
    CIhmRadioPairModel latch(true);
    latch.Load(*record);
    EXPECT_TRUE(latch.retentive);
    // Inverted on writing: not retentive is stored as 1.
    latch.retentive = false;
    latch.Store(*record);
    EXPECT_EQ(record->params[1].value, 1);

    CIhmRadioPairModel zone(false);
    zone.Load(*record);
    // Were retention handled for this page, storing true would turn the 1 left by the latch into
    // 0.
    zone.retentive = true;
    zone.Store(*record);
    EXPECT_EQ(record->params[1].value, 1) << "the zone page has no retention box";
}

} // namespace
