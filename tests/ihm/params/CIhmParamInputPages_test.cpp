// Guards the pages of the FBD input blocks and of the ladder counters and coils in the real
// block's dialog: a double click on each input block on the sheet opens its own page; the analogue
// input stores its wiring; the filtered one lists the 255 cut-off frequencies of the program's
// cycle time, highest first, and stores the one picked; the constant takes -32768; the filtered
// discrete input shows its unit in ms of the program's cycle and stores its time; the ladder
// counter opens a direction 5 as counting up and stores its fields; the ladder high-speed counter
// starts with its pulse length closed in single mode; the ladder coils write their retention.

#include "ParamDialogFixture.h"

#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "ihm/params/CIhmParamFbdCounter.h"
#include "ihm/params/CIhmParamFbdInAna.h"
#include "ihm/params/CIhmParamFbdInAnaF.h"
#include "ihm/params/CIhmParamFbdInConst.h"
#include "ihm/params/CIhmParamFbdInTorF.h"
#include "ihm/params/CIhmParamLdCounter.h"
#include "ihm/params/CIhmParamRemanence.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/logic/IhmParamLookups.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SModeleControleur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <typeinfo>

namespace
{

// The first four types go through Place in InputPagesTest, the last four through AddBlock in
// LadderPagesTest.
constexpr u16 kAnalogueInput = 33;
constexpr u16 kFilteredAnalogueInput = 34;
constexpr u16 kFilteredDiscreteInput = 36;
constexpr u16 kConstant = 49;
constexpr u16 kLdCounter = 152;
constexpr u16 kLdMemory = 156;
constexpr u16 kLdOutput = 166;
constexpr u16 kLdHighSpeedCounter = 173;

class InputPagesTest : public ParamDialogTest
{
protected:
    /// The controller's base cycle and the program's factor of it.
    void SetCycle(int baseMs, u16 factor)
    {
        // The program's cycle is the product of the two values: 10 ms with factor 2 gives 20 ms.
        // The tests set it before they open the page, whose frequencies or unit depend on it.
        doc().GetController()->GetModel().baseCycleMs = baseMs;
        doc().GetGraphe()->GetDiagramme()->cycleFactor = factor;
    }
};

TEST_F(InputPagesTest, ADoubleClickOnEachInputBlockOpensItsPage)
{
    // The four page classes all differ, so two pages swapped between block types would make the
    // test fail.
    const SPageCase cases[] = {
        {kAnalogueInput, typeid(CIhmParamFbdInAna)},
        {kFilteredAnalogueInput, typeid(CIhmParamFbdInAnaF)},
        {kFilteredDiscreteInput, typeid(CIhmParamFbdInTorF)},
        {kConstant, typeid(CIhmParamFbdInConst)},
    };
    ExpectDoubleClickOpens(cases);
}

TEST_F(InputPagesTest, AnalogueInputStoresItsWiring)
{
    CFctBase& input = Place(kAnalogueInput);
    Edit<CIhmParamFbdInAna>(input,
                            [](CIhmDlgParam& dialog, CIhmParamFbdInAna& page)
                            {
                                Click(page.PotentiometerButton());
                                EXPECT_TRUE(page.PotentiometerButton()->isChecked());
                                Screenshot(dialog, "param_page_analogue_input");
                                Ok(dialog);
                            });
    // GetParam counts from 0 while the P names count from 1, so index 1 is P2.
    EXPECT_EQ(input.GetParam(1), 1) << "P2 potentiometer";
    Edit<CIhmParamFbdInAna>(input,
                            [](CIhmDlgParam& dialog, CIhmParamFbdInAna& page)
                            {
                                EXPECT_TRUE(page.PotentiometerButton()->isChecked());
                                // This click makes a change for Escape to discard. Without it,
                                // finding P2 still at 1 afterwards would prove nothing.
                                Click(page.VoltageButton());
                                Escape(dialog);
                            });
    EXPECT_EQ(input.GetParam(1), 1) << "Escape keeps it";
}

TEST_F(InputPagesTest, FilteredAnalogueInputListsTheCycleTimesFrequencies)
{
    // ln(256 / c) x 1000 / (2 pi x 20 ms) Hz for the coefficient c, worked out by hand.
    SetCycle(10, 2);
    CFctBase& input = Place(kFilteredAnalogueInput);
    Edit<CIhmParamFbdInAnaF>(input,
                             [](CIhmDlgParam& dialog, CIhmParamFbdInAnaF& page)
                             {
                                 QComboBox* list = page.FilterList();
                                 // The count is asserted first because the rows read below go up
                                 // to 254. Row i stands for the coefficient i + 1: row 0 has c = 1
                                 // and gives ln(256) x 7.958 = 44.13, row 9 has c = 10 and gives
                                 // 25.80, row 254 has c = 255 and gives 0.03.
                                 ASSERT_EQ(list->count(), 255);
                                 EXPECT_EQ(list->itemText(0), "44.13");
                                 EXPECT_EQ(list->itemText(9), "25.80");
                                 EXPECT_EQ(list->itemText(254), "0.03");
                                 EXPECT_EQ(page.RangeLabel()->text(), "(0.03 à 44.13)");
                                 EXPECT_EQ(list->currentIndex(), 254)
                                     << "a new input filters the least";
                                 // The block stores the row itself, so P2 is expected to be 9, not
                                 // the coefficient 10 or the frequency 25.80.
                                 list->setCurrentIndex(9);
                                 Click(page.PotentiometerButton());
                                 Screenshot(dialog, "param_page_filtered_analogue_input");
                                 Ok(dialog);
                             });
    EXPECT_EQ(input.GetParam(1), 9) << "P2 the tenth frequency";
    EXPECT_EQ(input.GetParam(2), 1) << "P3 potentiometer";
}

TEST_F(InputPagesTest, WithoutACycleTimeTheFilterListIsEmpty)
{
    // A base of 0 makes the cycle 0 whatever the factor. The cycle time is a divisor in the
    // frequency formula, so no frequency can be listed, and the page must still open and accept OK
    // with no row to select.
    SetCycle(0, 2);
    CFctBase& input = Place(kFilteredAnalogueInput);
    Edit<CIhmParamFbdInAnaF>(input,
                             [&](CIhmDlgParam& dialog, CIhmParamFbdInAnaF& page)
                             {
                                 EXPECT_EQ(page.FilterList()->count(), 0);
                                 EXPECT_EQ(page.RangeLabel()->text(), "(0.00 à 0.00)");
                                 Ok(dialog);
                             });
}

TEST_F(InputPagesTest, ConstantTakesTheLowestValue)
{
    CFctBase& constant = Place(kConstant);
    Edit<CIhmParamFbdInConst>(constant,
                              [](CIhmDlgParam& dialog, CIhmParamFbdInConst& page)
                              {
                                  // The limits are those of a signed 16-bit number.
                                  EXPECT_EQ(page.ValueField()->minimum(), -32768);
                                  EXPECT_EQ(page.ValueField()->maximum(), 32767);
                                  TypeInto(page.ValueField(), "-32768");
                                  Screenshot(dialog, "param_page_constant");
                                  Ok(dialog);
                              });
    // The cast reads the setpoint as signed 16 bits. The bits of -32768 are 0x8000, which would
    // read as 32768 if taken as unsigned.
    EXPECT_EQ(static_cast<s16>(constant.GetSetpointProgrammed(0)), -32768);
}

TEST_F(InputPagesTest, FilteredDiscreteInputShowsItsUnitAndStoresItsTime)
{
    // 10 ms x 2 gives the "x 20 ms" expected in the unit label.
    SetCycle(10, 2);
    CFctBase& input = Place(kFilteredDiscreteInput);
    Edit<CIhmParamFbdInTorF>(input,
                             [](CIhmDlgParam& dialog, CIhmParamFbdInTorF& page)
                             {
                                 EXPECT_EQ(page.UnitLabel()->text(), "x 20 ms");
                                 EXPECT_EQ(page.TimeField()->minimum(), 1);
                                 EXPECT_EQ(page.TimeField()->maximum(), 255);
                                 // The field counts cycles, not milliseconds: 12 stands for 12 x
                                 // 20 = 240 ms, and P2 receives the 12 unchanged.
                                 TypeInto(page.TimeField(), "12");
                                 Screenshot(dialog, "param_page_filtered_discrete_input");
                                 Ok(dialog);
                             });
    EXPECT_EQ(input.GetParam(1), 12) << "P2";
}

// These blocks are added to the document through AddBlock instead of Place, and each test opens
// the page with Edit.
class LadderPagesTest : public ParamDialogTest
{
protected:
    LadderPagesTest() : ParamDialogTest(true) {}
    CFctBase& Add(u16 type)
    {
        CFctBase* block = AddBlock(doc(), type);
        EXPECT_NE(block, nullptr);
        return *block;
    }
};

TEST_F(LadderPagesTest, CounterOpensAnUnknownDirectionAsCountingUpAndStoresItsFields)
{
    CFctBase& counter = Add(kLdCounter);
    // 5 is neither of the directions the page stores, 0 for up and 1 for down, so it is written to
    // the parameter directly.
    SetParamNamed(counter, "P2_SENS_PRESELECTION", 5);
    // Makes sure the 5 was really taken. Otherwise the 0 expected after OK could simply be the
    // value the counter started with.
    ASSERT_EQ(ParamNamed(counter, "P2_SENS_PRESELECTION"), 5);
    Edit<CIhmParamLdCounter>(counter,
                             [](CIhmDlgParam& dialog, CIhmParamLdCounter& page)
                             {
                                 EXPECT_TRUE(page.CountUpButton()->isChecked());
                                 EXPECT_FALSE(page.CountDownButton()->isChecked());
                                 EXPECT_EQ(page.PresetField()->maximum(), 32767);
                                 // Only the preset is typed and no direction button is clicked, so
                                 // the change from 5 to 0 comes from OK storing the button the
                                 // page had checked on opening.
                                 TypeInto(page.PresetField(), "300");
                                 Screenshot(dialog, "param_page_ladder_counter");
                                 Ok(dialog);
                             });
    EXPECT_EQ(ParamNamed(counter, "P2_SENS_PRESELECTION"), 0) << "stored as counting up";
    EXPECT_EQ(counter.GetSetpointProgrammed(0), 300);

    FCTMET_DES_PARAM before{};
    // The record is taken after the first edit, so comparing it with the later one covers the
    // second edit alone.
    counter.FillParamRecord(before);
    Edit<CIhmParamLdCounter>(counter,
                             [&before](CIhmDlgParam& dialog, CIhmParamLdCounter& page)
                             {
                                 // The box is the inverse of the lock: ticked means the record's
                                 // locked field is not 1.
                                 EXPECT_EQ(page.ModificationBox()->isChecked(), before.locked != 1);
                                 Click(page.CountDownButton());
                                 Click(page.ModificationBox());
                                 Ok(dialog);
                             });
    EXPECT_EQ(ParamNamed(counter, "P2_SENS_PRESELECTION"), 1);
    FCTMET_DES_PARAM after{};
    counter.FillParamRecord(after);
    // The expected value is worked out from the starting state, so the test does not depend on the
    // block's default: an unlocked block has a ticked box, the click clears it and locked becomes
    // 1, while a locked block goes back to 0.
    EXPECT_EQ(after.locked, before.locked == 1 ? 0 : 1) << "the box's click reaches the lock";
}

TEST_F(LadderPagesTest, HighSpeedCounterClosesItsPulseInSingleMode)
{
    CFctBase& counter = Add(kLdHighSpeedCounter);
    Edit<CIhmParamFbdCounter>(counter,
                              [](CIhmDlgParam& dialog, CIhmParamFbdCounter& page)
                              {
                                  EXPECT_EQ(page.PulseField()->value(), 1);
                                  Click(page.SingleButton());
                                  EXPECT_FALSE(page.PulseField()->isEnabled());
                                  // Repetitive mode has to be chosen before the pulse is typed,
                                  // because Qt gives no keyboard input to a disabled field.
                                  Click(page.RepetitiveButton());
                                  EXPECT_TRUE(page.PulseField()->isEnabled());
                                  TypeInto(page.PulseField(), "40");
                                  Screenshot(dialog, "param_page_ladder_high_speed_counter");
                                  Ok(dialog);
                              });
    // Indexes 0 and 2 are P1 and P3. P3 is 1 because the last mode clicked was repetitive.
    EXPECT_EQ(counter.GetParam(0), 40) << "P1";
    EXPECT_EQ(counter.GetParam(2), 1) << "P3 repetitive";
}

TEST_F(LadderPagesTest, CoilsStoreTheirRetention)
{
    for (u16 type : {kLdMemory, kLdOutput})
    {
        // Adds the type number to a failure message, which would otherwise not tell which of the
        // two coils failed.
        SCOPED_TRACE(type);
        CFctBase& coil = Add(type);
        // Captured by reference: the lambda fills it from the open page, and the check after Edit
        // needs the state from before the click.
        bool was = false;
        Edit<CIhmParamRemanence>(coil,
                                 [&was](CIhmDlgParam& dialog, CIhmParamRemanence& page)
                                 {
                                     was = page.RetentionBox()->isChecked();
                                     Click(page.RetentionBox());
                                     // The picture is taken only when the click has just ticked
                                     // the box, so it shows a coil with retention on.
                                     if (!was)
                                     {
                                         Screenshot(dialog, "param_page_ladder_coil");
                                     }
                                     Ok(dialog);
                                 });
        FCTMET_DES_PARAM record{};
        coil.FillParamRecord(record);
        // One click must reverse the retention whatever the coil's default: a box that opened
        // unticked gives a retentive record, a ticked one a record that is not.
        EXPECT_EQ(IhmParamIsRetentive(record), !was);
    }
}

} // namespace
