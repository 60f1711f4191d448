#pragma once

// The main frame's commands on the controller: the open project's program written to it (32842)
// and compared with what it holds (32928), run with and without the reset of the saved values
// (32926, 33122), stop (32927), erase (33064), the clock (32921, and 32989 on the simulated
// controller's menu), the diagnostics of the controller (32837) and of its communication module
// (33115), the list of the libraries the controller holds (32841) and the connection settings
// (33085), the modem's call placed (32832) and hung up (32833). In simulation, run and stop are the
// simulated controller's: this target leaves them to the simulation's commands.

#include "ihm/frame/logic/IIhmCommandTarget.h"

class CIhmLinkCommands;
class IIhmLinkCommandHost;
class IIhmLinkContext;

class CIhmLinkCommandTarget : public IIhmCommandTarget
{
public:
    static constexpr uint32_t kWrite = 32842;
    static constexpr uint32_t kCompare = 32928;
    static constexpr uint32_t kRunWithReset = 32926;
    static constexpr uint32_t kRunWithoutReset = 33122;
    static constexpr uint32_t kStop = 32927;
    static constexpr uint32_t kErase = 33064;
    static constexpr uint32_t kClock = 32921;
    static constexpr uint32_t kClockSetting = 32989;
    static constexpr uint32_t kConnectionSettings = 33085;
    static constexpr uint32_t kDial = 32832;
    static constexpr uint32_t kHangUp = 32833;
    static constexpr uint32_t kDiagnostics = 32837;
    static constexpr uint32_t kModuleDiagnostics = 33115;
    static constexpr uint32_t kControllerLibraries = 32841;

    /// The references must outlive the target; `context` is the one `link` works in.
    CIhmLinkCommandTarget(CIhmLinkCommands& link, IIhmLinkContext& context,
                          IIhmLinkCommandHost& host)
        : m_link(link), m_context(context), m_host(host)
    {
    }

    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    /// Run (`command` 24 or 26) or stop; outside monitoring the module restarts after them.
    void Run(uint32_t command);
    void Stop();
    /// The diagnostics sheet on the controller or on the module, in a session of its own.
    void Diagnose(bool module);
    /// The controller's library list, in a session of its own.
    void ShowControllerLibraries();

    CIhmLinkCommands& m_link;
    IIhmLinkContext& m_context;
    IIhmLinkCommandHost& m_host;
};
