#include "ihm/frame/CIhmLadderFrameView.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/CIhmLdEditView.h"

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
    const bool programShown = m_frame.GetViewType() == GfxViewType::kLadder;
    switch (commandId)
    {
    case kCommandSplit:
        if (programShown)
        {
            m_frame.OnSplitCommand();
        }
        return programShown;
    case kCommandClear:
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
    if (commandId != kCommandSplit)
    {
        // The rungs' zooms while the program view shows.
        return m_frame.GetViewType() == GfxViewType::kLadder
                   ? CIhmSheetFrameView::OnUpdateCommand(commandId, situation)
                   : std::nullopt;
    }
    SCommandUi ui;
    ui.enabled = m_frame.GetViewType() == GfxViewType::kLadder;
    ui.text = m_frame.GetSplitCommandText();
    return ui;
}
