#pragma once

// The widget tests of the dialogs: an offscreen application with the program's French texts,
// colours and LCD fonts, and the screenshots kept in the build's screenshot folder.

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "gfx/GfxColours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QWidget>

class DialogWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetLanguage(0);
        g_Ressources.SetModule(CLanguageModule::Load(J9_SOURCE_DIR "/data/", 0));
        GfxInitColours();
        for (const char* file : {"J9normal.ttf", "J9special.ttf"})
            QFontDatabase::addApplicationFont(QString(J9_PROGRAM_DIR "/") + file);
    }
    void TearDown() override { g_Ressources.ResetModule(); }

    /// Writes the widget as it is drawn to <screenshots>/<name>.png.
    static void Screenshot(QWidget& widget, const char* name)
    {
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG")) << name;
    }

    int m_argc = 1;
    char m_name[8] = "dialogs";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
};
