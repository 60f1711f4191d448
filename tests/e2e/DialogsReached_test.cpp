// Guards that the workbench's dialogs and windows are reached from its window, each through the
// menu command or the moment that opens it: the dialog opens over the main window, is driven by
// its controls, and OK changes what it edits while Cancel leaves it as it was. In simulation the
// analogue inputs window shows a slider per analogue input, and follows the wiring chosen in the
// input's page on the running program.
#include "E2eFbdRoad.h"

#include "../ihm/dialogs/WizardDriver.h"

#include "FakeModemLine.h"

#include "app/IhmFolders.h"
#include "app/gui/CAppFrameServices.h"
#include "app/gui/CFabriumApp.h"
#include "app/SAppSettings.h"
#include "base/BaseDeletedFunctions.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgChoixMetier.h"
#include "ihm/dialogs/CIhmDlgConfigMacro.h"
#include "ihm/dialogs/CIhmDlgListeFonctionSuppr.h"
#include "ihm/dialogs/CIhmDlgPreferences.h"
#include "ihm/dialogs/CIhmDlgPrintConfig.h"
#include "ihm/dialogs/CIhmWndMagneto.h"
#include "ihm/dialogs/logic/SIhmDateTime.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmElementSearchBar.h"
#include "ihm/frame/CIhmFrameLinkHost.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/CIhmProgramSimulationWindows.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmJ9BarZoom.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamFbdInAna.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSimuAiSlider.h"
#include "ihm/params/CIhmSimuAiWnd.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/dialogs/CIhmDlgSplashModem.h"
#include "ihm/views/search/CIhmRechercheElem.h"
#include "ihm/views/supervision/CIhmSupervisionFrame.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

/// A picture file of the installed catalogue.
constexpr const char* kMacroPicture = J9_PROGRAM_DIR "/J9Ctlg/CATEG_AFFICHEUR.BMP";
/// The preferences' check box that starts simulations paused.
constexpr unsigned kTextStartPaused = 36293;

class DialogsReached : public E2eFbdRoad
{
protected:
    /// File > New through the wizard: a ladder project on the same controller.
    void NewLadderProject()
    {
        ExpectModal(
            [](QDialog& dialog)
            {
                auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
                ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
                WizardChooseController(*wizard, 0, "FJ920D24", {"FJ9XD10R"});
                WizardClick(wizard->LadderButton());
                WizardClick(wizard->FinishButton());
            });
        ASSERT_TRUE(ChooseMenu({"File", "New"}));
        ASSERT_NE(ActiveSubWindow(), nullptr);
    }

    /// The open project, as its program canvas shows it.
    CIhmProjetDoc& Document() const { return *ActiveCanvas()->View().GetProjectDocument(); }

    /// The block frame that a drag of that palette entry onto the terminal adds; null when the
    /// drop added none.
    CGfxFonction* DropOnTerminal(const QString& tab, const QString& entry, CGfxPlotES& terminal)
    {
        const std::vector<CGfxFonction*> before = Blocks();
        EXPECT_TRUE(ChoosePaletteTab(tab));
        EXPECT_TRUE(DragPaletteEntry(entry, Canvas(), CentreOf(terminal)));
        for (CGfxFonction* block : Blocks())
            if (std::find(before.begin(), before.end(), block) == before.end())
                return block;
        return nullptr;
    }

    /// Mode > Simulation, the compile results read and closed.
    void EnterSimulation()
    {
        WaitOutProgressBoxes();
        ExpectModal([](QDialog& dialog) { dialog.accept(); });
        ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
        ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    }
    /// A new FBD project in its maximised frame, a digital input linked to a digital output,
    /// simulated: its simulation windows; null (with a failure) when a step failed.
    CIhmProgramSimulationWindows* SimulateInputToOutput()
    {
        NewFbdProject();
        if (HasFatalFailure())
            return nullptr;
        ActiveSubWindow()->showMaximized();
        PlaceInputToOutput();
        if (HasFatalFailure())
            return nullptr;
        CIhmProgramSimulationWindows* windows = RunHost().GetSimulationWindows();
        EXPECT_NE(windows, nullptr);
        EnterSimulation();
        return HasFatalFailure() ? nullptr : windows;
    }
    /// A click on a check box's box.
    static void ClickIndicator(QAbstractButton& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    }
    QAbstractButton& SimulationBarButton(u32 id) const
    {
        auto* bar = dynamic_cast<CIhmJ9BarSimu*>(Frame().FindBar(CIhmJ9BarSimu::kBarId));
        EXPECT_NE(bar, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(bar->Control(id));
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }
};

// ---- File > Print setup... ----

TEST_F(DialogsReached, PrintSetupEditsTheProjectsPrintSettingsOnOkOnly)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Document().GetPrintInfo().PrintTables);

    // Cancel: the summary table unticked, then given up.
    ExpectModal(
        [](QDialog& dialog)
        {
            auto* setup = dynamic_cast<CIhmDlgPrintConfig*>(&dialog);
            ASSERT_NE(setup, nullptr) << dialog.windowTitle().toStdString();
            ClickIndicator(*setup->SummaryCheck());
            EXPECT_FALSE(setup->SummaryCheck()->isChecked());
            QTest::mouseClick(setup->CancelButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"File", "Print setup..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_TRUE(Document().GetPrintInfo().PrintTables);

    // OK: the summary table left out, the edit window printed on two sheets.
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* setup = dynamic_cast<CIhmDlgPrintConfig*>(&dialog);
            ASSERT_NE(setup, nullptr);
            // An FBD program's layout, without the ladder summary options.
            EXPECT_FALSE(setup->LadderAllRadio()->isVisible());
            ClickIndicator(*setup->SummaryCheck());
            ASSERT_TRUE(
                ChooseComboEntry(*setup->EditSheets(),
                                 setup->EditSheets()->itemText(setup->EditSheets()->findData(2))));
            Screenshot("dialogs_print_setup", &dialog);
            QTest::mouseClick(setup->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"File", "Print setup..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_FALSE(Document().GetPrintInfo().PrintTables);
    EXPECT_EQ(Document().GetPrintInfo().ProgramSheets, 2);
}

// ---- File > Preferences... ----

TEST_F(DialogsReached, PreferencesChangeTheWorkingFolderAndOptionsOnOkOnly)
{
    const std::string before = g_AppSettings.userFolder;
    const QString cwd = QDir::currentPath();
    const std::string folder = TestFolder() + "work";
    fs::create_directories(folder);
    const bool paused = g_AppSettings.startPaused;

    // Cancel: a folder typed, then given up.
    ExpectModal(
        [&folder](QDialog& dialog)
        {
            auto* preferences = dynamic_cast<CIhmDlgPreferences*>(&dialog);
            ASSERT_NE(preferences, nullptr) << dialog.windowTitle().toStdString();
            preferences->FolderEdit()->selectAll();
            Type(QString::fromStdString(folder), preferences->FolderEdit());
            QTest::mouseClick(preferences->CancelButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"File", "Preferences..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(g_AppSettings.userFolder, before);

    // OK: the folder typed (without its final '/') and simulations started paused.
    ExpectModal(
        [this, &folder, &before, paused](QDialog& dialog)
        {
            auto* preferences = dynamic_cast<CIhmDlgPreferences*>(&dialog);
            ASSERT_NE(preferences, nullptr);
            EXPECT_EQ(preferences->FolderEdit()->text().toStdString(), before);
            preferences->FolderEdit()->selectAll();
            Type(QString::fromStdString(folder), preferences->FolderEdit());
            QCheckBox* startPaused = nullptr;
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            {
                if (box->isChecked() == paused && box->text() == IhmLoadQString(kTextStartPaused))
                    startPaused = box;
            }
            ASSERT_NE(startPaused, nullptr);
            ClickIndicator(*startPaused);
            Screenshot("dialogs_preferences", &dialog);
            QTest::mouseClick(preferences->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"File", "Preferences..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(g_AppSettings.userFolder, folder + "/");
    EXPECT_EQ(fs::canonical(QDir::currentPath().toStdString()), fs::canonical(folder));
    EXPECT_EQ(g_AppSettings.startPaused, !paused);
    QDir::setCurrent(cwd);
}

// ---- Tools > Create a MACRO ----

TEST_F(DialogsReached, AMacroIsConfiguredAsItIsMade)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ActiveSubWindow()->showMaximized();
    // Two blocks of logic, right of the inputs.
    CGfxPlotES* i1 = Terminal("I1", true);
    ASSERT_NE(i1, nullptr);
    const RECT near = i1->GetRect();
    ASSERT_TRUE(ChoosePaletteTab("FBD"));
    ASSERT_TRUE(
        DragPaletteEntry("SR latch", Canvas(), OnCanvas(POINT{near.right + 200, near.top})));
    ASSERT_TRUE(DragPaletteEntry("Impulse relay", Canvas(),
                                 OnCanvas(POINT{near.right + 360, near.top + 20})));
    ASSERT_NE(BlockNamed("SR latch"), nullptr);
    ASSERT_NE(BlockNamed("Impulse relay"), nullptr);
    CFctGraphe& graph = *Document().GetGraphe();
    const auto selectBoth = [this]
    {
        const RECT in = BlockNamed("SR latch")->GetRect();
        const RECT out = BlockNamed("Impulse relay")->GetRect();
        Drag(Canvas(), OnCanvas(POINT{in.left - 30, std::min(in.top, out.top) - 30}),
             OnCanvas(POINT{out.right + 30, std::max(in.bottom, out.bottom) + 30}));
    };

    // Cancel: the macro is not made, the diagram is as it was.
    selectBoth();
    ASSERT_FALSE(View().GetSelection().IsEmpty());
    ExpectModal(
        [](QDialog& dialog)
        {
            auto* configuration = dynamic_cast<CIhmDlgConfigMacro*>(&dialog);
            ASSERT_NE(configuration, nullptr) << dialog.windowTitle().toStdString();
            QTest::mouseClick(configuration->CancelButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"Tools", "Create a MACRO"}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(graph.GetMacroDefs().GetCount(), 0u);
    EXPECT_NE(BlockNamed("SR latch"), nullptr);

    // OK: the macro is made under the identifier and name typed.
    selectBoth();
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* configuration = dynamic_cast<CIhmDlgConfigMacro*>(&dialog);
            ASSERT_NE(configuration, nullptr);
            configuration->IdentifierEdit()->selectAll();
            Type("PUMP", configuration->IdentifierEdit());
            configuration->NameEdit()->selectAll();
            Type("Pump", configuration->NameEdit());
            // A picture of its own, chosen with "...".
            ExpectModal([](QDialog& files) { EXPECT_TRUE(ChooseFile(files, kMacroPicture)); });
            QTest::mouseClick(configuration->BrowseButton(), Qt::LeftButton);
            EXPECT_TRUE(configuration->CustomPicture()->isChecked());
            Screenshot("dialogs_macro_configuration", &dialog);
            QTest::mouseClick(configuration->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu({"Tools", "Create a MACRO"}));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_EQ(graph.GetMacroDefs().GetCount(), 1u);
    auto* definition = dynamic_cast<CFctMacroDef*>(
        graph.GetMacroDefs().GetAt(graph.GetMacroDefs().GetHeadPosition()));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetIdentifier(), "PUMP");
    EXPECT_EQ(definition->GetName(), "Pump");
    EXPECT_EQ(definition->GetIconMode(), CFctMacroDef::kIconModePicture);
    EXPECT_NE(definition->GetPicture(), nullptr);
    EXPECT_NE(definition->GetPictureBitmap(), nullptr);

    Screenshot("dialogs_macro_made");
}

// ---- The simulation bar's clock and analogue-input windows ----

TEST_F(DialogsReached, TheSimulationBarShowsTheClockAndTheAnalogueInputs)
{
    CIhmProgramSimulationWindows* windows = SimulateInputToOutput();
    ASSERT_NE(windows, nullptr);
    // The clock window starts its period now.
    const SIhmDateTime shown = windows->GetClockWindow().Model().GetDisplayedDate();
    EXPECT_TRUE(IhmIsValidDateTime(shown));
    EXPECT_LT(std::abs(IhmSecondsBetween(windows->Now(), shown)), 60);
    EXPECT_FALSE(windows->GetClockBar()->isVisible());

    // The clock button shows its window, and hides it again.
    QAbstractButton& clock = SimulationBarButton(2063);
    ASSERT_TRUE(clock.isEnabled());
    QTest::mouseClick(&clock, Qt::LeftButton);
    EXPECT_TRUE(windows->GetClockBar()->isVisible());
    EXPECT_TRUE(clock.isChecked());
    Screenshot("dialogs_simulation_clock");
    Screenshot("dialogs_simulation_clock_window", windows->GetClockBar());
    QTest::mouseClick(&clock, Qt::LeftButton);
    EXPECT_FALSE(windows->GetClockBar()->isVisible());

    // The analogue inputs: the program has none, the window says so.
    QAbstractButton& inputs = SimulationBarButton(2064);
    ASSERT_TRUE(inputs.isEnabled());
    QTest::mouseClick(&inputs, Qt::LeftButton);
    ASSERT_TRUE(windows->GetAnalogueInputBar()->isVisible());
    EXPECT_EQ(windows->GetAnalogueInputs().GetGroupCount(), 0);
    EXPECT_TRUE(windows->GetAnalogueInputs().EmptyText()->isVisible());
    Screenshot("dialogs_simulation_analogue_inputs", windows->GetAnalogueInputBar());

    // Back to edition: both windows go.
    QTest::mouseClick(&clock, Qt::LeftButton);
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_FALSE(windows->GetClockBar()->isVisible());
    EXPECT_FALSE(windows->GetAnalogueInputBar()->isVisible());
}

// The run's bars of an FBD project come back as the person left them: the function-block list
// shown and moved in a simulation, hidden by the return to edition, is shown again where it was
// at the next simulation; the clock, hidden on the way out, stays hidden.
TEST_F(DialogsReached, TheFbdRunsBarsComeBackWhereTheyWereLeft)
{
    CIhmProgramSimulationWindows* windows = SimulateInputToOutput();
    ASSERT_NE(windows, nullptr);
    QTest::mouseClick(&SimulationBarButton(2065), Qt::LeftButton);
    QTest::mouseClick(&SimulationBarButton(2063), Qt::LeftButton);
    CIhmDialogBar* functions = windows->GetFunctionBar();
    ASSERT_TRUE(functions->isVisible() && functions->isFloating());
    ASSERT_TRUE(windows->GetClockBar()->isVisible());
    // Narrowed and moved as the window manager does by its border and its title, to a place
    // where it fits the screen (a restored window is brought back onto the screen).
    const QRect screen = functions->screen()->availableGeometry();
    const QSize size(screen.width() / 2, functions->height());
    const QPoint place = screen.topLeft() + QPoint(8, 120);
    functions->resize(size);
    functions->move(place);
    ASSERT_EQ(functions->pos(), place);

    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_FALSE(functions->isVisible());
    EXPECT_FALSE(windows->GetClockBar()->isVisible());

    EnterSimulation();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(functions->isVisible()) << "the run's layout did not come back";
    EXPECT_EQ(functions->pos(), place);
    EXPECT_EQ(functions->size(), size);
    EXPECT_FALSE(windows->GetClockBar()->isVisible());
    Screenshot("dialogs_fbd_run_layout_restored", functions);
}

// ---- Edit > Find element... in a ladder project ----

TEST_F(DialogsReached, FindElementShowsTheLadderFramesElementSearchBar)
{
    NewLadderProject();
    ASSERT_FALSE(HasFatalFailure());
    CIhmElementSearchBar* search = RunHost().GetElementSearchBar();
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->IsShown());
    ASSERT_TRUE(ChooseMenu({"Edit", "Find element..."}));
    ASSERT_TRUE(search->IsShown());
    // Nothing placed yet: no rows, the list gives way to its text.
    EXPECT_EQ(search->GetList().List()->topLevelItemCount(), 0);
    EXPECT_FALSE(search->GetList().List()->isVisible());
    Screenshot("dialogs_element_search", search->GetBar());
    ASSERT_TRUE(ChooseMenu({"Edit", "Find element..."}));
    EXPECT_FALSE(search->IsShown());
}

// ---- The supervision sheet ----

TEST_F(DialogsReached, TheSupervisionSheetHasItsFrameMinimisedWithTheProject)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    CIhmSupervisionFrame* supervision = nullptr;
    for (QMdiSubWindow* window : Frame().GetMdiArea()->subWindowList())
        if (auto* frame = dynamic_cast<CIhmSupervisionFrame*>(window))
            supervision = frame;
    ASSERT_NE(supervision, nullptr);
    EXPECT_TRUE(supervision->isMinimized());
    EXPECT_EQ(supervision->windowTitle(), "Supervision");
    EXPECT_NE(Program(), nullptr) << "the program frame is the active one";

    // A double click on its title restores it; the menus are those of the supervision sheet.
    DoubleClick(*supervision, QPoint(supervision->width() / 2, 8));
    EXPECT_FALSE(supervision->isMinimized());
    EXPECT_EQ(ActiveSubWindow(), supervision);
    EXPECT_EQ(Frame().menuBar()->actions().size(), 12);
    EXPECT_FALSE(IsMenuEnabled({"Tools", "Create a MACRO"}));
    Screenshot("dialogs_supervision");
}

// ---- The blocks a load removes, listed once the load is over ----

TEST_F(DialogsReached, TwoBlocksALoadRemovedAreListedInTheirDialog)
{
    // What a project load reports at its end when it had to remove two blocks.
    BaseAddDeletedFunction("B01\nfirst");
    BaseAddDeletedFunction("B02\nsecond");
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* list = dynamic_cast<CIhmDlgListeFonctionSuppr*>(&dialog);
            ASSERT_NE(list, nullptr) << dialog.windowTitle().toStdString();
            EXPECT_EQ(list->List()->topLevelItemCount(), 2);
            Screenshot("dialogs_removed_blocks", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    BaseReportDeletedFunctions(true);
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());
}

// ---- Controller > Choose the controller type... ----

TEST_F(DialogsReached, TheControllerChoiceChangesTheOpenProjectsExtensions)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Document().GetController()->GetExtensionPos2(), nullptr);

    // Cancel: the project keeps its controller.
    ExpectModal(
        [](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            WizardClick(wizard->CancelButton());
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Choose the controller type..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(Document().GetController()->GetExtensionPos2(), nullptr);

    // A second extension: the wizard opens on its last page with the project's controller and
    // extensions chosen; one page back, the one added joins them.
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
            ASSERT_NE(wizard, nullptr);
            ASSERT_EQ(wizard->CurrentPage(), CIhmChoixModuleModel::kPageLanguage);
            WizardClick(wizard->BackButton());
            ASSERT_EQ(wizard->CurrentPage(), CIhmChoixModuleModel::kPageExtensions);
            EXPECT_NE(WizardRowOf(*wizard->ChosenList(), "FJ9XD10R"), nullptr);
            WizardClickRow(*wizard->CompatibleList(), "FJ9XMB24");
            WizardClick(wizard->AddButton());
            Screenshot("dialogs_controller_choice", &dialog);
            WizardClick(wizard->FinishButton());
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Choose the controller type..."}));
    EXPECT_EQ(PendingModals(), 0u);
    const CDevJ9& controller = *Document().GetController();
    EXPECT_EQ(controller.GetReference(), "FJ920D24");
    ASSERT_NE(controller.GetExtensionPos1(), nullptr);
    EXPECT_EQ(controller.GetExtensionPos1()->GetReference(), "FJ9XD10R");
    ASSERT_NE(controller.GetExtensionPos2(), nullptr);
    EXPECT_EQ(controller.GetExtensionPos2()->GetReference(), "FJ9XMB24");
    Screenshot("dialogs_controller_changed");

    // Not in simulation: the simulation holds the controller.
    EnterSimulation();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(IsMenuEnabled({"Controller", "Choose the controller type..."}));
}

// A ladder project moved to a controller that offers fewer ladder lines than its program has:
// 41006 is asked first, and No leaves the program and its controller as they were.
TEST_F(DialogsReached, AControllerWithFewerLadderLinesAsksFirstAndNoKeepsTheProject)
{
    NewLadderProject();
    ASSERT_FALSE(HasFatalFailure());
    auto* ladder = dynamic_cast<CIhmLdDoc*>(&Document());
    ASSERT_NE(ladder, nullptr);
    const int rungs = ladder->GetLadderRowCount();
    ASSERT_GT(rungs, 80) << "the project's grid has no more lines than the smaller controller";
    ExpectModal(
        [](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            WizardClick(wizard->BackButton());
            WizardClick(wizard->BackButton());
            ASSERT_EQ(wizard->CurrentPage(), CIhmChoixModuleModel::kPageController);
            // A controller that takes no extension: Next goes on to the language.
            WizardClick(wizard->CategoryButton(0));
            WizardClickRow(*wizard->ControllerList(), "FJ910D24");
            WizardClick(wizard->NextButton());
            ASSERT_EQ(wizard->CurrentPage(), CIhmChoixModuleModel::kPageLanguage);
            WizardClick(wizard->LadderButton());
            WizardClick(wizard->FinishButton());
        });
    QString asked;
    ExpectModal(
        [this, &asked](QDialog& dialog)
        {
            asked = MessageText(dialog);
            Screenshot("dialogs_fewer_ladder_lines", &dialog);
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::No)->click();
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Choose the controller type..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(asked, IhmLoadQString(41006));
    EXPECT_EQ(Document().GetController()->GetReference(), "FJ920D24");
    EXPECT_EQ(ladder->GetLadderRowCount(), rungs);
}

// ---- The analogue inputs window follows the analogue input's page ----

TEST_F(DialogsReached, TheAnalogueInputsWindowFollowsTheWiringChosenInSimulation)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ActiveSubWindow()->showMaximized();
    PlaceInputToOutput();
    ASSERT_FALSE(HasFatalFailure());
    // An analogue input on the controller's first input that takes analogue values.
    CGfxFonction* input = PlaceAnalogueInput();
    ASSERT_NE(input, nullptr);
    CIhmProgramSimulationWindows* windows = RunHost().GetSimulationWindows();
    ASSERT_NE(windows, nullptr);
    EnterSimulation();
    ASSERT_FALSE(HasFatalFailure());

    // The bar's button shows one slider, in volts: the input is wired to a 0 - 10 V signal.
    QTest::mouseClick(&SimulationBarButton(2064), Qt::LeftButton);
    ASSERT_TRUE(windows->GetAnalogueInputBar()->isVisible());
    ASSERT_EQ(windows->GetAnalogueInputs().GetGroupCount(), 1);
    EXPECT_FALSE(windows->GetAnalogueInputs().GetGroup(0).GetInput().percent);
    QCoreApplication::processEvents();
    Screenshot("dialogs_analogue_inputs_volts", &windows->GetAnalogueInputs());

    // The running input's menu opens its page (a click on it asks for a forced value); a
    // potentiometer chosen there and OK rebuild the window, which then shows the input in
    // percent.
    RightClick(Canvas(), CentreOf(*input));
    ASSERT_NE(ContextMenu(), nullptr);
    Screenshot("dialogs_analogue_input_menu_in_simulation", ContextMenu());
    bool shown = false;
    ExpectModal(
        [this, &shown](QDialog& dialog)
        {
            shown = true;
            auto* parameters = dynamic_cast<CIhmDlgParam*>(&dialog);
            ASSERT_NE(parameters, nullptr) << dialog.windowTitle().toStdString();
            auto* page = dynamic_cast<CIhmParamFbdInAna*>(parameters->GetSheet().currentWidget());
            ASSERT_NE(page, nullptr) << "the input's page is not in front";
            EXPECT_TRUE(page->VoltageButton()->isChecked());
            ClickIndicator(*page->PotentiometerButton());
            Screenshot("dialogs_analogue_input_page_in_simulation", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    ASSERT_TRUE(ChooseContextEntry("Parameter window"))
        << ContextMenuEntries().join(" | ").toStdString();
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_TRUE(shown) << "no dialog opened";
    ASSERT_EQ(windows->GetAnalogueInputs().GetGroupCount(), 1);
    EXPECT_TRUE(windows->GetAnalogueInputs().GetGroup(0).GetInput().percent)
        << "the window was not rebuilt for the new wiring";
    QCoreApplication::processEvents();
    Screenshot("dialogs_analogue_inputs_percent", &windows->GetAnalogueInputs());

    // Back to edition, the new wiring not kept as the program's.
    ExpectModal([](QDialog& dialog) { ASSERT_TRUE(ClickButton(dialog, "No")); });
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(input->GetBlock()->GetParam(1), 0);
}

// ---- Tools > Renumber the links ----

TEST_F(DialogsReached, RenumberingTheLinksNumbersTheirLabelsInTheSheetsOrder)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ActiveSubWindow()->showMaximized();
    CGfxPlotES* i1 = Terminal("I1", true);
    CGfxPlotES* i2 = Terminal("I2", true);
    CGfxPlotES* o1 = Terminal("O1", false);
    CGfxPlotES* o2 = Terminal("O2", false);
    ASSERT_TRUE(i1 && i2 && o1 && o2);
    CGfxFonction* first = DropOnTerminal("IN", "Digital input", *i1);
    CGfxFonction* second = DropOnTerminal("IN", "Digital input", *i2);
    CGfxFonction* out1 = DropOnTerminal("OUT", "Digital output", *o1);
    CGfxFonction* out2 = DropOnTerminal("OUT", "Digital output", *o2);
    ASSERT_TRUE(first && second && out1 && out2);
    // Links drawn as labels, so that their numbers show; the second input's link drawn first
    // takes the first label.
    ASSERT_TRUE(ChooseMenu({"Tools", "Wiring mode", "Text"}));
    Drag(Canvas(), CentreOf(*Pin(*second, CGfxConnexion::kOutput)),
         CentreOf(*Pin(*out2, CGfxConnexion::kInput)));
    Drag(Canvas(), CentreOf(*Pin(*first, CGfxConnexion::kOutput)),
         CentreOf(*Pin(*out1, CGfxConnexion::kInput)));
    ASSERT_EQ(Pin(*second, CGfxConnexion::kOutput)->GetPinName(), "L01");
    ASSERT_EQ(Pin(*first, CGfxConnexion::kOutput)->GetPinName(), "L02");
    Screenshot("dialogs_links_before_renumbering");

    ASSERT_TRUE(ChooseMenu({"Tools", "Renumber the links"}));
    EXPECT_EQ(Pin(*first, CGfxConnexion::kOutput)->GetPinName(), "L01");
    EXPECT_EQ(Pin(*out1, CGfxConnexion::kInput)->GetPinName(), "L01");
    EXPECT_EQ(Pin(*second, CGfxConnexion::kOutput)->GetPinName(), "L02");
    EXPECT_EQ(Pin(*out2, CGfxConnexion::kInput)->GetPinName(), "L02");
    Screenshot("dialogs_links_renumbered");
}

// ---- View > Zoom and the display bar's zoom box ----

TEST_F(DialogsReached, TheZoomMenuAndTheZoomBoxZoomTheSheet)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ActiveSubWindow()->showMaximized();
    PlaceInputToOutput();
    ASSERT_FALSE(HasFatalFailure());
    auto* display = dynamic_cast<CIhmJ9BarZoom*>(Frame().FindBar(CIhmJ9BarZoom::kBarId));
    ASSERT_NE(display, nullptr);
    QComboBox& box = display->ZoomBox();
    // The sheet's zooms, its own shown.
    ASSERT_EQ(box.count(), 7);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.currentText(), "100%");
    const auto zoom = [this]
    {
        u8 numerator = 0;
        u8 denominator = 0;
        View().GetZoom(numerator, denominator);
        return std::pair<int, int>(numerator, denominator);
    };

    ASSERT_TRUE(ChooseMenu({"View", "Zoom", "50%"}));
    EXPECT_EQ(zoom(), std::make_pair(1, 2));
    EXPECT_EQ(box.currentText(), "50%");
    Screenshot("dialogs_zoom_50");

    ASSERT_TRUE(ChooseComboEntry(box, "150%"));
    EXPECT_EQ(zoom(), std::make_pair(3, 2));
    ASSERT_TRUE(IsMenuEnabled({"View", "Zoom", "150%"}));
    ASSERT_NE(Frame().FindMenuAction(32947), nullptr);
    EXPECT_TRUE(Frame().FindMenuAction(32947)->isChecked());
    EXPECT_FALSE(Frame().FindMenuAction(32952)->isChecked());
    Screenshot("dialogs_zoom_150");

    // Back at 100% through the menu; the box follows.
    ASSERT_TRUE(ChooseMenu({"View", "Zoom", "100%"}));
    EXPECT_EQ(zoom(), std::make_pair(1, 1));
    EXPECT_EQ(box.currentText(), "100%");
}

// ---- Controller > List of application functions > In the VQN J9 application... ----

TEST_F(DialogsReached, TheWorkbenchsLibraryListChoosesThoseThePaletteShows)
{
    const std::vector<CDllMetier*> installed = g_GestMetier.GetLibraries();
    ASSERT_GE(installed.size(), 2u);
    CDllMetier& chosen = *installed.front();
    char key[8];
    std::snprintf(key, sizeof key, "%05u", static_cast<unsigned>(chosen.GetNumber()));
    const std::string userFile = IhmGetUserLibraryVisibilityPath();
    ASSERT_FALSE(fs::exists(userFile));
    // The row of that library, found again after each click (a click fills the list anew).
    const auto rowOf = [&chosen](CIhmDlgChoixMetier& list) -> QTreeWidgetItem*
    {
        QTreeWidget& rows = *list.List();
        for (int i = 0; i < rows.topLevelItemCount(); ++i)
            if (rows.topLevelItem(i)->text(list.ListColumn(1)).toInt() == chosen.GetNumber())
                return rows.topLevelItem(i);
        return nullptr;
    };
    const auto clickBox = [&rowOf](CIhmDlgChoixMetier& list)
    {
        QTreeWidgetItem* row = rowOf(list);
        ASSERT_NE(row, nullptr);
        list.List()->scrollToItem(row);
        const QRect box = list.List()->visualItemRect(row);
        QTest::mouseClick(list.List()->viewport(), Qt::LeftButton, {},
                          QPoint(box.left() + 8, box.center().y()));
    };
    const QStringList path = {"Controller", "List of application functions",
                              "In the VQN J9 application..."};

    // No choice written yet: every library is shown and comes ticked; one unticked, OK.
    ExpectModal(
        [this, &rowOf, &clickBox](QDialog& dialog)
        {
            auto* list = dynamic_cast<CIhmDlgChoixMetier*>(&dialog);
            ASSERT_NE(list, nullptr) << dialog.windowTitle().toStdString();
            for (int i = 0; i < list->List()->topLevelItemCount(); ++i)
                EXPECT_EQ(list->List()->topLevelItem(i)->checkState(0), Qt::Checked) << i;
            clickBox(*list);
            ASSERT_NE(rowOf(*list), nullptr);
            EXPECT_EQ(rowOf(*list)->checkState(0), Qt::Unchecked);
            Screenshot("dialogs_library_list", &dialog);
            QTest::mouseClick(list->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu(path));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_FALSE(chosen.IsVisible());
    for (std::size_t i = 1; i < installed.size(); ++i)
        EXPECT_TRUE(installed[i]->IsVisible()) << i;
    ASSERT_TRUE(fs::exists(userFile)) << "the choice was not kept for the user";
    EXPECT_EQ(IniFile(userFile).ReadString("FM", key, ""), "FALSE");
    EXPECT_EQ(IhmGetLibraryVisibilityPath(), userFile);

    // Opened again, it comes unticked; ticked again, it is shown.
    ExpectModal(
        [&rowOf, &clickBox](QDialog& dialog)
        {
            auto* list = dynamic_cast<CIhmDlgChoixMetier*>(&dialog);
            ASSERT_NE(list, nullptr);
            ASSERT_NE(rowOf(*list), nullptr);
            EXPECT_EQ(rowOf(*list)->checkState(0), Qt::Unchecked);
            clickBox(*list);
            QTest::mouseClick(list->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu(path));
    EXPECT_TRUE(chosen.IsVisible());
    EXPECT_EQ(IniFile(userFile).ReadString("FM", key, ""), "TRUE");
}

// The library tab of the palette shows the libraries chosen in the workbench's list at once.
TEST_F(DialogsReached, TheLibraryTabFollowsTheWorkbenchsLibraryList)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ChoosePaletteTab("FBD_C"));
    const QStringList before = PaletteTooltips();
    ASSERT_FALSE(before.isEmpty());
    // Every library unticked: the tab lists none of their blocks.
    ExpectModal(
        [](QDialog& dialog)
        {
            auto* list = dynamic_cast<CIhmDlgChoixMetier*>(&dialog);
            ASSERT_NE(list, nullptr);
            QTreeWidget& rows = *list->List();
            for (int i = 0; i < rows.topLevelItemCount(); ++i)
            {
                QTreeWidgetItem* row = rows.topLevelItem(i);
                rows.scrollToItem(row);
                const QRect box = rows.visualItemRect(row);
                QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                                  QPoint(box.left() + 8, box.center().y()));
                EXPECT_EQ(rows.topLevelItem(i)->checkState(0), Qt::Unchecked) << i;
            }
            QTest::mouseClick(list->OkButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(ChooseMenu(
        {"Controller", "List of application functions", "In the VQN J9 application..."}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_LT(PaletteTooltips().size(), before.size()) << "the library tab was not filled again";
    Screenshot("dialogs_library_tab_emptied", Palette());
}

// ---- Controller > Connection > Connect, in modem mode ----

TEST_F(DialogsReached, DiallingAStationTheBookLacksNamesItAndConnectsNothing)
{
    // The workbench was set to call, through a modem, a station since gone from the book.
    const bool modem = g_AppSettings.connectThroughModem;
    const std::string station = g_AppSettings.stationName;
    g_AppSettings.connectThroughModem = true;
    g_AppSettings.stationName = "PUMP HOUSE 7";
    const QStringList connect = {"Controller", "Connection", "Connect"};
    EXPECT_TRUE(IsMenuEnabled(connect)) << "modem mode, no call up";
    QString shown;
    ExpectModal([this, &shown](QDialog& dialog)
                {
                    shown = MessageText(dialog);
                    Screenshot("dialogs_dial_unknown_station", &dialog);
                    dialog.reject();
                });
    EXPECT_TRUE(ChooseMenu(connect));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_TRUE(shown.contains("PUMP HOUSE 7")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("remote station book")) << shown.toStdString();
    EXPECT_FALSE(Frame().IsModemConnected());

    // Without modem mode there is nothing to dial.
    g_AppSettings.connectThroughModem = false;
    EXPECT_FALSE(IsMenuEnabled(connect));
    g_AppSettings.connectThroughModem = modem;
    g_AppSettings.stationName = station;
}

} // namespace

namespace
{

/// A modem whose calls are answered at once: a dial reports the number dialled, then the call
/// connected.
class CAnsweringModemLine : public CFakeModemLine
{
public:
    bool Dial(const std::string& number, const std::string& modem,
              const std::vector<u8>& settings) override
    {
        CFakeModemLine::Dial(number, modem, settings);
        Report(kStateDialling, -1);
        Report(kStateConnected, 7);
        return true;
    }
};

// Controller > Connection > Connect calls the station of the book through the modem; once the
// call is up, Disconnect hangs it up and the workbench is connected no more; a call the remote
// side drops ends the connection the same way.
TEST_F(DialogsReached, ACallIsHungUpFromTheMenuAndADroppedCallEndsTheConnection)
{
    const bool modem = g_AppSettings.connectThroughModem;
    const std::string station = g_AppSettings.stationName;
    CBaseAnnuaireStation& book = App().GetStationBook();
    ASSERT_EQ(book.GetCount(), 0);
    auto entry = std::make_unique<CBaseStation>();
    entry->name = "PUMP HOUSE 7";
    entry->address = "0155501234";
    book.Add(std::move(entry));
    g_AppSettings.connectThroughModem = true;
    g_AppSettings.stationName = "PUMP HOUSE 7";
    CAnsweringModemLine line;
    CIhmFrameLinkHost& link = App().GetFrameServices()->GetControllerLink();
    link.SetModemLine(&line);
    // The module's restart before a hang-up finds no controller on this workbench: its
    // message is read and closed.
    QStringList messages;
    AllowModal(
        [&messages](QDialog& dialog)
        {
            if (qobject_cast<QMessageBox*>(&dialog) == nullptr)
                return false;
            messages << MessageText(dialog);
            dialog.done(QDialog::Accepted);
            return true;
        });
    const QStringList connect = {"Controller", "Connection", "Connect"};
    const QStringList hangUp = {"Controller", "Connection", "Disconnect"};
    const auto dial = [&]
    {
        ExpectModal(
            [](QDialog& dialog)
            {
                ASSERT_NE(dynamic_cast<CIhmDlgSplashModem*>(&dialog), nullptr)
                    << dialog.windowTitle().toStdString();
                EXPECT_TRUE(WaitUntilClosed(dialog, 10000)) << "the box stays once connected";
            });
        ASSERT_TRUE(ChooseMenu(connect));
        EXPECT_EQ(PendingModals(), 0u);
        ASSERT_TRUE(Frame().IsModemConnected());
    };
    EXPECT_FALSE(IsMenuEnabled(hangUp)) << "no call up";
    ASSERT_NO_FATAL_FAILURE(dial());
    EXPECT_TRUE(std::any_of(line.calls.begin(), line.calls.end(), [](const std::string& call)
                            { return call.rfind("dial 0155501234", 0) == 0; }))
        << "the station's number";
    EXPECT_FALSE(IsMenuEnabled(connect)) << "a call is up";
    EXPECT_TRUE(IsMenuEnabled(hangUp));
    Screenshot("dialogs_modem_connected");

    ASSERT_TRUE(ChooseMenu(hangUp));
    EXPECT_EQ(line.calls.back(), "hang up");
    EXPECT_FALSE(Frame().IsModemConnected());
    EXPECT_FALSE(IsMenuEnabled(hangUp));
    EXPECT_TRUE(IsMenuEnabled(connect));

    // Called again, the remote side hangs up.
    ASSERT_NO_FATAL_FAILURE(dial());
    line.Report(IIhmModemLine::kStateDisconnected, -1);
    EXPECT_FALSE(Frame().IsModemConnected());
    EXPECT_TRUE(IsMenuEnabled(connect));
    Screenshot("dialogs_modem_dropped");

    link.SetModemLine(nullptr);
    book.RemoveAll();
    g_AppSettings.connectThroughModem = modem;
    g_AppSettings.stationName = station;
}

} // namespace
