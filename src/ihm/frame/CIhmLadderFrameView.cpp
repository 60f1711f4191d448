/*
 * Routes main-frame commands to a ladder frame that shows one of several views at a time. The base
 * class is bound to the program view, so sheet commands pass down only while that view shows.
 * OnCommand carries a command out and returns whether it was handled, while OnUpdateCommand gives
 * its menu state. Both ask the frame for its current view type on each call, so no copy can go
 * stale after a switch.
 */
#include "ihm/frame/CIhmLadderFrameView.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/CIhmLdEditView.h"

#include <utility>

namespace
{

constexpr uint32_t kCommandClear = 57632;
constexpr uint32_t kCommandSelectAll = 57642;
constexpr uint32_t kCommandSplit = 36140;

} // namespace

CIhmLadderFrameView::CIhmLadderFrameView(CIhmLdEditFrame& frame)
    : CIhmSheetFrameView(frame.GetProgramView()), m_frame(frame)
{
}

uint32_t CIhmLadderFrameView::GetViewType() const
{
    return m_frame.GetViewType();
}

bool CIhmLadderFrameView::OnCommand(uint32_t commandId)
{
    // Read before the switch; the view-switch cases ignore it, since they must work from whichever
    // view shows.
    const bool programShown = m_frame.GetViewType() == GfxViewType::kLadder;
    switch (commandId)
    {
    case CIhmLdEditFrame::kCommandProgramView:
    case CIhmLdEditFrame::kCommandParamsView:
    case CIhmLdEditFrame::kCommandCommentsView:
        return m_frame.SwitchView(commandId);
    case kCommandSplit:
        if (programShown)
        {
            m_frame.OnSplitCommand();
        }
        return programShown;
    case kCommandClear:
        // Unlike select-all, the result is the view's own, so false can also come while the
        // program view shows.
        return programShown && m_frame.GetProgramView().OnEditClear();
    case kCommandSelectAll:
        if (programShown)
        {
            m_frame.GetProgramView().OnEditSelectAll();
        }
        return programShown;
    default:
        return programShown && CIhmSheetFrameView::OnCommand(commandId);
    }
}

std::optional<SCommandUi> CIhmLadderFrameView::OnUpdateCommand(uint32_t commandId,
                                                               const SFrameSituation& situation)
{
    // The view-switch commands: offered for the views the frame holds, the shown one checked.
    for (const auto& [command, viewType] :
         {std::pair{CIhmLdEditFrame::kCommandProgramView, GfxViewType::kLadder},
          std::pair{CIhmLdEditFrame::kCommandParamsView, GfxViewType::kLadderParams},
          std::pair{CIhmLdEditFrame::kCommandCommentsView, GfxViewType::kLadderTexts}})
    {
        if (command != commandId)
        {
            continue;
        }
        SCommandUi ui;
        // The program view is always offered; the other two need their view to exist in the frame.
        ui.enabled = viewType == GfxViewType::kLadder ||
                     (viewType == GfxViewType::kLadderParams && m_frame.GetParamView()) ||
                     (viewType == GfxViewType::kLadderTexts && m_frame.GetCommentsView());
        ui.checkable = true;
        ui.checked = m_frame.GetViewType() == viewType;
        return ui;
    }
    if (commandId != kCommandSplit)
    {
        // The rungs' zooms while the program view shows.
        return m_frame.GetViewType() == GfxViewType::kLadder
                   ? CIhmSheetFrameView::OnUpdateCommand(commandId, situation)
                   : std::nullopt;
    }
    SCommandUi ui;
    // With the parameters shown, split is still answered, but disabled, whereas other non-switch
    // commands get nullopt.
    ui.enabled = m_frame.GetViewType() == GfxViewType::kLadder;
    ui.text = m_frame.GetSplitCommandText();
    return ui;
}
