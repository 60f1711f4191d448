// Guards block 422's page and face: one day of six rows shown, a state radio written into its
// step at once, the hours and minutes stored only when the day is in time order (at a change of
// day or at OK), a day out of order refused with its message and its last accepted times, the
// dialog kept open at OK, and the 42-row face of the steps.
#include "blocklibs/00422/C00422Library.h"
#include "blocklibs/00422/C00422PageLogic.h"

#include "CMetierPageHarness.h"
#include "CRecordingSurface.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class C00422Test : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(harness.Init(), METIER_OK); }
    static uint32_t Step(const FCTMET_DES_PARAM& record, int k)
    {
        return static_cast<uint32_t>(record.params[k].value) & 0xFFFF;
    }
    static void Click(QWidget* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    C00422Library library;
    CMetierPageHarness harness{library, "00422"};
};
} // namespace

TEST_F(C00422Test, ADayOutOfOrderIsRefusedAndKeepsItsAcceptedTimes)
{
    auto record = harness.DefaultRecord();
    record->params[k422SelectedDay].value = 2;
    // Wednesday's last four steps not used: only the first two are compared.
    for (int k = 14; k < 18; ++k)
        record->params[k].value = static_cast<s32>(MakeStep(k % 6, 0, k422NotUsed));
    C00422PageLogic logic(*record, harness.Texts());
    logic.Open();
    EXPECT_EQ(logic.Controls().day, 2);
    EXPECT_EQ(logic.Controls().rows[1].label, "Step 13");
    EXPECT_EQ(logic.Controls().rows[1].hour, 1); // the default step k: hour k mod 6
    EXPECT_FALSE(logic.Controls().rows[2].timeEnabled);

    logic.SelectState(0, k422On);
    logic.SelectState(1, k422On);
    // The radios wrote the states at once, the times wait.
    EXPECT_EQ(Step(*record, 12), MakeStep(0, 0, k422On));
    logic.SetHour(0, 7);
    logic.SetHour(1, 6);
    EXPECT_EQ(Step(*record, 12), MakeStep(0, 0, k422On));
    std::string refusal;
    EXPECT_FALSE(logic.Accept(refusal));
    EXPECT_EQ(refusal, "The steps are not in time order on Wednesday.");
    EXPECT_EQ(logic.Controls().rows[0].hour, 0);
    EXPECT_EQ(logic.Controls().rows[1].hour, 1);
    EXPECT_EQ(Step(*record, 12), MakeStep(0, 0, k422On));

    // The same with the second step not used passes, and is stored with the day shown.
    logic.SetHour(0, 7);
    logic.SetHour(1, 6);
    logic.SetMinute(1, 75); // kept within 0..59
    logic.SelectState(1, k422NotUsed);
    EXPECT_FALSE(logic.Controls().rows[1].timeEnabled);
    EXPECT_TRUE(logic.Accept(refusal));
    EXPECT_EQ(Step(*record, 12), MakeStep(7, 0, k422On));
    EXPECT_EQ(Step(*record, 13), MakeStep(6, 59, k422NotUsed));
    EXPECT_EQ(record->params[k422SelectedDay].value, 2);

    // A change of day checks the shown one first; refused, the page stays on it.
    logic.SelectState(2, k422On);
    logic.SetHour(2, 5);
    EXPECT_FALSE(logic.SelectDay(4, refusal));
    EXPECT_EQ(logic.Controls().day, 2);
    logic.SetHour(2, 8);
    EXPECT_TRUE(logic.SelectDay(4, refusal));
    EXPECT_EQ(logic.Controls().day, 4);
    EXPECT_EQ(logic.Controls().rows[0].label, "Step 24");
    EXPECT_EQ(record->params[k422SelectedDay].value, 4);
    EXPECT_EQ(Step(*record, 14), MakeStep(8, 0, k422On));
}

TEST_F(C00422Test, OkOnADayOutOfOrderKeepsTheDialogOpen)
{
    auto record = harness.DefaultRecord();
    for (int k = 2; k < 6; ++k)
        record->params[k].value = static_cast<s32>(MakeStep(k, 0, k422NotUsed));
    harness.Write(*record);
    ASSERT_NE(harness.Open(), nullptr);
    auto* days = harness.Control<QComboBox>(7054);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->currentText(), "Monday");
    EXPECT_EQ(days->count(), 7);
    Click(harness.Control<QRadioButton>(7014)); // row 0 ON
    Click(harness.Control<QRadioButton>(7087)); // row 1 ON
    EXPECT_EQ(Step(*harness.Read(), 0), MakeStep(0, 0, k422On));
    EXPECT_EQ(Step(*harness.Read(), 1), MakeStep(1, 0, k422On));
    harness.Control<QSpinBox>(7055)->setValue(7);
    harness.Control<QSpinBox>(7056)->setValue(6);
    EXPECT_FALSE(harness.PressOk());
    EXPECT_EQ(harness.messages,
              (std::vector<std::string>{"The steps are not in time order on Monday."}));
    EXPECT_TRUE(harness.Dialog()->isVisible());
    EXPECT_EQ(harness.Control<QSpinBox>(7055)->value(), 0);

    harness.Control<QSpinBox>(7055)->setValue(7);
    harness.Control<QSpinBox>(7056)->setValue(6);
    Click(harness.Control<QRadioButton>(7088)); // row 1 not used
    EXPECT_FALSE(harness.Control<QSpinBox>(7056)->isEnabled());
    EXPECT_EQ(Step(*harness.Read(), 1) >> 14, k422NotUsed);
    harness.Screenshot("J9DC1A00422_page");
    EXPECT_TRUE(harness.PressOk());
    EXPECT_EQ(Step(*harness.Read(), 0), MakeStep(7, 0, k422On));
    EXPECT_EQ(Step(*harness.Read(), 1), MakeStep(6, 0, k422NotUsed));
}

TEST_F(C00422Test, TheFaceListsTheFortyTwoSteps)
{
    auto record = harness.DefaultRecord();
    record->params[7].value = static_cast<s32>(MakeStep(18, 45, k422On));
    record->params[8].value = static_cast<s32>(MakeStep(2, 0, k422NotUsed));
    record->params[9].value = static_cast<s32>(MakeStep(3, 0, 3));
    harness.Write(*record);
    const std::string face = library.FaceText(*record, harness.Texts());
    EXPECT_EQ(face.substr(0, face.find('\n', face.find('\n') + 1) + 1),
              "   Monday\t 0\t   Hour : 0   \t   Minute : 0   \t   OFF   \t\n"
              "   Monday\t 1\t   Hour : 1   \t   Minute : 0   \t   OFF   \t\n");
    EXPECT_NE(face.find("   Tuesday\t 7\t   Hour : 18   \t   Minute : 45   \t   ON   \t\n"),
              std::string::npos);
    EXPECT_NE(face.find("\t 8\t   Hour : 2   \t   Minute : 0   \t   Not used   \t\n"),
              std::string::npos);
    EXPECT_NE(face.find("\t 9\t   Hour : 3   \t   Minute : 0   \t   OFF   \t\n"),
              std::string::npos);
    EXPECT_TRUE(face.ends_with("   Sunday\t 41\t   Hour : 5   \t   Minute : 0   \t   OFF   \t\n"));

    // Drawn as a table of 42 rows and 6 columns, the cells trimmed.
    CRecordingSurface surface;
    RECT rect{};
    ASSERT_EQ(harness.Face(METIER_DESSINE, surface, rect), METIER_OK);
    EXPECT_EQ(rect.bottom, 42 * 10 + 43);
    ASSERT_EQ(harness.Face(METIER_DESSINE_RECT, surface, rect), METIER_OK);
    const auto texts = surface.Of(CRecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 42u * 6);
    EXPECT_EQ(texts[6 * 7 + 2].text, "Hour : 18");
    EXPECT_EQ(texts[6 * 7 + 5].text, "");
    harness.FaceScreenshot("J9DC1A00422_face");
    EXPECT_EQ(harness.Summary(), "Weekly time program of 42 steps");
}
