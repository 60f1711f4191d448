// Guards the date-format page as a person uses it, offscreen: the zone list follows the month
// and Sunday lists, a zone fills them, the enabling box enables them, a controller without a
// hardware clock shows only the date format, and the sheet hands the rule over on OK.

#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmReglageFormatDatePage.h"

#include "ihm/doc/SIhmProgramSettings.h"

#include "DialogWidgetTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace
{

using Rule = CIhmReglageFormatDatePage::Rule;

// Checks how the date page turns a daylight saving rule into lists and back, on the page alone
// through SPage and once inside the whole settings sheet. A rule is six numbers: the shift, the
// enabled flag, the summer month and Sunday, then the winter month and Sunday, where Sunday 5
// means the last one. The zone has no place in the rule: the page works it out from the months and
// Sundays, and choosing a zone writes them. Tests pick entries by keyboard and compare the rule
// read back with the expected one.
class FormatDatePageTest : public DialogWidgetTest
{
};

/// Chooses an entry with the keyboard, as a person does.
void Choose(QComboBox* combo, int index)
{
    // Home gives a known start whatever was selected, even nothing. Keys also make the combo emit
    // activated, as a person's choice does; setCurrentIndex would not.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index);
}

struct SPage
{
    // The rule and the clock flag go in before OnInitDialog sets up the widgets, and the page is
    // shown because isVisible() is false for children of a hidden window.
    explicit SPage(const Rule& rule, u8 format = 0, bool clock = true)
    {
        page.SetRule(rule, format);
        page.SetHasClock(clock);
        page.OnInitDialog();
        page.show();
    }
    Rule Stored() const
    {
        Rule rule{};
        u8 format = 0;
        page.GetRule(rule, format);
        return rule;
    }
    CIhmReglageFormatDatePage page;
};

TEST_F(FormatDatePageTest, ZoneFollowsTheLists)
{
    SPage europe({60, 1, 3, 5, 10, 5});
    EXPECT_EQ(europe.page.ZoneCombo()->currentText(), "Europe");
    EXPECT_EQ(europe.page.SummerMonthCombo()->currentText(), "Mars");
    EXPECT_EQ(europe.page.SummerSundayCombo()->currentText(), "dernier dimanche");
    // List positions start at 0 and months at 1, so entry 10 is November and is stored as 11. The
    // rule then no longer fits Europe, and the zone falls to "Autres".
    Choose(europe.page.WinterMonthCombo(), 10);
    EXPECT_EQ(europe.page.WinterMonthCombo()->currentText(), "Novembre");
    EXPECT_EQ(europe.page.ZoneCombo()->currentText(), "Autres");
    EXPECT_EQ(europe.Stored(), (Rule{60, 1, 3, 5, 11, 5}));
    EXPECT_TRUE(europe.page.Model().IsModified());
}

TEST_F(FormatDatePageTest, ChoosingUsaFillsTheLists)
{
    SPage page({60, 1, 3, 5, 10, 5});
    Choose(page.page.ZoneCombo(), 1);
    EXPECT_EQ(page.page.SummerSundayCombo()->currentText(), "1er dimanche");
    EXPECT_EQ(page.page.SummerMonthCombo()->currentText(), "Avril");
    EXPECT_EQ(page.page.WinterSundayCombo()->currentText(), "dernier dimanche");
    EXPECT_EQ(page.page.WinterMonthCombo()->currentText(), "Octobre");
    // Summer moves from the last Sunday of March (3, 5) to the first of April (4, 1); winter stays
    // 10, 5, and shift and flag are kept.
    EXPECT_EQ(page.Stored(), (Rule{60, 1, 4, 1, 10, 5}));
}

TEST_F(FormatDatePageTest, ARuleOfZerosShowsEmptyListsAndStoresItsShift)
{
    // Month and Sunday 0 match no entry, hence index -1. Format 3 is shown as radio 0, and a shift
    // of 0 reads back as 60.
    SPage page({0, 0, 0, 0, 0, 0}, 3);
    for (QComboBox* list : {page.page.SummerMonthCombo(), page.page.SummerSundayCombo(),
                            page.page.WinterMonthCombo(), page.page.WinterSundayCombo()})
    {
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_FALSE(list->isEnabled());
    }
    EXPECT_EQ(page.page.ZoneCombo()->currentText(), "Autres");
    EXPECT_TRUE(page.page.FormatRadio(0)->isChecked());
    EXPECT_EQ(page.Stored(), (Rule{60, 0, 0, 0, 0, 0}));

    // The box enables the lists.
    QTest::mouseClick(page.page.EnableCheck(), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(page.page.SummerMonthCombo()->isEnabled());
    EXPECT_TRUE(page.page.ZoneCombo()->isEnabled());
    // Ticking the box changes the flag alone; months and Sundays stay 0 until someone chooses
    // them.
    EXPECT_EQ(page.Stored(), (Rule{60, 1, 0, 0, 0, 0}));
}

TEST_F(FormatDatePageTest, WithoutAClockOnlyTheDateFormatShows)
{
    SPage page({60, 1, 3, 5, 10, 5}, 1, false);
    EXPECT_TRUE(page.page.FormatRadio(1)->isVisible());
    EXPECT_TRUE(page.page.FormatRadio(1)->isChecked());
    EXPECT_FALSE(page.page.EnableCheck()->isVisible());
    EXPECT_FALSE(page.page.ZoneCombo()->isVisible());
    EXPECT_FALSE(page.page.SummerMonthCombo()->isVisible());
    Screenshot(page.page, "config_prog_date_no_clock");
}

TEST_F(FormatDatePageTest, TheSheetHandsTheRuleOverOnOk)
{
    SIhmProgramSettings settings;
    settings.summerTimeRule = {60, 1, 3, 5, 10, 5};
    settings.supportsSummerTime = true;
    // Run blocks in its own event loop until the sheet closes, so the steps are queued first and
    // run once that loop is turning.
    QTimer::singleShot(
        0,
        []
        {
            auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            // The sheet opens on the date tab because Run was given kDate.
            EXPECT_EQ(sheet->Tabs()->currentWidget(), sheet->DatePage());
            EXPECT_EQ(sheet->Tabs()->tabText(2), "Historique");
            EXPECT_EQ(sheet->Tabs()->tabText(3), "Format de la date");
            Screenshot(*sheet, "config_prog_date");
            QTest::mouseClick(sheet->DatePage()->FormatRadio(2), Qt::LeftButton, {}, QPoint(6, 6));
            Choose(sheet->DatePage()->ZoneCombo(), 1);
            QTest::mouseClick(sheet->Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(CIhmConfigProgSheet::Run(settings, IDocumentDialogs::EConfigurationPage::kDate));
    // The zone and the format chosen in the sheet reach the caller's settings on OK.
    EXPECT_EQ(settings.summerTimeRule, (Rule{60, 1, 4, 1, 10, 5}));
    EXPECT_EQ(settings.dateFormat, 2);
}

} // namespace
