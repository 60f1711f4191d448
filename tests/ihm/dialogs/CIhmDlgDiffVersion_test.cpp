// Guards the version differences dialog: rows in their places (an empty one for a library the
// workbench lacks), "Oui" answered No by the erase warning keeps the dialog, "Non" cancels,
// Yes accepts, and no difference gives the columns only.

#include "ihm/dialogs/CIhmDlgDiffVersion.h"

#include "DialogWidgetTest.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace
{

// Feeds version differences to the dialog and reads them back from its tree, then closes it by
// each button. The recording sink is installed for the length of a test: it keeps the text of each
// question and gives the answer queued beforehand, so no message box waits for a person. The sink
// is withdrawn in TearDown, while the member it points to is still alive.
class DiffVersionTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }

    static std::vector<SIhmLibraryDifference> Differences()
    {
        // After the number and name come the controller's version and release, then the
        // workbench's: 1, 2, 1, 3 must read 1.3 for the workbench and 1.2 for the controller.
        return {{422, "COMPTEUR RAPIDE", 1, 2, 1, 3},
                {900, "", 2, 0, 0, 0},
                {0x1A02, "REGULATION PID", 3, 1, 3, 4}};
    }

    CRecordingMessageSink m_sink;
};

TEST_F(DiffVersionTest, RowsKeepTheirPlaces)
{
    CIhmDlgDiffVersion dialog;
    dialog.SetRows(IhmDiffVersionRows(Differences()));
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString("Différences de version détectées..."));
    ASSERT_EQ(dialog.List()->columnCount(), 3);
    EXPECT_EQ(dialog.List()->headerItem()->text(1), QString("Version/release VQN J9"));
    // The helper below dereferences each row's item, so a wrong count must stop the test here.
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 3);
    const auto row = [&dialog](int i)
    {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << dialog.List()->topLevelItem(i)->text(c);
        return cells.join('|');
    };
    EXPECT_EQ(row(0), QString("COMPTEUR RAPIDE|1.3|1.2")) << "workbench, then controller";
    // Three empty cells join as two bars. The row is kept, so the third library stays at index 2.
    EXPECT_EQ(row(1), QString("||")) << "a library the workbench lacks";
    EXPECT_EQ(row(2), QString("REGULATION PID|3.4|3.1"));
    Screenshot(dialog, "version_differences");
}

TEST_F(DiffVersionTest, NoToTheEraseWarningKeepsTheDialog)
{
    CIhmDlgDiffVersion dialog;
    dialog.SetRows(IhmDiffVersionRows(Differences()));
    dialog.OnInitDialog();
    dialog.show();
    // The answer is queued before the click, because the question is asked and answered inside it.
    m_sink.PushAnswer(IDNO);
    QTest::mouseClick(dialog.YesButton(), Qt::LeftButton);
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, IhmLoadString(37209));
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.NoButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // No SetRows call here: the columns must come from OnInitDialog itself, not from the rows.
    CIhmDlgDiffVersion again;
    again.OnInitDialog();
    again.show();
    EXPECT_EQ(again.List()->columnCount(), 3) << "no difference: the columns only";
    EXPECT_EQ(again.List()->topLevelItemCount(), 0);
    m_sink.PushAnswer(IDYES);
    QTest::mouseClick(again.YesButton(), Qt::LeftButton);
    EXPECT_EQ(again.result(), QDialog::Accepted);
}

} // namespace
