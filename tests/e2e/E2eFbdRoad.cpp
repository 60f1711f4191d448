/*
 * Drives the FBD editor through its window with mouse, menu and dialog steps, and reads the sheet
 * back to find points and check results. A project must be open before the sheet can be used:
 * NewFbdProject or Open comes first, since the view and canvas are reached through the active
 * sub-window. Lookups return graphics in sheet units, which are turned into canvas points by
 * taking off the scroll position and then handed to the workbench's drags and clicks. Dialog
 * handlers are queued before the action that opens the dialog, because that action returns after
 * the dialog has ended.
 */
#include "E2eFbdRoad.h"

#include "E2eFbdSheet.h"

#include "../ihm/dialogs/WizardDriver.h"

#include "base/BaseSubscriptions.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamFbdTimerAc.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/wizards/CIhmWizardTimer.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <filesystem>

namespace fs = std::filesystem;

CIhmEditFrame* E2eFbdRoad::Program() const
{
    // The cast gives null both when no window is active and when the active one is not an FBD
    // frame, so tests can use the result to check that a program opened.
    return dynamic_cast<CIhmEditFrame*>(ActiveSubWindow());
}

CIhmEditView& E2eFbdRoad::View() const
{
    // Dereferences the frame without a test: call it once Program() is known to be non-null.
    // Canvas() has the same precondition.
    return Program()->GetView();
}

CIhmCanvasWidget& E2eFbdRoad::Canvas() const
{
    return Program()->GetProgramPane();
}

QPoint E2eFbdRoad::OnCanvas(POINT sheet) const
{
    // Sheet point (500, 300) with the view scrolled to (100, 50) shows at canvas point (400, 250).
    // The scroll is read afresh on each call, so compute the point right before using it.
    const POINT scroll = View().GetScrollPosition();
    return QPoint(sheet.x - scroll.x, sheet.y - scroll.y);
}

QPoint E2eFbdRoad::OnPane(const CIhmCanvasWidget& pane, POINT sheet)
{
    // Takes the scroll from the given pane and not from the view, as a second pane has a scroll
    // position of its own.
    const POINT scroll = pane.GetScrollPosition();
    return QPoint(sheet.x - scroll.x, sheet.y - scroll.y);
}

POINT E2eFbdRoad::Centre(CGfxObjet& graphic)
{
    const RECT r = graphic.GetRect();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

QPoint E2eFbdRoad::CentreOf(CGfxObjet& graphic) const
{
    const RECT r = graphic.GetRect();
    return OnCanvas(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

CGfxPlotES* E2eFbdRoad::Terminal(const std::string& name, bool input) const
{
    for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        // GetNext moves `at` on to the following terminal, so it has to be called once per turn,
        // before any test can skip the entry.
        auto* terminal = dynamic_cast<CGfxPlotES*>(View().GetTerminals().GetNext(at));
        // A label such as "I1-Start" is cut to "I1". Without a "-", find gives npos and substr
        // keeps the whole label, so plain labels match too.
        if (terminal != nullptr && terminal->IsInput() == input &&
            terminal->GetFullLabel().substr(0, terminal->GetFullLabel().find('-')) == name)
            return terminal;
    }
    return nullptr;
}

std::vector<CGfxFonction*> E2eFbdRoad::Blocks() const
{
    return E2eBlockFrames(View());
}

std::vector<CGfxLien*> E2eFbdRoad::Links() const
{
    return E2eLinks(View());
}

CGfxFonction* E2eFbdRoad::BlockNamed(const std::string& name) const
{
    // A frame may have no block behind it, hence the null test before the name is read. With two
    // blocks of one type name, the first in the sheet's graphics list is returned.
    for (CGfxFonction* block : Blocks())
        if (block->GetBlock() != nullptr && block->GetBlock()->GetName() == name)
            return block;
    return nullptr;
}

CGfxConnexion* E2eFbdRoad::Pin(CGfxFonction& frame, u32 kind, u32 index)
{
    CBaseGestObjet pins(false);
    // Collecting by the connection class is what lets the loop use the cast's result without a
    // null test. Keep the two together if the class code changes.
    BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
    for (POSITION at = pins.GetHeadPosition(); at != nullptr;)
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(at));
        if (pin->GetKind() == kind && pin->GetIndex() == index)
            return pin;
    }
    return nullptr;
}

void E2eFbdRoad::NewFbdProject(const std::string& shot)
{
    // Queued before the menu is chosen: the click on "New" runs the wizard's event loop, and the
    // handler is called from inside it.
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
            // A failed ASSERT here leaves the lambda alone, not NewFbdProject. The wizard then
            // stays open, and the modal watcher rejects it so that the menu click can return.
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            WizardChooseController(*wizard, 0, "FJ920D24", {"FJ9XD10R"});
            if (!shot.empty())
                Screenshot(shot, wizard);
            WizardClick(wizard->FbdButton());
            WizardClick(wizard->FinishButton());
        });
    ASSERT_TRUE(ChooseMenu({"File", "New"}));
    // Also catches a wizard that was rejected or finished without an FBD program, where the menu
    // choice itself still succeeded.
    ASSERT_NE(Program(), nullptr);
}

void E2eFbdRoad::PlaceInputAndOutput()
{
    CGfxPlotES* i1 = Terminal("I1", true);
    CGfxPlotES* o1 = Terminal("O1", false);
    ASSERT_TRUE(i1 && o1);
    // The palette lists the entries of one tab at a time, so the tab is chosen before its entry is
    // looked up.
    ASSERT_TRUE(ChoosePaletteTab("IN"));
    ASSERT_TRUE(DragPaletteEntry("Digital input", Canvas(), CentreOf(*i1)));
    ASSERT_TRUE(ChoosePaletteTab("OUT"));
    ASSERT_TRUE(DragPaletteEntry("Digital output", Canvas(), CentreOf(*o1)));
}

void E2eFbdRoad::PlaceInputToOutput()
{
    // A fatal failure in a helper returns from that helper only. This wrapper makes the caller
    // stop too, before it looks for blocks that were not placed.
    ASSERT_NO_FATAL_FAILURE(PlaceInputAndOutput());
    CGfxFonction* input = BlockNamed("Digital input");
    CGfxFonction* output = BlockNamed("Digital output");
    ASSERT_TRUE(input && output);
    CGfxConnexion* from = Pin(*input, CGfxConnexion::kOutput);
    CGfxConnexion* to = Pin(*output, CGfxConnexion::kInput);
    ASSERT_TRUE(from && to);
    // The link is drawn from the output pin to the input pin, the direction in which the signal
    // runs.
    Drag(Canvas(), CentreOf(*from), CentreOf(*to));
}

CGfxFonction* E2eFbdRoad::PlaceAnalogueInput()
{
    const QString entry = QStringLiteral("Analogue input");
    std::vector<std::string> analogue;
    View().GetProjectDocument()->GetController()->CollectS16Inputs(analogue);
    // EXPECT is used with explicit returns because Google Test's ASSERT macros need a function
    // returning void, and this one returns the frame.
    EXPECT_FALSE(analogue.empty()) << "the controller has no analogue input";
    CGfxPlotES* terminal = analogue.empty() ? nullptr : Terminal(analogue.front(), true);
    EXPECT_NE(terminal, nullptr);
    // Evaluated left to right: the terminal is dereferenced only once known to be non-null, and
    // the drag starts only when the tab was reached.
    if (terminal == nullptr || !ChoosePaletteTab("IN") ||
        !DragPaletteEntry(entry, Canvas(), CentreOf(*terminal)))
    {
        ADD_FAILURE() << "no analogue input placed";
        return nullptr;
    }
    CGfxFonction* input = BlockNamed(entry.toStdString());
    EXPECT_NE(input, nullptr);
    return input;
}

void E2eFbdRoad::DrawOnDelayProgram(const std::string& shots)
{
    ASSERT_NO_FATAL_FAILURE(NewFbdProject(shots + "_01_wizard_language"));
    Screenshot(shots + "_02_new_project");
    ASSERT_NO_FATAL_FAILURE(PlaceInputAndOutput());
    Screenshot(shots + "_03_input_output");

    CGfxPlotES* i1 = Terminal("I1", true);
    ASSERT_NE(i1, nullptr);
    ASSERT_TRUE(ChoosePaletteTab("FBD"));
    // Dropping the timer opens its wizard during the drag call below, so the handler must be
    // waiting by then.
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmWizardTimer*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            QTest::mouseClick(wizard->Choice(0), Qt::LeftButton);
            Screenshot(shots + "_04_timer_wizard", wizard);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    // The timer is dropped relative to the I1 terminal, clear of the input block: a terminal with
    // right edge 60 and top 100 gives sheet point (310, 120).
    const RECT in = i1->GetRect();
    ASSERT_TRUE(DragPaletteEntry("Timers", Canvas(), OnCanvas(POINT{in.right + 250, in.top + 20})));
    Screenshot(shots + "_05_timer");
    CGfxFonction* input = BlockNamed("Digital input");
    CGfxFonction* timer = BlockNamed("Delay");
    CGfxFonction* output = BlockNamed("Digital output");
    ASSERT_TRUE(input && timer && output);

    // Pins are looked up once all three blocks stand on the sheet. Their centres are worked out at
    // each drag, so a scroll between the drags is allowed for.
    CGfxConnexion* from = Pin(*input, CGfxConnexion::kOutput);
    CGfxConnexion* trigger = Pin(*timer, CGfxConnexion::kInput);
    CGfxConnexion* delayed = Pin(*timer, CGfxConnexion::kOutput);
    CGfxConnexion* to = Pin(*output, CGfxConnexion::kInput);
    ASSERT_TRUE(from && trigger && delayed && to);
    Drag(Canvas(), CentreOf(*from), CentreOf(*trigger));
    Drag(Canvas(), CentreOf(*delayed), CentreOf(*to));
    Screenshot(shots + "_06_links");
    // One link per drag. Checking here tells a missed pin apart from a later failure in the
    // dialog.
    ASSERT_EQ(Links().size(), 2u);

    // The timer's dialog: its parameters tab, an ON delay of 20 tenths of a second, OK.
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* parameters = dynamic_cast<CIhmDlgParam*>(&dialog);
            ASSERT_NE(parameters, nullptr) << dialog.windowTitle().toStdString();
            ASSERT_TRUE(ClickTab(*parameters->GetSheet().tabBar(), "Parameters"));
            auto* page = dynamic_cast<CIhmParamFbdTimerAc*>(parameters->GetSheet().currentWidget());
            ASSERT_NE(page, nullptr);
            // The unit decides what the typed number means: 20 in steps of 0.1 s is 2.0 s.
            ASSERT_EQ(page->UnitBox()->currentText(), "0.1s");
            QLineEdit* on = page->NumberField(CIhmTimerAcModel::kOn)->findChild<QLineEdit*>();
            // Selecting the old number makes the typed text replace it. Otherwise "20" would be
            // inserted beside the digits already there.
            on->selectAll();
            Type("20", on);
            Screenshot(shots + "_07_timer_parameters", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    DoubleClick(Canvas(), CentreOf(*timer));
    // A count of zero proves the double click opened the dialog and used up the handler. The next
    // line then checks that OK carried the value into the block.
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_EQ(timer->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
}

void E2eFbdRoad::SaveAs(const std::string& path)
{
    // The handler can ignore ChooseFile's result because ChooseFile reports its own failure and
    // rejects a dialog that is not a file dialog.
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, path); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    ASSERT_TRUE(fs::exists(path));
}

void E2eFbdRoad::Open(const std::string& path)
{
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, path); });
    ASSERT_TRUE(ChooseMenu({"File", "Open..."}));
    ASSERT_NE(Program(), nullptr);
}
