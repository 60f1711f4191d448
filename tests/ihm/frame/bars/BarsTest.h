#pragma once

// The widget tests of the bars: an offscreen application with the program's French texts and
// colours, the pictures of the program folder, a main window to host the bars, a fake of what
// the bars ask of it, and the screenshots kept in the build's screenshot folder.

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "gfx/GfxColours.h"
#include "ihm/frame/bars/IIhmBarHost.h"
#include "platform/ProgramFolders.h"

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

class BarsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolders::SetProgramFolder(J9_PROGRAM_DIR "/");
        g_Ressources.SetLanguage(0);
        g_Ressources.SetModule(CLanguageModule::Load(J9_SOURCE_DIR "/data/", 0));
        GfxInitColours();
        m_frame.resize(800, 500);
    }
    void TearDown() override
    {
        g_Ressources.ResetModule();
        ProgramFolders::SetProgramFolder("");
        g_Ressources.SetLanguage(0);
    }

    /// Writes the widget as it is drawn to <screenshots>/<name>.png.
    static void Screenshot(QWidget& widget, const char* name)
    {
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"))
            << name;
    }

    int m_argc = 1;
    char m_name[8] = "bars";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
    QMainWindow m_frame;
    FakeBarHost m_host;
};
