#pragma once

// What the connection dialog's Test button does on a serial port: the controller probed, then
// the communication module, through the link context's port for the time of the test.

#include <string>

class IIhmLinkTester
{
public:
    virtual ~IIhmLinkTester() = default;

    /// Puts that port into the link context; gives the one it held.
    virtual std::string SwapPort(const std::string& port) = 0;
    /// The controller (target 0), then the module (target 1), probed with one recovery; true
    /// when it answered.
    virtual bool ProbeController() = 0;
    virtual bool ProbeModule() = 0;
    /// The main frame's command that runs the communication module (26).
    virtual void RunModuleCommand() = 0;
    /// The loader wrapper's message for a target that does not answer (10).
    virtual void ReportNoAnswer() = 0;
};
