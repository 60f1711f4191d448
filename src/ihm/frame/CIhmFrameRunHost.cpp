/*
 * Drives a run from the user-interface thread: a timer calls Refresh, which takes the polling
 * results into the open project and then updates the simulation windows. The clock window, the
 * front-panel display and the bars are borrowed pointers set as frames open; while one is null its
 * commands do nothing or give a neutral answer. The clock window is also published through an
 * atomic pointer, since the polling thread reads its pacing. Requests this class has no special
 * case for go to CIhmTransferHost.
 */
#include "ihm/frame/CIhmFrameRunHost.h"

#include "dll/CDllDC46.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/dialogs/CIhmWndMagneto.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmCoherenceBar.h"
#include "ihm/frame/CIhmElementSearchBar.h"
#include "ihm/frame/CIhmProgramSimulationWindows.h"
#include "ihm/frame/IIhmFrontPanelDisplay.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/IhmLdPanes.h"

#include <ctime>

CIhmFrameRunHost::CIhmFrameRunHost(QWidget* parent) : CIhmTransferHost(parent)
{
    // Sets the period only; no refresh happens until StartRefreshTimer starts the timer.
    m_refresh.setInterval(kRefreshMs);
    QObject::connect(&m_refresh, &QTimer::timeout, [this] { Refresh(); });
}

CIhmFrameRunHost::~CIhmFrameRunHost() = default;

// The window is kept twice: m_clock serves commands on the user-interface thread, the atomic
// pointer serves the polling thread. Both must change together, and null must be set before the
// window is destroyed.
void CIhmFrameRunHost::SetClockWindow(CIhmWndMagneto* window)
{
    m_clock = window;
    m_pacing.window.store(window != nullptr ? &window->Model() : nullptr);
}

SIhmDateTime CIhmFrameRunHost::PcNow() const
{
    if (m_pcClock)
        return m_pcClock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: tm_year 100 with tm_mon 11 becomes
    // year 2000, month 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Without a project the timer stops itself. A front-panel document has just its remote panel
// refreshed, and a project back in edition has the stop made through the document.
void CIhmFrameRunHost::Refresh()
{
    CIhmProjetDoc* document = Project();
    if (document == nullptr)
    {
        m_refresh.stop();
        return;
    }
    if (document->IsFrontPanelDocument())
    {
        document->RefreshRemotePanel();
        return;
    }
    if (document->GetMode() == CIhmProjetDoc::kModeEdition)
    {
        document->StopRefreshTimer();
        return;
    }
    // Each step may end the run (and stop this timer); the values are taken only when the
    // poll, the run state and the front panel are all sound.
    if (document->CheckPollResults(true) && document->TrackRunState(true) &&
        document->RefreshFrontPanel(true))
    {
        document->RefreshLiveValues();
        if (m_windows != nullptr)
        {
            m_windows->RefreshFunctionValues();
        }
    }
}

// A simulated controller is stopped through StopRun, whose result is dropped here; with no
// project, or in another mode, the transfer host's own stop applies.
void CIhmFrameRunHost::StopTarget()
{
    CIhmProjetDoc* document = Project();
    if (document == nullptr || document->GetMode() != CIhmProjetDoc::kModeSimulation)
    {
        CIhmTransferHost::StopTarget();
        return;
    }
    StopRun();
}

bool CIhmFrameRunHost::StartRun(u32 command)
{
    return Project() != nullptr && RunTarget(command, false);
}

bool CIhmFrameRunHost::StopRun()
{
    return Project() != nullptr && Link().StopTarget(false);
}

void CIhmFrameRunHost::SimulationClockCommand(int command)
{
    if (m_clock != nullptr)
    {
        m_clock->DoCommand(command);
    }
}

// With no clock window there is no period to be wrong, so the check passes.
bool CIhmFrameRunHost::CheckClockPeriod()
{
    return m_clock == nullptr || m_clock->Model().CheckPeriod() != 0;
}

void CIhmFrameRunHost::NotifySimulationRunning()
{
    CIhmTransferHost::NotifySimulationRunning();
    SimulationClockCommand(CIhmMagnetoModel::kCmdRun);
}

// The view is ignored, as one timer serves them all. Starting a timer that already runs restarts
// its interval.
bool CIhmFrameRunHost::StartRefreshTimer(ERunView)
{
    m_refresh.start();
    return m_refresh.isActive();
}

void CIhmFrameRunHost::StopRefreshTimer()
{
    m_refresh.stop();
}

void CIhmFrameRunHost::ShowFrontPanelFrame(bool show)
{
    if (m_panel != nullptr)
    {
        m_panel->ShowPanel(show);
    }
}

void CIhmFrameRunHost::DrawFrontPanel(const SFaceAvant& panel)
{
    if (m_panel != nullptr)
    {
        m_panel->DrawPanel(panel);
    }
}

void CIhmFrameRunHost::ClearFrontPanel()
{
    if (m_panel != nullptr)
    {
        m_panel->ClearPanel();
    }
}

bool CIhmFrameRunHost::FrontPanelNeedsFullRedraw() const
{
    return m_panel != nullptr && m_panel->NeedsFullRedraw();
}

void CIhmFrameRunHost::MarkFunctionsInError()
{
    CIhmProjetDoc* project = Project();
    // The cast gives null both for a missing FBD view and for one of another type. A view that is
    // not null implies a project, so the next test can use the project without checking it.
    auto* view = project != nullptr
                     ? dynamic_cast<CIhmBaseView*>(project->FindViewOfType(GfxViewType::kFbd))
                     : nullptr;
    if (view != nullptr && project->GetGraphe() != nullptr)
    {
        view->MarkFunctionsInError(*project->GetGraphe());
    }
}

// The frame is held by a QPointer, which turns null by itself when the frame is destroyed, unlike
// the raw pointers to the other bars.
void CIhmFrameRunHost::SetLadderFrame(CIhmLdEditFrame* frame)
{
    m_ladderFrame = frame;
}

// Tries the ladder panes, then the search and coherence bars, then the simulation windows, and
// last the transfer host. A pane id stops here even with no ladder frame, whereas a search or
// coherence id whose bar is not set goes on down the chain.
void CIhmFrameRunHost::ToggleProgramFrameBar(u32 barId)
{
    if (const u32 pane = IhmLdPaneOfBar(barId); pane != 0)
    {
        if (m_ladderFrame != nullptr)
        {
            m_ladderFrame->TogglePane(pane);
        }
        return;
    }
    if (barId == CIhmElementSearchBar::kBarId && m_searchBar != nullptr)
    {
        m_searchBar->Toggle();
        return;
    }
    if (barId == CIhmCoherenceBar::kBarId && m_coherenceBar != nullptr)
    {
        m_coherenceBar->Toggle();
        return;
    }
    if (m_windows == nullptr || !m_windows->ToggleBar(barId))
    {
        CIhmTransferHost::ToggleProgramFrameBar(barId);
    }
}

// Unlike the toggle, a search or coherence id whose bar is not set answers false at once, without
// asking the simulation windows.
bool CIhmFrameRunHost::IsProgramFrameBarShown(u32 barId) const
{
    if (const u32 pane = IhmLdPaneOfBar(barId); pane != 0)
    {
        return m_ladderFrame != nullptr && m_ladderFrame->IsPaneVisible(pane);
    }
    if (barId == CIhmElementSearchBar::kBarId)
    {
        return m_searchBar != nullptr && m_searchBar->IsShown();
    }
    if (barId == CIhmCoherenceBar::kBarId)
    {
        return m_coherenceBar != nullptr && m_coherenceBar->IsShown();
    }
    return m_windows != nullptr && m_windows->IsBarShown(barId);
}

bool CIhmFrameRunHost::SetSimulationRate(int target, const std::array<uint8_t, 5>& rate)
{
    // Each byte is widened before its shift, so a top byte of 128 or more does not run into the
    // sign of an int. Bytes 1 to 4 of 0, 0, 1, 44 give 1 * 256 + 44 = 300.
    const u32 acceleration = u32{rate[1]} << 24 | u32{rate[2]} << 16 | u32{rate[3]} << 8 | rate[4];
    int result = 0;
    return g_DllLoader.SetSimulationRate(target, rate[0], acceleration, &result);
}

int CIhmFrameRunHost::CPacing::AdjustPacing()
{
    // The pointer is loaded once into a local, so the test and the call see the same value even if
    // the user-interface thread sets another window in between. The two methods below do the same.
    IIhmSimulationPacing* pacing = window.load();
    return pacing != nullptr ? pacing->AdjustPacing() : 0;
}

bool CIhmFrameRunHost::CPacing::IsFastForward() const
{
    const IIhmSimulationPacing* pacing = window.load();
    return pacing != nullptr && pacing->IsFastForward();
}

unsigned CIhmFrameRunHost::CPacing::GetHostTicksPerTick() const
{
    const IIhmSimulationPacing* pacing = window.load();
    // One host tick per tick is the unpaced rate, used while no clock window is set.
    return pacing != nullptr ? pacing->GetHostTicksPerTick() : 1;
}
