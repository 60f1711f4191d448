/*
 * Adapts a sheet view to the frame's command routing by forwarding to the view held by reference.
 * Command execution and command state both look zooms up in the zoom table of the view's type, so
 * a zoom is accepted exactly when that table lists it. Nothing is cached here: selection,
 * clipboard and zoom are read from the view at each query.
 */
#include "ihm/frame/CIhmSheetFrameView.h"

#include "gfx/CGfxObjet.h"
#include "ihm/doc/IhmViewTypes.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/IIhmViewWindow.h"

#include <algorithm>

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
    // A view without a window has no clipboard to ask, so it counts as unable to paste.
    return window != nullptr && !window->GetClipboardPayload().empty();
}

void CIhmSheetFrameView::ShowFoundObject(const SFindHit& hit)
{
    auto* graphic = dynamic_cast<CGfxObjet*>(hit.object);
    // The cast gives null for a hit that is no graphic, and the lookup rejects a graphic this view
    // does not hold; the present selection stays untouched in both cases.
    if (graphic == nullptr || m_view.GetGraphics().Find(graphic) == nullptr)
    {
        return;
    }
    m_view.ClearSelection();
    m_view.SelectObject(*graphic);
    m_view.ScrollToSelection();
}

void CIhmSheetFrameView::ForgetFoundObject()
{
    m_view.SetFoundObject(nullptr);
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
        break;
    }
    // The zoom ids come from a table chosen by view type, so they are looked up rather than
    // switched on.
    if (!IsZoomCommand(commandId))
        return false;
    m_view.OnZoom(commandId);
    return true;
}

std::optional<SCommandUi> CIhmSheetFrameView::OnUpdateCommand(uint32_t commandId,
                                                              const SFrameSituation&)
{
    for (const SIhmZoomEntry& zoom : IhmZoomTable(m_view.GetViewType()))
    {
        if (zoom.commandId != commandId)
            continue;
        u8 numerator = 1;
        u8 denominator = 1;
        m_view.GetZoom(numerator, denominator);
        SCommandUi ui;
        ui.checkable = true;
        // The key holds the numerator above a low byte with the denominator: 3/4 gives 3 * 256 + 4
        // = 772.
        ui.checked = zoom.ratioKey == (static_cast<u32>(numerator) << 8 | denominator);
        return ui;
    }
    return std::nullopt;
}

bool CIhmSheetFrameView::IsZoomCommand(uint32_t commandId) const
{
    const std::vector<SIhmZoomEntry>& table = IhmZoomTable(m_view.GetViewType());
    return std::any_of(table.begin(), table.end(),
                       [commandId](const SIhmZoomEntry& zoom)
                       { return zoom.commandId == commandId; });
}
