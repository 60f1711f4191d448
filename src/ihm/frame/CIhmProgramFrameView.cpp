#include "ihm/frame/CIhmProgramFrameView.h"

#include "gfx/CGfxObjet.h"
#include "ihm/frame/logic/CIhmFindState.h"
#include "ihm/views/IIhmViewWindow.h"
#include "ihm/views/fbd/CIhmEditView.h"

namespace
{

constexpr uint32_t kCommandCopy = 57634;
constexpr uint32_t kCommandCut = 57635;
constexpr uint32_t kCommandPaste = 57637;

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

} // namespace

uint32_t CIhmProgramFrameView::GetViewType() const
{
    return m_view.GetViewType();
}

bool CIhmProgramFrameView::HasSelection() const
{
    return !m_view.GetSelection().IsEmpty();
}

bool CIhmProgramFrameView::CanPaste() const
{
    const IIhmViewWindow* window = m_view.GetWindow();
    return window != nullptr && !window->GetClipboardPayload().empty();
}

void CIhmProgramFrameView::ShowFoundObject(const SFindHit& hit)
{
    auto* graphic = dynamic_cast<CGfxObjet*>(hit.object);
    if (graphic == nullptr || m_view.GetGraphics().Find(graphic) == nullptr)
    {
        return;
    }
    m_view.ClearSelection();
    m_view.SelectObject(*graphic);
    m_view.ScrollToSelection();
}

bool CIhmProgramFrameView::OnCommand(uint32_t commandId)
{
    switch (commandId)
    {
    case kCommandCopy:
        m_view.OnEditCopy();
        return true;
    case kCommandCut:
        m_view.OnEditCut();
        return true;
    case kCommandPaste:
        m_view.OnEditPaste();
        return true;
    default:
        return IsLinkCommand(commandId) && m_view.OnCommand(commandId);
    }
}

std::optional<SCommandUi> CIhmProgramFrameView::OnUpdateCommand(uint32_t commandId,
                                                                const SFrameSituation&)
{
    if (!IsLinkCommand(commandId))
    {
        return std::nullopt;
    }
    SCommandUi ui;
    ui.checkable = true;
    ui.enabled = m_view.IsCommandEnabled(commandId, ui.checked);
    return ui;
}
