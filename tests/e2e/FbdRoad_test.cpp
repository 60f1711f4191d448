// The FBD road as a technician walks it through the main window: a new project through the
// wizard, blocks dragged from the palette, links drawn from pin to pin, a parameter set in the
// block's dialog, the project saved, closed and opened again as the same diagram with the same
// parameter, unchanged and in its frame as it was left, then saved again and opened again. A
// screenshot of each step.
#include "E2eFbdSheet.h"
#include "E2eWorkbench.h"

#include "../ihm/dialogs/WizardDriver.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/frame/CIhmMainFrame.h"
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

namespace
{

namespace fs = std::filesystem;

/// The timer's ON delay is its first setpoint.
constexpr int kOnDelay = 0;

/// What a person sees on the FBD sheet, read from its view to find where to point.
class FbdRoadTest : public E2eWorkbench
{
protected:
    CIhmEditFrame* Program() const { return dynamic_cast<CIhmEditFrame*>(ActiveSubWindow()); }
    CIhmEditView& View() const { return Program()->GetView(); }
    CIhmCanvasWidget& Canvas() const { return Program()->GetProgramPane(); }

    /// Where a sheet point shows in the canvas.
    QPoint OnCanvas(POINT sheet) const
    {
        const POINT scroll = View().GetScrollPosition();
        return QPoint(sheet.x - scroll.x, sheet.y - scroll.y);
    }
    QPoint CentreOf(CGfxObjet& graphic) const
    {
        const RECT r = graphic.GetRect();
        return OnCanvas(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }

    /// The terminal of the sheet whose label reads that name (the label shows what comes
    /// before the first "-").
    CGfxPlotES* Terminal(const std::string& name, bool input) const
    {
        for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
        {
            auto* terminal = dynamic_cast<CGfxPlotES*>(View().GetTerminals().GetNext(at));
            if (terminal != nullptr && terminal->IsInput() == input &&
                terminal->GetFullLabel().substr(0, terminal->GetFullLabel().find('-')) == name)
                return terminal;
        }
        return nullptr;
    }

    /// The block frames on the sheet.
    std::vector<CGfxFonction*> Blocks() const { return E2eBlockFrames(View()); }
    std::vector<CGfxLien*> Links() const { return E2eLinks(View()); }

    /// The block on the sheet of that type name.
    CGfxFonction* BlockNamed(const std::string& name) const
    {
        for (CGfxFonction* block : Blocks())
            if (block->GetBlock() != nullptr && block->GetBlock()->GetName() == name)
                return block;
        return nullptr;
    }

    /// The pin of that kind and index of a block frame.
    static CGfxConnexion* Pin(CGfxFonction& frame, u32 kind, u32 index = 0)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        for (POSITION at = pins.GetHeadPosition(); at != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(at));
            if (pin->GetKind() == kind && pin->GetIndex() == index)
                return pin;
        }
        return nullptr;
    }
};

TEST_F(FbdRoadTest, DrawSaveCloseReopen)
{
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            WizardChooseController(*wizard, 0, "FJ920D24", {"FJ9XD10R"});
            Screenshot("fbd_01_wizard_language", wizard);
            WizardClick(wizard->FbdButton());
            WizardClick(wizard->FinishButton());
        });
    ASSERT_TRUE(ChooseMenu({"File", "New"}));
    ASSERT_NE(Program(), nullptr);
    Screenshot("fbd_02_new_project");

    CGfxPlotES* i1 = Terminal("I1", true);
    CGfxPlotES* o1 = Terminal("O1", false);
    ASSERT_TRUE(i1 && o1);
    ASSERT_TRUE(ChoosePaletteTab("IN"));
    ASSERT_TRUE(DragPaletteEntry("Digital input", Canvas(), CentreOf(*i1)));
    ASSERT_TRUE(ChoosePaletteTab("OUT"));
    ASSERT_TRUE(DragPaletteEntry("Digital output", Canvas(), CentreOf(*o1)));
    Screenshot("fbd_03_input_output");

    ASSERT_TRUE(ChoosePaletteTab("FBD"));
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmWizardTimer*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            QTest::mouseClick(wizard->Choice(0), Qt::LeftButton);
            Screenshot("fbd_04_timer_wizard", wizard);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    const RECT in = i1->GetRect();
    ASSERT_TRUE(DragPaletteEntry("Timers", Canvas(), OnCanvas(POINT{in.right + 250, in.top + 20})));
    Screenshot("fbd_05_timer");
    CGfxFonction* input = BlockNamed("Digital input");
    CGfxFonction* timer = BlockNamed("Delay");
    CGfxFonction* output = BlockNamed("Digital output");
    ASSERT_TRUE(input && timer && output);

    CGfxConnexion* from = Pin(*input, CGfxConnexion::kOutput);
    CGfxConnexion* trigger = Pin(*timer, CGfxConnexion::kInput);
    CGfxConnexion* delayed = Pin(*timer, CGfxConnexion::kOutput);
    CGfxConnexion* to = Pin(*output, CGfxConnexion::kInput);
    ASSERT_TRUE(from && trigger && delayed && to);
    Drag(Canvas(), CentreOf(*from), CentreOf(*trigger));
    Drag(Canvas(), CentreOf(*delayed), CentreOf(*to));
    Screenshot("fbd_06_links");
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
            ASSERT_EQ(page->UnitBox()->currentText(), "0.1s");
            QLineEdit* on = page->NumberField(CIhmTimerAcModel::kOn)->findChild<QLineEdit*>();
            on->selectAll();
            Type("20", on);
            Screenshot("fbd_07_timer_parameters", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    DoubleClick(Canvas(), CentreOf(*timer));
    ASSERT_EQ(PendingModals(), 0u);
    EXPECT_EQ(timer->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);

    // Saved as a file of the test's folder.
    const std::string path = TestFolder() + "Pump.pj9";
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, path); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    ASSERT_TRUE(fs::exists(path));
    Screenshot("fbd_08_saved");

    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    EXPECT_EQ(ActiveSubWindow(), nullptr);
    Screenshot("fbd_09_closed");

    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, path); });
    ASSERT_TRUE(ChooseMenu({"File", "Open..."}));
    ASSERT_NE(Program(), nullptr);
    Screenshot("fbd_10_reopened");
    // As the file stands: not changed, the frame maximised as a new project's frame is.
    EXPECT_FALSE(Program()->windowTitle().endsWith('*')) << Program()->windowTitle().toStdString();
    EXPECT_TRUE(Program()->isMaximized());
    input = BlockNamed("Digital input");
    timer = BlockNamed("Delay");
    output = BlockNamed("Digital output");
    ASSERT_TRUE(input && timer && output);
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Links().size(), 2u);
    EXPECT_EQ(timer->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
    EXPECT_EQ(input->GetTerminal(), Terminal("I1", true));
    EXPECT_EQ(output->GetTerminal(), Terminal("O1", false));

    // Saved again, it opens again as the same diagram.
    const std::string again = TestFolder() + "Pump again.pj9";
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, again); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    ExpectModal([&](QDialog& dialog) { ChooseFile(dialog, again); });
    ASSERT_TRUE(ChooseMenu({"File", "Open..."}));
    ASSERT_NE(Program(), nullptr);
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Links().size(), 2u);
    ASSERT_NE(BlockNamed("Delay"), nullptr);
    EXPECT_EQ(BlockNamed("Delay")->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
    Screenshot("fbd_11_saved_again_and_reopened");
}

} // namespace
