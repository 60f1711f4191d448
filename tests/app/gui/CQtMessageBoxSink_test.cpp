// Guards the program's message box: the buttons and icon of each box type, the answer of the
// button pressed, the Windows-1252 text shown correctly, that the application object makes it
// the sink of every message, that a box asked on a worker thread is built on the GUI thread,
// and that with no active window (no window manager) a box opens over the main window.
#include "app/gui/CQtMessageBoxSink.h"

#include "app/IhmMessages.h"
#include "app/gui/CFabriumApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdlib>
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

TEST(CQtMessageBoxSink, WithNoActiveWindowTheBoxOpensOverTheMainWindow)
{
    AppOfOneTest app;
    QMainWindow frame;
    frame.setCentralWidget(new QLabel(QStringLiteral("workbench")));
    frame.resize(400, 260);
    frame.move(20, 20);
    frame.show();
    // As on a desktop without a window manager, no window has been made the active one.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* owner = nullptr;
    QRect shown;
    QImage shot;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* box =
                               qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           owner = box->parentWidget();
                           shown = box->frameGeometry();
                           // The main window with the box where it opened.
                           shot = QImage(frame.size(), QImage::Format_RGB32);
                           shot.fill(Qt::black);
                           QPainter painter(&shot);
                           frame.render(&painter);
                           painter.drawPixmap(shown.topLeft() - frame.mapToGlobal(QPoint(0, 0)),
                                              box->grab());
                           painter.end();
                           box->button(QMessageBox::Ok)->click();
                       });
    CQtMessageBoxSink sink;
    EXPECT_EQ(sink.ShowMessage("Le contr\xF4leur ne r\xE9pond pas.", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(owner, &frame);
    // Centred over the main window (the toolkit leaves room for a title bar above it), not
    // over the screen's middle at (400, 300).
    const QPoint offset = shown.center() - frame.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 20) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 50) << offset.y();
    EXPECT_TRUE(frame.frameGeometry().contains(shown.center()));
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QString(J9_SCREENSHOT_DIR "/message_box_over_main_window.png")));
}
