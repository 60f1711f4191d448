/*
 * Puts the macro view a frame currently shows behind the interface the main frame talks to. The
 * shown view is asked for again at each call. Commands pass only if IsRouted accepts them, then go
 * to a CIhmProgramFrameView made around the view for that one call.
 */
#include "ihm/frame/CIhmMacroFrameView.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/frame/CIhmProgramFrameView.h"
#include "ihm/views/fbd/CIhmMacroFrame.h"
#include "ihm/views/fbd/CIhmMacroView.h"

namespace
{

constexpr uint32_t kCommandSelectAll = 57642;
constexpr uint32_t kCommandDependencyMode = 42003;
constexpr uint32_t kFirstZoomCommand = 32945;
constexpr uint32_t kLastZoomCommand = 32953;

// OnCommand and OnUpdateCommand share this filter, so a number is either both run and given a
// state here or neither. The zoom range includes both ends.
bool IsRouted(uint32_t commandId)
{
    return commandId == kCommandDependencyMode || commandId == kCommandSelectAll ||
           (commandId >= kFirstZoomCommand && commandId <= kLastZoomCommand);
}

} // namespace

uint32_t CIhmMacroFrameView::GetViewType() const
{
    return GfxViewType::kMacro;
}

void CIhmMacroFrameView::ShowFoundObject(const SFindHit& hit)
{
    if (CIhmMacroView* view = m_frame.GetShownView())
    {
        CIhmProgramFrameView(*view).ShowFoundObject(hit);
    }
}

void CIhmMacroFrameView::ForgetFoundObject()
{
    if (CIhmMacroView* view = m_frame.GetShownView())
    {
        view->SetFoundObject(nullptr);
    }
}

bool CIhmMacroFrameView::OnCommand(uint32_t commandId)
{
    CIhmMacroView* view = m_frame.GetShownView();
    return view != nullptr && IsRouted(commandId) &&
           CIhmProgramFrameView(*view).OnCommand(commandId);
}

std::optional<SCommandUi> CIhmMacroFrameView::OnUpdateCommand(uint32_t commandId,
                                                              const SFrameSituation& situation)
{
    CIhmMacroView* view = m_frame.GetShownView();
    if (view == nullptr || !IsRouted(commandId))
    {
        // Leaves the question to the next target GetCommandUi asks.
        return std::nullopt;
    }
    return CIhmProgramFrameView(*view).OnUpdateCommand(commandId, situation);
}
