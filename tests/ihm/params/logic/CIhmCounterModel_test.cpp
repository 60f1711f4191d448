// Guards what the counter pages read from and write to a counter's record: the radio groups from
// the low byte of "P2" and "P3" (other values select nothing and are kept), the preset as a
// signed 16-bit setpoint whose -1 is ignored, the plain counter's pulse length 0 kept (the
// field then refuses it) where the high-speed counter reads 1, retention and the lock byte.

#include "ihm/params/logic/CIhmCounterModel.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

namespace
{

/// The parameters of the counter (type 5) and the high-speed counter (84), as described.
std::unique_ptr<FCTMET_DES_PARAM> CounterRecord(int pulse, int direction, int cycle, int retain,
                                                int preset, uint8_t locked)
{
    // The order fixes the indexes used below: params[0] is the pulse, [1] the direction, [2] the
    // cycle, [3] the retention, and setpoints[0] the preset.
    return ParamRecord(
        {{"P1", pulse}, {"P2", direction}, {"P3", cycle}, {"P4_RECUP_COUPURE_SECT", retain}},
        {{"O2R_VALEUR DE PRESELECTION", preset}}, locked);
}

TEST(CIhmCounterModel, Loads)
{
    struct Case
    {
        const char* name;
        bool highSpeed;
        int pulse, direction, cycle, retain, preset;
        uint8_t locked;
        // For direction and cycle, -1 means that no radio button is selected.
        int wantPulse, wantDirection, wantCycle;
        bool wantRetentive;
        int wantPreset;
        bool wantAllowed;
    };
    // Direction 0x101 has the low byte 1, and preset 0x10064 has the low word 0x64, which is 100.
    // Preset 0xFFFF is -1 as a signed word and leaves the preset at 0. A stored pulse of -1 gives
    // 1 on the plain counter but 0 on the high-speed one, the reverse of what a stored 0 gives.
    const Case cases[] = {
        {"all set", false, 5, 1, 1, 0, 100, 1, 5, 1, 1, true, 100, false},
        {"low bytes", false, 7, 0x101, 0x100, 1, 0x10064, 0, 7, 1, 0, false, 100, true},
        {"no choice", false, 7, 2, 0xFF, 1, -5, 2, 7, -1, -1, false, -5, true},
        {"preset -1 ignored", false, 3, 0, 0, 0, 0xFFFF, 0, 3, 0, 0, true, 0, true},
        {"pulse 0 kept", false, 0, 0, 1, 0, 1, 0, 0, 0, 1, true, 1, true},
        {"pulse 0 high-speed", true, 0, 0, 1, 0, 1, 0, 1, 0, 1, true, 1, true},
        {"pulse -1 ignored", false, -1, 0, 1, 0, 1, 0, 1, 0, 1, true, 1, true},
        {"pulse -1 high-speed", true, -1, 0, 1, 0, 1, 0, 0, 0, 1, true, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmCounterModel model(c.highSpeed ? CIhmCounterModel::EKind::kFbdHighSpeed
                                           : CIhmCounterModel::EKind::kFbd);
        // The record is a temporary that is gone after this statement, so the checks below see
        // only what the model took from it.
        model.Load(*CounterRecord(c.pulse, c.direction, c.cycle, c.retain, c.preset, c.locked));
        EXPECT_EQ(model.pulseLength, c.wantPulse);
        EXPECT_EQ(model.direction, c.wantDirection);
        EXPECT_EQ(model.cycle, c.wantCycle);
        // The stored value is inverted: 0 in the record means retentive, 1 means reset on power
        // cut.
        EXPECT_EQ(model.retentive, c.wantRetentive);
        EXPECT_EQ(model.preset, c.wantPreset);
        EXPECT_EQ(model.modificationAllowed, c.wantAllowed);
    }
}

TEST(CIhmCounterModel, StoresAndKeepsAGroupWithNothingSelected)
{
    auto record = CounterRecord(1, 0, 0, 0, 0, 0);
    CIhmCounterModel model;
    model.pulseLength = 20;
    model.direction = CIhmCounterModel::kCountDown;
    model.cycle = CIhmCounterModel::kRepetitive;
    model.retentive = false;
    // Beyond the signed 16-bit range: 40000 - 65536 gives the -25536 expected below.
    model.preset = 40000;
    model.modificationAllowed = false;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 20);
    EXPECT_EQ(record->params[1].value, 1);
    EXPECT_EQ(record->params[2].value, 1);
    EXPECT_EQ(record->params[3].value, 1) << "reset on power cut";
    EXPECT_EQ(record->setpoints[0].value, -25536) << "40000 cut to a signed word";
    EXPECT_EQ(record->locked, 1);

    // Direction 7 and cycle 9 match no button. With kNone in the model, Store must leave both as
    // they are instead of writing -1 over them.
    record = CounterRecord(1, 7, 9, 1, 0, 1);
    model.direction = CIhmCounterModel::kNone;
    model.cycle = CIhmCounterModel::kNone;
    model.retentive = true;
    model.modificationAllowed = true;
    model.Store(*record);
    EXPECT_EQ(record->params[1].value, 7);
    EXPECT_EQ(record->params[2].value, 9);
    EXPECT_EQ(record->params[3].value, 0) << "retained";
    EXPECT_EQ(record->locked, 0);
}

// The model has to tell a 1 it showed in place of a stored 0 from a 1 the user entered, so that
// confirming the page untouched does not alter the record.
TEST(CIhmCounterModel, TheHighSpeedCountersPulseZeroShownAsOneIsKeptUntilChanged)
{
    auto record = CounterRecord(0, 0, 1, 0, 0, 0);
    CIhmCounterModel model(CIhmCounterModel::EKind::kFbdHighSpeed);
    model.Load(*record);
    // Stops the test here on failure, since the steps below mean nothing unless the 0 was shown as
    // 1.
    ASSERT_EQ(model.pulseLength, 1);
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 0) << "nothing changed";
    model.pulseLength = 2;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 2);

    // Loading again makes 2 the value to compare with, so the 1 set next is a real change and is
    // written.
    model.Load(*record);
    model.pulseLength = 1;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 1) << "a 1 typed over a stored 2";
}

TEST(CIhmCounterModel, ThePulseIsEnteredForARepetitiveCycleOnly)
{
    CIhmCounterModel model;
    // A new model has no repetitive cycle selected, so the pulse starts locked.
    EXPECT_FALSE(model.PulseEditable());
    model.cycle = CIhmCounterModel::kSingle;
    EXPECT_FALSE(model.PulseEditable());
    model.cycle = CIhmCounterModel::kRepetitive;
    EXPECT_TRUE(model.PulseEditable());
}

TEST(CIhmCounterModel, ARecordWithoutTheKeysIsLeftAlone)
{
    auto record = ParamRecord({{"P9", 4}});
    CIhmCounterModel model(CIhmCounterModel::EKind::kFbdHighSpeed);
    model.Load(*record);
    // An absent pulse gives 0 even for the high-speed kind, which shows a stored 0 as 1.
    EXPECT_EQ(model.pulseLength, 0);
    EXPECT_EQ(model.preset, 0);
    EXPECT_EQ(model.direction, CIhmCounterModel::kNone);
    model.direction = CIhmCounterModel::kCountUp;
    model.Store(*record);
    EXPECT_EQ(record->params[0].value, 4);
    // A null name marks an unused entry: Store fills only keys that exist and appends none,
    // although a direction was chosen.
    EXPECT_EQ(record->params[1].name, nullptr);
    EXPECT_EQ(record->setpoints[0].name, nullptr);
}

} // namespace
