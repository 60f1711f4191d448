// Guards the program's message box: the buttons and icon of each box type, the answer of the
// button pressed, the Windows-1252 text shown correctly, and that the application object makes
// it the sink of every message.
#include "app/gui/CQtMessageBoxSink.h"

#include "app/IhmMessages.h"
#include "app/gui/CFabriumApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

/// Presses the button of that role on the next message box shown, and keeps its text.
void PressOnNextBox(QMessageBox::StandardButton button, QString* shownText, QString* caption)
{
    QTimer::singleShot(0,
                       [=]
                       {
                           auto* box =
                               qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           *shownText = box->text();
                           *caption = box->windowTitle();
                           box->button(button)->click();
                       });
}

/// The application object of one test.
class AppOfOneTest
{
public:
    AppOfOneTest() : m_app(m_argc, m_argv) {}

private:
    int m_argc = 1;
    char m_name[19] = "FabriumWorkbenchJ9";
    char* m_argv[2] = {m_name, nullptr};
    CFabriumApp m_app;
};

} // namespace

TEST(CQtMessageBoxSink, ButtonsAndIconsFollowTheBoxType)
{
    struct Case
    {
        const char* name;
        unsigned type;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    } const cases[] = {
        {"OK", MB_OK, QMessageBox::Ok, QMessageBox::Warning},
        {"OK/Cancel", MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning},
        {"Abort/Retry/Ignore", MB_ABORTRETRYIGNORE,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoIcon},
        {"Yes/No/Cancel", MB_YESNOCANCEL, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Warning},
        {"Yes/No", MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning},
        {"Retry/Cancel", MB_RETRYCANCEL, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::NoIcon},
        {"error icon", MB_OK | MB_ICONERROR, QMessageBox::Ok, QMessageBox::Critical},
        {"question icon", MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Question},
        {"information icon", MB_RETRYCANCEL | MB_ICONINFORMATION,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Information},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CQtMessageBoxSink::ButtonsFor(c.type), c.buttons);
        EXPECT_EQ(CQtMessageBoxSink::IconFor(c.type), c.icon);
    }
    EXPECT_EQ(CQtMessageBoxSink::AnswerFor(QMessageBox::No), IDNO);
    EXPECT_EQ(CQtMessageBoxSink::AnswerFor(QMessageBox::NoButton), IDCANCEL);
}

TEST(CQtMessageBoxSink, TheApplicationShowsEveryMessageInABox)
{
    AppOfOneTest app;
    QString text;
    QString caption;
    PressOnNextBox(QMessageBox::No, &text, &caption);
    EXPECT_EQ(IhmMessageBoxText("Voulez-vous continuer ? \xE9t\xE9", MB_YESNO), IDNO);
    EXPECT_EQ(text, QString::fromUtf8("Voulez-vous continuer ? été"));
    EXPECT_FALSE(caption.isEmpty());

    PressOnNextBox(QMessageBox::Retry, &text, &caption);
    EXPECT_EQ(IhmMessageBoxText("Encore ?", MB_RETRYCANCEL), IDRETRY);
}

TEST(CQtMessageBoxSink, TheSinkGoesWithTheApplication)
{
    {
        AppOfOneTest app;
    }
    // Without the application no box can be shown: the message is answered without a user.
    EXPECT_EQ(IhmMessageBoxText("sans fen\xEAtre", MB_YESNO), IDNO);
}

TEST(CQtMessageBoxSink, SplashClosesByItself)
{
    AppOfOneTest app;
    CQtMessageBoxSink sink;
    QElapsedTimer timer;
    timer.start();
    sink.ShowSplash("Un instant", 50);
    EXPECT_GE(timer.elapsed(), 40);
}
