// Guards block 530's page as the program's dialog hosts it, and its face and summary: controls
// that write the record as they are used, the mode radio a mode disables, the coupled limits,
// the masked scale factor typed key by key, the face's lines of text and their size.
#include "blocklibs/00530/C00530Library.h"

#include "CMetierPageHarness.h"
#include "CRecordingSurface.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class C00530PageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(harness.Init(), METIER_OK); }

    /// Opens the page over `record`.
    void Open(const FCTMET_DES_PARAM& record)
    {
        harness.Write(record);
        ASSERT_NE(harness.Open(), nullptr);
    }
    int Stored(int index) { return harness.Read()->params[index].value; }
    /// A click on a button's box, which is all of it that takes a click.
    static void Click(QWidget* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    C00530Library library;
    CMetierPageHarness harness{library, "00530"};
};
} // namespace

TEST_F(C00530PageTest, ModeTwoDisablesCountingToThePreselection)
{
    auto record = harness.DefaultRecord();
    record->params[k530Mode].value = k530Down;
    Open(*record);
    auto* countTo = harness.Control<QRadioButton>(7026);
    auto* countDown = harness.Control<QRadioButton>(7027);
    ASSERT_TRUE(countTo && countDown);
    EXPECT_FALSE(countTo->isEnabled());
    EXPECT_TRUE(countDown->isChecked());
    EXPECT_TRUE(harness.Control<QRadioButton>(7018)->isChecked());
    EXPECT_FALSE(harness.Control<QSpinBox>(7033)->isEnabled()); // a tachometer control
    harness.Screenshot("J9DC1A00530_page_counting");

    // The up radio frees the other way round, at once in the record.
    Click(harness.Control<QRadioButton>(7013));
    EXPECT_EQ(Stored(k530Mode), k530Up);
    EXPECT_TRUE(countTo->isChecked());
    EXPECT_FALSE(countDown->isEnabled());
    EXPECT_TRUE(harness.PressOk());
}

TEST_F(C00530PageTest, TheTachometerBoxSwapsTheControlsAndTheLimitsStayCoupled)
{
    Open(*harness.DefaultRecord());
    Click(harness.Control<QCheckBox>(7028));
    EXPECT_EQ(Stored(k530Mode), k530Tachometer);
    EXPECT_FALSE(harness.Control<QRadioButton>(7013)->isEnabled());
    auto* refresh = harness.Control<QSpinBox>(7034);
    auto* limit = harness.Control<QSpinBox>(7035);
    ASSERT_TRUE(refresh->isEnabled());

    limit->setValue(9);
    Q_EMIT limit->editingFinished();
    refresh->setValue(5);
    Q_EMIT refresh->editingFinished();
    limit->setValue(3);
    Q_EMIT limit->editingFinished();
    EXPECT_EQ(refresh->value(), 2);
    EXPECT_EQ(Stored(k530Refresh), 2);
    EXPECT_EQ(Stored(k530Limit), 3);

    // The scale factor typed over its mask, stored when the edit is left.
    auto* scale = harness.Control<QLineEdit>(7036);
    ASSERT_NE(scale, nullptr);
    QTest::mouseClick(scale, Qt::LeftButton, {}, QPoint(1, scale->height() / 2));
    QTest::keyClicks(scale, "125");
    EXPECT_EQ(scale->text(), "12,5");
    QTest::keyClick(scale, Qt::Key_Backspace);
    EXPECT_EQ(scale->text(), "12,5");
    QFocusEvent left(QEvent::FocusOut);
    QApplication::sendEvent(scale, &left);
    EXPECT_EQ(Stored(k530Scale), 125);
    harness.Screenshot("J9DC1A00530_page_tachometer");
}

TEST_F(C00530PageTest, TheFaceListsTheSettingsLineByLine)
{
    auto record = harness.DefaultRecord();
    harness.Write(*record);
    CRecordingSurface surface;
    RECT rect{};
    ASSERT_EQ(harness.Face(METIER_DESSINE, surface, rect), METIER_OK);
    const std::string counting = "Counting : Up\nSingle cycle\nCount up to the preset\n"
                                 "Output : Steady \nPreset : 32767 * 100 ms";
    // Five lines, the widest "Preset : 32767 * 100 ms" of 23 characters, grown by 1 all round.
    EXPECT_EQ(rect, (RECT{-1, -1, 23 * 6 + 1, 50 + 1}));
    ASSERT_EQ(harness.Face(METIER_DESSINE_RECT, surface, rect), METIER_OK);
    ASSERT_EQ(surface.Of(CRecordingSurface::Kind::Text).size(), 1u);
    EXPECT_EQ(surface.Of(CRecordingSurface::Kind::Text)[0].text, counting);
    harness.FaceScreenshot("J9DC1A00530_face_counting");

    record->params[k530Mode].value = k530Tachometer;
    record->params[k530Targets].value = 12;
    record->params[k530Refresh].value = 3;
    record->params[k530Limit].value = 5;
    record->params[k530Scale].value = 125;
    record->params[k530Flags].value = k530PulseOutputBit | k530ExternalBit;
    record->setpoints[0].value = 20;
    harness.Write(*record);
    CRecordingSurface tachometer;
    ASSERT_EQ(harness.Face(METIER_DESSINE_RECT, tachometer, rect), METIER_OK);
    EXPECT_EQ(tachometer.Of(CRecordingSurface::Kind::Text)[0].text,
              "Counting : Tachometer\nTargets per turn : 12\nRefresh (s) : 3\n"
              "Measuring time limit (s) : 5\nScale factor : 12,5\nSingle cycle\n"
              "Count up to the preset\nOutput : Pulse : 20 * 100 ms\nPreset external\n");
    harness.FaceScreenshot("J9DC1A00530_face_tachometer");

    EXPECT_EQ(harness.Summary(), "High speed counter: it counts in the controller only");
}
