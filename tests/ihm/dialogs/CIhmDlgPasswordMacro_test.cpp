// Guards the macro password prompt as a person uses it, offscreen: a refused entry keeps the
// dialog with its message and the text selected, four digits end it with their number, and
// Cancel ends it without any message.

#include "ihm/dialogs/CIhmDlgPasswordMacro.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"

#include "DialogWidgetTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

// Runs the password prompt in its real modal loop and answers it from a queued callback. Each test
// queues its keys and clicks before calling exec, then reads the result, the number and the
// recorded messages once the loop has ended.
class PasswordMacroTest : public DialogWidgetTest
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
    CRecordingMessageSink m_sink;
};

TEST_F(PasswordMacroTest, RefusalsThenFourDigits)
{
    CIhmDlgPasswordMacro dialog;
    // exec blocks, so the actions are queued first and run as soon as its event loop starts.
    QTimer::singleShot(0,
                       [&]
                       {
                           QLineEdit* edit = dialog.PasswordEdit();
                           Screenshot(dialog, "macro_password");
                           QTest::keyClicks(edit, "12");
                           QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
                           // A fatal check would leave the callback early, before the click that
                           // ends exec, and the test would hang.
                           EXPECT_TRUE(dialog.isVisible());
                           EXPECT_EQ(edit->selectedText(), "12");
                           // The refused "12" is still selected, so these keys replace it;
                           // otherwise the field would hold "120042".
                           QTest::keyClicks(edit, "0042");
                           QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
                       });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // The entry is read as a number, so the leading zeros of "0042" vanish.
    EXPECT_EQ(dialog.GetPassword(), 42);
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, IhmLoadString(37237));
}

TEST_F(PasswordMacroTest, CancelNeverChecks)
{
    CIhmDlgPasswordMacro dialog;
    QTimer::singleShot(0,
                       [&]
                       {
                           // Two digits are refused on OK, as "12" shows above, so any check made
                           // on Cancel would leave a message.
                           QTest::keyClicks(dialog.PasswordEdit(), "00");
                           QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
                       });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(m_sink.GetMessages().empty());
    EXPECT_EQ(dialog.GetPassword(), 0);
}

} // namespace
