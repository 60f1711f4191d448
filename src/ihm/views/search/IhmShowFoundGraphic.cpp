#include "ihm/views/search/IhmShowFoundGraphic.h"

#include "gfx/CGfxObjet.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"

#include <algorithm>

namespace
{

/// How far the marker stands inside a graphic other than a pin, logical units.
constexpr s32 kMarkerInset = 2;
constexpr u32 kWholeDepth = 0xFFFF;

} // namespace

bool IhmShowFoundGraphic(CIhmBaseView& view, CGfxObjet& graphic, IIhmSearchMarkerHost& host)
{
    if (view.GetGraphics().Find(&graphic) == nullptr)
    {
        return false;
    }
    IIhmViewWindow* window = view.GetWindow();
    if (window != nullptr && !graphic.ContainsOrInside(view.GetVisibleRect()))
    {
        const RECT client = window->GetClientRect();
        const RECT rect = graphic.GetRect();
        window->SetScrollPosition(POINT{std::max<s32>(0, rect.left - GfxWidth(client) / 2),
                                        std::max<s32>(0, rect.top - GfxHeight(client) / 2)});
    }
    CGfxObjFound* marker = host.GetSearchMarker();
    if (marker == nullptr)
    {
        return true;
    }
    RECT old;
    marker->GetInvalidRect(old, kWholeDepth);
    marker->SetVisible(true);
    u8 num = 1;
    u8 den = 1;
    view.GetZoom(num, den);
    const RECT device = graphic.GetRect();
    RECT logical{device.left * den / num, device.top * den / num, device.right * den / num,
                 device.bottom * den / num};
    if (graphic.GetType() != GfxClass::kConnexion)
    {
        logical = GfxInflateRect(logical, -kMarkerInset, -kMarkerInset);
    }
    marker->MoveTo(POINT{logical.left, logical.top});
    marker->SetSize(POINT{GfxWidth(logical), GfxHeight(logical)});
    host.SetMarkerViewType(view.GetViewType());
    marker->SetZoom(num, den);
    const s32 grow = num * 2 / std::max<u8>(den, 1);
    view.InvalidateArea(GfxInflateRect(old, grow, grow), true, true);
    if (window != nullptr)
    {
        window->InvalidateClient(window->GetClientRect());
    }
    return true;
}
