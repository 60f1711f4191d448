/*
 * Builds an FBD project file without a window, then opens it in the running program and works on
 * its sheet with the mouse. PrepareProject assembles a document with headless views, adds the
 * blocks and their graphics, and saves it; OpenFromTheFileMenu loads a file and stores the active
 * canvas in `program`. The lookups and pointer steps after that go through `program`, so they need
 * a successful open first. Blocks are found by type in the document's graph, frames by type in the
 * view, and a frame's rectangle less the scroll gives the point to click.
 */
#include "E2eOnDelayRoad.h"

#include "app/gui/CFabriumApp.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "shared/SBlocDiagramme.h"

#include <QDialog>

#include <filesystem>

namespace
{

/// The sheet's terminal of the controller's first input or output (not of an extension).
CGfxPlotES* FirstTerminal(CIhmEditView& view, bool input)
{
    for (POSITION at = view.GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(view.GetTerminals().GetNext(at));
        // Index 0 is the first connection and kind 0 keeps extension terminals out, which may also
        // have an index 0.
        if (terminal != nullptr && terminal->IsInput() == input &&
            terminal->GetConnectionIndex() == 0 && terminal->GetConnectionKind() == 0)
            return terminal;
    }
    return nullptr;
}

} // namespace

std::string E2eOnDelayRoad::PrepareProject(const std::function<bool(const CDevJ9&)>& wanted)
{
    auto delay = [](CFctBase& block)
    {
        // The unit goes with the value: kDelayTenths is 20, which in tenths means a delay of 2.0
        // s.
        block.SetParam(1, kFctUnitTenths);
        block.SetPinValue(0, kPinSetpoint, kDelayTenths, true);
    };
    // The input and output carry an empty function, which the longer overload skips, so the delay
    // block alone is changed before the save.
    return PrepareProject(wanted, {{kInputType, {}}, {kDelayType, delay}, {kOutputType, {}}},
                          "on_delay.pj9");
}

std::string E2eOnDelayRoad::PrepareProject(const std::function<bool(const CDevJ9&)>& wanted,
                                           const std::vector<SPreparedBlock>& blocks,
                                           const std::string& name)
{
    const std::string path = TestFolder() + "/" + name;
    // The host, dialogs and views are declared before the document attached to them. Locals are
    // destroyed in reverse order, so the document goes first and does not outlive what it uses.
    CIhmHeadlessHost host;
    host.catalogue = &App().GetCatalogue();
    CIhmHeadlessDialogs dialogs;
    std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
    CIhmProjetDoc document;
    document.Attach(*views, host, dialogs);
    // The views get the document before OnNewDocument runs. Those that are not a CIhmBaseView are
    // passed over.
    for (CIhmViewObject* view : views->GetViews())
        if (auto* shown = dynamic_cast<CIhmBaseView*>(view))
            shown->SetProjectDocument(&document);
    EXPECT_TRUE(document.OnNewDocument());
    CDevJ9* controller = nullptr;
    for (POSITION at = App().GetCatalogue().GetHeadPosition(); at != nullptr;)
    {
        auto* candidate = dynamic_cast<CDevJ9*>(App().GetCatalogue().GetNext(at));
        // The first match is kept, yet the walk goes on and `wanted` is called for the later
        // candidates too, so it should have no side effects.
        if (candidate != nullptr && wanted(*candidate) && controller == nullptr)
            controller = candidate;
    }
    if (controller == nullptr)
    {
        ADD_FAILURE() << "the catalogue has no controller of the kind the road needs";
        return {};
    }
    // The mode is set on the catalogue's own controller object, before the document is given that
    // controller.
    controller->SelectMode(2);
    EXPECT_TRUE(document.ApplyControllerChoice(*controller, false));
    auto* view = dynamic_cast<CIhmEditView*>(document.FindEditView());
    if (view == nullptr)
    {
        ADD_FAILURE() << "no FBD view";
        return {};
    }
    // The sheet's terminals, as the program window lays them out for the controller.
    view->BuildIoTerminals();
    for (const SPreparedBlock& prepared : blocks)
    {
        const u16 type = prepared.type;
        const bool terminal = type == kInputType || type == kOutputType;
        CFctBase* block = FctNewBlock(type);
        EXPECT_NE(block, nullptr);
        // The order matters: null is ruled out first, then the model is loaded, a diagram is
        // allocated if the block has none, and only a block that got this far is added to the
        // graph.
        if (block == nullptr || block->LoadModele() == 0 ||
            (block->GetBlocDiagramme() == nullptr && block->AllocBlocDiagramme() == 0) ||
            document.GetGraphe()->AddBlock(block, true) == 0)
        {
            ADD_FAILURE() << "block " << type << " refused";
            return {};
        }
        CGfxFonction* frame = block->CreateGraphics();
        EXPECT_NE(frame, nullptr);
        if (frame == nullptr)
            return {};
        // The input and the output sit on the sheet's terminals of the controller's first input
        // and output, as a technician drops them: the terminal gives the block its number. It
        // is bound before the frame joins the sheet, which numbers an unbound one 0.
        if (terminal)
        {
            CGfxPlotES* plot = FirstTerminal(*view, type == kInputType);
            if (plot == nullptr)
            {
                ADD_FAILURE() << "the sheet has no terminal for block " << type;
                return {};
            }
            // The frame is lined up with the terminal before it is subscribed to it, so the
            // binding starts from the final place.
            plot->AlignObject(*frame);
            BaseSubscribe(plot, frame);
        }
        // The frame goes on the sheet with its pins and labels, as a drop puts them.
        view->GetGraphics().Add(frame);
        CBaseGestObjet parts(false);
        // Collected after the frame itself was added, so the frame comes before its parts in the
        // view's list. Subscribers that are not graphics are left out by the cast.
        BaseCollectSubscribers(frame, &parts, 1, 0);
        for (POSITION part = parts.GetHeadPosition(); part != nullptr;)
            if (auto* graphic = dynamic_cast<CGfxObjet*>(parts.GetNext(part)))
                view->GetGraphics().Add(graphic);
        // Terminal blocks keep the place AlignObject gave them. Two other blocks in one list would
        // both land on this point and cover each other, so a test that clicks them needs to place
        // them apart.
        if (!terminal)
            frame->MoveTo(POINT{320, 420});
        // Runs last, when the block has its model and is in the graph. Calling an empty
        // std::function would throw, hence the test.
        if (prepared.set)
            prepared.set(*block);
    }
    EXPECT_TRUE(document.OnSaveDocument(path));
    return path;
}

void E2eOnDelayRoad::OpenFromTheFileMenu(const std::string& path)
{
    // Checked first so that a project that was not saved fails with its path, not later inside the
    // file dialog.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    ExpectModal([path](QDialog& dialog) { EXPECT_TRUE(ChooseFile(dialog, path)); });
    ASSERT_TRUE(ChooseMenu({"File", "Open..."}));
    // The canvas is kept for the later steps. Opening another project makes this pointer stale
    // unless it is done through this method again.
    program = ActiveCanvas();
    ASSERT_NE(program, nullptr);
    ASSERT_NE(program->View().GetProjectDocument(), nullptr);
}

void E2eOnDelayRoad::SaveFromTheFileMenu(const std::string& path)
{
    ExpectModal([path](QDialog& dialog) { EXPECT_TRUE(ChooseFile(dialog, path)); });
    ASSERT_TRUE(ChooseMenu({"File", "Save as..."}));
    // The menu choice returns after the file dialog has closed, so the file can be looked for at
    // once.
    ASSERT_TRUE(std::filesystem::exists(path));
}

CIhmProjetDoc& E2eOnDelayRoad::Document() const
{
    // Needs an earlier OpenFromTheFileMenu that passed: that method asserts both pointers followed
    // here.
    return *program->View().GetProjectDocument();
}

CIhmMonitorThread& E2eOnDelayRoad::Thread() const
{
    return Document().GetMonitorThread();
}

CFctBase* E2eOnDelayRoad::BlockOfType(u16 type) const
{
    CFctGraphe& graph = *Document().GetGraphe();
    for (POSITION at = graph.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(graph.GetNext(at));
        // The first block of the type in graph order is returned, so a test with two blocks of one
        // type cannot tell them apart this way.
        if (block != nullptr && block->GetType() == type)
            return block;
    }
    return nullptr;
}

CGfxFonction* E2eOnDelayRoad::FrameOfType(u16 type) const
{
    CIhmBaseView& view = program->View();
    for (POSITION at = view.GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxFonction*>(view.GetGraphics().GetNext(at));
        // The sheet's list also holds pins and labels, which the cast drops. The frame's own block
        // is then compared by type.
        if (frame != nullptr && frame->GetBlock() != nullptr &&
            frame->GetBlock()->GetType() == type)
            return frame;
    }
    return nullptr;
}

QPoint E2eOnDelayRoad::PinPoint(u16 type, u32 kind) const
{
    CGfxFonction* frame = FrameOfType(type);
    EXPECT_NE(frame, nullptr) << type;
    // The failure is recorded but the test runs on with QPoint(), which is (0, 0). Callers that
    // must not act on that point check the frame first, as ClickBlock does.
    if (frame == nullptr)
        return {};
    CBaseGestObjet pins(false);
    BaseCollectSubscribers(frame, &pins, 1, GfxClass::kConnexion);
    for (POSITION at = pins.GetHeadPosition(); at != nullptr;)
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(at));
        if (pin != nullptr && pin->GetKind() == kind)
        {
            // A pin from 300 to 310 across and 200 to 210 down, with the view scrolled by (100,
            // 0), gives canvas point (205, 205).
            const RECT r = pin->GetRect();
            const POINT scroll = program->GetScrollPosition();
            return QPoint((r.left + r.right) / 2 - scroll.x, (r.top + r.bottom) / 2 - scroll.y);
        }
    }
    ADD_FAILURE() << "block " << type << " shows no pin of kind " << kind;
    return {};
}

QPoint E2eOnDelayRoad::BlockPoint(u16 type) const
{
    CGfxFonction* frame = FrameOfType(type);
    EXPECT_NE(frame, nullptr) << type;
    if (frame == nullptr)
        return {};
    const RECT r = frame->GetRect();
    const POINT scroll = program->GetScrollPosition();
    return QPoint((r.left + r.right) / 2 - scroll.x, (r.top + r.bottom) / 2 - scroll.y);
}

void E2eOnDelayRoad::DrawLink(u16 from, u16 to)
{
    // Both points are computed before the button goes down, so they refer to the same scroll
    // position.
    Drag(*program, PinPoint(from, CGfxConnexion::kOutput), PinPoint(to, CGfxConnexion::kInput));
}

void E2eOnDelayRoad::ClickBlock(u16 type)
{
    // Stops before the click, since BlockPoint would otherwise answer (0, 0) and the click would
    // hit whatever lies there.
    ASSERT_NE(FrameOfType(type), nullptr) << type;
    Click(*program, BlockPoint(type));
}
