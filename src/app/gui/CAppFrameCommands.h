#pragma once

#include "ihm/frame/logic/IIhmFrameApplication.h"

#include <functional>

class CAppCommands;

/// The main frame's route to the application's commands: New, Open, the recent files, Import,
/// print setup, the preferences, the controller choice, the three address books, About and
/// Quit; the ladder frame's element search.
class CAppFrameCommands : public IIhmFrameApplication
{
public:
    /// `about` shows the About box, `preferences` runs the preferences, `quit` closes the main
    /// window.
    CAppFrameCommands(CAppCommands& commands, std::function<void()> about,
                      std::function<void()> preferences, std::function<void()> quit);

    /// The program frame's bars: whether one is shown, for the simulation bar's window
    /// buttons, and the toggle of one, for the ladder frame's element search (none: never shown,
    /// no toggle).
    void SetFrameBars(std::function<bool(uint32_t barId)> shown,
                      std::function<void(uint32_t barId)> toggle)
    {
        m_barShown = std::move(shown);
        m_toggleBar = std::move(toggle);
    }

    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;
    void OpenDocumentFile(const std::string& path) override;

private:
    static bool IsApplicationCommand(uint32_t commandId);
    bool IsLadderOpen() const;

    CAppCommands& m_commands;
    std::function<void()> m_about;
    std::function<void()> m_preferences;
    std::function<void()> m_quit;
    std::function<bool(uint32_t barId)> m_barShown;
    std::function<void(uint32_t barId)> m_toggleBar;
};
