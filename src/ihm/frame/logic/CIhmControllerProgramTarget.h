#pragma once

// The main frame's commands that replace what a controller holds as a whole: the read back of
// its program (32843), the update of its software and display language (32922) and of the
// communication module's software (33117). They reach the controller in a session of their own,
// so they are enabled without a project or in edition only.

#include "ihm/frame/logic/IIhmCommandTarget.h"

class CIhmReadBackCommands;
class CIhmSoftwareUpdateCommands;

class CIhmControllerProgramTarget : public IIhmCommandTarget
{
public:
    static constexpr uint32_t kReadBack = 32843;
    static constexpr uint32_t kControllerSoftware = 32922;
    static constexpr uint32_t kModuleSoftware = 33117;

    CIhmControllerProgramTarget(CIhmReadBackCommands& readBack,
                                CIhmSoftwareUpdateCommands& softwareUpdate)
        : m_readBack(readBack), m_softwareUpdate(softwareUpdate)
    {
    }

    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmReadBackCommands& m_readBack;
    CIhmSoftwareUpdateCommands& m_softwareUpdate;
};
