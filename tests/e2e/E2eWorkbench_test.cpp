// Guards the end-to-end workbench itself: the real program is up with its window, a menu
// command chosen through the menus opens its dialog, which the test drives and closes, and a
// dialog nobody expected is reported and closed instead of holding the test.
#include "E2eWorkbench.h"

#include "app/gui/CFabriumApp.h"
#include "ihm/frame/CIhmMainFrame.h"

#include <QDialog>
#include <QFile>

#include <gtest/gtest-spi.h>

namespace
{

using E2eWorkbenchTest = E2eWorkbench;

TEST_F(E2eWorkbenchTest, StartsTheProgramWithItsWindowAndNoProject)
{
    EXPECT_TRUE(App().IsStarted());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(ActiveSubWindow(), nullptr);
    // Nothing to save without a project; a new one may always be made.
    EXPECT_TRUE(IsMenuEnabled({"File", "New"}));
    EXPECT_FALSE(IsMenuEnabled({"File", "Save As..."}));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Screenshot("workbench_started"))));
}

TEST_F(E2eWorkbenchTest, AMenuCommandOpensItsDialogWhichTheTestCloses)
{
    QString title;
    ExpectModal(
        [&](QDialog& dialog)
        {
            title = dialog.windowTitle();
            Screenshot("workbench_about", &dialog);
            dialog.accept();
        });
    ASSERT_TRUE(ChooseMenu({"?", "About VQN J9..."}));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_EQ(SeenModals().size(), 1);
    EXPECT_FALSE(title.isEmpty());
}

TEST_F(E2eWorkbenchTest, ADialogNobodyExpectedFailsTheTestAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(ChooseMenu({"?", "About VQN J9..."}), "nobody expected");
    EXPECT_EQ(SeenModals().size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
