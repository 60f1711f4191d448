// Guards the About box: its title and product line from the program's texts, the rows shown
// in the reverse of the order they were given (each inserted at the top), the version column
// 65 pixels wide beside the item column; and keeps its screenshot.
#include "../AppTestFolders.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/gui/CAboutDlg.h"
#include "gfx/IhmQtText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

namespace
{

// Gives each test its own program folder, a loaded text module and a live QApplication, which Qt
// requires before any widget is built.
class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The link must exist before the module is loaded from this folder. The title and column
        // heading checked below are the French texts that language 0 yields.
        std::filesystem::create_directory_symlink(std::string(J9_PROGRAM_DIR) + "/texts",
                                                  m_folders.ProgramFolder() + "texts");
        g_Ressources.Load();
        g_Ressources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));
    }
    // Runs before the members are destroyed, so the global resources drop the module while the
    // folder and the application still exist.
    void TearDown() override { g_Ressources.ResetModule(); }

    AppTestFolders m_folders;
    // QApplication keeps references to argc and argv, so these members are declared before it and
    // outlive it.
    int m_argc = 1;
    char m_name[9] = "AboutBox";
    char* m_argv[2] = {m_name, nullptr};
    QApplication m_app{m_argc, m_argv};
};

TEST_F(AboutBox, ShowsTheRowsReversedAndKeepsItsScreenshot)
{
    const std::vector<SAppAboutRow> inserted = {
        {"J9DC1A01012.so", "1.04"},
        {"J9DC41_ModLog.so", "41.1.3"},
        {"J9DC42_Compilateur.so", "42.2.0"},
        {"Catalogue (J9dc15_ctlg.tj9)", "3.1"},
        {"FabriumWorkbenchJ9", "2.3.1.169"},
        {"J9DC27_3_02_1_2_----------.bj9 (FBD)", "2.07"},
        {"J9DC2G_1_02_1_3_----------.bj9 (J9MOD)", "1.02.03"},
    };
    CAboutDlg dialog(inserted);
    dialog.show();
    // Column widths are compared with the viewport below, so the window has to be laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("A propos de VQN J9..."));
    EXPECT_EQ(dialog.GetProductLine()->text(),
              QString::fromUtf8("Fabrium Workbench J9 \nVersion 2.3"));
    QTreeWidget* list = dialog.GetList();
    // Stops here on a wrong count, since topLevelItem returns null out of range and the loop
    // dereferences it.
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(inserted.size()));
    for (std::size_t i = 0; i < inserted.size(); ++i)
    {
        // With seven rows, entry 0 is expected at row 6 and entry 6 at row 0.
        const QTreeWidgetItem* row = list->topLevelItem(static_cast<int>(inserted.size() - 1 - i));
        EXPECT_EQ(row->text(0), IhmToQString(inserted[i].item));
        EXPECT_EQ(row->text(1), IhmToQString(inserted[i].version));
    }
    EXPECT_EQ(list->headerItem()->text(0), QString::fromUtf8("Elément"));
    EXPECT_EQ(list->headerItem()->text(1), QString::fromUtf8("Version"));
    EXPECT_EQ(list->columnWidth(1), CAboutDlg::kVersionColumnWidth);
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width() - CAboutDlg::kVersionColumnWidth);

    const QPixmap picture = dialog.grab();
    ASSERT_FALSE(picture.isNull());
    // QPixmap::save does not create missing folders; an existing one is accepted here.
    std::filesystem::create_directories(J9_SCREENSHOT_DIR);
    const std::string path = std::string(J9_SCREENSHOT_DIR) + "/about_box.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
}

} // namespace
