// CIhmBaseView: scrolling towards the client edge while a captured gesture holds the pointer
// near it, one pass per tick of the auto-scroll timer.
#include "ihm/views/CIhmBaseView.h"

#include "gfx/GfxGeometry.h"

namespace
{

/// How near the client edge the pointer starts the scroll, device units.
constexpr s32 kEdgeBand = 15;
/// The period of the passes.
constexpr int kPassMilliseconds = 3;
/// Passes at one speed: the scroll gains a unit every so many passes.
constexpr u32 kPassesPerSpeed = 5;

/// The gestures that scroll the view while held: drawing and reshaping shapes, drawing a link,
/// the rubber band, the ladder selections and trace, moving a link end, chaining links.
bool ScrollsWhileHeld(int state)
{
    switch (state)
    {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

/// -1, 0 or 1 along one axis: towards the low edge when the pointer is before the inner band
/// and the view is scrolled, towards the high edge when it is past it and more sheet lies
/// beyond.
s32 Direction(s32 pointer, s32 clientExtent, s32 scroll, s32 total)
{
    if (total <= clientExtent)
    {
        return 0;
    }
    if (pointer >= clientExtent - kEdgeBand && scroll + clientExtent < total)
    {
        return 1;
    }
    if (pointer < kEdgeBand && scroll > 0)
    {
        return -1;
    }
    return 0;
}

} // namespace

void CIhmBaseView::TrackAutoScroll(u32 flags, POINT client)
{
    if (m_window == nullptr)
    {
        return;
    }
    m_autoScrollFlags = flags;
    m_autoScrollPoint = client;
    const RECT area = m_window->GetClientRect();
    const POINT scroll = m_window->GetScrollPosition();
    const bool held =
        m_window->HasCapture() && ScrollsWhileHeld(m_mouseState) && !IsOverTwinPane(client);
    const bool towardsEdge =
        held && (Direction(client.x, GfxWidth(area), scroll.x, m_scrollSize.x) != 0 ||
                 Direction(client.y, GfxHeight(area), scroll.y, m_scrollSize.y) != 0);
    if (!towardsEdge)
    {
        m_autoScrollStep = 1;
        m_window->StopTimer(kTimerAutoScroll);
        return;
    }
    m_window->StartTimer(kTimerAutoScroll, kPassMilliseconds);
}

void CIhmBaseView::AutoScrollPass()
{
    if (m_window == nullptr)
    {
        return;
    }
    const RECT area = m_window->GetClientRect();
    const POINT before = m_window->GetScrollPosition();
    const POINT client = m_autoScrollPoint;
    const bool held =
        m_window->HasCapture() && ScrollsWhileHeld(m_mouseState) && !IsOverTwinPane(client);
    const s32 dx = held ? Direction(client.x, GfxWidth(area), before.x, m_scrollSize.x) : 0;
    const s32 dy = held ? Direction(client.y, GfxHeight(area), before.y, m_scrollSize.y) : 0;
    if (dx == 0 && dy == 0)
    {
        m_autoScrollStep = 1;
        m_window->StopTimer(kTimerAutoScroll);
        return;
    }
    const s32 units = static_cast<s32>(m_autoScrollStep / kPassesPerSpeed);
    ++m_autoScrollStep;
    OnScrollBy(POINT{dx * units, dy * units}, true);
    const POINT after = m_window->GetScrollPosition();
    const POINT change{after.x - before.x, after.y - before.y};
    if (change.x != 0 || change.y != 0)
    {
        OnAutoScrolled(change);
        m_window->InvalidateClient(area);
    }
    // The gesture follows the pointer over the sheet that came into view.
    HandleMouseMove(m_autoScrollFlags, client);
}

bool CIhmBaseView::IsOverTwinPane(POINT client) const
{
    const IIhmViewWindow* other = m_window != nullptr ? m_window->GetTwinWindow() : nullptr;
    if (other == nullptr || other == m_window)
    {
        return false;
    }
    const POINT screen = m_window->ClientToScreen(client);
    const POINT origin = other->ClientToScreen(POINT{0, 0});
    return GfxPtInRect(other->GetClientRect(), POINT{screen.x - origin.x, screen.y - origin.y});
}

void CIhmBaseView::OnAutoScrolled(POINT change)
{
    m_downPoint = POINT{m_downPoint.x - change.x, m_downPoint.y - change.y};
}
