#pragma once

// The widget tests of the bars: the program views' set-up, a main window to host the bars, a
// fake of what the bars ask of it, and the screenshots kept in the build's screenshot folder.

#include "ViewFixture.h"

#include "ihm/frame/bars/IIhmBarHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include <vector>

class FakeBarHost : public IIhmBarHost
{
public:
    void SendCommand(u32 commandId) override { commands.push_back(commandId); }
    std::string GetCommandTooltip(u32 commandId) override
    {
        return "tip " + std::to_string(commandId);
    }
    void SetStatusPrompt(u32 commandId) override { prompts.push_back(commandId); }
    void ClearFindMarker() override { ++markersCleared; }

    std::vector<u32> commands;
    std::vector<u32> prompts;
    int markersCleared = 0;
};

/// The program views' set-up (one offscreen application for the run, the model, the texts and
/// the pictures of the program folder) with a main window to host the bars.
class BarsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_frame.resize(800, 500);
    }

    /// Writes the widget as it is drawn to <screenshots>/<name>.png.
    static void Screenshot(QWidget& widget, const char* name)
    {
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"))
            << name;
    }

    QMainWindow m_frame;
    FakeBarHost m_host;
};
