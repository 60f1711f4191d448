#include "app/gui/CAppFrameCommands.h"

#include "app/core/CAppCommands.h"

namespace
{
constexpr uint32_t kNew = 57600;
constexpr uint32_t kOpen = 57601;
constexpr uint32_t kPrintSetup = 57606;
constexpr uint32_t kAbout = 57664;
constexpr uint32_t kQuit = 57665;
constexpr uint32_t kImport = 32898;
constexpr uint32_t kProgramRecipients = 33118;
constexpr uint32_t kGeneralRecipients = 33120;
constexpr uint32_t kStations = 33123;
} // namespace

CAppFrameCommands::CAppFrameCommands(CAppCommands& commands, std::function<void()> about,
                                     std::function<void()> quit)
    : m_commands(commands), m_about(std::move(about)), m_quit(std::move(quit))
{
}

bool CAppFrameCommands::IsApplicationCommand(uint32_t id)
{
    switch (id)
    {
    case kNew:
    case kOpen:
    case kPrintSetup:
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

bool CAppFrameCommands::OnCommand(uint32_t id)
{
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
