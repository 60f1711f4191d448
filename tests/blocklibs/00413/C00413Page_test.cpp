// Guards block 413's page and face: the mode radios swap the range radios with the five edits
// and show or clear the range's picture, a range or an edit left writes the record at once, OK
// refuses a zero denominator or a number outside 16 bits with its message and keeps the dialog
// open, and the face lists the mode and its range or its five numbers.
#include "blocklibs/00413/C00413Library.h"
#include "blocklibs/00413/C00413PageLogic.h"

#include "CMetierPageHarness.h"
#include "CRecordingSurface.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class C00413Test : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(harness.Init(), METIER_OK); }
    // Reads the record afresh on each call, so a test sees what the page has written up to that
    // moment.
    int Stored(int index) { return harness.Read()->params[index].value; }
    // Clicks 6 pixels from the left edge at half height, on the radio's indicator. A radio button
    // reacts only on its indicator and label, so the centre of a wide one could miss.
    static void Click(QWidget* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Writes the record first, since the face is drawn from what the harness stores, then joins
    // the drawn texts in drawing order, one to a line.
    std::string FaceText(const FCTMET_DES_PARAM& record)
    {
        harness.Write(record);
        CRecordingSurface surface;
        RECT rect{0, 0, 400, 400};
        EXPECT_EQ(harness.Face(METIER_DESSINE_RECT, surface, rect), METIER_OK);
        std::string face;
        for (const auto& text : surface.Of(CRecordingSurface::Kind::Text))
            face += text.text + "\n";
        return face;
    }

    // The library must stay declared ahead of the harness, which is built from it: members are
    // initialised in the order of their declaration.
    C00413Library library;
    CMetierPageHarness harness{library, "00413"};
};
} // namespace

TEST_F(C00413Test, TheLogicWritesTheRangeAndTheEditsAndChecksThem)
{
    auto record = harness.DefaultRecord();
    record->params[k413Automatic].value = 1;
    record->params[k413Range].value = 3;
    // The logic works on this very record, so each of its writes can be read back from params
    // without a save.
    C00413PageLogic logic(*record, harness.Texts());
    logic.Open();
    EXPECT_TRUE(logic.Controls().automatic);
    EXPECT_EQ(logic.Controls().range, 3);
    // The pictures run in step with the ranges: range 1 shows 7020, range 3 shows 7022 and range 5
    // shows 7024. A picture of 0 means none, as in manual mode.
    EXPECT_EQ(logic.Controls().picture, 7022u);
    logic.SelectRange(5);
    EXPECT_EQ(record->params[k413Range].value, 5);
    EXPECT_EQ(logic.Controls().picture, 7024u);
    logic.SelectManual();
    EXPECT_EQ(record->params[k413Automatic].value, 0);
    EXPECT_EQ(logic.Controls().picture, 0u);

    // SetEditText changes the text only, and LeaveEdit brings it into the record. The order
    // matters, as the checks of the record follow the second call.
    logic.SetEditText(0, "250");
    logic.LeaveEdit(0);
    EXPECT_EQ(record->params[k413Numerator].value, 250);
    // A denominator of 0 never reaches the record: on leaving the edit, the record holds 1 and the
    // text is set back to match.
    logic.SetEditText(1, "0");
    logic.LeaveEdit(1);
    EXPECT_EQ(record->params[k413Denominator].value, 1);
    EXPECT_EQ(logic.Controls().edits[1], "1"); // the edit gets the stored value back
    logic.SetEditText(2, "-62");
    logic.LeaveEdit(2);
    EXPECT_EQ(record->params[k413Offset].value, -62);
    // Text that is no number leaves the maximum at its default of 32767, but the edit is not cured
    // by that: Check still refuses it.
    logic.SetEditText(3, "4x");
    logic.LeaveEdit(3);
    EXPECT_EQ(record->params[k413Maximum].value, 32767);

    EXPECT_EQ(logic.Check(), "Enter an integer between -32768 and 32767.");
    // The lower limit itself is accepted, while 32768, one above the upper limit, is refused.
    logic.SetEditText(3, "-32768");
    EXPECT_EQ(logic.Check(), "");
    logic.SetEditText(4, "32768");
    EXPECT_EQ(logic.Check(), "Enter an integer between -32768 and 32767.");
    // The last edit is made valid again, so that the denominator is the only thing left to refuse.
    // Blanks around the 0 do not hide it.
    logic.SetEditText(4, "0");
    logic.SetEditText(1, " 0 ");
    EXPECT_EQ(logic.Check(), "The denominator must not be 0.");

    // A range the page does not offer opens on range 1 and its picture.
    record->params[k413Range].value = 9;
    record->params[k413Automatic].value = 1;
    C00413PageLogic other(*record, harness.Texts());
    other.Open();
    EXPECT_EQ(other.Controls().range, 1);
    EXPECT_EQ(other.Controls().picture, 7020u);
}

TEST_F(C00413Test, TheModeRadiosSwapTheControlsAndThePicture)
{
    harness.Write(*harness.DefaultRecord());
    ASSERT_NE(harness.Open(), nullptr);
    auto* numerator = harness.Control<QLineEdit>(7064);
    auto* range = harness.Control<QRadioButton>(7059);
    auto* picture = harness.Control<QLabel>(7058);
    // Stops here if a control is missing, before the pointers are used.
    ASSERT_TRUE(numerator && range && picture);
    EXPECT_TRUE(numerator->isVisible());
    EXPECT_FALSE(range->isVisible());
    harness.Screenshot("J9DC1A00413_page_manual");

    // Control 7076 selects automatic mode and 7075 manual mode. Each click is stored at once,
    // before OK is pressed.
    Click(harness.Control<QRadioButton>(7076));
    EXPECT_EQ(Stored(k413Automatic), 1);
    EXPECT_FALSE(numerator->isVisible());
    EXPECT_TRUE(range->isVisible());
    Click(range);
    EXPECT_EQ(Stored(k413Range), 3);
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().width(), 96);
    harness.Screenshot("J9DC1A00413_page_automatic");

    Click(harness.Control<QRadioButton>(7075));
    EXPECT_EQ(Stored(k413Automatic), 0);
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_TRUE(harness.PressOk());
}

TEST_F(C00413Test, OkRefusesAZeroDenominatorAndKeepsTheDialogOpen)
{
    harness.Write(*harness.DefaultRecord());
    ASSERT_NE(harness.Open(), nullptr);
    auto* denominator = harness.Control<QLineEdit>(7065);
    ASSERT_NE(denominator, nullptr);
    // Selecting everything lets the typed 0 replace the old text instead of being added to it.
    denominator->selectAll();
    QTest::keyClicks(denominator, "0");
    EXPECT_FALSE(harness.PressOk());
    EXPECT_EQ(harness.messages, (std::vector<std::string>{"The denominator must not be 0."}));
    EXPECT_TRUE(harness.Dialog()->isVisible());
    // Rejected is also the value a dialog has before it is accepted, so this shows that OK did not
    // accept it.
    EXPECT_EQ(harness.Dialog()->result(), QDialog::Rejected);

    denominator->selectAll();
    QTest::keyClicks(denominator, "819");
    // Typing alone does not finish an edit, so the signal is sent by hand to have the new value
    // taken over.
    Q_EMIT denominator->editingFinished();
    EXPECT_TRUE(harness.PressOk());
    EXPECT_EQ(Stored(k413Denominator), 819);
}

TEST_F(C00413Test, TheFaceListsTheModeAndItsSettings)
{
    auto record = harness.DefaultRecord();
    EXPECT_EQ(FaceText(*record), "Mode : Manual\nNumerator 1\nDenominator 1\nOffset 0\n"
                                 "Maximum 32767\nMinimum -32768\n");
    harness.FaceScreenshot("J9DC1A00413_face_manual");
    record->params[k413Automatic].value = 1;
    record->params[k413Range].value = 3;
    EXPECT_EQ(FaceText(*record), "Mode : Automatic\nRange : Range 3: 0 to 2500\n");
    harness.FaceScreenshot("J9DC1A00413_face_automatic");

    // One column, the widest cell of 26 characters, 2 rows; grown by 1 on every side.
    CRecordingSurface surface;
    // The record is still the automatic one, with two lines. The wider, for range 3, has 26
    // characters of 6 units, so the right edge is 2 + 156 + 1 = 159. Two rows of 10 give a bottom
    // of 20 + 3 + 1 = 24.
    RECT rect{};
    ASSERT_EQ(harness.Face(METIER_DESSINE, surface, rect), METIER_OK);
    EXPECT_EQ(rect, (RECT{-1, -1, 2 + 26 * 6 + 1, 2 * 10 + 3 + 1}));
    EXPECT_EQ(harness.Summary(), "Conversion of an analogue value by a linear law");
}
