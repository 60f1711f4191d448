// The program's icon on its windows: the main window and every program window of a new FBD
// project show the icon the program folder ships, not the toolkit's own.
#include "E2eFbdRoad.h"

#include "app/CBaseRessources.h"
#include "ihm/frame/CIhmMainFrame.h"

#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>
#include <string>

namespace
{

using WindowIcon = E2eFbdRoad;

QImage Small(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(WindowIcon, TheMainWindowAndEveryProgramWindowShowTheProgramsIcon)
{
    const std::optional<std::string> file = g_Ressources.FindAppIconFile();
    ASSERT_TRUE(file.has_value()) << "the program folder holds no icon";
    const QImage expected = Small(QIcon(QString::fromStdString(*file)));
    ASSERT_FALSE(expected.isNull()) << *file << " cannot be read";

    EXPECT_TRUE(Small(Frame().windowIcon()) == expected) << "main window";
    ASSERT_NO_FATAL_FAILURE(NewFbdProject());
    QMdiSubWindow* program = ActiveSubWindow();
    ASSERT_NE(program, nullptr);
    const QList<QMdiSubWindow*> windows = program->mdiArea()->subWindowList();
    ASSERT_GE(windows.size(), 2);
    for (QMdiSubWindow* window : windows)
        EXPECT_TRUE(Small(window->windowIcon()) == expected)
            << window->windowTitle().toStdString();

    // The program window not maximised, its icon on its own title bar.
    program->showNormal();
    program->resize(700, 450);
    Screenshot("program_window_icon");
}

} // namespace
