/*
 * Passes three whole-controller commands on to the read back and software update objects, and
 * reports any other identifier as not its own.
 */
#include "ihm/frame/logic/CIhmControllerProgramTarget.h"

#include "ihm/frame/logic/CIhmReadBackCommands.h"
#include "ihm/frame/logic/CIhmSoftwareUpdateCommands.h"
#include "ihm/frame/logic/IhmFrameCommandUi.h"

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
    // This list must match the cases of OnCommand, or a command handled there would get no entry
    // state from here.
    if (commandId != kReadBack && commandId != kControllerSoftware && commandId != kModuleSoftware)
    {
        return std::nullopt;
    }
    return IhmOwnSessionCommandUi(situation);
}
