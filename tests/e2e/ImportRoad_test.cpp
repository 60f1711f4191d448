// A technician takes a block from another project: File > Import... opens that project beside
// the open one, its program window alone, titled as imported and refusing the modes; the
// windows tiled from the Window menu, the on-delay copied from the imported program and pasted
// on the open one's sheet once a click on that sheet turned to it; File > Close then closes
// the import alone and the open project is the active one again, the pasted block on its sheet.
#include "E2eOnDelayRoad.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{

using ImportRoad = E2eOnDelayRoad;

/// The sub-windows shown in the main window's MDI area (minimised ones included).
int ShownWindows(CIhmMainFrame& frame)
{
    int shown = 0;
    for (QMdiSubWindow* window : frame.GetMdiArea()->subWindowList())
        if (window->isVisible())
            ++shown;
    return shown;
}

/// The middle of what the canvas shows, clear of the blocks on the terminals at its edges.
QPoint Middle(const CIhmCanvasWidget& canvas)
{
    return QPoint(canvas.viewport()->width() / 2, canvas.viewport()->height() / 2);
}

TEST_F(ImportRoad, ABlockCopiedFromAnImportedProjectIsPastedIntoTheOpenOne)
{
    const auto wanted = [](const CDevJ9& controller) { return controller.GetModeById(2, false); };
    // The project to copy from: input, on-delay, output; the open one: input and output.
    const std::string source = PrepareProject(wanted);
    const std::string target =
        PrepareProject(wanted, {{kInputType, {}}, {kOutputType, {}}}, "target.pj9");
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(target.empty());
    OpenFromTheFileMenu(target);
    ASSERT_FALSE(HasFatalFailure());
    CIhmProjetDoc* project = &Document();
    CIhmCanvasWidget* projectCanvas = program;
    QMdiSubWindow* projectWindow = ActiveSubWindow();
    ASSERT_EQ(project->GetGraphe()->GetBlockCount(), 2u);
    ASSERT_TRUE(IsMenuEnabled({"Mode", "Simulation"}));
    const int shownBefore = ShownWindows(Frame());

    ExpectModal([&source](QDialog& dialog) { EXPECT_TRUE(ChooseFile(dialog, source)); });
    ASSERT_TRUE(ChooseMenu({"File", "Import..."}));
    // The desktop gives the main window its activation back once the file dialog is gone (the
    // offscreen platform leaves no window active), so that a click gives the focus.
    Frame().activateWindow();
    QApplication::processEvents();
    QMdiSubWindow* importWindow = ActiveSubWindow();
    ASSERT_NE(importWindow, nullptr);
    ASSERT_NE(importWindow, projectWindow);
    program = ActiveCanvas();
    ASSERT_NE(program, nullptr);
    CIhmCanvasWidget* importCanvas = program;
    CIhmProjetDoc* imported = program->View().GetProjectDocument();
    ASSERT_NE(imported, nullptr);
    ASSERT_NE(imported, project);
    EXPECT_TRUE(imported->IsImportDocument());
    EXPECT_EQ(imported->GetGraphe()->GetBlockCount(), 3u);
    EXPECT_EQ(IhmGetActiveDocument(), &imported->AsActiveDocument());
    EXPECT_TRUE(importWindow->windowTitle().contains("(imported)"))
        << importWindow->windowTitle().toStdString();
    // Its program window alone joins the project's windows.
    EXPECT_EQ(ShownWindows(Frame()), shownBefore + 1);
    EXPECT_TRUE(projectWindow->isVisible() || projectWindow->isMinimized());
    // An import is not run: the mode menu is gone.
    EXPECT_FALSE(IsMenuEnabled({"Mode", "Simulation"}));
    Screenshot("import_01_opened_beside_the_project");

    ASSERT_TRUE(ChooseMenu({"Window", "Tile"}));
    EXPECT_TRUE(projectWindow->isVisible());
    EXPECT_TRUE(importWindow->isVisible());
    Screenshot("import_02_tiled");

    RightClick(*program, BlockPoint(kDelayType));
    ASSERT_TRUE(ChooseContextEntry("Copy"));

    // A click on the project's sheet turns to its window.
    Click(*projectCanvas, Middle(*projectCanvas));
    ASSERT_EQ(ActiveSubWindow(), projectWindow);
    EXPECT_EQ(IhmGetActiveDocument(), &project->AsActiveDocument());
    EXPECT_TRUE(IsMenuEnabled({"Mode", "Simulation"}));
    program = projectCanvas;
    RightClick(*projectCanvas, Middle(*projectCanvas));
    ASSERT_TRUE(ChooseContextEntry("Paste"));
    EXPECT_EQ(project->GetGraphe()->GetBlockCount(), 3u);
    EXPECT_NE(BlockOfType(kDelayType), nullptr) << "the on-delay is not on the project's sheet";
    EXPECT_NE(FrameOfType(kDelayType), nullptr);
    EXPECT_EQ(imported->GetGraphe()->GetBlockCount(), 3u) << "the import lost its block";
    Screenshot("import_03_pasted_into_the_project");

    Click(*importCanvas, Middle(*importCanvas));
    ASSERT_EQ(ActiveSubWindow(), importWindow);
    EXPECT_EQ(IhmGetActiveDocument(), &imported->AsActiveDocument());
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    EXPECT_FALSE(Frame().GetMdiArea()->subWindowList().contains(importWindow));
    ASSERT_TRUE(Frame().GetMdiArea()->subWindowList().contains(projectWindow));
    EXPECT_EQ(IhmGetActiveDocument(), &project->AsActiveDocument());
    EXPECT_EQ(project->GetGraphe()->GetBlockCount(), 3u);
    EXPECT_TRUE(IsMenuEnabled({"Mode", "Simulation"}));
    Screenshot("import_04_import_closed");
}

} // namespace
