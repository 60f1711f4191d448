#include "ihm/frame/CIhmSheetFrameView.h"

#include "gfx/CGfxObjet.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/IIhmViewWindow.h"

namespace
{

constexpr uint32_t kCommandClear = 57632;
constexpr uint32_t kCommandCopy = 57634;
constexpr uint32_t kCommandCut = 57635;
constexpr uint32_t kCommandPaste = 57637;
constexpr uint32_t kCommandSelectAll = 57642;

} // namespace

uint32_t CIhmSheetFrameView::GetViewType() const
{
    return m_view.GetViewType();
}

bool CIhmSheetFrameView::HasSelection() const
{
    return !m_view.GetSelection().IsEmpty();
}

bool CIhmSheetFrameView::CanPaste() const
{
    const IIhmViewWindow* window = m_view.GetWindow();
    return window != nullptr && !window->GetClipboardPayload().empty();
}

void CIhmSheetFrameView::ShowFoundObject(const SFindHit& hit)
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

bool CIhmSheetFrameView::OnCommand(uint32_t commandId)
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
    case kCommandClear:
        m_view.OnEditClear();
        return true;
    case kCommandSelectAll:
        m_view.OnEditSelectAll();
        return true;
    default:
        return false;
    }
}
