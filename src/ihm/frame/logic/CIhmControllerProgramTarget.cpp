#include "ihm/frame/logic/CIhmControllerProgramTarget.h"

#include "ihm/frame/logic/CIhmReadBackCommands.h"
#include "ihm/frame/logic/CIhmSoftwareUpdateCommands.h"

namespace
{

constexpr uint32_t kModeEdition = 3;

} // namespace

bool CIhmControllerProgramTarget::OnCommand(uint32_t commandId)
{
    switch (commandId)
    {
    case kReadBack:
        m_readBack.ReadBack();
        return true;
    case kControllerSoftware:
        m_softwareUpdate.UpdateControllerSoftware(true);
        return true;
    case kModuleSoftware:
        m_softwareUpdate.UpdateModuleSoftware();
        return true;
    default:
        return false;
    }
}

std::optional<SCommandUi>
CIhmControllerProgramTarget::OnUpdateCommand(uint32_t commandId, const SFrameSituation& situation)
{
    if (commandId != kReadBack && commandId != kControllerSoftware && commandId != kModuleSoftware)
    {
        return std::nullopt;
    }
    SCommandUi ui;
    ui.enabled =
        !situation.hasDocument || (situation.mode == kModeEdition && !situation.importDocument &&
                                   !situation.frontPanelDocument);
    return ui;
}
