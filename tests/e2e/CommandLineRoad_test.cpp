// The command line of a person who opens a project from a shell: the workbench started as
// `main` starts it with a project's file name, relative to the shell's current folder, opens
// that project as the active document, its program window showing the saved diagram.
#include "E2eOnDelayRoad.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QMdiSubWindow>

#include <filesystem>

namespace
{

namespace fs = std::filesystem;

using CommandLineRoad = E2eOnDelayRoad;

TEST_F(CommandLineRoad, AProjectNamedOnTheCommandLineOpensAsTheActiveDocument)
{
    const std::string prepared =
        PrepareProject([](const CDevJ9& controller) { return controller.GetModeById(2, false); });
    ASSERT_FALSE(prepared.empty());
    // The shell's current folder holds the project; its name alone is given.
    fs::current_path(TestFolder());
    ASSERT_TRUE(StartAgainWith(fs::path(prepared).filename().string()));

    program = ActiveCanvas();
    ASSERT_NE(program, nullptr) << "no program window opened";
    CIhmProjetDoc* document = program->View().GetProjectDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(fs::equivalent(document->GetPathName(), prepared)) << document->GetPathName();
    EXPECT_EQ(IhmGetActiveDocument(), &document->AsActiveDocument());
    EXPECT_NE(Frame().GetActiveProject(), nullptr);
    EXPECT_EQ(document->GetGraphe()->GetBlockCount(), 3u);
    ASSERT_NE(BlockOfType(kDelayType), nullptr);
    EXPECT_TRUE(ActiveSubWindow()->isVisible());
    Screenshot("command_line_project");
}

} // namespace
