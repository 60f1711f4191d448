/*
 * Keeps three floating bars next to a project in simulation or monitoring: the clock window, the
 * analogue inputs and the function list. The constructor builds them and registers the clock
 * window with the run host, and OnModeChanged then refills or hides them and starts or stops the
 * clock. The bars are filled from the document at each refresh. The methods from
 * ToggleSimulationPause on supply the current time, the run, the time events and the simulation
 * step, and pass on pause and clock settings requests.
 */
#include "ihm/frame/CIhmProgramSimulationWindows.h"

#include "app/IhmSimulationSettings.h"
#include "dev/CDevJ9.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmWndMagneto.h"
#include "ihm/dialogs/logic/IhmMagnetoTimeEvents.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmParamBlocks.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmBlocBarreFonct.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"
#include "ihm/params/CIhmSimuAiWnd.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "shared/SModeleControleur.h"

namespace
{

/// "Saut d'événement Time Prog", "Entrées analogiques".
constexpr unsigned kTextClockBar = 36366;
constexpr unsigned kTextAnalogueInputBar = 36412;
/// The main frame's clock dialog.
constexpr uint32_t kCommandClockSettings = 32921;

} // namespace

// m_mode starts from the document's mode, so the first OnModeChanged compares with the mode really
// left.
CIhmProgramSimulationWindows::CIhmProgramSimulationWindows(CIhmMainFrame& frame,
                                                           CIhmProjetDoc& document,
                                                           CIhmFrameRunHost& runHost)
    : m_frame(frame), m_document(document), m_runHost(runHost),
      m_clockLink(document.GetMonitorThread()), m_mode(document.GetMode())
{
    m_clock = new CIhmWndMagneto(*this, runHost);
    m_clockBar =
        CIhmDialogBar::NewFloating(frame, IhmLoadQString(kTextClockBar), kClockBar, m_clock);
    m_inputs = new CIhmSimuAiWnd();
    CIhmDialogBar* inputBar = CIhmDialogBar::NewFloating(
        frame, IhmLoadQString(kTextAnalogueInputBar), kAnalogueInputBar, m_inputs);
    m_inputBar = inputBar;
    // The bar follows the size its content asks for. The callback holds the plain bar pointer, so
    // it must not be called once the bar is deleted.
    m_inputs->onWantedSize = [inputBar](SIhmSimuAiSize size)
    { inputBar->SetFloatingSize(QSize(size.width, size.height)); };
    m_functions = new CIhmBlocBarreFonct();
    m_functionBar = CIhmDialogBar::NewFloating(
        frame, IhmLoadQString(CIhmBlocBarreFonct::kTitleText), kFunctionBar, m_functions);
    m_runHost.SetClockWindow(m_clock);
}

CIhmProgramSimulationWindows::~CIhmProgramSimulationWindows()
{
    // Unregistered before the bars go, so the run host is not left with a pointer to a clock
    // window being destroyed.
    m_runHost.SetClockWindow(nullptr);
    delete m_clockBar.data();
    delete m_inputBar.data();
    delete m_functionBar.data();
}

// An unknown id gives null, which ToggleBar and IsBarShown turn into false.
CIhmDialogBar* CIhmProgramSimulationWindows::BarOf(u32 barId) const
{
    switch (barId)
    {
    case kClockBar:
        return m_clockBar;
    case kAnalogueInputBar:
        return m_inputBar;
    case kFunctionBar:
        return m_functionBar;
    default:
        return nullptr;
    }
}

bool CIhmProgramSimulationWindows::ToggleBar(u32 barId)
{
    CIhmDialogBar* bar = BarOf(barId);
    if (bar == nullptr)
        return false;
    // Contents are refreshed before the visibility flips, so a bar opens up to date; the refresh
    // also runs when the bar is being closed. The clock bar needs none here.
    if (barId == kAnalogueInputBar)
        RefreshAnalogueInputs();
    if (barId == kFunctionBar)
        RefreshFunctionBar();
    bar->setVisible(!bar->isVisible());
    return true;
}

bool CIhmProgramSimulationWindows::IsBarShown(u32 barId) const
{
    const CIhmDialogBar* bar = BarOf(barId);
    return bar != nullptr && bar->isVisible();
}

void CIhmProgramSimulationWindows::RefreshAnalogueInputs()
{
    std::vector<SIhmSimuAiTerminal> terminals;
    // Without an FBD edit view the list stays empty and is still handed to the inputs window
    // below.
    if (auto* view = dynamic_cast<CIhmEditView*>(m_document.FindEditView()))
    {
        for (POSITION at = view->GetTerminals().GetHeadPosition(); at != nullptr;)
        {
            // GetNext returns the current element and moves the position on, so the `continue`
            // below cannot stall the loop.
            auto* terminal = dynamic_cast<CGfxPlotES*>(view->GetTerminals().GetNext(at));
            auto* frame = terminal != nullptr
                              ? dynamic_cast<CGfxFonction*>(GfxGetBlockGraphic(terminal))
                              : nullptr;
            // Terminals are listed only when they belong to a function graphic that has a block,
            // since the block is part of each entry.
            if (frame == nullptr || frame->GetBlock() == nullptr)
                continue;
            terminals.push_back({frame->GetBlock(), terminal->GetFullLabel(),
                                 static_cast<int>(terminal->GetConnectionIndex()),
                                 terminal->GetConnectionKind() != 0});
        }
    }
    m_inputs->RefreshInputs(&m_document, terminals);
}

void CIhmProgramSimulationWindows::RefreshFunctionBar()
{
    if (m_functionBar == nullptr)
        return;
    // m_cells is optional and asked again at each refresh; without it the list gets a null
    // position source.
    m_functions->List().SetPositionSource(m_cells ? m_cells() : nullptr);
    m_functions->FillList(IhmCollectParamBlocks(m_document), m_document.GetLanguage());
}

void CIhmProgramSimulationWindows::RefreshFunctionValues()
{
    // Nothing is redrawn while the bar is hidden; ToggleBar refills the list before showing it
    // again.
    if (m_functionBar != nullptr && m_functionBar->isVisible())
        m_functions->List().RedrawFunction(nullptr);
}

// Bars are hidden here but not shown; showing is left to ToggleBar. From edition to simulation the
// lists are refilled and the clock is reset and started. From simulation to monitoring the lists
// are refilled, the clock bar is hidden and the clock is stopped. Simulation to simulation refills
// the lists and leaves the clock running as it was.
void CIhmProgramSimulationWindows::OnModeChanged(int mode)
{
    // The previous mode must be saved before it is overwritten, as both clock branches below
    // compare with it.
    const int old = m_mode;
    m_mode = mode;
    if (mode == CIhmProjetDoc::kModeSimulation || mode == CIhmProjetDoc::kModeMonitoring)
    {
        RefreshAnalogueInputs();
        RefreshFunctionBar();
    }
    // Monitoring hides the clock bar alone; the inputs and function bars stay as they are until
    // edition.
    if (mode == CIhmProjetDoc::kModeEdition || mode == CIhmProjetDoc::kModeMonitoring)
        m_clockBar->hide();
    if (mode == CIhmProjetDoc::kModeEdition)
    {
        m_inputBar->hide();
        m_functionBar->hide();
    }
    // Set before the branches, so the clock commands below run with the link in place.
    m_clock->Model().SetClockLink(&m_clockLink);
    if (mode == CIhmProjetDoc::kModeSimulation && old != mode)
    {
        // The reset comes first, so the simulation is entered from the present time.
        m_clock->Model().ResetToNow();
        m_clock->DoCommand(CIhmMagnetoModel::kCmdEnterSimulation);
    }
    else if (old == CIhmProjetDoc::kModeSimulation && mode != old)
    {
        m_clock->DoCommand(CIhmMagnetoModel::kCmdStop);
        m_clock->DoCommand(CIhmMagnetoModel::kCmdLeaveSimulation);
    }
}

void CIhmProgramSimulationWindows::ToggleSimulationPause()
{
    // The toggle alone: the main window's pause command would also send the window its pause
    // code, toggling back the state the window's button has just toggled.
    m_runHost.Commands().TogglePause(m_document);
}

void CIhmProgramSimulationWindows::OpenClockSettings()
{
    // Goes through the main frame's command routing, so the request reaches the same handler as
    // any other source of that command.
    m_frame.OnCommand(kCommandClockSettings);
}

SIhmDateTime CIhmProgramSimulationWindows::Now() const
{
    return m_runHost.PcNow();
}

bool CIhmProgramSimulationWindows::GetActiveRun(SIhmMagnetoRun& run) const
{
    // The run receives a pointer to a member, so it must not be used after this object is gone.
    run.clock = &m_clockLink;
    run.ladder = m_document.GetLanguage() == IFctProjectDocument::kLanguageLadder;
    const CDevJ9* controller = m_document.GetController();
    // The cycle time is the controller's base cycle times the document's factor: a base of 2 ms
    // and a factor of 5 give 10 ms. -1 stands for no controller.
    run.cycleTimeMs = controller != nullptr
                          ? controller->GetModel().baseCycleMs * m_document.GetCycleFactor()
                          : -1;
    return true;
}

bool CIhmProgramSimulationWindows::CollectTimeEvents(std::vector<SFctTimeEvent>& events) const
{
    CFctGraphe* graph = m_document.GetGraphe();
    // False leaves `events` untouched.
    if (graph == nullptr)
        return false;
    const SIhmDateTime now = Now();
    SFctTimeEvent defaults;
    // The year is kept as an offset from 2000 in one byte: 2024 becomes 24, and the range runs
    // from 2000 to 2255.
    defaults.year = static_cast<u8>(now.year - 2000);
    defaults.month = static_cast<u8>(now.month);
    defaults.day = static_cast<u8>(now.day);
    IhmMagnetoCollectTimeEvents(*graph, m_document.GetLanguage(), defaults, events);
    return true;
}

uint16_t CIhmProgramSimulationWindows::GetSimulationStep() const
{
    // Read from the settings at each call; no copy is kept here.
    return IhmGetSimulationStep();
}
