/*
 * Builds the panel's graphics, turns run records into LCD and lamp repaints, and turns keyboard
 * and mouse input into key records for the run. BuildPanel must come first, since UpdateDisplay
 * does nothing without an LCD. UpdateDisplay and ShowLamps compare each record with the display
 * memory, so that an unchanged record repaints nothing unless a full redraw is pending. The input
 * handlers change one of two key masks, and SendKeys sends the union of both when the run takes
 * keys. Loss of focus and a change of activation clear both masks.
 */
#include "ihm/views/panel/CIhmFaceAvantView.h"

#include "gfx/CGfxBitmap.h"
#include "gfx/CGfxIconeBar.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/CGfxShapes.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxDrawing.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/panel/IIhmFaceAvantWindow.h"
#include "ihm/views/panel/IIhmFrontPanelRun.h"
#include "ihm/views/panel/IhmFaceAvantLayout.h"
#include "ihm/views/panel/SIhmFaceAvantMemory.h"
#include "shared/SFaceAvant.h"

#include <algorithm>

using namespace IhmFaceAvant;

namespace
{

constexpr u32 kTooltipPicture = 34307;
constexpr u32 kTooltipLcd = 34308;
/// The picture's size when the program folder has none, so that the zones stay where they are.
constexpr POINT kPictureSize{350, 215};
/// Depth of GetInvalidRect that takes the whole strip.
constexpr u32 kWholeDepth = 0xFFFF;
constexpr u32 kBlack = 0x000000;
constexpr u32 kWhite = 0xFFFFFF;
constexpr u8 kEscAndOk = kKeyEsc | kKeyOk;

} // namespace

CIhmFaceAvantView::CIhmFaceAvantView(TYPE_OBJET viewType)
    : CIhmBaseView(viewType), m_memory(&IhmFaceAvantMemory())
{
    SetMarginColour(kMarginColour);
}

// ---- Building and zoom ----

void CIhmFaceAvantView::BuildPanel(int screenPixelsPerInch)
{
    // A zero in either term is no usable ratio, so the zoom becomes 1/1 before the graphics are
    // rescaled by it.
    if (GetZoomNum() == 0 || GetZoomDen() == 0)
    {
        SetZoomBytes(1, 1);
    }
    const u8 num = GetZoomNum();
    const u8 den = GetZoomDen();
    CGfxGestVue& graphics = GetGraphics();
    graphics.DeleteAll();
    // These pointers refer to the old set of graphics, so they go with it; the picture, LCD and
    // strip pointers are replaced further down.
    m_zones.fill(nullptr);

    POINT size;
    if (!GfxGetResourceBitmapSize(kPicture, size))
    {
        size = kPictureSize;
    }
    m_picture = GfxNewBitmapRes(POINT{0, 0}, size, kPicture, false);
    graphics.Add(m_picture);
    m_picture->SetTooltipId(kTooltipPicture);
    m_picture->MoveTo(POINT{0, 0});
    m_picture->Rescale(num, den);

    // m_zones keeps the index of Zones(), which is how KeyAt gets from a hit ellipse to its key
    // bit. The zones are added after the picture, so TooltipAt, which starts at the tail, finds
    // them before it.
    for (std::size_t i = 0; i < Zones().size(); ++i)
    {
        const SZone& zone = Zones()[i];
        CGfxEllipse* ellipse =
            GfxNewEllipse(zone.position, zone.size, true, false, 1, kBlack, kWhite);
        graphics.Add(ellipse);
        ellipse->SetTooltipId(zone.tooltipId);
        ellipse->SetSize(zone.size);
        ellipse->MoveTo(zone.position);
        ellipse->Rescale(num, den);
        m_zones[i] = ellipse;
    }

    m_lcd = GfxNewNoteMultiPolices(kLcdPosition, kLcdSize, std::string(),
                                   LcdFontSize(screenPixelsPerInch));
    if (m_lcd != nullptr)
    {
        graphics.Add(m_lcd);
        m_lcd->SetTextColour(kBlack);
        m_lcd->SetTooltipId(kTooltipLcd);
        m_lcd->SetSize(kLcdSize);
        m_lcd->MoveTo(kLcdPosition);
        m_lcd->Rescale(num, den);
    }

    m_lampStrip = new CGfxIconeBar;
    graphics.Add(m_lampStrip);
    m_lampStrip->Init(Lamps(), kStripBackground, true);
    m_lampStrip->MoveTo(kStripPosition);
    m_lampStrip->Rescale(num, den);

    CIhmBaseView::OnInitialUpdate();
    // This is the override below, so the window is also fitted to the picture just built.
    SetZoom(num, den);
}

void CIhmFaceAvantView::SetZoom(u8 numerator, u8 denominator)
{
    // The base class goes first because the fit reads the picture's rectangle as the zoom change
    // leaves it.
    CIhmBaseView::SetZoom(numerator, denominator);
    FitFrameToPicture();
}

void CIhmFaceAvantView::FitFrameToPicture()
{
    // A zoom may be set before a window is attached or before BuildPanel has made the picture;
    // there is nothing to fit then.
    if (m_panelWindow == nullptr || m_picture == nullptr)
    {
        return;
    }
    const RECT picture = m_picture->GetRect();
    m_panelWindow->FitToPicture(POINT{picture.right - picture.left, picture.bottom - picture.top});
}

bool CIhmFaceAvantView::SerializeObjects(CBaseBuffer&)
{
    return true;
}

// ---- Display ----

void CIhmFaceAvantView::UpdateDisplay(const SFaceAvant& record)
{
    // Without an LCD the lamps are left alone too, and a pending full redraw stays pending.
    if (m_lcd == nullptr)
    {
        return;
    }
    const std::array<std::string, kLines> lines = LcdLines(record);
    m_lcd->SetText(lines[0] + lines[1] + lines[2] + lines[3]);

    const RECT device = m_lcd->GetRect();
    const RECT layout = m_lcd->MeasureLayout(nullptr);
    // The right edge comes from the layout measured after SetText, so the area is as wide as the
    // new text; the other edges are the LCD's own.
    const RECT text{device.left, device.top, layout.right, device.bottom};
    // Whole-number zoom: 2/1 gives 2, 3/2 gives 1 and 1/2 gives 0. The lower bound of 1 prevents a
    // division by zero.
    const int q = GetZoomNum() / std::max<u8>(GetZoomDen(), 1);
    for (int i = 0; i < kLines; ++i)
    {
        std::string& shown = m_memory->lines[i];
        // The default memory is shared by the whole process and may hold lines shown by another
        // view. That is why m_fullRedraw starts true: a new view must draw even the lines that
        // look unchanged.
        if (lines[i] == shown && !m_fullRedraw)
        {
            continue;
        }
        for (const RECT& cell : ChangedCells(shown, lines[i], i, text, q))
        {
            InvalidateArea(cell, false, false);
        }
        if (m_fullRedraw)
        {
            InvalidateArea(text, false, false);
        }
        // Stored only now, because ChangedCells needs the old line to compare with.
        shown = lines[i];
    }
    ShowLamps(record);
    // Cleared last, since ShowLamps still reads it.
    m_fullRedraw = false;
}

void CIhmFaceAvantView::ShowLamps(const SFaceAvant& record)
{
    const bool changed =
        record.icons != m_memory->lampWord || record.runIndicator != m_memory->phase;
    if (!changed && !m_fullRedraw)
    {
        return;
    }
    const bool simulation = RunMode() == IIhmFrontPanelRun::kModeSimulation;
    // Both masks use the same mode, so they differ only by what the record changed. The old one
    // must be worked out before the memory is overwritten at the end.
    const u32 before = ShownLamps(m_memory->lampWord, m_memory->phase, simulation);
    const u32 after = ShownLamps(record.icons, record.runIndicator, simulation);
    if (m_lampStrip != nullptr)
    {
        // A full redraw sets the lamps too: after ClearDisplay they are all off while the
        // memory still holds the values last shown, so an unchanged record must light them.
        if (changed || m_fullRedraw)
        {
            m_lampStrip->SetItemStates(after);
        }
        if (changed)
        {
            m_lampStrip->InvalidateChanged(*this, before, after);
        }
        if (m_fullRedraw)
        {
            RECT strip;
            m_lampStrip->GetInvalidRect(strip, kWholeDepth);
            InvalidateArea(strip, false, false);
        }
    }
    m_memory->lampWord = record.icons;
    m_memory->phase = record.runIndicator;
}

void CIhmFaceAvantView::ClearDisplay()
{
    if (m_lcd == nullptr)
    {
        return;
    }
    m_lcd->SetText(std::string());
    if (m_lampStrip != nullptr)
    {
        m_lampStrip->SetItemStates(0);
    }
    // The memory keeps the lines last shown, so without this flag an identical next record would
    // set the LCD text but invalidate none of it.
    m_fullRedraw = true;
    if (GetWindow() != nullptr)
    {
        GetWindow()->InvalidateClient(GetWindow()->GetClientRect());
    }
    if (m_panelWindow != nullptr)
    {
        // Paints now instead of waiting for the event loop to reach the area invalidated above.
        m_panelWindow->RepaintNow();
    }
}

// ---- Keys ----

int CIhmFaceAvantView::RunMode() const
{
    // Without a run the mode reads as edition, so callers need no null test of their own.
    return m_run != nullptr ? m_run->GetMode() : IIhmFrontPanelRun::kModeEdition;
}

bool CIhmFaceAvantView::IgnoresPresses() const
{
    return m_run == nullptr || (m_run->GetMode() == IIhmFrontPanelRun::kModeSimulation &&
                                m_run->GetSimulationState() == IIhmFrontPanelRun::kSimulationHeld);
}

bool CIhmFaceAvantView::PanelIsLive() const
{
    if (m_run == nullptr)
    {
        return false;
    }
    const int mode = m_run->GetMode();
    // Monitoring and simulation are enough by themselves; in another mode, such as edition, it
    // takes a front-panel document or an active ladder panel.
    return mode == IIhmFrontPanelRun::kModeMonitoring ||
           mode == IIhmFrontPanelRun::kModeSimulation || m_run->IsFrontPanelDocument() ||
           m_run->IsLadderPanelActive();
}

void CIhmFaceAvantView::SendKeys()
{
    // When a condition fails nothing is queued: the masks keep their state, and the next call that
    // passes sends what is held at that moment.
    if (m_run == nullptr || !m_run->HasRunStarted() || !m_run->GetKeyFlag() || !PanelIsLive())
    {
        return;
    }
    u8 record[kKeyRecordSize] = {};
    // The record carries the whole set of held keys, not the change. ESC on the keyboard with OK
    // under the mouse gives kKeyEsc | kKeyOk, the same byte as a right press, and a key held both
    // ways stays down until both let go.
    record[0] = m_keyboardKeys | m_mouseKeys;
    m_run->SendKey(record);
}

void CIhmFaceAvantView::OnPanelKeyDown(int virtualKey, bool repeated)
{
    // A repeat would only send a bit that is already set.
    if (repeated || IgnoresPresses())
    {
        return;
    }
    m_keyboardKeys |= KeyBit(virtualKey);
    SendKeys();
    if (m_panelWindow != nullptr)
    {
        m_panelWindow->RepaintNow();
    }
}

void CIhmFaceAvantView::OnPanelKeyUp(int virtualKey)
{
    if (IgnoresPresses())
    {
        return;
    }
    // The ~ works on an int, so the cast brings the mask back to eight bits.
    m_keyboardKeys &= static_cast<u8>(~KeyBit(virtualKey));
    SendKeys();
}

u8 CIhmFaceAvantView::KeyAt(POINT client)
{
    const POINT scroll = GetScrollPosition();
    // Graphics are tested in scrolled coordinates: client (10, 20) with a scroll of (0, 5) is
    // looked up at (10, 25).
    CGfxObjet* hit = GetGraphics().HitTestOfClass(POINT{client.x + scroll.x, client.y + scroll.y},
                                                  GfxClass::kEllipse);
    for (std::size_t i = 0; i < m_zones.size(); ++i)
    {
        // Before BuildPanel the zone slots are null as well, so without the null test a miss would
        // match the first zone.
        if (hit != nullptr && hit == m_zones[i])
        {
            return Zones()[i].key;
        }
    }
    return 0;
}

void CIhmFaceAvantView::OnPanelLButtonDown(POINT client)
{
    if (IgnoresPresses())
    {
        return;
    }
    const u8 key = KeyAt(client);
    if (key == 0)
    {
        return;
    }
    if (GetWindow() != nullptr)
    {
        // Capture brings the release here even if the pointer has left the window; without it the
        // key could stay down.
        GetWindow()->SetCapture(true);
    }
    if (m_panelWindow != nullptr)
    {
        m_panelWindow->SetPanelCursor(kCursorPressing);
    }
    // Assigned rather than or-ed, so a new press replaces the mouse's previous key and leaves the
    // keyboard's keys alone.
    m_mouseKeys = key;
    SendKeys();
}

void CIhmFaceAvantView::OnPanelLButtonUp(u32 flags, POINT client)
{
    // Not subject to IgnoresPresses, so a key pressed before the simulation was held is still
    // cleared. It is cleared before the send, so that the record holds only the keyboard's keys.
    m_mouseKeys = 0;
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(false);
    }
    SendKeys();
    OnPanelMouseMove(flags, client);
}

void CIhmFaceAvantView::OnPanelRButtonDown(POINT client)
{
    if (m_run == nullptr)
    {
        return;
    }
    const u8 key = KeyAt(client);
    if (key != kKeyEsc && key != kKeyOk)
    {
        return;
    }
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(true);
    }
    if (m_panelWindow != nullptr)
    {
        m_panelWindow->SetPanelCursor(kCursorPressing);
    }
    // A single pointer cannot press two zones, so a right press on either ESC or OK stands for
    // both together.
    m_mouseKeys = kEscAndOk;
    SendKeys();
}

void CIhmFaceAvantView::OnPanelRButtonUp(u32 flags, POINT client)
{
    OnPanelMouseMove(flags, client);
    m_mouseKeys = 0;
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(false);
    }
    SendKeys();
}

void CIhmFaceAvantView::OnPanelMouseMove(u32 flags, POINT client)
{
    if (PanelIsLive() && m_panelWindow != nullptr)
    {
        // The pressing pointer follows the press handlers: the left button counts on any key, the
        // right one only on ESC or OK. An id of 0 restores the arrow.
        const u8 key = KeyAt(client);
        const bool pressing = (key != 0 && (flags & IhmInput::kLeftButton) != 0) ||
                              ((key == kKeyEsc || key == kKeyOk) && (flags & kRightButton) != 0);
        m_panelWindow->SetPanelCursor(pressing ? kCursorPressing : key != 0 ? kCursorOverKey : 0);
    }
    HandleMouseMove(flags, client);
}

void CIhmFaceAvantView::ReleaseKeys(bool silently)
{
    m_keyboardKeys = 0;
    m_mouseKeys = 0;
    if (!silently || m_run == nullptr)
    {
        SendKeys();
        return;
    }
    bool loader = false;
    bool monitor = false;
    // Saved and restored around the send, because the flags are not this view's: with loader on
    // and monitor off, both are off for the send and then exactly that pair comes back.
    m_run->GetReportFlags(loader, monitor);
    m_run->SetReportFlags(false, false);
    SendKeys();
    m_run->SetReportFlags(loader, monitor);
}

void CIhmFaceAvantView::OnKillFocus()
{
    ReleaseKeys(RunMode() == IIhmFrontPanelRun::kModeEdition);
}

void CIhmFaceAvantView::OnActivateView(bool activate, bool)
{
    // Keys are let go on activation as well, but silently only when the view is left in edition
    // mode.
    ReleaseKeys(!activate && RunMode() == IIhmFrontPanelRun::kModeEdition);
}

std::string CIhmFaceAvantView::TooltipAt(POINT client)
{
    const POINT scroll = GetScrollPosition();
    const POINT point{client.x + scroll.x, client.y + scroll.y};
    CGfxGestVue& graphics = GetGraphics();
    // Runs from the last graphic added to the first, so the upper one answers. A graphic that is
    // hit but has no tooltip passes the search on to those beneath it.
    for (POSITION position = graphics.GetTailPosition(); position != nullptr;)
    {
        auto* graphic = dynamic_cast<CGfxObjet*>(graphics.GetPrev(position));
        if (graphic == nullptr || !graphic->HitTest(point))
        {
            continue;
        }
        if (const std::string* text = graphic->GetTooltip())
        {
            return *text;
        }
    }
    return {};
}
