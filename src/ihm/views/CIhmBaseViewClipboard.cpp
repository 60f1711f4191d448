// CIhmBaseView: the payload of the selection, copy, cut and paste, and drag and drop.
#include "ihm/views/CIhmBaseView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"
#include "gfx/CGfxWizard.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/IhmPayload.h"

#include <algorithm>

namespace
{

constexpr u32 kTextCutLabel = 39003;
constexpr u32 kTextDropLabel = 39004;
constexpr u32 kTextMoveLabel = 39007;
constexpr u32 kTextPasteLabel = 39009;
constexpr u32 kTextLockedMacroCut = 37682;
constexpr u32 kMacroBlockKind = 4128;
constexpr u32 kTextMacroInMacro = 37689;
/// The ids of the folder wizards, which build macros.
constexpr u16 kFirstFolderWizard = 1001;
// Both bounds belong to the range: ExpandPastedWizards counts 1001 and 4000 as folder wizards, and
// 4001 not.
constexpr u16 kLastFolderWizard = 4000;

// Copies the member pointers into a vector, so callers can remove members from the set, delete
// them or add others while they loop, without disturbing a list position. The pointers are
// borrowed, so a caller that deletes a member must also take it out of the set.
std::vector<CBaseObjet*> Members(const CBaseGestObjet& set)
{
    std::vector<CBaseObjet*> members;
    for (POSITION position = set.GetHeadPosition(); position != nullptr;)
    {
        members.push_back(set.GetNext(position));
    }
    return members;
}

} // namespace

// Collects the window tokens the decision needs and leaves the decision itself to
// IhmAcceptPayload. Callers read 0 as a refusal. Without a document, only this view's type and
// window are filled in.
int CIhmBaseView::AcceptPayload(const SFctPayloadHeader& header, int askedEffect) const
{
    SIhmPayloadTarget target;
    target.viewType = GetType();
    target.viewWindow = m_window != nullptr ? m_window->GetWindowToken() : 0;
    if (m_document != nullptr)
    {
        target.programLanguage = m_document->GetProgramLanguage();
        // A missing view, one that is no CIhmBaseView and one without a window all give token 0,
        // because dynamic_cast turns null into null.
        auto tokenOf = [](CIhmViewObject* view) -> u32
        {
            auto* canvas = dynamic_cast<CIhmBaseView*>(view);
            return canvas != nullptr && canvas->m_window != nullptr
                       ? canvas->m_window->GetWindowToken()
                       : 0;
        };
        CIhmViewObject* fbd = m_document->FindEditView();
        target.fbdViewWindow = tokenOf(fbd);
        if (auto* canvas = dynamic_cast<CIhmBaseView*>(fbd);
            canvas != nullptr && canvas->m_window != nullptr)
        {
            const IIhmViewWindow* other = canvas->m_window->GetTwinWindow();
            target.fbdTwinWindow = other != nullptr ? other->GetWindowToken() : 0;
        }
        target.ladderViewWindow = tokenOf(m_document->FindLdEditView());
    }
    return IhmAcceptPayload(target, header, askedEffect);
}

// Serialises the selection for copy, cut or drag; an empty selection gives an empty vector. With
// locked macros the selection is altered while it is written and put back before the return, so
// nothing between the two may leave early.
std::vector<u8> CIhmBaseView::MakePayload(u8 flag)
{
    if (m_selection.GetCount() == 0)
    {
        return {};
    }
    // Taken before MarkRejectedBlocks alters the selection, because this list is what the
    // selection is restored from afterwards.
    const std::vector<CBaseObjet*> members = Members(m_selection);
    const bool locked = m_document != nullptr && m_document->AreMacrosLocked();
    if (locked)
    {
        m_selection.MarkRejectedBlocks(this);
    }
    const bool drag = flag == SFctPayloadHeader::kFlagDrag;
    if (!drag)
    {
        // A drag keeps the set's real origin: OnDragEnter reads it back from the payload to work
        // out how far the outlines have moved.
        m_selection.SetOrigin(POINT{0, 0});
    }
    CIhmDragRect outlines;
    if (drag)
    {
        // The outlines carry this view's zoom, which is why a drag back into the same window needs
        // no rescaling in OnDragEnter while another window has to rescale them.
        outlines.SetZoomBytes(GetZoomNum(), GetZoomDen());
        RECT area{};
        m_selection.CollectInvalidRects(area, &outlines, kDragDepth);
    }
    SFctPayloadHeader header;
    header.mainWindow = GetPayloadMainWindow();
    header.sourceWindow = m_window != nullptr ? m_window->GetWindowToken() : 0;
    header.sourceViewType = GetType();
    header.flag = flag;
    CFctGraphe* ladderGraph = m_document != nullptr && m_document->GetProgramLanguage() == 1
                                  ? m_document->GetGraphe()
                                  : nullptr;
    std::vector<u8> payload =
        IhmWritePayload(header, drag ? &outlines : nullptr, m_selection, ladderGraph);
    if (locked)
    {
        // The selection gets its own members back; the stand-ins go.
        for (CBaseObjet* member : Members(m_selection))
        {
            // Whatever is in the selection now but not in the earlier list came in for the writing
            // only, so it is deleted here and does not reach the sheet.
            if (std::find(members.begin(), members.end(), member) == members.end())
            {
                m_selection.Remove(member);
                delete member;
            }
        }
        // Emptying the set before refilling it brings back the members that had been taken out
        // without adding twice those that had stayed.
        m_selection.RemoveAll();
        for (CBaseObjet* member : members)
        {
            m_selection.Add(member);
        }
    }
    return payload;
}

// Gives 0 when there is no main frame. ExpandPastedWizards never takes 0 for its own main window,
// so wizards in such a payload are not run.
u32 CIhmBaseView::GetPayloadMainWindow() const
{
    return m_mainFrame != nullptr ? IhmMainWindowToken() : 0;
}

void CIhmBaseView::OnEditCopy()
{
    if (m_selection.GetCount() == 0 || SelectionHoldsTerminals() || m_window == nullptr)
    {
        return;
    }
    m_window->SetClipboardPayload(MakePayload(SFctPayloadHeader::kFlagCopy));
}

void CIhmBaseView::OnEditCut()
{
    if (m_document == nullptr || m_window == nullptr)
    {
        return;
    }
    if (m_document->AreMacrosLocked())
    {
        // Locked macros are taken out of the cut. Only the selection frame is deleted, so the
        // block stays on the sheet unselected and the rest of the selection is still cut. The
        // message appears once for each block.
        for (CBaseObjet* member : Members(m_selection))
        {
            auto* frame = dynamic_cast<CGfxFonction*>(BaseGetFirstSubscriber(member));
            if (frame != nullptr && frame->GetBlock() != nullptr &&
                frame->GetBlock()->GetKind() == kMacroBlockKind)
            {
                m_selection.Remove(member);
                delete member;
                IhmMessageBoxId(kTextLockedMacroCut, MB_ICONWARNING);
            }
        }
    }
    // Tested after the loop above, since that loop may have emptied the selection.
    if (m_selection.GetCount() == 0 || SelectionHoldsTerminals())
    {
        return;
    }
    const int action = BeginAction(kTextCutLabel);
    // The objects are deleted only once the clipboard has taken the payload, so a failed transfer
    // does not lose them.
    if (m_window->SetClipboardPayload(MakePayload(SFctPayloadHeader::kFlagCut)))
    {
        // Read before the deletion, because the selection can no longer give this area once its
        // objects are gone.
        const RECT area = SelectionRect();
        DeleteSelection(true);
        InvalidateArea(area, true, true);
    }
    EndAction(action, false);
}

// Hands the contents of a freshly read set over to the view: the graphics go to m_graphics, the
// group frames to m_groups as well, and every member to m_selection. Callers clear the selection
// first, so that afterwards it holds just the new objects, and rebuild the mask of m_graphics
// afterwards.
void CIhmBaseView::AdoptSet(CGfxGestSelection& set)
{
    CBaseGestObjet graphics(false);
    set.CollectSubscribers(graphics, 0xFFFF, 0);
    for (POSITION position = graphics.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* object = graphics.GetNext(position);
        // Guards against listing a graphic twice in m_graphics.
        if (m_graphics.Find(object) == nullptr)
        {
            m_graphics.Add(object);
        }
    }
    for (CBaseObjet* member : Members(set))
    {
        if (auto* frame = dynamic_cast<CGfxSelection*>(member); frame && frame->IsGroupFrame())
        {
            m_groups.Add(frame);
        }
        m_selection.Add(member);
    }
    // The members now belong to the view's lists, so the set is emptied before the caller destroys
    // it.
    set.RemoveAll();
    // Texts standing for blocks the source refused are dropped.
    for (CBaseObjet* member : Members(m_selection))
    {
        auto* text = dynamic_cast<CGfxTexte*>(BaseGetFirstSubscriber(member));
        if (text != nullptr && GfxIsRejectedStandIn(*text))
        {
            // The frame and its text are separate objects in separate lists. Each is taken out of
            // its list before being deleted, otherwise the list would keep a dangling pointer.
            m_selection.Remove(member);
            m_graphics.Remove(text);
            delete member;
            delete text;
            IhmMessageBoxId(37671, MB_ICONWARNING);
        }
    }
}

// Reads and checks the payload before touching the sheet: until the set exists, neither the
// selection nor the sheet size has changed. The set is then brought to the view's zoom, placed,
// and adopted last.
void CIhmBaseView::OnEditPaste()
{
    if (GetDocumentMode() != IGfxDocument::kModeEdition || m_window == nullptr)
    {
        return;
    }
    const int action = BeginAction(kTextPasteLabel);
    const std::vector<u8> block = IhmTakePastedPayload(*m_window);
    SFctPayloadHeader header;
    u32 size = 0;
    std::unique_ptr<CGfxGestSelection> set;
    const EIhmPayloadOpen opened = IhmOpenPayload(block, header, size);
    // Of the ways opening can fail, only a newer version is reported; other clipboard contents are
    // passed over silently.
    if (opened == EIhmPayloadOpen::kNewerVersion)
    {
        IhmMessageBoxId(kIhmTextNewerPayload, MB_ICONERROR);
    }
    else if (opened == EIhmPayloadOpen::kAccepted && AcceptPayload(header, kIhmDropCopy) != 0)
    {
        std::string error;
        set = IhmReadPayloadBody(block, size, m_document, GetType(), nullptr, error);
        if (!set && !error.empty())
        {
            IhmMessageBox(error, MB_ICONERROR);
        }
    }
    // Covers a payload that could not be opened, one that AcceptPayload refused and one whose body
    // could not be read.
    if (!set)
    {
        EndAction(action, true);
        return;
    }
    CheckPastedMacros(*set);
    InvalidateArea(ClearSelection(), true, true);
    // Comes before the placing, so that the position, the visible rectangle and the union below
    // are all measured at the view's zoom.
    set->RescaleAll(GetZoomNum(), GetZoomDen());
    FreezeLinkRoutes(*set);
    POINT position = m_pastePosition;
    set->PlaceOnSheet(position, &m_grille, GetVisibleRect());
    RECT area{};
    set->UnionInvalidRects(area, 0xFFFF);
    RECT sheet = m_grille.GetRect();
    // The sheet only ever grows, and only to the right and downwards. With a right edge at 1000, a
    // paste reaching 1200 moves it to 1200, while one reaching 800 leaves it at 1000.
    sheet.right = std::max(sheet.right, area.right);
    sheet.bottom = std::max(sheet.bottom, area.bottom);
    SetSheetSize(sheet);
    AdoptSet(*set);
    m_graphics.RebuildMask();
    InvalidateArea(GfxUnionRect(area, SelectionRect()), true, false);
    EndAction(action, false);
}

// Checks the payload, reads its outlines and origin, then finishes as a first OnDragOver.
// m_dragPayload is filled only after these checks; while it is empty, OnDragOver and
// PasteFromBuffer refuse.
int CIhmBaseView::OnDragEnter(const std::vector<u8>& payload, u32 keys, POINT client)
{
    m_dropEffect = 0;
    m_dragKeys = 0;
    m_dragOver = true;
    m_dragPayload.clear();
    m_dragRects.Clear();
    if (m_document == nullptr || GetDocumentMode() != IGfxDocument::kModeEdition)
    {
        return 0;
    }
    if (IhmOpenPayload(payload, m_payloadHeader, m_payloadSize) != EIhmPayloadOpen::kAccepted ||
        m_payloadHeader.flag != SFctPayloadHeader::kFlagDrag)
    {
        return 0;
    }
    const int asked = (keys & IhmInput::kControl) != 0 ? kIhmDropCopy : kIhmDropMove;
    if (AcceptPayload(m_payloadHeader, asked) == 0)
    {
        return 0;
    }
    // The outlines and the set's origin, read without building the objects.
    std::vector<u8> bytes(payload.begin(), payload.begin() + m_payloadSize);
    CBaseBuffer stream(false, CBaseBuffer::kPurposePayload);
    // The stream works on the local copy, cut to m_payloadSize, so that copy has to outlive it.
    stream.Attach(bytes.data(), m_payloadSize);
    try
    {
        // The fields are read strictly in the order they lie in the payload. Values of no use here
        // are still read or skipped, since dropping one would shift every field after it.
        FctReadPayloadHeader(stream);
        stream.Skip8();
        m_dragRects.Serialize(stream);
        u32 type = 0;
        stream.ReadU32(type);
        if (type != GfxClass::kGestSelection)
        {
            m_dragRects.Clear();
            return 0;
        }
        stream.Skip(4 + 2);
        POINT origin;
        stream.ReadPoint(origin);
        u32 firstKind = 0;
        stream.ReadU32(firstKind);
        stream.Skip(1);
        u8 num = 1;
        u8 den = 1;
        stream.ReadU8(num);
        stream.ReadU8(den);
        // num is a divisor below, and a den of 0 would collapse the origin to 0.
        if (num == 0 || den == 0)
        {
            m_dragRects.Clear();
            return 0;
        }
        // Undoes the source's zoom, then applies this view's. An origin of 300 written at 3/2
        // becomes 300 * 2 / 3 = 200, and in a view at 1/2 it ends as 200 * 1 / 2 = 100.
        m_dragOrigin = POINT{GfxMulDiv(GfxMulDiv(origin.x, den, num), GetZoomNum(), GetZoomDen()),
                             GfxMulDiv(GfxMulDiv(origin.y, den, num), GetZoomNum(), GetZoomDen())};
        m_payloadHeader.sourceViewType = m_payloadHeader.sourceViewType;
        m_dragPayload = payload;
        const bool fromHere =
            m_window != nullptr && (m_payloadHeader.sourceWindow == m_window->GetWindowToken());
        if (fromHere)
        {
            // The dragged objects still lie on this sheet, so their own places are unmarked and do
            // not block the outlines. OnDragLeave marks them again, and a completed move rebuilds
            // the whole mask.
            m_graphics.UnmarkRects(m_dragRects);
        }
        else
        {
            m_dragRects.Rescale(GetZoomNum(), GetZoomDen());
        }
        if (asked == kIhmDropCopy && firstKind == GfxClass::kPlotES)
        {
            return 0;
        }
    }
    catch (const CBaseException&)
    {
        m_dragRects.Clear();
        m_dragPayload.clear();
        return 0;
    }
    return OnDragOver(keys, client);
}

// Works out the effect afresh on each move, so pressing or releasing Control during the drag
// switches between copy and move. The result is also kept in m_dropEffect, which OnDrop uses.
int CIhmBaseView::OnDragOver(u32 keys, POINT client)
{
    m_dragKeys = keys;
    if (m_dragPayload.empty() || GetDocumentMode() != IGfxDocument::kModeEdition)
    {
        return 0;
    }
    const int asked = (keys & IhmInput::kControl) != 0 ? kIhmDropCopy : kIhmDropMove;
    int effect = AcceptPayload(m_payloadHeader, asked);
    if (effect == 0)
    {
        m_dropEffect = 0;
        return 0;
    }
    // Adding the scroll turns the client position into a sheet position: client 50 with a scroll
    // of 200 is sheet 250.
    const POINT scroll = GetScrollPosition();
    POINT point{client.x + scroll.x, client.y + scroll.y};
    const bool noSnap = (keys & IhmInput::kAlt) != 0;
    if (!noSnap)
    {
        point = m_grille.SnapPoint(point);
    }
    // Outlines are invalidated on both sides of Place: here at their old positions to erase them,
    // below at the new ones to draw them. The extra unit covers the border.
    if (m_window != nullptr)
    {
        for (const SIhmOutline& outline : m_outlines)
        {
            m_window->InvalidateClient(GfxInflateRect(outline.rect, 1, 1));
        }
    }
    // Measured from the origin of the set, not from the last move, so rounding by the grid does
    // not build up. From origin (100, 40) to point (130, 60) it is (30, 20).
    POINT displacement{point.x - m_dragOrigin.x, point.y - m_dragOrigin.y};
    const bool allowed =
        m_dragRects.Place(&m_graphics, displacement, scroll, &m_grille, noSnap, m_outlines);
    if (m_window != nullptr)
    {
        for (const SIhmOutline& outline : m_outlines)
        {
            m_window->InvalidateClient(GfxInflateRect(outline.rect, 1, 1));
        }
    }
    m_lastPoint = point;
    if (!allowed)
    {
        effect = 0;
    }
    m_dropEffect = effect;
    return effect;
}

void CIhmBaseView::OnDragLeave()
{
    m_dragOver = false;
    if (m_window != nullptr)
    {
        for (const SIhmOutline& outline : m_outlines)
        {
            m_window->InvalidateClient(GfxInflateRect(outline.rect, 1, 1));
        }
        if (m_payloadHeader.sourceWindow == m_window->GetWindowToken())
        {
            // Has to come before m_dragRects is erased below, which would leave nothing to mark.
            m_graphics.MarkRects(m_dragRects);
        }
    }
    m_outlines.clear();
    m_dragRects.Erase();
    m_dragKeys = 0;
    m_dropEffect = 0;
    m_dragPayload.clear();
}

// Replaces each wizard icon in the set by the objects its Run creates. It works on the set before
// AdoptSet, so the icons are not yet in m_graphics and need no removal there.
void CIhmBaseView::ExpandPastedWizards(CGfxGestSelection& set, const SFctPayloadHeader& header)
{
    // A token of 0 means the source had no main frame, so it must not count as a match.
    const bool fromThisWindow = header.mainWindow != 0 && header.mainWindow == IhmMainWindowToken();
    for (CBaseObjet* member : Members(set))
    {
        auto* icon = dynamic_cast<CGfxWizard*>(BaseGetFirstSubscriber(member));
        if (icon == nullptr)
        {
            continue;
        }
        const u16 id = icon->GetModelId();
        const bool macroIntoMacro =
            GetType() == GfxViewType::kMacro && id >= kFirstFolderWizard && id <= kLastFolderWizard;
        if (fromThisWindow && !macroIntoMacro)
        {
            CBaseGestObjet created(false);
            icon->Run(m_document, &created);
            bool first = true;
            for (POSITION position = created.GetHeadPosition(); position != nullptr;)
            {
                auto* graphic = dynamic_cast<CGfxObjet*>(created.GetNext(position));
                if (graphic == nullptr)
                {
                    continue;
                }
                // Only the first graphic is moved to the icon's top left corner; the others are
                // framed where Run left them.
                if (first)
                {
                    const RECT at = icon->GetRect();
                    graphic->MoveTo(POINT{at.left, at.top});
                    first = false;
                }
                FrameInto(set, *graphic, set.GetZoomNum(), set.GetZoomDen());
            }
            set.RescaleContents();
        }
        // The icon goes only now, because Run and GetRect above still needed it. Its frame is a
        // separate object and is deleted separately.
        set.Remove(member);
        delete member;
        delete icon;
        if (macroIntoMacro)
        {
            IhmMessageBoxId(kTextMacroInMacro, MB_ICONWARNING);
        }
        if (!fromThisWindow || macroIntoMacro)
        {
            return;
        }
    }
}

// Uses the effect of the last OnDragOver, so a drop where the outlines could not be placed has
// effect 0 and returns false. The payload is cleared afterwards because PasteFromBuffer reads it.
bool CIhmBaseView::OnDrop(u32 keys, POINT client)
{
    const bool pasted = PasteFromBuffer(m_dropEffect, keys, client);
    m_dragPayload.clear();
    m_dragRects.Clear();
    return pasted;
}

bool CIhmBaseView::PasteFromBuffer(int effect, u32 keys, POINT client)
{
    if (m_window != nullptr)
    {
        for (const SIhmOutline& outline : m_outlines)
        {
            m_window->InvalidateClient(GfxInflateRect(outline.rect, 1, 1));
        }
    }
    // Cleared before the refusal test, so the outlines disappear even when the drop is refused.
    m_outlines.clear();
    if (GetDocumentMode() != IGfxDocument::kModeEdition || effect == 0 || m_dragPayload.empty())
    {
        return false;
    }
    const POINT scroll = GetScrollPosition();
    POINT point{client.x + scroll.x, client.y + scroll.y};
    const bool noSnap = (keys & IhmInput::kAlt) != 0;
    if (!noSnap)
    {
        point = m_grille.SnapPoint(point);
    }
    const bool fromHere =
        m_window != nullptr && m_payloadHeader.sourceWindow == m_window->GetWindowToken();
    InvalidateSelection();
    // A move inside one window shifts the existing objects and never reads the payload body. Other
    // drops, including a move from another window, build new objects from the payload, and nothing
    // here removes the source's.
    if (effect == kIhmDropMove && fromHere)
    {
        const int action = BeginAction(kTextMoveLabel);
        FreezeLinkRoutes(m_selection);
        m_selection.MoveContentsTo(point, noSnap ? nullptr : &m_grille);
        m_graphics.RebuildMask();
        InvalidateSelection();
        Redraw(false);
        EndAction(action, false);
        return true;
    }
    const int action = BeginAction(kTextDropLabel);
    InvalidateArea(ClearSelection(), true, true);
    std::string error;
    std::unique_ptr<CGfxGestSelection> set =
        IhmReadPayloadBody(m_dragPayload, m_payloadSize, m_document, GetType(), nullptr, error);
    if (!set)
    {
        if (!error.empty())
        {
            IhmMessageBox(error, MB_ICONERROR);
        }
        EndAction(action, true);
        return false;
    }
    set->RescaleContents();
    set->RescaleAll(GetZoomNum(), GetZoomDen());
    // Expanded before the three steps below, so the objects created by the wizards are checked,
    // frozen and moved together with the rest of the set.
    ExpandPastedWizards(*set, m_payloadHeader);
    CheckPastedMacros(*set);
    FreezeLinkRoutes(*set);
    set->MoveContentsTo(point, noSnap ? nullptr : &m_grille);
    AdoptSet(*set);
    m_graphics.RebuildMask();
    InvalidateSelection();
    Redraw(false);
    EndAction(action, false);
    return true;
}
