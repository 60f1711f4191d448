#pragma once

#include "ihm/frame/logic/IIhmFrameApplication.h"

#include <functional>

class CAppCommands;

/// The main frame's route to the application's commands: New, Open, the recent files, Import,
/// print setup, the three address books, About and Quit.
class CAppFrameCommands : public IIhmFrameApplication
{
public:
    /// `about` shows the About box, `quit` closes the main window.
    CAppFrameCommands(CAppCommands& commands, std::function<void()> about,
                      std::function<void()> quit);

    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;
    void OpenDocumentFile(const std::string& path) override;

private:
    static bool IsApplicationCommand(uint32_t commandId);

    CAppCommands& m_commands;
    std::function<void()> m_about;
    std::function<void()> m_quit;
};
