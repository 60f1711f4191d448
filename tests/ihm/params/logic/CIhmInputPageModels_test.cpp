// Guards the records of the input blocks' pages and of the ladder counters' pages: the analogue
// input's wiring ("P2", or "P3" when filtered; 0 or 1 from the low byte, else none and kept), the
// filter position (255 reads as 254 and is kept while unchanged, a missing "P2" selects the last
// item), the constant taken from the first setpoint whatever its name, the filter time, the ladder
// counter whose direction 5 shows and stores as counting up, and the ladder high-speed counter's
// start.

#include "ihm/params/logic/CIhmCounterModel.h"
#include "ihm/params/logic/CIhmInputModels.h"
#include "ihm/params/logic/CIhmLdCounterModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

TEST(CIhmAnalogueInputModel, WiringFromTheLowByteOfItsKey)
{
    struct Case
    {
        bool filtered;
        int stored;
        int wiring;
        // Only a recognised wiring is reduced to its low byte: 0x101 goes back as 1, whereas 2
        // selects nothing and goes back as 2.
        int written; ///< what OK writes back into the wiring key
    };
    for (const Case& c : {Case{false, 0, 0, 0}, Case{false, 1, 1, 1}, Case{false, 0x101, 1, 1},
                          Case{false, 2, -1, 2}, Case{true, 1, 1, 1}, Case{true, 0x100, 0, 0},
                          Case{true, 7, -1, 7}})
    {
        SCOPED_TRACE(c.stored);
        // The filtered input keeps its wiring in P3, at index 2, because P2 holds the filter
        // there; the plain input has it in P2, at index 1.
        auto record = c.filtered ? ParamRecord({{"P1", 9}, {"P2", 3}, {"P3", c.stored}})
                                 : ParamRecord({{"P1", 9}, {"P2", c.stored}});
        CIhmAnalogueInputModel model(c.filtered);
        model.Load(*record);
        EXPECT_EQ(model.wiring, c.wiring);
        // Nothing is changed between Load and Store, as when the user confirms the page untouched.
        model.Store(*record);
        EXPECT_EQ(record->params[c.filtered ? 2 : 1].value, c.written);
        EXPECT_EQ(record->params[0].value, 9) << "P1 is not the page's";
    }
}

TEST(CIhmAnalogueInputModel, TheLastFilterHeldAs255IsShownAs254AndKeptUnlessChanged)
{
    auto record = ParamRecord({{"P2", 255}, {"P3", 0}});
    CIhmAnalogueInputModel model(true);
    model.Load(*record);
    EXPECT_EQ(model.filter, 254);
    // The argument is the number of items in the list, so with 255 items the last position is 254.
    EXPECT_EQ(model.SelectedFilter(255), 254);
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 255) << "the same position: OK changes nothing";
    // A real move away from the loaded position, so the kept 255 gives way.
    model.filter = 253;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 253);
    // The loaded value is now a true 254, not a 255 shown as 254, so Store writes 254 over the 253
    // in the first record.
    model.Load(*ParamRecord({{"P2", 254}}));
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 254);

    model.filter = 3;
    model.wiring = CIhmAnalogueInputModel::kPotentiometer;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 3);
    EXPECT_EQ(record->params[1].value, 1);
}

TEST(CIhmAnalogueInputModel, WithoutAFilterTheLastItemIsSelected)
{
    CIhmAnalogueInputModel model(true);
    model.Load(*ParamRecord({{"P3", 1}}));
    // The missing filter stays -1 in the model; only SelectedFilter turns it into a list position.
    EXPECT_EQ(model.filter, -1);
    EXPECT_EQ(model.SelectedFilter(255), 254);
    EXPECT_EQ(model.SelectedFilter(0), -1) << "an empty list selects nothing";
    // A position past the end is treated like a missing one: with 255 items, 300 also selects 254.
    model.filter = 300;
    EXPECT_EQ(model.SelectedFilter(255), 254);
}

TEST(CIhmConstantModel, TheFirstSetpointWhateverItsName)
{
    // The low word of 0x18000 is 0x8000, hence -32768. The second setpoint is there to show that
    // Store leaves it alone.
    auto record = ParamRecord({}, {{"XYZ", 0x18000}, {"O2R_OTHER", 5}}, 1);
    CIhmConstantModel model;
    model.Load(*record);
    EXPECT_EQ(model.value, -32768) << "the low 16 bits, signed";
    EXPECT_FALSE(model.modificationAllowed);
    model.value = 32767;
    model.modificationAllowed = true;
    model.Store(*record);
    EXPECT_EQ(record->setpoints[0].value, 32767);
    EXPECT_EQ(record->setpoints[1].value, 5);
    EXPECT_EQ(record->locked, 0);
    // Here -1 is an ordinary value and is written, unlike a counter's preset, where a stored -1 is
    // ignored on loading.
    model.value = -1;
    model.Store(*record);
    EXPECT_EQ(record->setpoints[0].value, -1);
}

TEST(CIhmFilterTimeModel, P2UnlessMinusOne)
{
    CIhmFilterTimeModel model;
    // The -1 is passed over and the model keeps its starting time of 1.
    model.Load(*ParamRecord({{"P2", -1}}));
    EXPECT_EQ(model.time, 1);
    auto record = ParamRecord({{"P1", 4}, {"P2", 20}});
    model.Load(*record);
    EXPECT_EQ(model.time, 20);
    model.time = 255;
    model.Store(*record);
    EXPECT_EQ(record->params[1].value, 255);
    EXPECT_EQ(record->params[0].value, 4);
}

TEST(CIhmLdCounterModel, LoadsStoresAndShowsAnUnknownDirectionAsCountingUp)
{
    auto record = ParamRecord({{"P1_RECUP_COUPURE_SECT", 0}, {"P2_SENS_PRESELECTION", 5}},
                              {{"O2R_PRESELECTION", 1200}}, 1);
    CIhmLdCounterModel model;
    model.Load(*record);
    // The model keeps the raw code, and ShownDirection alone maps it to a button, so displaying
    // the page does not alter the direction.
    EXPECT_EQ(model.direction, 5);
    EXPECT_EQ(model.ShownDirection(), CIhmLdCounterModel::kCountUp);
    // Retention is stored inverted here too: the 0 in the record means retained.
    EXPECT_TRUE(model.retentive);
    EXPECT_FALSE(model.modificationAllowed);
    EXPECT_EQ(model.preset, 1200);

    model.direction = CIhmLdCounterModel::kCountDown;
    model.retentive = false;
    model.modificationAllowed = true;
    model.preset = 32767;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 1) << "reset on power cut";
    EXPECT_EQ(record->params[1].value, 1);
    EXPECT_EQ(record->setpoints[0].value, 32767);
    EXPECT_EQ(record->locked, 0);

    // Only the low byte of the direction is stored, so 0x101 becomes 1.
    model.direction = 0x101;
    model.Store(*record);
    EXPECT_EQ(record->params[1].value, 1) << "its low byte";
}

TEST(CIhmCounterModel, TheLadderHighSpeedCounterStartsRetainedAndUnlocked)
{
    CIhmCounterModel model(CIhmCounterModel::EKind::kLdHighSpeed);
    // These starting values are checked before Load, since a page opened on a record without the
    // keys would show them.
    EXPECT_TRUE(model.retentive);
    EXPECT_TRUE(model.modificationAllowed);
    EXPECT_EQ(model.pulseLength, 1);
    model.Load(*ParamRecord({{"P1", 0}, {"P2", 1}, {"P3", 1}}));
    EXPECT_EQ(model.pulseLength, 1) << "0 reads as 1";
    EXPECT_EQ(model.direction, 1);
    EXPECT_EQ(model.cycle, 1);
}

} // namespace
