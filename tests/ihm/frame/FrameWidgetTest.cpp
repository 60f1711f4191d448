/*
 * Puts the language module for language 0 into g_Ressources before each test and takes it out
 * afterwards, and gives the tests a main frame, its menu titles and PNG screenshots.
 */
#include "FrameWidgetTest.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "platform/UserProfile.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>

void FrameWidgetTest::SetUp()
{
    g_Ressources.SetLanguage(0);
    g_Ressources.SetModule(CLanguageModule::Load(J9_SOURCE_DIR "/data/", 0));
}

void FrameWidgetTest::TearDown()
{
    g_Ressources.ResetModule();
}

std::unique_ptr<CIhmMainFrame> FrameWidgetTest::MakeFrame()
{
    auto frame = std::make_unique<CIhmMainFrame>();
    frame->SetProfile(std::make_unique<UserProfile>(
        m_folder.filePath(QStringLiteral("profile.ini")).toStdString()));
    return frame;
}

std::vector<std::string> FrameWidgetTest::MenuTitles(const CIhmMainFrame& frame)
{
    std::vector<std::string> titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles.push_back(action->text().toStdString());
    return titles;
}

void FrameWidgetTest::Screenshot(QWidget& widget, const char* name)
{
    // Saving a pixmap creates no folder, so the path has to exist first. A failed save is reported
    // under the picture's name and the test goes on.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG")) << name;
}
