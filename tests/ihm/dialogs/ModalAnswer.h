#pragma once

// Answers a modal dialog of the code under test from inside its own event loop: the answer
// runs on the first dialog of that class to become the active modal widget, and screenshots
// of what it shows go to the build's screenshot folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>

/// Runs `answer` once a dialog of class T is the active modal widget (looked for again at
/// each turn of the event loop until then). Call it before the code that opens the dialog.
template <typename T> void AnswerModal(std::function<void(T&)> answer)
{
    QTimer::singleShot(0,
                       [answer]
                       {
                           if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget()))
                           {
                               answer(*dialog);
                           }
                           else
                           {
                               AnswerModal<T>(answer);
                           }
                       });
}

/// Writes the widget as it is drawn to <screenshots>/<name>.png.
inline void SaveScreenshot(QWidget& widget, const char* name)
{
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG")) << name;
}
