#include "app/gui/CAppFrameCommands.h"

#include "app/core/CAppCommands.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/logic/IhmSimulationCommandUi.h"

#include <utility>

namespace
{
constexpr uint32_t kNew = 57600;
constexpr uint32_t kOpen = 57601;
constexpr uint32_t kPrintSetup = 57606;
constexpr uint32_t kPreferences = 32900;
/// "&Choisir le type de contrôleur...": the new-project sheet changing the open project's
/// controller (with none open, making a new project).
constexpr uint32_t kControllerType = 32920;
/// "Rec&hercher Elément...", and the ladder frame's bar it shows or hides.
constexpr uint32_t kFindElement = 33086;
constexpr uint32_t kElementSearchBar = 59637;
/// When a ladder frame's bar can be shown or hidden.
enum class EBarModes
{
    kAny,
    kEdition,
    kRun, ///< monitoring and simulation
};
struct SLadderBar
{
    uint32_t command;
    uint32_t bar;
    EBarModes modes;
};
/// "Cohérence du programme", "Afficher/cacher les blocs fonctionnels" and the four panes of
/// simulation buttons ("Afficher/cacher les entrées", "... les relais auxiliaires", "... les
/// sorties" and the keys): the ladder frame's coherence bar, its function-block bar, and its
/// inputs, coils, outputs and keys, which are filled for a run only.
constexpr SLadderBar kLadderBars[] = {
    {32980, 59638, EBarModes::kEdition}, {33000, 59636, EBarModes::kAny},
    {32995, 59635, EBarModes::kRun},     {32996, 59633, EBarModes::kRun},
    {32997, 59632, EBarModes::kRun},     {32998, 59631, EBarModes::kRun}};
constexpr uint32_t kAbout = 57664;
constexpr uint32_t kQuit = 57665;
constexpr uint32_t kImport = 32898;
constexpr uint32_t kProgramRecipients = 33118;
constexpr uint32_t kGeneralRecipients = 33120;
constexpr uint32_t kStations = 33123;
/// The simulation bar's buttons that show or hide a window of the program frame.
constexpr uint32_t kSimulationWindows[] = {2063, 2064, 2065};
/// Those that the program frame has, with their bars: the clock, the analogue inputs and the
/// function-block list.
constexpr std::pair<uint32_t, uint32_t> kFrameWindows[] = {
    {2063, 59628}, {2064, 59627}, {2065, 59636}};

bool IsSimulationWindowButton(uint32_t id)
{
    for (uint32_t button : kSimulationWindows)
    {
        if (button == id)
            return true;
    }
    return false;
}

SIhmSimulationSituation SimulationOf(CIhmProjetDoc* document)
{
    SIhmSimulationSituation simulation;
    if (document == nullptr || document->GetMode() != CIhmProjetDoc::kModeSimulation)
        return simulation;
    CIhmMonitorThread& thread = document->GetMonitorThread();
    simulation.inSimulation = true;
    simulation.state = document->GetSimulationState();
    simulation.targetRuns = thread.GetRunState() == CIhmMonitorThread::kRunning;
    simulation.stepPending = thread.GetStepRequest() != 0;
    return simulation;
}
} // namespace

CAppFrameCommands::CAppFrameCommands(CAppCommands& commands, std::function<void()> about,
                                     std::function<void()> preferences, std::function<void()> quit)
    : m_commands(commands), m_about(std::move(about)), m_preferences(std::move(preferences)),
      m_quit(std::move(quit))
{
}

bool CAppFrameCommands::IsApplicationCommand(uint32_t id)
{
    switch (id)
    {
    case kNew:
    case kOpen:
    case kPrintSetup:
    case kPreferences:
    case kControllerType:
    case kAbout:
    case kQuit:
    case kImport:
    case kProgramRecipients:
    case kGeneralRecipients:
    case kStations:
        return true;
    default:
        return id >= CAppCommands::kFirstRecentFile && id <= CAppCommands::kLastRecentFile;
    }
}

bool CAppFrameCommands::IsLadderOpen() const
{
    const CIhmProjetDoc* document = m_commands.GetActiveDocument();
    return document != nullptr && document->GetLanguage() == IFctProjectDocument::kLanguageLadder;
}

bool CAppFrameCommands::OnCommand(uint32_t id)
{
    if (id == kFindElement)
    {
        if (!IsLadderOpen() || !m_toggleBar)
            return false;
        m_toggleBar(kElementSearchBar);
        return true;
    }
    for (const SLadderBar& ladder : kLadderBars)
    {
        if (ladder.command != id)
            continue;
        if (!IsLadderOpen() || !m_toggleBar)
            return false;
        m_toggleBar(ladder.bar);
        return true;
    }
    // The bar's pause and mains cut are the main frame's commands, as their menu entries are.
    if (IhmIsSimulationCommand(id))
        return id == 1295 || id == 1298 ? m_commands.OnSimulationBarCommand(id)
                                        : m_commands.OnSimulationCommand(id);
    if (IsSimulationWindowButton(id))
        return m_commands.OnSimulationBarCommand(id);
    switch (id)
    {
    case kNew:
        m_commands.OnFileNew();
        return true;
    case kOpen:
        m_commands.OnFileOpen();
        return true;
    case kPrintSetup:
        m_commands.OnFilePrintSetup();
        return true;
    case kPreferences:
        m_preferences();
        return true;
    case kControllerType:
        m_commands.RunNewProjectSheet(0);
        return true;
    case kAbout:
        m_about();
        return true;
    case kQuit:
        m_quit();
        return true;
    case kImport:
        m_commands.OnFileImport();
        return true;
    case kProgramRecipients:
        m_commands.OnProgramRecipientDirectory();
        return true;
    case kGeneralRecipients:
        m_commands.OnGeneralRecipientDirectory();
        return true;
    case kStations:
        m_commands.OnStationDirectory();
        return true;
    default:
        if (!IsApplicationCommand(id))
            return false;
        m_commands.OnOpenRecentFile(id);
        return true;
    }
}

std::optional<SCommandUi> CAppFrameCommands::OnUpdateCommand(uint32_t id,
                                                             const SFrameSituation& situation)
{
    if (std::optional<SCommandUi> ui =
            IhmSimulationCommandUi(id, SimulationOf(m_commands.GetActiveDocument())))
        return ui;
    if (id == kFindElement)
    {
        if (!IsLadderOpen())
            return std::nullopt;
        SCommandUi ui;
        ui.enabled = static_cast<bool>(m_toggleBar);
        return ui;
    }
    for (const SLadderBar& ladder : kLadderBars)
    {
        if (ladder.command != id)
            continue;
        if (!IsLadderOpen())
            return std::nullopt;
        const bool edition =
            m_commands.GetActiveDocument()->GetMode() == CIhmProjetDoc::kModeEdition;
        SCommandUi ui;
        ui.enabled = m_toggleBar && (ladder.modes == EBarModes::kAny ||
                                     edition == (ladder.modes == EBarModes::kEdition));
        ui.checkable = true;
        ui.checked = ui.enabled && m_barShown && m_barShown(ladder.bar);
        return ui;
    }
    for (const auto& [button, bar] : kFrameWindows)
    {
        if (button != id)
            continue;
        // Shown in simulation, checked while the window is.
        SCommandUi ui;
        ui.enabled = SimulationOf(m_commands.GetActiveDocument()).inSimulation;
        ui.checkable = true;
        ui.checked = ui.enabled && m_barShown && m_barShown(bar);
        return ui;
    }
    if (!IsApplicationCommand(id))
        return std::nullopt;
    SCommandUi ui;
    // The program's own recipient book needs a program.
    if (id == kProgramRecipients)
        ui.enabled = situation.hasDocument;
    return ui;
}

void CAppFrameCommands::OpenDocumentFile(const std::string& path)
{
    m_commands.OpenDocumentFile(path);
}
