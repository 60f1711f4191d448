/*
 * Scrolls a view to a graphic and fits the host's marker round it, converting from the zoomed
 * rectangle to logical units and back. The marker has to be given to the host beforehand; without
 * one, only the scrolling happens and the call still succeeds.
 */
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

bool IhmShowFoundGraphic(CIhmBaseView& view, CGfxObjet& graphic, IIhmSearchMarkerHost& host,
                         bool intoSight)
{
    if (view.GetGraphics().Find(&graphic) == nullptr)
    {
        return false;
    }
    IIhmViewWindow* window = view.GetWindow();
    if (intoSight && window != nullptr && !graphic.ContainsOrInside(view.GetVisibleRect()))
    {
        const RECT client = window->GetClientRect();
        const RECT rect = graphic.GetRect();
        // The graphic's corner goes to the middle of the client area: left 1000 in a width of 400
        // scrolls to 800, left 100 to 0.
        window->SetScrollPosition(POINT{std::max<s32>(0, rect.left - GfxWidth(client) / 2),
                                        std::max<s32>(0, rect.top - GfxHeight(client) / 2)});
    }
    CGfxObjFound* marker = host.GetSearchMarker();
    if (marker == nullptr)
    {
        return true;
    }
    RECT old;
    // Taken before the marker moves, so that the place it leaves is repainted.
    marker->GetInvalidRect(old, kWholeDepth);
    marker->SetVisible(true);
    u8 num = 1;
    u8 den = 1;
    view.GetZoom(num, den);
    IhmFitMarker(*marker, graphic.GetRect(),
                 graphic.GetType() != GfxClass::kConnexion ? kMarkerInset : 0, num, den);
    host.SetMarkerViewType(view.GetViewType());
    // Two logical units at the zoom: at 3/2 the area grows by 3 pixels.
    const s32 grow = num * 2 / std::max<u8>(den, 1);
    view.InvalidateArea(GfxInflateRect(old, grow, grow), true, true);
    if (window != nullptr)
    {
        window->InvalidateClient(window->GetClientRect());
    }
    return true;
}

void IhmFitMarker(CGfxObjFound& marker, const RECT& device, s32 inset, u8 numerator, u8 denominator)
{
    const s32 num = std::max<u8>(numerator, 1);
    const s32 den = std::max<u8>(denominator, 1);
    // At zoom 3/2 a device left of 300 becomes 300 * 2 / 3 = 200, then 202 with an inset of 2.
    const RECT logical = GfxInflateRect(RECT{device.left * den / num, device.top * den / num,
                                             device.right * den / num, device.bottom * den / num},
                                        -inset, -inset);
    // Placed in logical units (at 1:1 a device point is a logical one), then drawn at the
    // view's zoom: a marker keeps no device rectangle of an earlier zoom.
    marker.SetZoom(1, 1);
    marker.MoveTo(POINT{logical.left, logical.top});
    marker.SetSize(POINT{GfxWidth(logical), GfxHeight(logical)});
    marker.Rescale(numerator, denominator);
}
