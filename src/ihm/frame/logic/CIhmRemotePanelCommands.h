#pragma once

// The main frame's remote front panel of a real controller: 32954 closes the open project,
// opens the front-panel document on a link session of its own (reason 5) with only the keys
// of table 246, finds the connected controller and polls its face; 32955 (or a failure of the
// start, or of a poll) ends it in the order timer and thread, mode, project, module, session.

#include "ihm/frame/logic/IIhmCommandTarget.h"

class CIhmLinkCommands;
class IIhmRemotePanelHost;

class CIhmRemotePanelCommands : public IIhmCommandTarget
{
public:
    static constexpr uint32_t kStart = 32954;
    static constexpr uint32_t kStop = 32955;
    /// The keys left during the remote front panel, and the menus' own.
    static constexpr uint32_t kPanelAccelerators = 246;

    /// Both must outlive the commands.
    CIhmRemotePanelCommands(CIhmLinkCommands& link, IIhmRemotePanelHost& host)
        : m_link(link), m_host(host)
    {
    }
    /// A session still open (the workbench closed while the panel ran) is closed: the link
    /// must not outlive the window.
    ~CIhmRemotePanelCommands() override;
    CIhmRemotePanelCommands(const CIhmRemotePanelCommands&) = delete;
    CIhmRemotePanelCommands& operator=(const CIhmRemotePanelCommands&) = delete;

    bool OnCommand(uint32_t commandId) override;
    /// 32954 without a document, or with a project in edition; 32955 for the front-panel
    /// document only.
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    void Start();
    void Stop();

    CIhmLinkCommands& m_link;
    IIhmRemotePanelHost& m_host;
    bool m_sessionOpen = false;
};
