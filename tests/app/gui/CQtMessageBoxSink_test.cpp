// Guards the program's message box: the buttons and icon of each box type, the answer of the
// button pressed, the Windows-1252 text shown correctly, that the application object makes it
// the sink of every message, and that a box asked on a worker thread is built on the GUI thread.
#include "app/gui/CQtMessageBoxSink.h"

#include "app/IhmMessages.h"
#include "app/gui/CFabriumApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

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

TEST(CQtMessageBoxSink, WhatAWorkerThreadAsksIsShownOnTheGuiThread)
{
    struct Case
    {
        const char* name;
        std::function<int()> ask; ///< run on the worker thread; the answer it got
        int answer;
    };
    const Case cases[] = {
        {"message box", [] { return IhmMessageBoxText("Depuis un autre fil", MB_YESNO); }, IDNO},
        {"splash",
         []
         {
             IhmShowSplash(0, 200);
             return IDOK;
         },
         IDOK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AppOfOneTest app;
        // Shared with the worker, which may outlive the test if it never gets its answer.
        struct SWorkerState
        {
            std::atomic<bool> done{false};
            std::atomic<int> answer{0};
        };
        auto state = std::make_shared<SWorkerState>();
        std::thread worker(
            [state, ask = c.ask]
            {
                state->answer = ask();
                state->done = true;
            });

        // The GUI thread runs its events, notes where the box lives and answers it.
        QEventLoop loop;
        QThread* windowThread = nullptr;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout,
                         [&]
                         {
                             if (state->done)
                             {
                                 loop.quit();
                                 return;
                             }
                             QWidget* modal = QApplication::activeModalWidget();
                             if (modal == nullptr)
                                 return;
                             windowThread = modal->thread();
                             if (auto* box = qobject_cast<QMessageBox*>(modal))
                                 box->button(QMessageBox::No)->click();
                         });
        watcher.start(5);
        // Only a broken forwarding gets here: the worker would wait for ever.
        QTimer::singleShot(60000, &loop,
                           [&]
                           {
                               ADD_FAILURE() << "the worker got no answer";
                               loop.quit();
                           });
        loop.exec();
        watcher.stop();
        if (!state->done)
        {
            worker.detach();
            continue;
        }
        worker.join();
        EXPECT_EQ(state->answer.load(), c.answer);
        EXPECT_EQ(windowThread, QCoreApplication::instance()->thread());
    }
}
