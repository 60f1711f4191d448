#pragma once

// The connection test through the loader wrapper: the port goes into the link context under
// the loader lock, the targets are probed with one recovery, and a silent target gets the
// wrapper's no-answer message. The module's run command is the main frame's.

#include "ihm/doc/IIhmLinkTester.h"

#include <functional>

class CIhmLoaderLinkTester : public IIhmLinkTester
{
public:
    /// `runModule` runs the main frame's communication-module command (26).
    explicit CIhmLoaderLinkTester(std::function<void()> runModule);

    std::string SwapPort(const std::string& port) override;
    bool ProbeController() override;
    bool ProbeModule() override;
    void RunModuleCommand() override;
    void ReportNoAnswer() override;

private:
    std::function<void()> m_runModule;
};
