/*
 * Routes the commands of an FBD program window to whichever of three parties carries them out: the
 * frame around the view, the shared sheet behaviour of the base class, or the FBD view itself.
 * OnCommand executes and OnUpdateCommand gives the state to show for the same ids, so a new
 * command normally needs an entry in both. Both deal with the switch between program and
 * parameters view first, then turn the rest away unless the FBD view is the one shown. The base is
 * asked before the local commands when executing, but last when giving a state.
 */
#include "ihm/frame/CIhmProgramFrameView.h"

#include "gfx/GfxViewTypes.h"

#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"

namespace
{

constexpr uint32_t kCommandParameters = 32834;
constexpr uint32_t kCommandFirstForce = 32890;
constexpr uint32_t kCommandLastForce = 32892;
constexpr uint32_t kCommandFirstAlign = 32799;
constexpr uint32_t kCommandLastAlign = 32804;
constexpr uint32_t kCommandFirstDistribute = 32805;
constexpr uint32_t kCommandLastDistribute = 32806;
constexpr uint32_t kCommandFirstOrder = 32807;
constexpr uint32_t kCommandLastOrder = 32808;
constexpr uint32_t kCommandGroup = 32809;
constexpr uint32_t kCommandUngroup = 32810;
constexpr uint32_t kCommandDependencyMode = 42003;

/// The document's mode of edition, as the frame's situation gives it.
constexpr uint32_t kModeEditionCode = 3;

// Relies on the align, distribute, order, group and ungroup ids following one another without a
// gap, 32799 to 32810. So 32805 (distribute) and 32809 (group) both pass on this single range
// test.
bool IsArrangeCommand(uint32_t commandId)
{
    return commandId >= kCommandFirstAlign && commandId <= kCommandUngroup;
}

bool IsLinkCommand(uint32_t commandId)
{
    switch (commandId)
    {
    case CIhmEditView::kCmdDefaultTextual:
    case CIhmEditView::kCmdDefaultWired:
    case CIhmEditView::kCmdLinksTextual:
    case CIhmEditView::kCmdLinksWired:
    case CIhmEditView::kCmdLinkLabel:
        return true;
    default:
        return false;
    }
}

bool IsMacroCommand(uint32_t commandId)
{
    return commandId == CIhmEditView::kCmdCreateMacro || commandId == CIhmEditView::kCmdShowMacro;
}

} // namespace

CIhmProgramFrameView::CIhmProgramFrameView(CIhmEditView& view, CIhmEditFrame* frame)
    : CIhmSheetFrameView(view), m_view(view), m_frame(frame)
{
}

// Without a frame the answer is kFbd, so the view tests in OnCommand and OnUpdateCommand let the
// sheet's commands through.
uint32_t CIhmProgramFrameView::GetViewType() const
{
    return m_frame != nullptr ? m_frame->GetViewType() : GfxViewType::kFbd;
}

// Links are selected apart from objects, and either kind is enough here. The arrange commands are
// stricter: their state looks at GetSelection alone.
bool CIhmProgramFrameView::HasSelection() const
{
    return !m_view.GetSelection().IsEmpty() || !m_view.GetSelectedLinks().empty();
}

bool CIhmProgramFrameView::OnCommand(uint32_t commandId)
{
    // Has to come before the view test below: with the parameters view shown, that test would
    // refuse the very command that leads back to the program view.
    if (m_frame != nullptr && m_frame->SwitchView(commandId))
    {
        return true;
    }
    if (GetViewType() != GfxViewType::kFbd)
    {
        return false;
    }
    // An id the base takes ends here and does not reach the cases below.
    if (CIhmSheetFrameView::OnCommand(commandId))
    {
        return true;
    }
    switch (commandId)
    {
    case kCommandParameters:
        m_view.OnEditParameters();
        return true;
    case kCommandGroup:
        m_view.OnGroup();
        return true;
    case kCommandUngroup:
        m_view.OnUngroup();
        return true;
    case kCommandDependencyMode:
        m_view.OnDependencyMode();
        return true;
    case CIhmEditFrame::kCmdSplit:
        if (m_frame == nullptr)
        {
            return false;
        }
        m_frame->OnSplitCommand();
        return true;
    default:
        break;
    }
    // The whole range shares one handler, which gets the id to tell the commands apart; the ranges
    // below work the same way.
    if (commandId >= kCommandFirstForce && commandId <= kCommandLastForce)
    {
        m_view.OnForce(commandId);
        return true;
    }
    if (commandId >= kCommandFirstAlign && commandId <= kCommandLastAlign)
    {
        m_view.OnAlign(commandId);
        return true;
    }
    if (commandId >= kCommandFirstDistribute && commandId <= kCommandLastDistribute)
    {
        m_view.OnDistribute(commandId);
        return true;
    }
    if (commandId >= kCommandFirstOrder && commandId <= kCommandLastOrder)
    {
        m_view.OnOrder(commandId);
        return true;
    }
    // Unlike the cases above, which count as handled once called, the view's own answer is
    // returned. An id in neither group is not offered to the view.
    return (IsLinkCommand(commandId) || IsMacroCommand(commandId)) && m_view.OnCommand(commandId);
}

std::optional<SCommandUi> CIhmProgramFrameView::OnUpdateCommand(uint32_t commandId,
                                                                const SFrameSituation& situation)
{
    // Answered whatever view is shown, so the two entries behave as a pair: with kLadderParams
    // shown, the parameters entry is checked and the program entry is not.
    if (m_frame != nullptr && (commandId == CIhmEditFrame::kCmdProgramView ||
                               commandId == CIhmEditFrame::kCmdParamsView))
    {
        SCommandUi ui;
        ui.checkable = true;
        ui.checked = GetViewType() == (commandId == CIhmEditFrame::kCmdProgramView
                                           ? GfxViewType::kFbd
                                           : GfxViewType::kLadderParams);
        return ui;
    }
    if (GetViewType() != GfxViewType::kFbd)
    {
        return std::nullopt;
    }
    if (commandId == kCommandParameters)
    {
        SCommandUi ui;
        ui.enabled = m_view.IsEditParametersEnabled();
        return ui;
    }
    if (commandId == kCommandDependencyMode)
    {
        SCommandUi ui;
        ui.checkable = true;
        ui.checked = m_view.IsDependencyDisplayOn();
        return ui;
    }
    if (commandId == CIhmEditFrame::kCmdSplit && m_frame != nullptr)
    {
        SCommandUi ui;
        ui.text = m_frame->GetSplitCommandText();
        return ui;
    }
    if (commandId >= kCommandFirstForce && commandId <= kCommandLastForce)
    {
        SCommandUi ui;
        ui.enabled = m_view.IsForceEnabled(commandId);
        return ui;
    }
    if (IsArrangeCommand(commandId))
    {
        SCommandUi ui;
        // Needs edition mode (3) and at least one selected object; a selection made of links alone
        // leaves these commands disabled.
        ui.enabled = situation.mode == kModeEditionCode && !m_view.GetSelection().IsEmpty();
        return ui;
    }
    if (IsMacroCommand(commandId))
    {
        SCommandUi ui;
        // The frame decides whether a macro command is available, though the view executes it.
        // Without a frame the entry is shown disabled.
        ui.enabled = m_frame != nullptr &&
                     (commandId == CIhmEditView::kCmdCreateMacro ? m_frame->IsCreateMacroEnabled()
                                                                 : m_frame->IsShowMacroEnabled());
        return ui;
    }
    if (!IsLinkCommand(commandId))
    {
        return CIhmSheetFrameView::OnUpdateCommand(commandId, situation);
    }
    SCommandUi ui;
    ui.checkable = true;
    // One call gives the enabled state and is handed ui.checked for the check mark.
    ui.enabled = m_view.IsCommandEnabled(commandId, ui.checked);
    return ui;
}
