// CIhmBaseView: the markers the sheet holds among its graphics, the frames round the blocks a
// compilation found faulty, which a press on them takes away.
#include "ihm/views/CIhmBaseView.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/views/IIhmMainFrameLink.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"
#include "ihm/views/search/IhmShowFoundGraphic.h"

#include <vector>

namespace
{

/// The frame round a faulty block: red (a COLORREF), a rectangle, pen 2, 1 inside the frame.
constexpr u32 kErrorColour = 0x0000FF;
constexpr u8 kErrorShape = 1;
constexpr u8 kErrorPen = 2;
constexpr s32 kErrorInset = 1;

} // namespace

// Given a marker, removes that one and returns true. Given null or any other graphic, removes
// every marker on the sheet and returns false, whatever number it found.
bool CIhmBaseView::RemoveFoundMarkers(CGfxObjet* marker)
{
    // The markers are gathered before the first one is removed, so that the walk never goes on
    // from a position whose entry has just left the list.
    std::vector<CGfxObjet*> gone;
    const bool one = marker != nullptr && marker->GetType() == GfxClass::kObjFound;
    if (one)
    {
        gone.push_back(marker);
    }
    else
    {
        for (POSITION at = m_graphics.GetHeadPosition(); at != nullptr;)
        {
            CGfxObjet* graphic = GfxAsGraphic(m_graphics.GetNext(at));
            if (graphic != nullptr && graphic->GetType() == GfxClass::kObjFound)
            {
                gone.push_back(graphic);
            }
        }
    }
    for (CGfxObjet* found : gone)
    {
        // The rectangle is read while the marker still exists. One unit more on each side also
        // repaints the edge of its outline.
        const RECT area = GfxInflateRect(found->GetRect(), 1, 1);
        // Only a marker that this sheet's list gives up is deleted.
        if (m_graphics.Remove(found))
        {
            delete found;
            InvalidateArea(area, true, true);
        }
    }
    return one;
}

// Puts the search marker back on the found object, and only when a marker is already on show for
// this type of view.
void CIhmBaseView::ShowFoundObject()
{
    IIhmSearchMarkerHost* host =
        m_mainFrame != nullptr ? m_mainFrame->GetSearchMarkerHost() : nullptr;
    CGfxObjet* found = GetFoundObject();
    // A marker another view shows stays there.
    if (host != nullptr && host->GetSearchMarker() != nullptr &&
        host->GetMarkerViewType() == GetViewType() && found != nullptr)
    {
        IhmShowFoundGraphic(*this, *found, *host, false);
    }
}

// Ends a text edit, then peels off markers until the hit is something else or nothing. With two
// markers stacked over a block, the loop runs twice and returns the block.
CGfxObjet* CIhmBaseView::HitTestClearingMarkers(POINT sheet)
{
    EndTextEdit();
    CGfxObjet* hit = m_graphics.HitTest(sheet);
    while (hit != nullptr && hit->GetType() == GfxClass::kObjFound && RemoveFoundMarkers(hit))
    {
        hit = m_graphics.HitTest(sheet);
    }
    return hit;
}

// Adds an error frame for each block whose record has compilerFlag1 at 0 and which has a frame on
// this sheet. Blocks without a record are passed over.
void CIhmBaseView::MarkFunctionsInError(CBaseGestObjet& blocks)
{
    u8 num = 1;
    u8 den = 1;
    GetZoom(num, den);
    for (POSITION at = blocks.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(blocks.GetNext(at));
        const SBlocDiagramme* record = block != nullptr ? block->GetBlocDiagramme() : nullptr;
        if (record == nullptr || record->compilerFlag1 != 0)
        {
            continue;
        }
        CBaseGestObjet frames(false);
        // A block's frames may lie on other sheets too, so the first one that m_graphics holds is
        // taken, and a block with none here gets no marker.
        BaseCollectSubscribers(block, &frames, 1, GfxClass::kFonction);
        CGfxObjet* shown = nullptr;
        for (POSITION f = frames.GetHeadPosition(); f != nullptr && shown == nullptr;)
        {
            CGfxObjet* frame = GfxAsGraphic(frames.GetNext(f));
            if (frame != nullptr && m_graphics.Find(frame) != nullptr)
            {
                shown = frame;
            }
        }
        if (shown == nullptr)
        {
            continue;
        }
        CGfxObjFound* marker =
            GfxNewObjFound(POINT{0, 0}, POINT{0, 0}, kErrorColour, kErrorShape, kErrorPen);
        // The marker was made with no size: it gets its place here from the block's frame, the
        // inset and the current zoom.
        IhmFitMarker(*marker, shown->GetRect(), kErrorInset, num, den);
        marker->SetVisible(true);
        m_graphics.Add(marker);
        m_graphics.MoveToEnd(marker, true);
        InvalidateArea(GfxInflateRect(shown->GetRect(), 1, 1), true, true);
    }
}
