// Guards block 416's page and face: the twelve window parameters shown, an edit left and a mode
// radio written into the record, a text the language file lacks shown empty, and the face's
// eight rows of one cell.
#include "blocklibs/00416/C00416Library.h"
#include "blocklibs/framework/CMetierPage.h"
#include "blocklibs/framework/CMetierTexts.h"

#include "CMetierPageHarness.h"
#include "CRecordingSurface.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// Each test drives the block's real page through the harness: a record is written, the page is
// opened on it, and checks read back what the page stored.
class C00416Test : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running on a harness that did not start.
    void SetUp() override { ASSERT_EQ(harness.Init(), METIER_OK); }
    // Reads the record from the harness on each call, so a check sees the page's latest write and
    // not the test's own copy.
    int Stored(int index) { return harness.Read()->params[index].value; }

    // Declared before the harness, which is built with it: members are built in this order and
    // destroyed in reverse.
    C00416Library library;
    CMetierPageHarness harness{library, "00416"};
};
} // namespace

TEST_F(C00416Test, TheEditsAndRadiosWriteTheWindowParameters)
{
    // The hour is set before the page opens, because opening is what fills the controls. 3 differs
    // from the default 0, so a control that was not loaded would show.
    auto record = harness.DefaultRecord();
    record->params[k416EveningEndHour].value = 3;
    harness.Write(*record);
    ASSERT_NE(harness.Open(), nullptr);
    auto* eveningEndHour = harness.Control<QSpinBox>(7092);
    ASSERT_NE(eveningEndHour, nullptr);
    EXPECT_EQ(eveningEndHour->value(), 3);
    EXPECT_EQ(eveningEndHour->maximum(), 23);
    EXPECT_EQ(harness.Control<QSpinBox>(7075)->maximum(), 59);
    EXPECT_TRUE(harness.Control<QRadioButton>(7014)->isChecked()); // P5 = 1: before sunrise
    EXPECT_EQ(harness.Control<QGroupBox>(7086)->title(), "sunrise");

    // setValue() alone does not emit editingFinished, so the signal is sent by hand to stand for
    // leaving the edit.
    auto* morningStartMinute = harness.Control<QSpinBox>(7075);
    morningStartMinute->setValue(45);
    Q_EMIT morningStartMinute->editingFinished();
    EXPECT_EQ(Stored(k416MorningStartMinute), 45);
    auto* fixed = harness.Control<QRadioButton>(7103);
    // The click lands 6 pixels from the left edge, on the radio's circle, and not at the widget's
    // centre, where QTest clicks by default.
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(6, fixed->height() / 2));
    EXPECT_EQ(Stored(k416EveningEndMode), 0);
    harness.Screenshot("J9DC1A00416_page");
    EXPECT_TRUE(harness.PressOk());
}

TEST_F(C00416Test, ATextTheFileLacksIsShownEmpty)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "J9DC1A00416_missing_1.ini").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before CMetierTexts is given the path.
    std::ofstream(path) << "[CHAINES]\n10001=Start\n";
    const CMetierTexts texts(path, 416);
    auto record = harness.DefaultRecord();
    // The page is made straight from the library, without the harness, so that it gets these texts
    // with the single entry 10001.
    std::unique_ptr<CMetierPage> page = library.CreatePage(*record, texts);
    ASSERT_TRUE(page->MakeWidget());
    QWidget* widget = page->GetWidget();
    EXPECT_EQ(widget->findChild<QLabel*>("7084")->text(), "Start");
    EXPECT_EQ(widget->findChild<QLabel*>("7085")->text(), "");
    EXPECT_EQ(widget->findChild<QRadioButton*>("7013")->text(), "");
    std::filesystem::remove(path);
}

TEST_F(C00416Test, TheFaceListsTheEightWindowSettings)
{
    auto record = harness.DefaultRecord();
    // One mode serves two rows: 0 puts "fixed time" in both the hours and the minutes row of the
    // sunrise start, while the other three windows' ends keep their default wording.
    record->params[k416MorningStartMode].value = 0;
    record->params[k416MorningStartHour].value = 6;
    record->params[k416EveningEndMinute].value = 30;
    harness.Write(*record);
    EXPECT_EQ(library.FaceText(*record, harness.Texts()),
              "Hours  Start sunrise fixed time : 6 \n"
              "Minutes  Start sunrise fixed time : 0 \n"
              "Hours  End sunrise after : 0 \n"
              "Minutes  End sunrise after : 1 \n"
              "Hours  Start sunset before sunset : 0 \n"
              "Minutes  Start sunset before sunset : 0 \n"
              "Hours  End sunset after : 0 \n"
              "Minutes  End sunset after : 30 \n");
    CRecordingSurface surface;
    RECT rect{};
    // The first call gives the size in rect, and the second draws into that rect, so their order
    // matters.
    ASSERT_EQ(harness.Face(METIER_DESSINE, surface, rect), METIER_OK);
    // Eight rows of 10 and 9 more, one more than the rows: 89.
    EXPECT_EQ(rect.bottom, 8 * 10 + 9);
    ASSERT_EQ(harness.Face(METIER_DESSINE_RECT, surface, rect), METIER_OK);
    const auto texts = surface.Of(CRecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 8u);
    // The cell is drawn without the trailing space that the row has in FaceText.
    EXPECT_EQ(texts[7].text, "Minutes  End sunset after : 30");
    harness.FaceScreenshot("J9DC1A00416_face");
    EXPECT_EQ(harness.Summary(), "Sunrise and sunset with two time windows");
}
