// Guards the option pages of the FBD function blocks in the real block's dialog: a double click on
// each block on the sheet opens its own page; the counter's pulse length opens only for a
// repetitive cycle and what is typed reaches the block; the gain refuses B = 0 (37072) and an
// upper limit below the lower one (37233) and keeps the dialog open; the hour meter's minutes
// stop at 59; the B/H timer stores its function and time, and shows no time when its time comes
// from an input; the flasher enters its count or its duration as its blinking mode has it and
// never takes an on time of 0; the totaliser stores its mode, the minutes unit and its setpoint;
// the timers whose times come from inputs store their choices and unit; the edge timer stores the
// edge picked; the comparison's button shows and stores the operator; the set-reset latch, the zone
// comparison and the retention-only pages write their choice; Escape changes nothing.

#include "ParamDialogFixture.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "ihm/params/CIhmHmsFields.h"
#include "ihm/params/CIhmParamFbdCompare.h"
#include "ihm/params/CIhmParamFbdCounter.h"
#include "ihm/params/CIhmParamFbdGain.h"
#include "ihm/params/CIhmParamFbdHourMeter.h"
#include "ihm/params/CIhmParamFbdRadioPair.h"
#include "ihm/params/CIhmParamFbdTimer2.h"
#include "ihm/params/CIhmParamFbdTimerBh.h"
#include "ihm/params/CIhmParamFbdTimerBw.h"
#include "ihm/params/CIhmParamFbdTimerLi.h"
#include "ihm/params/CIhmParamFbdTotalisateur.h"
#include "ihm/params/CIhmParamRemanence.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/CIhmTimeEntry.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <typeinfo>

namespace
{

// Type numbers, as Place takes them and as the block table knows them. Each constant has to agree
// with the type whose page the tests below expect, or Place builds another block.
constexpr u16 kAlternate = 1;
constexpr u16 kCompare = 4;
constexpr u16 kCounter = 5;
constexpr u16 kFlasher = 8;
constexpr u16 kGain = 9;
constexpr u16 kHourMeter = 10;
constexpr u16 kSetReset = 28;
constexpr u16 kUpDownCounter = 30;
constexpr u16 kTimerBh = 24;
constexpr u16 kTimerBw = 26;
constexpr u16 kZoneCmp = 32;
constexpr u16 kArchive = 83;
constexpr u16 kTotaliser = 90;
constexpr u16 kDelayFromInputs = 91;
constexpr u16 kFlasherFromInputs = 92;
constexpr u16 kHighSpeedCounter = 84;
constexpr u16 kTimerBhFromInput = 93;
constexpr u16 kTotaliserFromInput = 94;
constexpr u16 kMinMax = 97;

using OptionPagesTest = ParamDialogTest;

// Pairs each block type with the class of the page its dialog must show. Several types share a
// class: 5 and 84 the counter page, 24 and 93 the B/H page, 90 and 94 the totaliser page, while 1,
// 30, 83 and 97 have the retention page alone. Such a page must suit itself to the block it is
// given, so a change made for one type has to be tried on the others.
TEST_F(OptionPagesTest, ADoubleClickOnEachBlockOpensItsPage)
{
    const SPageCase cases[] = {
        {kAlternate, typeid(CIhmParamRemanence)},
        {kCompare, typeid(CIhmParamFbdCompare)},
        {kCounter, typeid(CIhmParamFbdCounter)},
        {kFlasher, typeid(CIhmParamFbdTimerLi)},
        {kGain, typeid(CIhmParamFbdGain)},
        {kHourMeter, typeid(CIhmParamFbdHourMeter)},
        {kSetReset, typeid(CIhmParamFbdRadioPair)},
        {kTimerBh, typeid(CIhmParamFbdTimerBh)},
        {kTimerBw, typeid(CIhmParamFbdTimerBw)},
        {kTotaliser, typeid(CIhmParamFbdTotalisateur)},
        {kDelayFromInputs, typeid(CIhmParamFbdTimer2)},
        {kFlasherFromInputs, typeid(CIhmParamFbdTimer2)},
        {kTimerBhFromInput, typeid(CIhmParamFbdTimerBh)},
        {kTotaliserFromInput, typeid(CIhmParamFbdTotalisateur)},
        {kUpDownCounter, typeid(CIhmParamRemanence)},
        {kZoneCmp, typeid(CIhmParamFbdRadioPair)},
        {kArchive, typeid(CIhmParamRemanence)},
        {kHighSpeedCounter, typeid(CIhmParamFbdCounter)},
        {kMinMax, typeid(CIhmParamRemanence)},
    };
    ExpectDoubleClickOpens(cases);
}

// Follows the counter's page through two dialogs on the same block. The first changes the cycle,
// direction, preset, pulse and retention and presses OK; the second shows that the stored cycle is
// loaded again, then types new values and leaves by Escape.
TEST_F(OptionPagesTest, CounterPulseOpensForARepetitiveCycleAndTheFieldsReachTheBlock)
{
    CFctBase& counter = Place(kCounter);
    Edit<CIhmParamFbdCounter>(counter,
                              [](CIhmDlgParam& dialog, CIhmParamFbdCounter& page)
                              {
                                  // A new counter counts up to its preset once.
                                  EXPECT_TRUE(page.CountUpButton()->isChecked());
                                  EXPECT_TRUE(page.SingleButton()->isChecked());
                                  // While the cycle is single the pulse field is both disabled and
                                  // read-only, and the two states must change together.
                                  EXPECT_FALSE(page.PulseField()->isEnabled());
                                  EXPECT_TRUE(page.PulseField()->isReadOnly());
                                  // Has to come before the pulse length is typed, because the
                                  // field takes no entry until the cycle is repetitive.
                                  Click(page.RepetitiveButton());
                                  EXPECT_TRUE(page.PulseField()->isEnabled());
                                  EXPECT_FALSE(page.PulseField()->isReadOnly());
                                  Click(page.CountDownButton());
                                  TypeInto(page.PresetField(), "250");
                                  TypeInto(page.PulseField(), "15");
                                  // A new counter loses its count at a power cut, so this click
                                  // turns retention on.
                                  Click(page.RetentionBox());
                                  Screenshot(dialog, "param_page_counter");
                                  Ok(dialog);
                              });
    // The preset is kept among the block's programmed setpoints, while the pulse length, direction
    // and cycle are parameters 0, 1 and 2.
    EXPECT_EQ(counter.GetSetpointProgrammed(0), 250);
    EXPECT_EQ(counter.GetParam(0), 15) << "P1 pulse length";
    EXPECT_EQ(counter.GetParam(1), 1) << "P2 down from the preset";
    EXPECT_EQ(counter.GetParam(2), 1) << "P3 repetitive";
    // The parameter runs against the box: ticking retention stores 0, not 1.
    EXPECT_EQ(counter.GetParam(3), 0) << "retained: a new counter is reset on power cut";

    Edit<CIhmParamFbdCounter>(counter,
                              [](CIhmDlgParam& dialog, CIhmParamFbdCounter& page)
                              {
                                  // The pulse field is open at once this time, which shows that
                                  // the page set it from the stored repetitive cycle and not from
                                  // a click.
                                  EXPECT_TRUE(page.PulseField()->isEnabled());
                                  TypeInto(page.PresetField(), "7");
                                  // Both this choice and the 7 typed above are dropped by Escape:
                                  // the block must still hold 250 and the repetitive cycle.
                                  Click(page.SingleButton());
                                  Escape(dialog);
                              });
    EXPECT_EQ(counter.GetSetpointProgrammed(0), 250);
    EXPECT_EQ(counter.GetParam(2), 1);
}

// The block holds 0 as its pulse length and the page shows 1. OK without a change must not write
// the shown 1 back, or merely looking at the dialog would alter the block and add an undo step.
TEST_F(OptionPagesTest, HighSpeedCounterShowsAPulseOfOne)
{
    CFctBase& counter = Place(kHighSpeedCounter);
    // Read after the block is placed, so the comparison covers the dialog alone.
    const int depth = doc().GetUndoDepth();
    Edit<CIhmParamFbdCounter>(counter,
                              [](CIhmDlgParam& dialog, CIhmParamFbdCounter& page)
                              {
                                  EXPECT_EQ(page.PulseField()->value(), 1);
                                  Ok(dialog);
                              });
    EXPECT_EQ(doc().GetUndoDepth(), depth) << "OK without a change";
    EXPECT_EQ(counter.GetParam(0), 0);
}

// One dialog goes through two refusals and then an accepted OK. Each refusal must leave the dialog
// open with the entries in place, so the next step corrects only the field at fault.
TEST_F(OptionPagesTest, GainRefusesADenominatorOfZeroAndLimitsTheWrongWayRound)
{
    CFctBase& gain = Place(kGain);
    Edit<CIhmParamFbdGain>(gain,
                           [this](CIhmDlgParam& dialog, CIhmParamFbdGain& page)
                           {
                               // The limits of a new gain span the whole signed 16-bit range, so
                               // they restrict nothing until the user narrows them.
                               EXPECT_EQ(page.Field(CIhmGainModel::kUpper)->value(), 32767);
                               EXPECT_EQ(page.Field(CIhmGainModel::kLower)->value(), -32768);
                               // A negative numerator is a good entry; only the 0 typed into B on
                               // the next line stops this OK.
                               TypeInto(page.Field(CIhmGainModel::kA), "-3");
                               TypeInto(page.Field(CIhmGainModel::kB), "0");
                               Ok(dialog);
                               ASSERT_TRUE(dialog.isVisible());
                               // The messages add up over the dialog: one here, two after the next
                               // refusal. The second check therefore reads Messages()[1].
                               ASSERT_EQ(Messages().size(), 1u);
                               EXPECT_EQ(Messages()[0], Text(37072));

                               // B is put right first, so that the limits are the one thing left
                               // to refuse: an upper limit of 10 under a lower one of 20.
                               TypeInto(page.Field(CIhmGainModel::kB), "2");
                               TypeInto(page.Field(CIhmGainModel::kUpper), "10");
                               TypeInto(page.Field(CIhmGainModel::kLower), "20");
                               Ok(dialog);
                               ASSERT_TRUE(dialog.isVisible());
                               ASSERT_EQ(Messages().size(), 2u);
                               EXPECT_EQ(Messages()[1], Text(37233));

                               // Equal limits are accepted.
                               TypeInto(page.Field(CIhmGainModel::kLower), "10");
                               Screenshot(dialog, "param_page_gain");
                               Ok(dialog);
                               // With 10 and 10 the limits no longer cross, so this OK closes the
                               // dialog without a third message.
                               EXPECT_FALSE(dialog.isVisible());
                           });
    EXPECT_EQ(gain.GetParam(0), -3);
    EXPECT_EQ(gain.GetParam(1), 2);
    // The limits go into parameters 3 and 4, after A in 0 and B in 1.
    EXPECT_EQ(gain.GetParam(3), 10);
    EXPECT_EQ(gain.GetParam(4), 10);
}

// The field refuses a digit as it is typed and does not wait for OK, so no message is involved.
// The total is not folded into one number either: hours and minutes are two separate setpoints.
TEST_F(OptionPagesTest, HourMeterMinutesStopAt59)
{
    CFctBase& meter = Place(kHourMeter);
    Edit<CIhmParamFbdHourMeter>(meter,
                                [](CIhmDlgParam& dialog, CIhmParamFbdHourMeter& page)
                                {
                                    TypeInto(page.HoursField(), "1200");
                                    TypeInto(page.MinutesField(), "60");
                                    // The 6 is accepted; adding the 0 would make 60, above the
                                    // limit of 59, so that key has no effect and 6 stays.
                                    EXPECT_EQ(page.MinutesField()->value(), 6)
                                        << "the 0 of 60 is refused";
                                    TypeInto(page.MinutesField(), "59");
                                    Screenshot(dialog, "param_page_hour_meter");
                                    Ok(dialog);
                                });
    EXPECT_EQ(meter.GetSetpointProgrammed(0), 1200);
    EXPECT_EQ(meter.GetSetpointProgrammed(1), 59);
}

// Three dialogs: function and time in tenths of a second, the same timer in seconds, and the
// variant whose time comes from an input. The unit decides which entry is shown, one number or the
// group of hours, minutes and seconds.
TEST_F(OptionPagesTest, TimerBhStoresItsFunctionAndTime)
{
    CFctBase& timer = Place(kTimerBh);
    Edit<CIhmParamFbdTimerBh>(timer,
                              [](CIhmDlgParam& dialog, CIhmParamFbdTimerBh& page)
                              {
                                  // A new timer: function B, in tenths of a second.
                                  EXPECT_TRUE(page.FunctionBButton()->isChecked());
                                  // Index 1 in the unit list is tenths of a second, the unit in
                                  // which the time is a single number.
                                  EXPECT_EQ(page.UnitBox()->currentIndex(), 1);
                                  ASSERT_TRUE(page.NumberField()->isVisible());
                                  EXPECT_FALSE(page.HmsFields()->isVisible());
                                  Click(page.FunctionHButton());
                                  // Stored as typed: 50 tenths is the setpoint 50.
                                  TypeInto(page.NumberField(), "50");
                                  Screenshot(dialog, "param_page_timer_bh");
                                  Ok(dialog);
                              });
    EXPECT_EQ(timer.GetParam(0), 1) << "function H";
    EXPECT_EQ(timer.GetSetpointProgrammed(0), 50);

    // In seconds the time is hours, minutes and seconds.
    Edit<CIhmParamFbdTimerBh>(timer,
                              [](CIhmDlgParam& dialog, CIhmParamFbdTimerBh& page)
                              {
                                  page.UnitBox()->setFocus();
                                  // From the second entry of the list, one key up reaches the
                                  // first, seconds. The list must have the focus, and the page
                                  // must swap the number for the three fields at once.
                                  QTest::keyClick(page.UnitBox(), Qt::Key_Up);
                                  ASSERT_TRUE(page.HmsFields()->isVisible());
                                  TypeInto(page.HmsFields()->Minutes(), "2");
                                  TypeInto(page.HmsFields()->Seconds(), "5");
                                  Ok(dialog);
                              });
    // 2 minutes and 5 seconds make 2 x 60 + 5 = 125 in the block, which holds one number of
    // seconds. The hours were not typed and add nothing.
    EXPECT_EQ(timer.GetSetpointProgrammed(0), 125);
    // The stored code of a unit is not its place in the list: seconds are entry 0 there and 3 in
    // the block.
    EXPECT_EQ(timer.GetParam(2), 3) << "seconds";

    CFctBase& fromInput = Place(kTimerBhFromInput);
    Edit<CIhmParamFbdTimerBh>(fromInput,
                              [](CIhmDlgParam& dialog, CIhmParamFbdTimerBh& page)
                              {
                                  // With the time wired to an input there is nothing to enter, so
                                  // both forms of the time are hidden, and the modification box
                                  // with them. The choice between B and H remains and must still
                                  // be stored.
                                  EXPECT_FALSE(page.NumberField()->isVisible());
                                  EXPECT_FALSE(page.HmsFields()->isVisible());
                                  EXPECT_FALSE(page.ModificationBox()->isVisible());
                                  Click(page.FunctionHButton());
                                  Screenshot(dialog, "param_page_timer_bh_from_input");
                                  Ok(dialog);
                              });
    EXPECT_EQ(fromInput.GetParam(0), 1);
}

// The blinking mode decides which entry is open, the count or the duration. The times follow the
// unit as on the other timers, with the added rule that an on or off time cannot be 0.
TEST_F(OptionPagesTest, FlasherEntersTheCountOrTheDurationOfItsMode)
{
    CFctBase& flasher = Place(kFlasher);
    Edit<CIhmParamFbdTimerLi>(
        flasher,
        [](CIhmDlgParam& dialog, CIhmParamFbdTimerLi& page)
        {
            // A new flasher blinks on and on: neither count nor duration is entered.
            EXPECT_TRUE(page.BlinkButton(CIhmTimer2Model::kBlinkContinuous)->isChecked());
            EXPECT_FALSE(page.CountField()->isEnabled());
            EXPECT_FALSE(page.TimeEntry(CIhmTimerLiModel::kDuration)->isEnabled());
            // Opens the count and leaves the duration closed, as the next two checks show.
            Click(page.BlinkButton(CIhmTimer2Model::kBlinkCount));
            EXPECT_TRUE(page.CountField()->isEnabled());
            EXPECT_FALSE(page.TimeEntry(CIhmTimerLiModel::kDuration)->isEnabled());
            TypeInto(page.CountField(), "5");
            CIhmSpinBox* on = page.TimeEntry(CIhmTimerLiModel::kOn)->Number();
            ASSERT_TRUE(on->isVisible()) << "tenths of a second";
            TypeInto(on, "0");
            // The field does not keep the 0 that was typed: it holds 1, with no message and no
            // need to press OK.
            EXPECT_EQ(on->value(), 1) << "an on time of 0 is refused";
            TypeInto(on, "20");
            Screenshot(dialog, "param_page_flasher");
            Ok(dialog);
        });
    EXPECT_EQ(flasher.GetParam(0), 1) << "a number of blinks";
    // The flasher has its on time in setpoint 0, its off time in setpoint 1 and the number of
    // blinks in setpoint 2.
    EXPECT_EQ(flasher.GetSetpointProgrammed(2), 5);
    EXPECT_EQ(flasher.GetSetpointProgrammed(0), 20);

    Edit<CIhmParamFbdTimerLi>(flasher,
                              [](CIhmDlgParam& dialog, CIhmParamFbdTimerLi& page)
                              {
                                  page.UnitBox()->setFocus();
                                  // Goes from tenths to seconds, the entry above in the list, so
                                  // the off time is now entered in three fields.
                                  QTest::keyClick(page.UnitBox(), Qt::Key_Up);
                                  CIhmHmsFields* off =
                                      page.TimeEntry(CIhmTimerLiModel::kOff)->Hms();
                                  ASSERT_TRUE(off->isVisible());
                                  // 1 tenth was split at load as 0:00:01; with no hours and minutes
                                  // 0 s is refused.
                                  EXPECT_EQ(off->Seconds()->minimum(), 1);
                                  // Must come before the seconds. Once there is a minute the whole
                                  // time cannot be 0, so the lowest value of the seconds drops
                                  // from 1 to 0 and the 0 typed next is accepted.
                                  TypeInto(off->Minutes(), "1");
                                  EXPECT_EQ(off->Seconds()->minimum(), 0);
                                  TypeInto(off->Seconds(), "0");
                                  Ok(dialog);
                              });
    // The three fields are joined again into seconds: 1 x 60 + 0 = 60.
    EXPECT_EQ(flasher.GetSetpointProgrammed(1), 60) << "0:01:00 in seconds";
}

// Checks that the buttons, the list and the stored codes are matched through the page's own
// tables: neither a button's place nor a row's place is the number the block receives.
TEST_F(OptionPagesTest, TotaliserStoresItsModeAndSetpointInMinutes)
{
    CFctBase& totaliser = Place(kTotaliser);
    Edit<CIhmParamFbdTotalisateur>(totaliser,
                                   [](CIhmDlgParam& dialog, CIhmParamFbdTotalisateur& page)
                                   {
                                       // A new totaliser: mode "At", tenths of a second.
                                       EXPECT_TRUE(page.ModeButton(0)->isChecked());
                                       EXPECT_EQ(page.UnitBox()->currentIndex(), 1);
                                       // The button at index 3 stores 2, and further down the one
                                       // at index 1 stores 7. A new button order must keep these
                                       // pairs.
                                       Click(page.ModeButton(3));
                                       // Index 3 is minutes, which the block keeps as 4. In
                                       // minutes the setpoint is a plain number again, as with
                                       // tenths.
                                       page.UnitBox()->setCurrentIndex(3);
                                       ASSERT_TRUE(page.Setpoint()->Number()->isVisible());
                                       TypeInto(page.Setpoint()->Number(), "90");
                                       Screenshot(dialog, "param_page_totaliser");
                                       Ok(dialog);
                                   });
    EXPECT_EQ(totaliser.GetParam(0), 2) << "mode Tt";
    EXPECT_EQ(totaliser.GetParam(1), 4) << "minutes";
    // The 90 stays a number of minutes; it is not turned into seconds or tenths, so it only has a
    // meaning together with the unit in parameter 1.
    EXPECT_EQ(totaliser.GetSetpointProgrammed(0), 90);

    CFctBase& fromInput = Place(kTotaliserFromInput);
    Edit<CIhmParamFbdTotalisateur>(fromInput,
                                   [](CIhmDlgParam& dialog, CIhmParamFbdTotalisateur& page)
                                   {
                                       // The setpoint comes from an input here, so its entry and
                                       // the modification box are hidden while the mode can still
                                       // be chosen.
                                       EXPECT_FALSE(page.Setpoint()->isVisible());
                                       EXPECT_FALSE(page.ModificationBox()->isVisible());
                                       Click(page.ModeButton(1));
                                       Ok(dialog);
                                   });
    EXPECT_EQ(fromInput.GetParam(0), 7) << "mode Ht";
}

// One page class serves both blocks. The flasher shows the blinking and starting choices; the
// delay hides that whole group and is left with its unit.
TEST_F(OptionPagesTest, TimersWithTimesFromInputsStoreTheirChoices)
{
    CFctBase& flasher = Place(kFlasherFromInputs);
    Edit<CIhmParamFbdTimer2>(
        flasher,
        [](CIhmDlgParam& dialog, CIhmParamFbdTimer2& page)
        {
            // A new flasher blinks on and on, starting with a pulse.
            EXPECT_TRUE(page.BlinkButton(CIhmTimer2Model::kBlinkContinuous)->isChecked());
            EXPECT_TRUE(page.StartButton(CIhmTimer2Model::kStartPulse)->isChecked());
            Click(page.BlinkButton(CIhmTimer2Model::kBlinkCount));
            // The start is a choice apart from the blinking mode: both clicks must hold, one in
            // parameter 0 and the other in parameter 3.
            Click(page.StartButton(CIhmTimer2Model::kStartPause));
            Screenshot(dialog, "param_page_timer2_flasher");
            Ok(dialog);
        });
    EXPECT_EQ(flasher.GetParam(0), 1) << "number of blinks";
    // A start with a pause is stored as 0, so this also shows that the change from the opening
    // choice, a pulse, was written.
    EXPECT_EQ(flasher.GetParam(3), 0) << "starts with a pause";

    CFctBase& delay = Place(kDelayFromInputs);
    Edit<CIhmParamFbdTimer2>(delay,
                             [](CIhmDlgParam& dialog, CIhmParamFbdTimer2& page)
                             {
                                 EXPECT_FALSE(page.OutputGroup()->isVisible());
                                 page.UnitBox()->setFocus();
                                 // Moves one row down from the unit the page opened on, which
                                 // reaches cycles. The block keeps that unit as 6.
                                 QTest::keyClick(page.UnitBox(), Qt::Key_Down);
                                 Screenshot(dialog, "param_page_timer2_delay");
                                 Ok(dialog);
                             });
    EXPECT_EQ(delay.GetParam(1), 6) << "cycles";
}

// The edge is stored as a code in parameter 0, where falling is 3.
TEST_F(OptionPagesTest, EdgeTimerStoresTheEdgePicked)
{
    CFctBase& timer = Place(kTimerBw);
    Edit<CIhmParamFbdTimerBw>(timer,
                              [](CIhmDlgParam& dialog, CIhmParamFbdTimerBw& page)
                              {
                                  // A new timer starts on the rising edge.
                                  EXPECT_TRUE(
                                      page.EdgeButton(CIhmTimerBwModel::kRising)->isChecked());
                                  Click(page.EdgeButton(CIhmTimerBwModel::kFalling));
                                  Screenshot(dialog, "param_page_timer_bw");
                                  Ok(dialog);
                              });
    EXPECT_EQ(timer.GetParam(0), 3);
}

// The click must show the operator in the page straight away, before OK, and OK must store its
// code.
TEST_F(OptionPagesTest, CompareShowsAndStoresTheOperatorClicked)
{
    CFctBase& compare = Place(kCompare);
    Edit<CIhmParamFbdCompare>(compare,
                              [](CIhmDlgParam& dialog, CIhmParamFbdCompare& page)
                              {
                                  // A new comparison tests for equality.
                                  EXPECT_EQ(page.ShownOperator()->text(), QStringLiteral("="));
                                  // The buttons: >, >=, =, not equal, <=, <.
                                  QTest::mouseClick(page.OperatorButton(3), Qt::LeftButton);
                                  EXPECT_EQ(page.ShownOperator()->text(),
                                            QString::fromUtf8("\u2260"));
                                  // This field only shows a value in the dialog; the user cannot
                                  // type into it.
                                  EXPECT_TRUE(page.FirstValue()->isReadOnly());
                                  Screenshot(dialog, "param_page_compare");
                                  Ok(dialog);
                              });
    EXPECT_EQ(compare.GetParam(0), 4);
}

// Covers two users of the radio pair page and then the four types whose page has just the
// retention box. In all of them a ticked box is stored as 0, but the parameter differs: 1 for the
// latch, 0 for the others.
TEST_F(OptionPagesTest, RadioPairsAndRetentionReachTheBlock)
{
    CFctBase& latch = Place(kSetReset);
    Edit<CIhmParamFbdRadioPair>(latch,
                                [](CIhmDlgParam& dialog, CIhmParamFbdRadioPair& page)
                                {
                                    // A new latch gives RESET the priority.
                                    EXPECT_TRUE(page.SecondButton()->isChecked());
                                    Click(page.FirstButton());
                                    // A new latch is not retained, so one click ticks the box and
                                    // the parameter becomes 0.
                                    Click(page.RetentionBox());
                                    Screenshot(dialog, "param_page_set_reset");
                                    Ok(dialog);
                                });
    // The first button stores 1. The zone comparison follows the same rule from the other side:
    // its second button stores 0.
    EXPECT_EQ(latch.GetParam(0), 1) << "SET has the priority";
    EXPECT_EQ(latch.GetParam(1), 0) << "retained";

    CFctBase& zone = Place(kZoneCmp);
    Edit<CIhmParamFbdRadioPair>(zone,
                                [](CIhmDlgParam& dialog, CIhmParamFbdRadioPair& page)
                                {
                                    EXPECT_TRUE(page.FirstButton()->isChecked());
                                    // The zone comparison has no retention, so the page makes no
                                    // box and returns null; code that works for both blocks must
                                    // test for it.
                                    EXPECT_EQ(page.RetentionBox(), nullptr);
                                    Click(page.SecondButton());
                                    Screenshot(dialog, "param_page_zone_compare");
                                    Ok(dialog);
                                });
    EXPECT_EQ(zone.GetParam(0), 0) << "OFF inside the zone";

    // The same steps on four types, since the retention page is shared. The trace names the type
    // number, without which a failure would not tell which block it came from.
    for (u16 type : {kAlternate, kUpDownCounter, kArchive, kMinMax})
    {
        SCOPED_TRACE(type);
        CFctBase& block = Place(type);
        Edit<CIhmParamRemanence>(block,
                                 [type](CIhmDlgParam& dialog, CIhmParamRemanence& page)
                                 {
                                     // The box must start empty, or the click below would take
                                     // retention away instead of adding it.
                                     EXPECT_FALSE(page.RetentionBox()->isChecked());
                                     Click(page.RetentionBox());
                                     // The page looks after one box whatever the type, so a single
                                     // image is taken.
                                     if (type == kUpDownCounter)
                                     {
                                         Screenshot(dialog, "param_page_retention");
                                     }
                                     Ok(dialog);
                                 });
        EXPECT_EQ(block.GetParam(0), 0) << "retained";
    }
}

} // namespace
