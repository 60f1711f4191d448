#include "ihm/frame/CIhmFrameViews.h"

#include "base/CBaseGestObjet.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/dialogs/CIhmDlgConfigMacro.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmCoherenceBar.h"
#include "ihm/frame/CIhmElementSearchBar.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmFrontPanelDisplay.h"
#include "ihm/frame/CIhmFrontPanelFrameView.h"
#include "ihm/frame/CIhmLadderFrameView.h"
#include "ihm/frame/CIhmMacroFrameView.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/CIhmProgramFrameView.h"
#include "ihm/frame/CIhmProgramSimulationWindows.h"
#include "ihm/frame/CIhmSupervisionFrameView.h"
#include "ihm/frame/CIhmViewFrameLink.h"
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/fbd/CIhmMacroFrame.h"
#include "ihm/views/fbd/CIhmMacroView.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/CIhmLdParamView.h"
#include "ihm/views/ladder/CIhmLdTextesView.h"
#include "ihm/views/panel/CIhmDocFrontPanelRun.h"
#include "ihm/views/panel/CIhmFaceAvantFrame.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "ihm/views/panel/CIhmFaceAvantWidget.h"
#include "ihm/views/supervision/CIhmSupervisionFrame.h"

#include <QMdiArea>

#include <functional>

namespace
{

/// The workbench's command that closes the open project.
constexpr uint32_t kCommandClose = 57602;
/// The macro frame's show commands: hidden, and shown without activation.
constexpr int kHide = 0;
constexpr int kShowNoActivate = 8;
/// The profile keys of the bar layouts of a ladder project: in edition, and while it runs.
constexpr const char* kLadderLayout = "DockState_LdEditFrame";
constexpr const char* kLadderRunLayout = "DockState_LdEditFrame_Simu";
/// The profile key of the bar layout of an FBD project while it runs.
constexpr const char* kFbdRunLayout = "DockState_EditFrame_Simu";

/// A program frame's mode listener: the bars as the person left them at the end of the last
/// run come back at the next one. The layout is saved under `key` on the return to edition,
/// after `beforeSave` (none: nothing), and restored on entering a run; then `then` is told
/// the mode.
std::function<void(int mode)> RunLayoutListener(CIhmMainFrame& frame, const char* key,
                                                int mode, std::function<void()> beforeSave,
                                                std::function<void(int mode)> then)
{
    return [&frame, key, last = mode, beforeSave = std::move(beforeSave),
            then = std::move(then)](int mode) mutable
    {
        const bool running = mode != CIhmProjetDoc::kModeEdition;
        const bool wasRunning = last != CIhmProjetDoc::kModeEdition;
        last = mode;
        if (wasRunning && !running)
        {
            if (beforeSave)
            {
                beforeSave();
            }
            frame.SaveBarLayout(key);
        }
        if (running && !wasRunning)
        {
            frame.RestoreBarLayout(key);
        }
        then(mode);
    };
}

/// The macro configuration dialog over the main window for that definition of the document's
/// program: true on OK. A picture chosen there joins the document's picture store.
bool ConfigureMacro(CFctMacroDef& definition, CIhmProjetDoc& document, QWidget* parent)
{
    CFctGraphe* graph = document.GetGraphe();
    if (graph == nullptr)
    {
        return false;
    }
    CIhmDlgConfigMacro dialog(
        definition, graph->GetMacroDefs(),
        [](CFctMacroDef& macro, const std::string& path) { macro.ApplyPictureFile(path); }, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

CIhmFrameViews::CIhmFrameViews(CIhmMainFrame& frame, CIhmFrameRunHost* runHost)
    : m_frame(frame), m_runHost(runHost)
{
}

CIhmFrameViews::~CIhmFrameViews()
{
    // The document has gone already: no view may reach it while the frames go (the main
    // window asks the active frame's view for its commands' states as each frame closes).
    m_document = nullptr;
    for (CIhmViewObject* view : GetViews())
    {
        Wire(*view);
    }
    if (m_ladderFrame != nullptr)
    {
        m_frame.SaveBarLayout(kLadderLayout);
    }
    if (m_runHost != nullptr && m_simulation != nullptr &&
        m_runHost->GetSimulationWindows() == m_simulation.get())
    {
        m_runHost->SetSimulationWindows(nullptr);
    }
    m_simulation.reset();
    if (m_runHost != nullptr && m_searchBar != nullptr &&
        m_runHost->GetElementSearchBar() == m_searchBar.get())
    {
        m_runHost->SetElementSearchBar(nullptr);
    }
    m_searchBar.reset();
    if (m_runHost != nullptr && m_coherenceBar != nullptr &&
        m_runHost->GetCoherenceBar() == m_coherenceBar.get())
    {
        m_runHost->SetCoherenceBar(nullptr);
    }
    m_coherenceBar.reset();
    if (m_runHost != nullptr && m_runHost->GetFrontPanelDisplay() == m_panelDisplay.get())
    {
        m_runHost->SetFrontPanelDisplay(nullptr);
    }
    // The document has gone already: the panel's widget must not ask it for its mode as it
    // loses the focus.
    if (m_panelView != nullptr)
    {
        m_panelView->SetRun(nullptr);
    }
    delete m_panelFrame.data();
    delete m_supervisionFrame.data();
    delete m_ladderFrame.data();
    delete m_programFrame.data();
    delete m_macroFrame.data();
}

CIhmEditFrame* CIhmFrameViews::GetProgramFrame() const
{
    return m_programFrame;
}

CIhmMacroFrame* CIhmFrameViews::GetMacroFrame() const
{
    return m_macroFrame;
}

CIhmFaceAvantFrame* CIhmFrameViews::GetFrontPanelFrame() const
{
    return m_panelFrame;
}

CIhmSupervisionFrame* CIhmFrameViews::GetSupervisionFrame() const
{
    return m_supervisionFrame;
}

void CIhmFrameViews::Wire(CIhmViewObject& view)
{
    if (auto* shown = dynamic_cast<CIhmBaseView*>(&view))
    {
        shown->SetProjectDocument(m_document);
    }
}

void CIhmFrameViews::RefreshLadderPanes()
{
    // The rows name cells and panels: after an undo or a rebuild of the sheet the old ones
    // are gone.
    if (m_coherenceBar != nullptr)
    {
        const bool coherent = m_coherenceBar->Refresh();
        if (auto* ladder = dynamic_cast<CIhmLdEditFrame*>(m_ladderFrame.data()))
        {
            ladder->GetTitleBlock().SetCoherent(coherent);
        }
    }
    if (m_searchBar != nullptr)
    {
        m_searchBar->Refresh();
    }
    if (m_simulation != nullptr)
    {
        m_simulation->RefreshFunctionBar();
    }
}

void CIhmFrameViews::CreateFrames(CIhmProjetDoc& document)
{
    // A project opened by import is only copied from: the runs show and fill the open
    // project's panel, bars and windows, never its.
    if (document.IsImportDocument())
    {
        m_runHost = nullptr;
    }
    MakeFrames(document);
    for (QMdiSubWindow* frame : {static_cast<QMdiSubWindow*>(m_programFrame.data()),
                                 static_cast<QMdiSubWindow*>(m_macroFrame.data()),
                                 m_ladderFrame.data(),
                                 static_cast<QMdiSubWindow*>(m_panelFrame.data()),
                                 static_cast<QMdiSubWindow*>(m_supervisionFrame.data())})
    {
        m_frame.SetFrameOwner(frame, &document);
    }
}

void CIhmFrameViews::MakeFrames(CIhmProjetDoc& document)
{
    m_document = &document;
    for (CIhmViewObject* view : GetViews())
    {
        Wire(*view);
    }
    if (document.IsFrontPanelDocument())
    {
        // The remote front panel's one frame, activated in its normal size.
        CreateFrontPanelFrame(document);
        if (m_panelFrame)
        {
            m_panelFrame->showNormal();
            m_frame.GetMdiArea()->setActiveSubWindow(m_panelFrame);
        }
        return;
    }
    if (auto* ladder = dynamic_cast<CIhmBaseView*>(document.FindViewOfType(GfxViewType::kLadder)))
    {
        if (QMdiSubWindow* ladderFrame = IhmCreateProgramFrame(*ladder, nullptr))
        {
            m_ladderFrame = ladderFrame;
            auto* ladderEdit = dynamic_cast<CIhmLdEditFrame*>(ladderFrame);
            if (ladderEdit != nullptr)
            {
                m_ladderFrameView = std::make_unique<CIhmLadderFrameView>(*ladderEdit);
                // The rungs' zoom commands go through the main frame's zoom box; the sheet's
                // context menus and the search marker through the same link.
                m_links.push_back(
                    std::make_unique<CIhmViewFrameLink>(m_frame, ladderEdit->GetCanvas()));
                ladder->SetMainFrame(m_links.back().get());
            }
            m_frame.AddProgramFrame(ladderFrame, m_ladderFrameView.get());
            m_searchBar = std::make_unique<CIhmElementSearchBar>(m_frame, document);
            if (ladderEdit != nullptr)
            {
                ladderEdit->SetBarHost(m_frame.GetBarHost());
                ladderEdit->SetParamView(new CIhmLdParamView);
                ladderEdit->SetCommentsView(new CIhmLdTextesView);
                m_coherenceBar = std::make_unique<CIhmCoherenceBar>(m_frame, document,
                                                                    ladderEdit->GetProgramView());
            }
            if (m_runHost != nullptr)
            {
                m_runHost->SetElementSearchBar(m_searchBar.get());
                m_runHost->SetCoherenceBar(m_coherenceBar.get());
                m_runHost->SetLadderFrame(ladderEdit);
            }
            CIhmProgramSimulationWindows* windows = CreateSimulationWindows(document);
            if (ladderEdit != nullptr && windows != nullptr)
            {
                windows->SetElementCells([ladderEdit] { return ladderEdit->IndexElementCells(); });
            }
            if (ladderEdit != nullptr)
            {
                m_frame.RestoreBarLayout(kLadderLayout);
                CIhmCoherenceBar* coherence = m_coherenceBar.get();
                ladderEdit->SetModeListener(
                    RunLayoutListener(m_frame, kLadderRunLayout, document.GetMode(), {},
                                      [frame = &m_frame, windows, coherence](int mode)
                                      {
                                          coherence->OnModeChanged(mode);
                                          if (windows != nullptr)
                                          {
                                              windows->OnModeChanged(mode);
                                          }
                                          // The simulation bar's pane buttons follow the panes
                                          // the mode shows.
                                          frame->UpdateBarStates();
                                      }));
            }
        }
        return;
    }
    if (document.FindViewOfType(GfxViewType::kFbd) == nullptr)
    {
        return;
    }
    CIhmEditFrame* programFrame = CIhmEditFrame::Create(document);
    if (programFrame == nullptr)
    {
        return;
    }
    // Behind the program frame, which the area makes active after it.
    CreateSupervisionFrame(document);
    // The macro frame joins the area hidden, behind the program frame.
    m_macroFrame = new CIhmMacroFrame(document);
    m_frame.GetMdiArea()->addSubWindow(m_macroFrame);
    m_macroFrame->hide();
    m_macroFrameView = std::make_unique<CIhmMacroFrameView>(*m_macroFrame);
    m_frame.RegisterProgramFrame(*m_macroFrame, m_macroFrameView.get());
    m_programFrame = programFrame;
    CIhmEditView& view = programFrame->GetView();
    m_links.push_back(std::make_unique<CIhmViewFrameLink>(m_frame, programFrame->GetProgramPane()));
    view.SetMainFrame(m_links.back().get());
    programFrame->SetMacroFrame(m_macroFrame);
    CIhmMainFrame* mainFrame = &m_frame;
    // The close goes to the frame's own project, which its activation makes the active one.
    programFrame->SetCloseProject(
        [mainFrame, programFrame]
        {
            mainFrame->GetMdiArea()->setActiveSubWindow(programFrame);
            mainFrame->OnCommand(kCommandClose);
        });
    programFrame->SetMenuRefresh([mainFrame] { mainFrame->RebuildMenuBar(); });
    CIhmProjetDoc* project = &document;
    const auto configure = [project, mainFrame](CFctMacroDef& definition)
    { return ConfigureMacro(definition, *project, mainFrame); };
    view.SetMacroConfigurer(configure);
    m_macroFrame->SetMacroConfigurer(configure);
    m_programFrameView = std::make_unique<CIhmProgramFrameView>(view, programFrame);
    m_frame.AddProgramFrame(programFrame, m_programFrameView.get());
    CreateFrontPanelFrame(document);
    if (CIhmProgramSimulationWindows* windows = CreateSimulationWindows(document))
    {
        // The clock and the analogue inputs are hidden before the run's layout is saved, so
        // that the next run opens with the function-block list alone where the person left it.
        programFrame->SetModeListener(RunLayoutListener(
            m_frame, kFbdRunLayout, document.GetMode(),
            [windows]
            {
                windows->GetClockBar()->hide();
                windows->GetAnalogueInputBar()->hide();
            },
            [windows](int mode) { windows->OnModeChanged(mode); }));
    }
}

CIhmProgramSimulationWindows* CIhmFrameViews::CreateSimulationWindows(CIhmProjetDoc& document)
{
    if (m_runHost == nullptr)
    {
        return nullptr;
    }
    m_simulation = std::make_unique<CIhmProgramSimulationWindows>(m_frame, document, *m_runHost);
    m_runHost->SetSimulationWindows(m_simulation.get());
    return m_simulation.get();
}

void CIhmFrameViews::CreateSupervisionFrame(CIhmProjetDoc& document)
{
    auto* view = dynamic_cast<CIhmBaseView*>(document.FindViewOfType(GfxViewType::kSupervision));
    if (view == nullptr)
    {
        return;
    }
    auto* canvas = new CIhmCanvasWidget(*view);
    m_supervisionFrame = new CIhmSupervisionFrame(canvas);
    m_links.push_back(std::make_unique<CIhmViewFrameLink>(m_frame, *canvas));
    view->SetMainFrame(m_links.back().get());
    m_supervisionFrame->UpdateFrameTitle(true);
    m_supervisionView = std::make_unique<CIhmSupervisionFrameView>(*view);
    m_frame.AddProgramFrame(m_supervisionFrame, m_supervisionView.get());
    m_supervisionFrame->showMinimized();
}

void CIhmFrameViews::CreateFrontPanelFrame(CIhmProjetDoc& document)
{
    auto* view =
        dynamic_cast<CIhmFaceAvantView*>(document.FindViewOfType(GfxViewType::kFrontPanel));
    if (view == nullptr)
    {
        return;
    }
    auto* widget = new CIhmFaceAvantWidget(*view);
    m_panelFrame = new CIhmFaceAvantFrame(widget);
    m_frame.GetMdiArea()->addSubWindow(m_panelFrame);
    m_panelFrame->hide();
    // The zoom commands reach the panel while its frame is the active one.
    m_panelFrameView = std::make_unique<CIhmFrontPanelFrameView>(*view);
    m_frame.RegisterProgramFrame(*m_panelFrame, m_panelFrameView.get());
    m_links.push_back(std::make_unique<CIhmViewFrameLink>(m_frame, *widget));
    view->SetMainFrame(m_links.back().get());
    view->BuildPanel(widget->logicalDpiX());
    m_panelFrame->UpdateFrameTitle(true, document.IsFrontPanelDocument());
    m_panelRun = std::make_unique<CIhmDocFrontPanelRun>(document);
    m_panelView = view;
    view->SetRun(m_panelRun.get());
    m_panelDisplay =
        std::make_unique<CIhmFrontPanelDisplay>(*view, *m_panelFrame, *m_frame.GetMdiArea());
    if (m_runHost != nullptr)
    {
        m_runHost->SetFrontPanelDisplay(m_panelDisplay.get());
    }
}

CIhmViewObject* CIhmFrameViews::CreateMacroView(u32 controlId)
{
    auto view = std::make_unique<CIhmMacroView>(controlId);
    view->SetProjectDocument(m_document);
    view->OnInitialUpdate();
    return &AddView(std::move(view));
}

void CIhmFrameViews::DestroyMacroView(CIhmViewObject& view)
{
    if (auto* macroView = dynamic_cast<CIhmMacroView*>(&view); macroView && m_macroFrame)
    {
        m_macroFrame->RemoveView(*macroView);
    }
    CIhmHeadlessViews::DestroyMacroView(view);
}

QMdiSubWindow* CIhmFrameViews::ProgramFrame() const
{
    if (m_programFrame)
    {
        return m_programFrame;
    }
    return m_ladderFrame;
}

void CIhmFrameViews::RebuildAnalogueSliders()
{
    if (m_simulation)
    {
        m_simulation->RefreshAnalogueInputs();
    }
}

void CIhmFrameViews::UpdateTitleBlock()
{
    if (auto* ladder = dynamic_cast<CIhmLdEditFrame*>(m_ladderFrame.data()))
    {
        ladder->UpdateTitleBlock();
    }
}

bool CIhmFrameViews::RefreshProgramFrameLayout()
{
    if (auto* ladder = dynamic_cast<CIhmLdEditFrame*>(m_ladderFrame.data()))
    {
        return ladder->EnsureTitleBlock();
    }
    return ProgramFrame() != nullptr;
}

QMdiSubWindow* CIhmFrameViews::FrameOf(const CIhmViewObject& view) const
{
    switch (view.GetType())
    {
    case GfxViewType::kFbd:
        return m_programFrame;
    case GfxViewType::kLadder:
        return m_ladderFrame;
    case GfxViewType::kMacro:
        return m_macroFrame;
    case GfxViewType::kFrontPanel:
        return m_panelFrame;
    case GfxViewType::kSupervision:
        return m_supervisionFrame;
    default:
        return nullptr;
    }
}

bool CIhmFrameViews::HasFrame(const CIhmViewObject& view) const
{
    return FrameOf(view) != nullptr;
}

bool CIhmFrameViews::IsInFrontPanelFrame(const CIhmViewObject& view) const
{
    return view.GetType() == GfxViewType::kFrontPanel && m_panelFrame;
}

void CIhmFrameViews::ShowFrame(CIhmViewObject& view, EFrameShow show)
{
    QMdiSubWindow* frame = FrameOf(view);
    if (frame == nullptr)
    {
        return;
    }
    switch (show)
    {
    case EFrameShow::kHidden:
        frame->hide();
        break;
    case EFrameShow::kNormal:
        frame->showNormal();
        break;
    case EFrameShow::kMaximised:
        frame->showMaximized();
        break;
    case EFrameShow::kMinimised:
    {
        // Minimised without taking the activation from the frame that has it.
        QMdiSubWindow* active = m_frame.GetMdiArea()->activeSubWindow();
        const bool maximised = active != nullptr && active->isMaximized();
        frame->showMinimized();
        if (active != nullptr && active != frame)
        {
            m_frame.GetMdiArea()->setActiveSubWindow(active);
            if (maximised)
            {
                active->showMaximized();
            }
        }
        break;
    }
    case EFrameShow::kNoActivate:
        frame->setAttribute(Qt::WA_ShowWithoutActivating);
        frame->show();
        frame->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    }
}

void CIhmFrameViews::InitialUpdateFrame(CIhmViewObject& view, bool visible)
{
    QMdiSubWindow* frame = FrameOf(view);
    if (frame == nullptr)
    {
        return;
    }
    if (view.GetType() == GfxViewType::kFbd)
    {
        static_cast<CIhmEditFrame*>(frame)->UpdateTitle();
    }
    // The view had its first update when it was made, before a project file was read into it:
    // the sheet it read gives its size and the scroll range now.
    auto* shown = dynamic_cast<CIhmBaseView*>(&view);
    if (shown != nullptr && view.GetType() != GfxViewType::kFrontPanel)
    {
        shown->SetSheetSize(shown->GetGrille().GetRect());
    }
    // The front panel stays hidden until a run shows it: shown here, the work area would take
    // the program frame out of its maximised state.
    if (visible && view.GetType() != GfxViewType::kFrontPanel)
    {
        frame->show();
    }
}

void CIhmFrameViews::ApplySavedPlacement(CIhmViewObject& view)
{
    if (view.GetType() == GfxViewType::kFbd && m_programFrame)
    {
        m_programFrame->ApplyPlacement(view.GetSavedPlacement());
    }
}

void CIhmFrameViews::ActivateView(CIhmViewObject& view)
{
    // The program frame has one view; the macro frame shows the macro view it is given.
    if (view.GetType() == GfxViewType::kMacro)
    {
        SwitchMacroFrameTo(view);
    }
}

int CIhmFrameViews::GetClientWidth(const CIhmViewObject& view) const
{
    if (view.GetType() == GfxViewType::kFbd && m_programFrame)
    {
        return m_programFrame->GetProgramPane().width();
    }
    const QMdiSubWindow* frame = FrameOf(view);
    return frame != nullptr && frame->widget() != nullptr ? frame->widget()->width() : 0;
}

void CIhmFrameViews::UpdateFrameTitles()
{
    if (m_programFrame)
    {
        m_programFrame->UpdateTitle();
    }
}

bool CIhmFrameViews::IsProgramFrameActive() const
{
    QMdiSubWindow* program = ProgramFrame();
    return program != nullptr && m_frame.GetMdiArea()->activeSubWindow() == program;
}

void CIhmFrameViews::ActivateProgramFrame()
{
    if (QMdiSubWindow* program = ProgramFrame())
    {
        m_frame.GetMdiArea()->setActiveSubWindow(program);
    }
}

void CIhmFrameViews::ShowProgramView()
{
    ActivateProgramFrame();
    if (m_programFrame)
    {
        m_programFrame->SwitchView(CIhmEditFrame::kCmdProgramView);
    }
    if (auto* ladder = dynamic_cast<CIhmLdEditFrame*>(m_ladderFrame.data()))
    {
        ladder->SwitchView(CIhmLdEditFrame::kCommandProgramView);
    }
}

void CIhmFrameViews::BuildIoTerminals(CIhmViewObject& view)
{
    if (auto* program = dynamic_cast<CIhmEditView*>(&view))
    {
        program->BuildIoTerminals();
    }
}

void CIhmFrameViews::RebuildIoTerminals()
{
    for (CIhmViewObject* view : GetViews())
    {
        if (auto* program = dynamic_cast<CIhmEditView*>(view))
        {
            program->BuildIoTerminals();
            program->Redraw(false);
        }
    }
}

bool CIhmFrameViews::CanChangeMacroFrameState() const
{
    return m_macroFrame && m_frame.GetMdiArea()->activeSubWindow() != m_macroFrame;
}

void CIhmFrameViews::SetMacroFrameState(int showCommand)
{
    if (!m_macroFrame)
    {
        return;
    }
    if (showCommand == kHide)
    {
        m_macroFrame->hide();
        return;
    }
    if (showCommand == kShowNoActivate)
    {
        m_macroFrame->setAttribute(Qt::WA_ShowWithoutActivating);
        m_macroFrame->show();
        m_macroFrame->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    m_macroFrame->FillMacroCombo();
}

void CIhmFrameViews::SwitchMacroFrameTo(CIhmViewObject& view)
{
    if (auto* macroView = dynamic_cast<CIhmMacroView*>(&view); macroView && m_macroFrame)
    {
        m_macroFrame->SwitchView(*macroView);
    }
}

CIhmViewObject* CIhmFrameViews::GetMacroFrameView() const
{
    return m_macroFrame ? m_macroFrame->GetShownView() : nullptr;
}

void CIhmFrameViews::RefillMacroList()
{
    if (m_macroFrame)
    {
        m_macroFrame->FillMacroCombo();
    }
}

void CIhmFrameViews::MoveGraphicsToMacroView(CIhmViewObject& view, CBaseGestObjet& graphics)
{
    auto* macroView = dynamic_cast<CIhmMacroView*>(&view);
    if (macroView == nullptr)
    {
        return;
    }
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        macroView->GetGraphics().Add(graphics.GetNext(at));
    }
}

void CIhmFrameViews::TakeGraphicsFromMacroView(CIhmViewObject& view, CBaseGestObjet& graphics)
{
    auto* macroView = dynamic_cast<CIhmMacroView*>(&view);
    if (macroView == nullptr)
    {
        return;
    }
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        macroView->GetGraphics().Remove(graphics.GetNext(at));
    }
}

void CIhmFrameViews::ShowFaultyBlocksInMacroView(CIhmViewObject& view)
{
    SwitchMacroFrameTo(view);
    if (m_macroFrame)
    {
        m_macroFrame->showNormal();
        m_frame.GetMdiArea()->setActiveSubWindow(m_macroFrame);
    }
}
