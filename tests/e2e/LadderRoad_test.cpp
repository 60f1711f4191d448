// The ladder road as a technician walks it through the main window: a new ladder project
// through the wizard; two rungs drawn with the ladder editor, the elements dragged from the
// popup palette of their group onto the cells, a contact turned normally closed with Space,
// the wires drawn from anchor to anchor: I1, i2 and the timer's contact T1 in series to the
// coil Q1, and I1 to the timer's coil; the timer's delay set in its dialog; the project saved,
// closed and opened again with the same grid and the same delay, and saved again with the same
// bytes; then simulated: I1 on and I2 off, Q1 comes on once the delay has run and not before,
// and goes off when I2 opens i2. A screenshot of each step.
//
// Simulated time moves only when the test lets the polling thread tick, and each refresh of
// the window is the one the refresh timer makes: no step waits on the clock.
#include "DocFixture.h"
#include "E2ePaintSpy.h"
#include "E2eSimulatedWorkbench.h"

#include "../ihm/dialogs/WizardDriver.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "base/CBaseObjet.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxIcone.h"
#include "gfx/CGfxIconeEnTete.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxLadderStyle.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/dialogs/CIhmWndMagneto.h"
#include "ihm/dialogs/logic/SIhmDateTime.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/frame/CIhmCoherenceBar.h"
#include "ihm/frame/CIhmElementSearchBar.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/CIhmProgramSimulationWindows.h"
#include "ihm/frame/bars/CIhmBarreCoherence.h"
#include "ihm/frame/bars/CIhmBlocBarreFonct.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"
#include "ihm/frame/bars/CIhmJ9BarZoom.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"
#include "ihm/frame/bars/CIhmN7FctView.h"
#include "ihm/frame/bars/CIhmN7FctWnd.h"
#include "ihm/frame/bars/logic/IhmFunctionListRules.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamFbdTimerAc.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/ladder/CIhmGrilleSaisieTextes.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/CIhmLdEditView.h"
#include "ihm/views/ladder/CIhmLdParamView.h"
#include "ihm/views/ladder/CIhmLdTextesView.h"
#include "ihm/views/ladder/IIhmLdElementGroups.h"
#include "ihm/views/ladder/IhmLdPanes.h"
#include "ihm/views/panel/CIhmN7SimuWndBtn.h"
#include "ihm/views/search/CIhmRechercheElem.h"
#include "ihm/views/wizards/CIhmWizardTimer.h"
#include "platform/Cp1252.h"
#include "shared/SBlocDiagramme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace
{

namespace fs = std::filesystem;

constexpr u16 kTypeInput = 161;
constexpr u16 kTypeOutput = 166;
constexpr u16 kTypeTimer = 175;
/// The timer's delay is its first setpoint, in tenths of a second here.
constexpr int kDelayTenths = 20;
/// Where the identifiers of the project start, as the document tests have them.
constexpr u32 kFirstComparedId = 0x7A000000;
/// The columns of a rung: contacts 0 to 4, the coil in 5.
constexpr int kCoil = CGfxLdFond::kCoilColumn;
/// The simulation bar's button of the simulation clock window.
constexpr u32 kClockButton = 2063;
/// The simulation bar's button of the function-block list.
constexpr u32 kFunctionListButton = 2065;

class LadderRoad : public E2eSimulatedWorkbench
{
protected:
    CIhmLdEditFrame* Program() const { return dynamic_cast<CIhmLdEditFrame*>(ActiveSubWindow()); }
    CIhmLdEditView& View() const { return Program()->GetProgramView(); }
    CIhmCanvasWidget& Canvas() const { return Program()->GetCanvas(); }
    CGfxLdFond& Sheet() const { return View().GetSheet(); }
    CIhmLdDoc& Document() const { return *dynamic_cast<CIhmLdDoc*>(View().GetProjectDocument()); }
    CIhmProjetDoc& RunDocument() const override { return Document(); }
    CGfxLdCellule& Cell(int column, int row) const
    {
        CGfxLdCellule* cell = Sheet().GetLadderCell(column, row);
        EXPECT_NE(cell, nullptr) << column << ", " << row;
        return *cell;
    }

    /// Where a sheet point shows in the canvas.
    QPoint OnCanvas(POINT sheet) const
    {
        const POINT scroll = View().GetScrollPosition();
        return QPoint(sheet.x - scroll.x, sheet.y - scroll.y);
    }
    QPoint CentreOf(int column, int row) const
    {
        const RECT r = Cell(column, row).GetRect();
        return OnCanvas(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    /// A point of the cell away from its wire and its join anchors, where a press selects it.
    QPoint BodyOf(int column, int row) const
    {
        const RECT r = Cell(column, row).GetRect();
        return OnCanvas(POINT{(r.left + r.right) / 2, r.top + (r.bottom - r.top) / 4});
    }

    /// A new ladder project, maximised, with one rung: I1 wired to the coil Q1.
    void DrawOneRung()
    {
        ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
        ActiveSubWindow()->showMaximized();
        PlaceElement(kTypeInput, 0, -1, 0, 0);
        PlaceElement(kTypeOutput, 0, 0, kCoil, 0);
        DrawWire(1, 0);
    }

    /// Mode > Simulation through the compile's dialogs (ExpectCompileDialogs, with those
    /// screenshots).
    void EnterSimulation(const std::string& workingShot = {}, const std::string& resultsShot = {})
    {
        ExpectCompileDialogs(workingShot, resultsShot);
        ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
        EXPECT_EQ(PendingModals(), 0u);
        ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    }

    /// The group button of the elements of that type, clicked: the popup palette shows them.
    void OpenGroup(u16 type)
    {
        const IIhmLdElementGroups* groups = Program()->GetElementGroups();
        ASSERT_NE(groups, nullptr) << "the frame shows no element groups";
        int group = -1;
        for (int i = 0; i < groups->GetGroupCount() && group < 0; ++i)
            if (groups->GetGroupType(i) == type)
                group = i;
        ASSERT_GE(group, 0) << "no group of type " << type;
        QToolButton* button = Program()->GetGroupButton(group);
        ASSERT_NE(button, nullptr);
        if (Program()->IsPaletteVisible() && OpenGroupType() == type)
            return;
        QTest::mouseClick(button, Qt::LeftButton);
        // The palette comes up once the click's own handling has ended.
        QApplication::processEvents();
        ASSERT_TRUE(Program()->IsPaletteVisible());
        ASSERT_EQ(OpenGroupType(), type);
    }
    /// The type of the elements the palette shows; 0 when it shows none.
    u16 OpenGroupType() const
    {
        CIhmN7FctView& palette = Program()->GetPalette().View();
        for (CGfxIcone* icon : palette.GetIcons())
            if (icon != palette.GetHeader() && icon->GetBlock() != nullptr)
                return icon->GetBlock()->GetType();
        return 0;
    }
    /// The palette point of an element's contact (`coil` -1) or of its coil of that variant.
    QPoint PaletteItem(u16 type, u16 index, int coil) const
    {
        CIhmN7FctView& palette = Program()->GetPalette().View();
        const POINT scroll = palette.GetScrollPosition();
        for (CGfxIcone* icon : palette.GetIcons())
        {
            CFctBase* block = icon->GetBlock();
            if (icon == palette.GetHeader() || block == nullptr || block->GetType() != type ||
                (block->GetNumber() & 0xFF) != index)
                continue;
            const RECT at = icon->GetRect();
            for (const CGfxIcone::SItem& item : icon->GetItems())
            {
                // The number before the buttons is a title, not a button.
                if (item.background != CGfxIcone::kPlain || item.coil != (coil >= 0) ||
                    (coil >= 0 && item.variant != coil))
                    continue;
                return QPoint(at.left + (item.rect.left + item.rect.right) / 2 - scroll.x,
                              at.top + (item.rect.top + item.rect.bottom) / 2 - scroll.y);
            }
        }
        ADD_FAILURE() << "the palette shows no item of element " << type << "/" << index;
        return QPoint(-1, -1);
    }
    /// The element's contact (or coil) dragged from its group's palette onto the cell.
    /// File > New through the wizard: a ladder project on a controller with one extension;
    /// the wizard's last page kept as that screenshot (none when empty).
    void NewLadderProject(const std::string& shot)
    {
        ExpectModal(
            [&](QDialog& dialog)
            {
                auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
                ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
                WizardChooseController(*wizard, 0, "FJ920D24", {"FJ9XD10R"});
                WizardClick(wizard->LadderButton());
                if (!shot.empty())
                    Screenshot(shot, wizard);
                WizardClick(wizard->FinishButton());
            });
        ASSERT_TRUE(ChooseMenu({"File", "New"}));
        ASSERT_NE(Program(), nullptr) << "the new ladder project has no ladder frame";
    }

    /// The compile's dialogs on entering simulation, kept as those screenshots (none when
    /// empty): a slow compile shows its work-in-progress box first, which closes itself at a
    /// tick of its timer once the compile has ended (its ticks come as the timer would give
    /// them); then the results, read and closed.
    void ExpectCompileDialogs(const std::string& workingShot, const std::string& resultsShot)
    {
        const auto readResults = [this, resultsShot](QDialog& dialog)
        {
            if (!resultsShot.empty())
                Screenshot(resultsShot, &dialog);
            dialog.accept();
        };
        ExpectModal(
            [this, readResults, workingShot](QDialog& dialog)
            {
                auto* working = dynamic_cast<CIhmDlgAnim*>(&dialog);
                if (working == nullptr)
                {
                    readResults(dialog);
                    return;
                }
                if (!workingShot.empty())
                    Screenshot(workingShot, &dialog);
                ExpectModal(readResults);
                while (working->isVisible())
                {
                    QApplication::processEvents();
                    working->OnTick();
                }
            });
    }

    /// A new maximised ladder project with one input in the cell, and the element search bar
    /// opened from the Edit menu, listing it in its one row.
    void OpenSearchOverOneInput(int column, int row, CIhmElementSearchBar*& search)
    {
        ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
        ActiveSubWindow()->showMaximized();
        PlaceElement(kTypeInput, 0, -1, column, row);
        ASSERT_FALSE(HasFatalFailure());
        search = RunHost().GetElementSearchBar();
        ASSERT_NE(search, nullptr);
        ASSERT_TRUE(ChooseMenu({"Edit", "Find element..."}));
        ASSERT_EQ(search->GetList().List()->topLevelItemCount(), 1);
        QApplication::processEvents();
    }

    void PlaceElement(u16 type, u16 index, int coil, int column, int row)
    {
        OpenGroup(type);
        if (HasFatalFailure())
            return;
        const QPoint from = PaletteItem(type, index, coil);
        ASSERT_GE(from.x(), 0);
        ASSERT_TRUE(DragFromPalette(Program()->GetPalette().Canvas(), from, Canvas(),
                                    CentreOf(column, row)))
            << "the cell " << column << ", " << row << " refused the element";
        CFctBase* placed = Cell(column, row).GetElement();
        ASSERT_NE(placed, nullptr) << "nothing placed in " << column << ", " << row;
        EXPECT_EQ(placed->GetType(), type);
        EXPECT_EQ(placed->GetNumber() & 0xFF, index);
    }
    /// A wire drawn from the left anchor of the first cell along the row to the coil.
    void DrawWire(int firstColumn, int row)
    {
        const POINT anchor = Cell(firstColumn, row).GetLeftAnchor();
        Drag(Canvas(), OnCanvas(POINT{anchor.x + 1, anchor.y}), CentreOf(kCoil, row));
    }

    /// The grid's words of the rungs drawn, row by row: what the program is.
    std::vector<u16> GridWords() const
    {
        std::vector<u16> words;
        const CFctLdDispatcher* grid = Sheet().GetDispatcher();
        EXPECT_NE(grid, nullptr);
        if (grid == nullptr)
            return words;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < CGfxLdFond::kCellColumns; ++column)
                words.push_back(grid->GetCellCode(row, column));
        return words;
    }
    /// What the two rungs show, cell by cell, as a person reads them.
    std::string Rungs() const
    {
        std::string shown;
        for (int row = 0; row < 2; ++row)
        {
            for (int column = 0; column < CGfxLdFond::kCellColumns; ++column)
            {
                const CGfxLdCellule& cell = Cell(column, row);
                u32 bits = 0;
                shown += cell.HasElement() ? cell.GetElementText(false)
                         : cell.GetLinkBits(&bits) && (bits & CGfxLdCellule::kLinkWire) != 0
                             ? std::string("--")
                             : std::string(".");
                shown += ' ';
            }
            shown += '|';
        }
        return shown;
    }

    /// The program's element of that type and index.
    CFctBase* Element(u16 type, u16 index) const
    {
        CFctGraphe& graph = *Document().GetGraphe();
        for (POSITION at = graph.GetHeadPosition(); at != nullptr;)
        {
            auto* block = dynamic_cast<CFctBase*>(graph.GetNext(at));
            if (block != nullptr && block->GetType() == type &&
                (block->GetNumber() & 0xFF) == index)
                return block;
        }
        ADD_FAILURE() << "the program has no element " << type << "/" << index;
        return nullptr;
    }

    /// The button of a simulation pane standing for the element.
    CIhmN7SimuWndBtn* PaneButton(u32 pane, u16 type, u16 index) const
    {
        for (CIhmN7SimuWndBtn* button : Program()->GetPaneButtons(pane))
            if (button->GetBlock() != nullptr && button->GetBlock()->GetType() == type &&
                (button->GetBlock()->GetNumber() & 0xFF) == index)
                return button;
        ADD_FAILURE() << "the pane " << pane << " has no button for " << type << "/" << index;
        return nullptr;
    }
    /// Q1 as its button of the outputs pane shows it.
    s32 Q1() const
    {
        CIhmN7SimuWndBtn* button = PaneButton(IhmLdPane::kOutputs, kTypeOutput, 0);
        return button != nullptr ? button->Value() : -1;
    }

    /// The timer's dialog: a delay of that many tenths of a second, OK.
    void ExpectTimerDialog(const std::string& screenshot)
    {
        ExpectModal(
            [this, screenshot](QDialog& dialog)
            {
                auto* parameters = dynamic_cast<CIhmDlgParam*>(&dialog);
                ASSERT_NE(parameters, nullptr) << dialog.windowTitle().toStdString();
                ClickTab(*parameters->GetSheet().tabBar(), "Parameters");
                CIhmParamFbdTimerAc* page = nullptr;
                for (QWidget* widget : dialog.findChildren<QWidget*>())
                    if (auto* found = dynamic_cast<CIhmParamFbdTimerAc*>(widget))
                        page = found;
                ASSERT_NE(page, nullptr) << "the timer's dialog has no delay page";
                ASSERT_TRUE(ChooseComboEntry(*page->UnitBox(), "0.1s"));
                QLineEdit* on = page->NumberField(CIhmTimerAcModel::kOn)->findChild<QLineEdit*>();
                ASSERT_NE(on, nullptr);
                on->selectAll();
                Type(QString::number(kDelayTenths), on);
                Screenshot(screenshot, &dialog);
                ASSERT_TRUE(ClickButton(dialog, "OK"));
            });
    }
};

TEST_F(LadderRoad, DrawSaveReopenAndSimulate)
{
    // Identifiers from far above any other value of a file, so that the comparison of the
    // saves below renumbers them alone; identifiers are never reused, so the jump is harmless.
    g_NextObjectId = std::max<u32>(g_NextObjectId, kFirstComparedId);
    ASSERT_NO_FATAL_FAILURE(NewLadderProject("ladder_01_wizard_language"));
    ASSERT_NE(dynamic_cast<CIhmLdDoc*>(View().GetProjectDocument()), nullptr);
    ASSERT_GE(Sheet().GetRowCount(), 2) << "the sheet shows no rungs";
    ActiveSubWindow()->showMaximized();
    Screenshot("ladder_02_new_project");

    // Rung 1: I1, i2 and T1 in series to the coil Q1. The inputs' group button opens their
    // palette.
    OpenGroup(kTypeInput);
    Screenshot("ladder_03_input_palette", &Program()->GetPalette());
    PlaceElement(kTypeInput, 0, -1, 0, 0);
    Screenshot("ladder_03b_i1_placed");
    PlaceElement(kTypeInput, 1, -1, 1, 0);
    // I2's contact turned normally closed: the cell selected, then Space.
    Click(Canvas(), BodyOf(1, 0));
    PressKey(Qt::Key_Space, Qt::NoModifier, &Canvas());
    EXPECT_FALSE(Cell(1, 0).IsDirect()) << "i2 is not normally closed";
    PlaceElement(kTypeOutput, 0, 0, kCoil, 0);
    Screenshot("ladder_04_contacts_and_coil");

    // Rung 2: I1 to the timer's coil; the new timer asks its function.
    PlaceElement(kTypeInput, 0, -1, 0, 1);
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmWizardTimer*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            QTest::mouseClick(wizard->Choice(0), Qt::LeftButton);
            Screenshot("ladder_05_timer_wizard", wizard);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    PlaceElement(kTypeTimer, 0, 0, kCoil, 1);
    EXPECT_EQ(PendingModals(), 0u);
    PlaceElement(kTypeTimer, 0, -1, 2, 0);
    Screenshot("ladder_06_timer_placed");

    // The wires, drawn from anchor to coil along each rung.
    DrawWire(3, 0);
    DrawWire(1, 1);
    Screenshot("ladder_07_wired");
    const std::string drawn = Rungs();
    EXPECT_EQ(drawn, "I1 i2 T1 -- -- O1 |I1 -- -- -- -- T1 |");

    // The timer's delay, in its dialog opened by a double click on its coil.
    ExpectTimerDialog("ladder_08_timer_parameters");
    DoubleClick(Canvas(), BodyOf(kCoil, 1));
    ASSERT_EQ(PendingModals(), 0u);
    CFctBase* timer = Element(kTypeTimer, 0);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetSetpointProgrammed(0), kDelayTenths);
    const std::vector<u16> grid = GridWords();

    // View > Parameters view: the timer, the one placed element with parameters, with the
    // cells that show it (line/column from 1: its contact in rung 1, its coil in rung 2);
    // View > Program view brings the rungs back.
    ASSERT_TRUE(ChooseMenu({"View", "Parameters view"}));
    ASSERT_EQ(Program()->GetViewType(), GfxViewType::kLadderParams);
    ASSERT_NE(Program()->GetParamView(), nullptr);
    CIhmFonctUtilListCtrl& parameters = Program()->GetParamView()->GetList();
    ASSERT_EQ(parameters.topLevelItemCount(), 1);
    EXPECT_EQ(parameters.FunctionAt(0), timer);
    const QString cells =
        parameters.CellText(0, parameters.ColumnOfKind(IhmFunctionList::kPosition));
    EXPECT_TRUE(cells.contains("(1/3)") && cells.contains("(2/6)")) << cells.toStdString();
    // Its function named, as the timer wizard's first choice chose it.
    EXPECT_EQ(parameters.CellText(0, parameters.ColumnOfKind(1)),
              QStringLiteral("Delay timer, functions A-C"));
    Screenshot("ladder_08b_parameters_view");
    // View > Comments view: the elements group by group, the timer's group among them.
    ASSERT_TRUE(ChooseMenu({"View", "Comments view"}));
    ASSERT_EQ(Program()->GetViewType(), GfxViewType::kLadderTexts);
    ASSERT_NE(Program()->GetCommentsView(), nullptr);
    EXPECT_GT(Program()->GetCommentsView()->GetGrid().rowCount(), 1);
    Screenshot("ladder_08c_comments_view");
    ASSERT_TRUE(ChooseMenu({"View", "Program view"}));
    EXPECT_EQ(Program()->GetViewType(), GfxViewType::kLadder);

    // Saved as a file of the test's folder, closed, opened again.
    const std::string path = TestFolder() + "Ladder.pj9";
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, path); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    ASSERT_TRUE(fs::exists(path));
    Screenshot("ladder_09_saved");
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    EXPECT_EQ(ActiveSubWindow(), nullptr);
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, path); });
    ASSERT_TRUE(ChooseMenu({"File", "Open..."}));
    ASSERT_NE(Program(), nullptr) << "the ladder project did not open in its ladder frame";
    ActiveSubWindow()->showMaximized();
    Screenshot("ladder_10_reopened");
    EXPECT_EQ(Rungs(), drawn);
    EXPECT_EQ(GridWords(), grid);
    timer = Element(kTypeTimer, 0);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetSetpointProgrammed(0), kDelayTenths);

    // Saved again, closed and opened again, saved a third time: the same bytes again.
    const std::string again = TestFolder() + "Ladder again.pj9";
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, again); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    // Nothing lost between the first save and the reopening: the same bytes but for the
    // identifiers, which the load gives out anew.
    EXPECT_EQ(FirstDifference(WithStableIds(FileBytes(again), kFirstComparedId, g_NextObjectId),
                              WithStableIds(FileBytes(path), kFirstComparedId, g_NextObjectId)),
              "");
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, again); });
    ASSERT_TRUE(ChooseMenu({"File", "Open..."}));
    ASSERT_NE(Program(), nullptr);
    ActiveSubWindow()->showMaximized();
    EXPECT_EQ(Rungs(), drawn);
    EXPECT_EQ(GridWords(), grid);
    const std::string third = TestFolder() + "Ladder third.pj9";
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, third); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(FirstDifference(WithStableIds(FileBytes(third), kFirstComparedId, lastId),
                              WithStableIds(FileBytes(again), kFirstComparedId, lastId)),
              "");

    // Mode > Simulation: the compile results read and closed, then the panes of the inputs
    // and outputs.
    ASSERT_NO_FATAL_FAILURE(EnterSimulation("ladder_11_compiling", "ladder_12_compile_results"));
    ASSERT_TRUE(Program()->IsPaneVisible(IhmLdPane::kInputs));
    ASSERT_TRUE(Program()->IsPaneVisible(IhmLdPane::kOutputs));
    // The simulation bar's pane buttons, checked while their pane shows: a click hides the
    // inputs' pane, another shows it again; the coils' pane, hidden with no auxiliary relay in
    // the program, shows on a click of its button and hides on the next.
    auto* inputs = qobject_cast<QAbstractButton*>(SimulationBar().Control(IhmLdPane::kInputs));
    auto* coils = qobject_cast<QAbstractButton*>(SimulationBar().Control(IhmLdPane::kCoils));
    ASSERT_TRUE(inputs != nullptr && coils != nullptr);
    ASSERT_TRUE(inputs->isVisible() && inputs->isEnabled());
    EXPECT_TRUE(inputs->isChecked());
    EXPECT_FALSE(coils->isChecked());
    QTest::mouseClick(inputs, Qt::LeftButton);
    EXPECT_FALSE(Program()->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_FALSE(inputs->isChecked());
    QTest::mouseClick(inputs, Qt::LeftButton);
    EXPECT_TRUE(Program()->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_TRUE(inputs->isChecked());
    EXPECT_FALSE(Program()->IsPaneVisible(IhmLdPane::kCoils));
    QTest::mouseClick(coils, Qt::LeftButton);
    EXPECT_TRUE(Program()->IsPaneVisible(IhmLdPane::kCoils));
    EXPECT_TRUE(coils->isChecked());
    Screenshot("ladder_12b_coils_pane_shown");
    QTest::mouseClick(coils, Qt::LeftButton);
    EXPECT_FALSE(Program()->IsPaneVisible(IhmLdPane::kCoils));
    EXPECT_FALSE(coils->isChecked());
    Tick();
    Screenshot("ladder_13_simulation");

    // The bar's step as long as it goes within the delay: ten arrow presses.
    CIhmJ9BarSimu& bar = SimulationBar();
    for (int i = 0; i < 10; ++i)
        PressKey(Qt::Key_Up, Qt::NoModifier, &bar.StepSpin());
    const int tickMs = TickMs();
    ASSERT_GT(tickMs, 0);
    ASSERT_LT(tickMs, kDelayTenths * 100) << "one tick would pass the whole delay";
    const int ticksToDelay = (kDelayTenths * 100 + tickMs - 1) / tickMs;
    Tick(2);
    EXPECT_EQ(Q1(), 0);

    // I1 on from its button, I2 off: i2 conducts; Q1 comes on once the delay has run.
    CIhmN7SimuWndBtn* i1 = PaneButton(IhmLdPane::kInputs, kTypeInput, 0);
    ASSERT_NE(i1, nullptr);
    QTest::mouseClick(i1, Qt::LeftButton);
    Tick();
    EXPECT_EQ(i1->Value(), 1) << "I1 did not take the click";
    EXPECT_EQ(Q1(), 0) << "Q1 came on without the delay";
    Screenshot("ladder_14_i1_on");
    const int onAfter = TicksUntil([this] { return Q1() == 1; }, ticksToDelay + 3);
    ASSERT_NE(onAfter, 0) << "Q1 never came on";
    // The click's tick started the delay; the rung reads the timer's contact a cycle after
    // the timer's own rung, which may take one tick more.
    EXPECT_GE(onAfter + 1, ticksToDelay) << "Q1 came on after " << (onAfter + 1) * tickMs << " ms";
    EXPECT_LE(onAfter + 1, ticksToDelay + 1) << "Q1 came on late";
    Screenshot("ladder_15_q1_on");

    // I2 on: its normally closed contact opens the rung, Q1 goes off.
    CIhmN7SimuWndBtn* i2 = PaneButton(IhmLdPane::kInputs, kTypeInput, 1);
    ASSERT_NE(i2, nullptr);
    QTest::mouseClick(i2, Qt::LeftButton);
    Tick(2);
    EXPECT_EQ(Q1(), 0) << "i2 did not open the rung";
    Screenshot("ladder_16_i2_on");

    // The simulation bar's clock button shows the ladder frame's clock window, started now,
    // and hides it again.
    CIhmProgramSimulationWindows* windows = RunHost().GetSimulationWindows();
    ASSERT_NE(windows, nullptr) << "the ladder frame has no simulation windows";
    auto* clock = qobject_cast<QAbstractButton*>(bar.Control(kClockButton));
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->isEnabled());
    EXPECT_FALSE(windows->GetClockBar()->isVisible());
    QTest::mouseClick(clock, Qt::LeftButton);
    EXPECT_TRUE(windows->GetClockBar()->isVisible());
    EXPECT_TRUE(clock->isChecked());
    const SIhmDateTime shown = windows->GetClockWindow().Model().GetDisplayedDate();
    EXPECT_TRUE(IhmIsValidDateTime(shown));
    EXPECT_LT(std::abs(IhmSecondsBetween(windows->Now(), shown)), 60);
    // The simulated controller runs: so does the clock, and its pause is offered.
    EXPECT_EQ(windows->GetClockWindow().Model().GetDisplayState(), CIhmMagnetoModel::kRunning);
    EXPECT_TRUE(windows->GetClockWindow().PauseButton()->isEnabled());
    Screenshot("ladder_16b_clock");
    Screenshot("ladder_16c_clock_window", windows->GetClockBar());
    QTest::mouseClick(clock, Qt::LeftButton);
    EXPECT_FALSE(windows->GetClockBar()->isVisible());
    QTest::mouseClick(clock, Qt::LeftButton);
    ASSERT_TRUE(windows->GetClockBar()->isVisible());

    // The bar's function-block button shows the ladder frame's list of the placed elements
    // that carry parameters: the timer, once however many cells show it.
    auto* functions = qobject_cast<QAbstractButton*>(bar.Control(kFunctionListButton));
    ASSERT_NE(functions, nullptr);
    QTest::mouseClick(functions, Qt::LeftButton);
    ASSERT_TRUE(windows->GetFunctionBar()->isVisible());
    EXPECT_TRUE(functions->isChecked());
    CIhmFonctUtilListCtrl& list = windows->GetFunctionList().List();
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.FunctionAt(0), Element(kTypeTimer, 0));
    // The row shows the cells of the timer: its contact in rung 1, its coil in rung 2.
    const QString timerCells = list.CellText(0, list.ColumnOfKind(IhmFunctionList::kPosition));
    EXPECT_TRUE(timerCells.contains("(1/3)") && timerCells.contains("(2/6)"))
        << timerCells.toStdString();
    Screenshot("ladder_16d_function_blocks", windows->GetFunctionBar());
    // Each refresh of the values draws the rows again, the timer's current value with them.
    QApplication::processEvents();
    bool drawnAgain = false;
    CPaintSpy listPaints;
    listPaints.onPaint = [&](const QRegion&) { drawnAgain = true; };
    list.viewport()->installEventFilter(&listPaints);
    Tick();
    QApplication::processEvents();
    list.viewport()->removeEventFilter(&listPaints);
    EXPECT_TRUE(drawnAgain) << "the list was not drawn again with the new values";
    QTest::mouseClick(functions, Qt::LeftButton);
    EXPECT_FALSE(windows->GetFunctionBar()->isVisible());

    // Mode > Edit: the rungs are as they were.
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_EQ(Rungs(), drawn);
    EXPECT_EQ(GridWords(), grid);
    EXPECT_FALSE(windows->GetClockBar()->isVisible()) << "edition hides the clock window";
    Screenshot("ladder_17_edition");
}

// A ladder program runs only within the simulation clock window's period: with a PC clock
// reading a date that does not exist the period is not in order, and the run command shows
// 41219 and leaves the simulated controller stopped.
TEST_F(LadderRoad, ARunOutsideTheClockWindowsPeriodIsRefused)
{
    RunHost().SetPcClock([] { return SIhmDateTime{2025, 2, 30, 12, 0, 0}; });
    ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
    ActiveSubWindow()->showMaximized();
    PlaceElement(kTypeOutput, 0, 0, kCoil, 0);
    ASSERT_FALSE(HasFatalFailure());
    ExpectCompileDialogs("", "");
    ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    Tick();
    // Stopped, as the polling thread reads the run state every ten ticks.
    ASSERT_TRUE(ChooseMenu({"Controller", "Stop the controller"}));
    CIhmMonitorThread& thread = Document().GetMonitorThread();
    ASSERT_NE(TicksUntil([&] { return thread.GetRunState() == CIhmMonitorThread::kStopped; }, 10),
              0);

    QString shown;
    ExpectModal(
        [&](QDialog& dialog)
        {
            shown = MessageText(dialog);
            Screenshot("ladder_run_outside_the_period", &dialog);
            dialog.accept();
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Run the controller and reset the saved values"}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(shown, "Inconsistent simulation dates!");
    Tick(10);
    EXPECT_EQ(thread.GetRunState(), CIhmMonitorThread::kStopped);
}

// The ladder symbol style chosen in the View menu: the sheet draws its contacts and coils in
// the style chosen, the menu shows it checked, and the style is the workbench's, not the
// project's.
TEST_F(LadderRoad, TheElementSearchBarFollowsAPlacementAndItsUndo)
{
    ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
    ActiveSubWindow()->showMaximized();
    CIhmElementSearchBar* search = RunHost().GetElementSearchBar();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(ChooseMenu({"Edit", "Find element..."}));
    ASSERT_TRUE(search->IsShown());
    EXPECT_EQ(search->GetList().List()->topLevelItemCount(), 0);

    // The bar lists the new contact as soon as it is placed...
    PlaceElement(kTypeInput, 0, -1, 0, 0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(search->GetList().List()->topLevelItemCount(), 1);
    Screenshot("ladder_search_after_placing", search->GetBar());
    // The coherence list follows as well: the lone contact is joined on neither side.
    CIhmCoherenceBar* coherence = RunHost().GetCoherenceBar();
    ASSERT_NE(coherence, nullptr);
    QTreeWidget& warnings = coherence->GetList().List();
    ASSERT_EQ(warnings.topLevelItemCount(), 1) << "the left rail joins column 0";
    EXPECT_EQ(warnings.topLevelItem(0)->text(3).toStdString(),
              IhmLoadString(CIhmLdDoc::kTextNotJoinedRight));
    Screenshot("ladder_coherence_lone_contact", &coherence->GetList());
    // ...and forgets it when Edit > Undo takes the drop away with the cell that held it.
    ASSERT_TRUE(ChooseMenu({"Edit", "Undo Drop"}));
    EXPECT_FALSE(Cell(0, 0).HasElement());
    EXPECT_EQ(search->GetList().List()->topLevelItemCount(), 0);
    EXPECT_EQ(warnings.topLevelItemCount(), 0);
    Screenshot("ladder_search_after_undo", search->GetBar());
}

// A ladder program printed through File > Print... to a PDF file: the diagram's page holds
// the used rung under the column header band with its number in the margin, and the window
// keeps the layout, scroll position and zoom it had.
TEST_F(LadderRoad, TheProgramPrintsItsRungsNumberedAndTheWindowKeepsItsLayout)
{
    ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
    ActiveSubWindow()->showMaximized();
    PlaceElement(kTypeInput, 0, -1, 0, 1);
    PlaceElement(kTypeOutput, 0, 0, kCoil, 1);
    DrawWire(1, 1);
    ASSERT_FALSE(HasFatalFailure());
    const RECT sheet = Sheet().GetDeviceRect();
    const POINT scroll = View().GetScrollPosition();
    const u8 zoom = View().GetZoomNum();

    const std::string pdf = TestFolder() + "Ladder.pdf";
    ASSERT_TRUE(PrintToPdf(pdf, "ladder_print_dialog"));
    Screenshot("ladder_printed");
    // The cover, the diagram, the tables: the diagram holds the second rung, the one used.
    const std::string diagram = PdfPageText(pdf, 2);
    EXPECT_NE(diagram.find("diagram"), std::string::npos) << "the section's title\n" << diagram;
    EXPECT_NE(diagram.find(Cp1252ToUtf8(IhmLoadString(CGfxLdFond::kCornerTitle))),
              std::string::npos)
        << diagram;
    EXPECT_NE(diagram.find("002"), std::string::npos) << "the rung's number\n" << diagram;

    EXPECT_EQ(Sheet().GetDeviceRect().left, sheet.left);
    EXPECT_EQ(Sheet().GetDeviceRect().right, sheet.right);
    EXPECT_EQ(Sheet().GetDeviceRect().bottom, sheet.bottom);
    EXPECT_EQ(View().GetScrollPosition().y, scroll.y);
    EXPECT_EQ(View().GetZoomNum(), zoom);
}

// The bars a person leaves shown at the end of a run are shown again at the next run: the
// function-block list shown in a simulation, hidden by the return to edition, is back when the
// program is simulated again.
TEST_F(LadderRoad, TheBarsLeftShownInARunComeBackAtTheNextRun)
{
    ASSERT_NO_FATAL_FAILURE(DrawOneRung());
    ASSERT_NO_FATAL_FAILURE(EnterSimulation());
    CIhmProgramSimulationWindows* windows = RunHost().GetSimulationWindows();
    ASSERT_NE(windows, nullptr);
    auto* functions = qobject_cast<QAbstractButton*>(SimulationBar().Control(kFunctionListButton));
    ASSERT_NE(functions, nullptr);
    EXPECT_FALSE(windows->GetFunctionBar()->isVisible());
    QTest::mouseClick(functions, Qt::LeftButton);
    ASSERT_TRUE(windows->GetFunctionBar()->isVisible());

    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_FALSE(windows->GetFunctionBar()->isVisible()) << "edition hides the list";

    ASSERT_NO_FATAL_FAILURE(EnterSimulation());
    EXPECT_TRUE(windows->GetFunctionBar()->isVisible()) << "the run's layout did not come back";
    Screenshot("ladder_run_layout_restored");
}

// A simulation entered from the parameters view shows the rungs it runs.
TEST_F(LadderRoad, ASimulationEnteredFromTheParametersViewShowsTheRungs)
{
    ASSERT_NO_FATAL_FAILURE(DrawOneRung());
    ASSERT_TRUE(ChooseMenu({"View", "Parameters view"}));
    ASSERT_EQ(Program()->GetViewType(), GfxViewType::kLadderParams);
    ASSERT_NO_FATAL_FAILURE(EnterSimulation());
    EXPECT_EQ(Program()->GetViewType(), GfxViewType::kLadder);
    Screenshot("ladder_simulation_from_parameters_view");
}

/// Whether the canvas shows the search marker's blue on the left edge of the rectangle, at
/// half its height (sheet units).
bool ShowsMarkerEdge(QWidget& viewport, const RECT& marked, POINT scroll)
{
    const QImage shown = viewport.grab().toImage();
    const int y = (marked.top + marked.bottom) / 2 - scroll.y;
    for (int x = marked.left - 1 - scroll.x; x <= marked.left + 1 - scroll.x; ++x)
    {
        if (shown.valid(x, y) && shown.pixelColor(x, y) == QColor(0, 0, 255))
            return true;
    }
    return false;
}

// A double click on a row of the element search bar puts the blue marker round the row's
// cell on the ladder sheet; hiding the bar takes the marker away and the sheet forgets the
// found cell.
TEST_F(LadderRoad, ADoubleClickOnASearchRowMarksTheCellUntilTheBarIsHidden)
{
    CIhmElementSearchBar* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenSearchOverOneInput(1, 0, search));
    QTreeWidget* rows = search->GetList().List();
    const RECT cell = Cell(1, 0).GetRect();
    const RECT marked{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
    EXPECT_FALSE(ShowsMarkerEdge(*Canvas().viewport(), marked, View().GetScrollPosition()));

    DoubleClick(*rows->viewport(), rows->visualItemRect(rows->topLevelItem(0)).center());
    QApplication::processEvents();
    CGfxObjFound* marker = search->GetSearchMarker();
    ASSERT_NE(marker, nullptr) << "the double click made no marker";
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_EQ(search->GetMarkerViewType(), GfxViewType::kLadder);
    const RECT at = marker->GetRect();
    EXPECT_EQ(std::vector<s32>({at.left, at.top, at.right, at.bottom}),
              std::vector<s32>({marked.left, marked.top, marked.right, marked.bottom}));
    EXPECT_EQ(View().GetFoundObject(), &Cell(1, 0));
    EXPECT_TRUE(ShowsMarkerEdge(*Canvas().viewport(), marked, View().GetScrollPosition()))
        << "the sheet does not draw the marker";
    Screenshot("ladder_search_marker");

    // The canvas is asked to paint the marker's area again, 20 units round it.
    bool repainted = false;
    CPaintSpy spy;
    Canvas().viewport()->installEventFilter(&spy);
    spy.onPaint = [&](const QRegion& region)
    {
        const POINT scroll = View().GetScrollPosition();
        const QRect grown(marked.left - 20 - scroll.x, marked.top - 20 - scroll.y,
                          marked.right - marked.left + 40, marked.bottom - marked.top + 40);
        repainted = repainted || (QRegion(grown & Canvas().viewport()->rect()) - region).isEmpty();
    };
    ASSERT_TRUE(ChooseMenu({"Edit", "Find element..."}));
    ASSERT_FALSE(search->IsShown());
    QApplication::processEvents();
    Canvas().viewport()->removeEventFilter(&spy);
    EXPECT_TRUE(repainted) << "the marker's area was not painted again";
    EXPECT_EQ(search->GetSearchMarker(), nullptr);
    EXPECT_EQ(View().GetFoundObject(), nullptr);
    EXPECT_FALSE(ShowsMarkerEdge(*Canvas().viewport(), marked, View().GetScrollPosition()));
    Screenshot("ladder_search_marker_gone");
}

// The marker round a found cell follows the cell when the rungs are zoomed and when the
// window is made narrower, so that it never frames an empty place of the sheet.
TEST_F(LadderRoad, TheSearchMarkerFollowsTheFoundCellThroughAZoomAndAWindowResize)
{
    CIhmElementSearchBar* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenSearchOverOneInput(1, 1, search));
    QTreeWidget* rows = search->GetList().List();
    DoubleClick(*rows->viewport(), rows->visualItemRect(rows->topLevelItem(0)).center());
    QApplication::processEvents();
    ASSERT_NE(search->GetSearchMarker(), nullptr) << "the double click made no marker";
    ASSERT_EQ(View().GetFoundObject(), &Cell(1, 1));
    // The marker's rectangle, `inset` units inside the cell; drawn there on the canvas.
    const auto expectMarked = [&](s32 inset, const char* shot)
    {
        SCOPED_TRACE(shot);
        QApplication::processEvents();
        const RECT cell = Cell(1, 1).GetRect();
        const RECT marked{cell.left + inset, cell.top + inset, cell.right - inset,
                          cell.bottom - inset};
        CGfxObjFound* marker = search->GetSearchMarker();
        ASSERT_NE(marker, nullptr);
        const RECT at = marker->GetRect();
        EXPECT_EQ(std::vector<s32>({at.left, at.top, at.right, at.bottom}),
                  std::vector<s32>({marked.left, marked.top, marked.right, marked.bottom}));
        EXPECT_TRUE(ShowsMarkerEdge(*Canvas().viewport(), marked, View().GetScrollPosition()))
            << "the sheet does not draw the marker round the cell";
        Screenshot(shot);
    };
    expectMarked(2, "ladder_search_marker_100");
    const RECT at100 = Cell(1, 1).GetRect();

    // At 50 % the rows are half as high: the marker stands 1 unit inside (2 at 1:1).
    ASSERT_TRUE(ChooseMenu({"View", "Zoom Y", "50%"}));
    ASSERT_EQ(GfxHeight(Cell(1, 1).GetRect()), GfxHeight(at100) / 2);
    expectMarked(1, "ladder_search_marker_50");
    ASSERT_TRUE(ChooseMenu({"View", "Zoom Y", "100%"}));
    expectMarked(2, "ladder_search_marker_100_again");

    // A narrower main window: the columns fill the narrower pane, the marker follows.
    Frame().resize(Frame().width() - 300, Frame().height());
    QApplication::processEvents();
    ASSERT_LT(GfxWidth(Cell(1, 1).GetRect()), GfxWidth(at100)) << "the pane did not narrow";
    expectMarked(2, "ladder_search_marker_narrower");
}

TEST_F(LadderRoad, TheViewMenuChoosesTheLadderSymbols)
{
    ASSERT_NO_FATAL_FAILURE(DrawOneRung());

    const struct
    {
        const char* entry;
        u32 style;
        const char* shot;
    } choices[] = {
        {"Ladder symbol", GfxLdSymbol::kLadder, "ladder_symbols_ladder"},
        {"Electrical symbol", GfxLdSymbol::kElectrical, "ladder_symbols_electrical"},
    };
    for (const auto& choice : choices)
    {
        SCOPED_TRACE(choice.entry);
        ASSERT_TRUE(ChooseMenu({"View", choice.entry}));
        EXPECT_EQ(GfxGetLadderSymbolStyle(), choice.style);
        EXPECT_EQ(g_AppSettings.ladderCursorStyle, choice.style);
        ASSERT_TRUE(IsMenuEnabled({"View", choice.entry}));
        for (const auto& other : choices)
        {
            QAction* action =
                Frame().FindMenuAction(other.style == GfxLdSymbol::kLadder ? 32934 : 32935);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isChecked(), other.style == choice.style) << other.entry;
        }
        Screenshot(choice.shot);
    }
}

TEST_F(LadderRoad, TheZoomYMenuAndTheZoomBoxZoomTheRungs)
{
    ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
    ActiveSubWindow()->showMaximized();
    PlaceElement(kTypeInput, 0, -1, 0, 0);
    PlaceElement(kTypeOutput, 0, 0, kCoil, 0);
    DrawWire(1, 0);
    ASSERT_FALSE(HasFatalFailure());
    auto* display = dynamic_cast<CIhmJ9BarZoom*>(Frame().FindBar(CIhmJ9BarZoom::kBarId));
    ASSERT_NE(display, nullptr);
    QComboBox& box = display->ZoomBox();
    // The rungs' zooms, the view's own shown.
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
    // The row drawn across the middle of the pane.
    const auto middleRow = [this]
    {
        const s32 middle = View().GetScrollPosition().y + Canvas().viewport()->height() / 2;
        for (int row = 0; row < Sheet().GetRowCount(); ++row)
        {
            const RECT r = Cell(kCoil, row).GetRect();
            if (middle >= r.top && middle < r.bottom)
                return row;
        }
        return -1;
    };
    const RECT coilAt100 = Cell(kCoil, 0).GetRect();

    // The rows take the ratio; the columns keep filling the pane.
    ASSERT_TRUE(ChooseMenu({"View", "Zoom Y", "50%"}));
    EXPECT_EQ(zoom(), std::make_pair(1, 2));
    EXPECT_EQ(box.currentText(), "50%");
    EXPECT_EQ(GfxHeight(Cell(kCoil, 0).GetRect()), GfxHeight(coilAt100) / 2);
    ASSERT_TRUE(IsMenuEnabled({"View", "Zoom Y", "50%"}));
    ASSERT_NE(Frame().FindMenuAction(32952), nullptr);
    EXPECT_TRUE(Frame().FindMenuAction(32952)->isChecked());
    Screenshot("ladder_zoom_50");

    // With no cell selected, the rung in the middle of the pane stays there.
    const int middle = middleRow();
    ASSERT_GT(middle, 0);
    ASSERT_TRUE(ChooseComboEntry(box, "150%"));
    EXPECT_EQ(zoom(), std::make_pair(3, 2));
    EXPECT_EQ(GfxHeight(Cell(kCoil, 0).GetRect()), GfxHeight(coilAt100) * 3 / 2);
    EXPECT_EQ(middleRow(), middle);
    ASSERT_TRUE(IsMenuEnabled({"View", "Zoom Y", "150%"}));
    EXPECT_TRUE(Frame().FindMenuAction(32947)->isChecked());
    EXPECT_FALSE(Frame().FindMenuAction(32952)->isChecked());
    Screenshot("ladder_zoom_150");

    // A cell clicked on in the lowest row the pane shows whole comes to its middle at the next
    // zoom, still selected.
    int lowest = middle;
    while (lowest + 1 < Sheet().GetRowCount() &&
           Cell(2, lowest + 1).GetRect().bottom <=
               View().GetScrollPosition().y + Canvas().viewport()->height())
        ++lowest;
    ASSERT_GT(lowest, middle);
    Click(Canvas(), BodyOf(2, lowest));
    ASSERT_EQ(View().GetSelection().GetCount(), 1u);
    ASSERT_TRUE(ChooseMenu({"View", "Zoom Y", "100%"}));
    EXPECT_EQ(zoom(), std::make_pair(1, 1));
    EXPECT_EQ(box.currentText(), "100%");
    EXPECT_EQ(Cell(kCoil, 0).GetRect(), coilAt100);
    EXPECT_EQ(View().GetSelection().GetCount(), 1u) << "the zoom kept the selected cell";
    const RECT selected = Cell(2, lowest).GetRect();
    EXPECT_NEAR(CentreOf(2, lowest).y(), Canvas().viewport()->height() / 2, 1)
        << "the selected cell is not in the middle of the pane";
    EXPECT_EQ(GfxHeight(selected), GfxHeight(coilAt100));
    Screenshot("ladder_zoom_100_selected_cell");
}

TEST_F(LadderRoad, TheWindowMenuSplitsTheLadderFrameIntoTwoPanesOfOneProgram)
{
    ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
    ActiveSubWindow()->showMaximized();
    PlaceElement(kTypeOutput, 0, 0, kCoil, 0);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(ChooseMenu({"Window", "Split the view"}));
    CIhmCanvasWidget* lower = Program()->GetLowerPane();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->isVisible());
    ASSERT_EQ(lower->GetScrollPosition().y, Canvas().GetScrollPosition().y)
        << "the lower pane opens where the upper one shows the rungs";

    // An input dropped from the palette into the lower pane, wired there to the coil.
    OpenGroup(kTypeInput);
    ASSERT_FALSE(HasFatalFailure());
    const QPoint from = PaletteItem(kTypeInput, 0, -1);
    ASSERT_GE(from.x(), 0);
    ASSERT_TRUE(DragFromPalette(Program()->GetPalette().Canvas(), from, *lower, CentreOf(1, 0)));
    ASSERT_NE(Cell(1, 0).GetElement(), nullptr) << "the lower pane places on the one sheet";
    const POINT anchor = Cell(2, 0).GetLeftAnchor();
    Drag(*lower, OnCanvas(POINT{anchor.x + 1, anchor.y}), CentreOf(kCoil, 0));
    u32 bits = 0;
    EXPECT_TRUE(Cell(3, 0).GetLinkBits(&bits) && (bits & CGfxLdCellule::kLinkWire) != 0)
        << "wired in the lower pane";
    QCoreApplication::processEvents();
    const RECT first = Cell(0, 0).GetRect();
    const RECT coil = Cell(kCoil, 0).GetRect();
    const QRect rung(OnCanvas(POINT{first.left, first.top}),
                     OnCanvas(POINT{coil.right - 1, coil.bottom - 1}));
    EXPECT_EQ(Canvas().viewport()->grab(rung).toImage(), lower->viewport()->grab(rung).toImage())
        << "the upper pane shows the rung drawn in the lower one";
    Screenshot("ladder_split_two_panes");

    ASSERT_TRUE(ChooseMenu({"Window", "Cancel the split"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Program()->GetLowerPane(), nullptr);
    EXPECT_EQ(View().GetWindow(), &Canvas());
}

// The title block at the top of the ladder frame shows whether the program is coherent: red
// while a rung is not joined, white once it is. Its coherence button shows and hides the
// coherence bar in edition and is greyed in a run.
TEST_F(LadderRoad, TheTitleBlocksCoherenceButtonShowsTheCoherenceBar)
{
    ASSERT_NO_FATAL_FAILURE(NewLadderProject(""));
    ActiveSubWindow()->showMaximized();
    CIhmJ9BarCartouche& title = Program()->GetTitleBlock();
    ASSERT_TRUE(title.isVisible()) << "the ladder frame shows no title block";
    EXPECT_EQ(title.GetBackgroundColour(), QColor(Qt::white)) << "an empty program is coherent";
    PlaceElement(kTypeInput, 0, -1, 0, 0);
    PlaceElement(kTypeOutput, 0, 0, kCoil, 0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(title.GetBackgroundColour(), QColor(Qt::red)) << "the rung is not joined";
    CIhmN7Button* button = title.FindItemButton(CIhmJ9BarCartouche::kCoherence);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    CIhmCoherenceBar* coherence = RunHost().GetCoherenceBar();
    ASSERT_NE(coherence, nullptr);
    EXPECT_FALSE(coherence->IsShown());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(coherence->IsShown()) << "the coherence button did not show the bar";
    EXPECT_GT(coherence->GetList().List().topLevelItemCount(), 0);
    Screenshot("ladder_title_block_not_coherent");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(coherence->IsShown());

    DrawWire(1, 0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(title.GetBackgroundColour(), QColor(Qt::white)) << "the joined rung is coherent";
    Screenshot("ladder_title_block_coherent", &title);
    ASSERT_NO_FATAL_FAILURE(EnterSimulation());
    EXPECT_FALSE(button->isEnabled()) << "the coherence button is usable in a run";
}

} // namespace
