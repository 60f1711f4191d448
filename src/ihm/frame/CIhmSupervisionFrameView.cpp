/*
 * Settles the state of some commands for the supervision sheet before the common sheet rules see
 * them: first the supervision frame's own check, which fills the enabled flag, then the link
 * commands, then the base class.
 */
#include "ihm/frame/CIhmSupervisionFrameView.h"

#include "ihm/views/supervision/CIhmSupervisionFrame.h"

namespace
{

/// The link commands: textual, wired, label.
constexpr uint32_t kFirstLinkCommand = 32886;
constexpr uint32_t kLastLinkCommand = 32888;

} // namespace

std::optional<SCommandUi>
CIhmSupervisionFrameView::OnUpdateCommand(uint32_t commandId, const SFrameSituation& situation)
{
    SCommandUi ui;
    if (CIhmSupervisionFrame::UpdatesCommand(commandId, ui.enabled))
    {
        return ui;
    }
    if (commandId >= kFirstLinkCommand && commandId <= kLastLinkCommand)
    {
        ui.enabled = false;
        return ui;
    }
    return CIhmSheetFrameView::OnUpdateCommand(commandId, situation);
}
