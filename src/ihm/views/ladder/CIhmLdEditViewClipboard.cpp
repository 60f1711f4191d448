// CIhmLdEditView: cut, paste and drops of cell contents. What moves between cells is a cell's
// content (element, variant, links, contact kind) or a line comment; a content goes only to a
// cell of its own kind (contact columns, coil column, comment column), and the elements stay
// those of the program: a content names its element by type and number.
#include "ihm/views/ladder/CIhmLdEditView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/IhmPayload.h"

#include <cmath>

namespace
{

// Text ids handed to BeginAction as the label of each action. A drop has two: the move label
// serves only when the content came from this window or its twin and the agreed effect is a move.
constexpr u32 kTextCutLabel = 39003;
constexpr u32 kTextDropLabel = 39004;
constexpr u32 kTextMoveLabel = 39007;
constexpr u32 kTextPasteLabel = 39009;

/// The column group of a place: contacts, coil, comment.
int ColumnKind(int column)
{
    // Every column that is neither coil nor comment gives 0, even one outside the grid, so
    // PlaceContents looks the cell up before it trusts the kind.
    return column == CGfxLdFond::kCommentColumn ? 2 : column == CGfxLdFond::kCoilColumn ? 1 : 0;
}

// Rounds to the nearest whole row, so a comment a few units off its row still counts right: 118
// over a height of 40 is 2.95 and gives 3, and -38 gives -1. A zero height gives 0 instead of a
// division by zero.
int RoundedRatio(s32 value, s32 unit)
{
    return unit != 0 ? static_cast<int>(std::lround(static_cast<double>(value) / unit)) : 0;
}

} // namespace

// Works in passes: cells bring their own column and row, while comments enter with row -1 as a
// mark and get their row once a reference cell is known. The collected order is kept, and
// OnEditPaste relies on it to anchor on the first content.
std::vector<CIhmLdEditView::SLdContent> CIhmLdEditView::ContentsOf(CGfxGestSelection& set) const
{
    CBaseGestObjet graphics(false);
    set.CollectSubscribers(graphics, 0xFFFF, 0);
    std::vector<SLdContent> contents;
    // A comment has no place of its own: its row comes from its height against a cell's.
    const SLdContent* reference = nullptr;
    for (POSITION position = graphics.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* object = graphics.GetNext(position);
        if (auto* cell = dynamic_cast<CGfxLdCellule*>(object))
        {
            contents.push_back(
                SLdContent{cell, cell->GetColumn(), cell->GetRow(), cell->GetRect()});
        }
        else if (auto* comment = dynamic_cast<CGfxLdTexte*>(object))
        {
            contents.push_back(
                SLdContent{comment, CGfxLdFond::kCommentColumn, -1, comment->GetRect()});
        }
    }
    // The reference is a pointer into the vector, so it is taken only after the last push_back,
    // which could have moved the elements.
    for (const SLdContent& content : contents)
    {
        if (content.row >= 0)
        {
            reference = &content;
            break;
        }
    }
    for (SLdContent& content : contents)
    {
        if (content.row >= 0)
        {
            continue;
        }
        // With a cell at row 3, top 120 and height 40, a comment with top 200 gets 3 + 80/40 = row
        // 5. When the set holds comments only, the first one is the base and rows count from 0
        // there.
        const RECT base = reference != nullptr ? reference->rect : contents.front().rect;
        const int baseRow = reference != nullptr ? reference->row : 0;
        content.row = baseRow + RoundedRatio(content.rect.top - base.top, GfxHeight(base));
    }
    return contents;
}

// Payload elements are separate objects from the program's, so type and number together identify
// the match, and the first one in the graph wins.
CFctBase* CIhmLdEditView::ProgramElementLike(const CFctBase& element) const
{
    CIhmProjetDoc* document = GetProjectDocument();
    CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    if (graph == nullptr)
    {
        return nullptr;
    }
    for (POSITION position = graph->GetHeadPosition(); position != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(graph->GetNext(position));
        if (block != nullptr && block->GetType() == element.GetType() &&
            block->GetNumber() == element.GetNumber())
        {
            return block;
        }
    }
    return nullptr;
}

// The result can be smaller than the number of contents, since each one that does not fit is
// skipped and the rest still land. Only cells are added to `placed`, and a dry run leaves it
// untouched.
int CIhmLdEditView::PlaceContents(std::vector<SLdContent>& contents, std::size_t anchor,
                                  SGfxLdPlace target, std::vector<CGfxLdCellule*>& placed,
                                  bool dryRun)
{
    if (contents.empty() || anchor >= contents.size())
    {
        return 0;
    }
    // One shift serves all contents, which keeps their arrangement. With the anchor at column 1,
    // row 2 and the target at column 3, row 5, the shift is 2 and 3, so a content from column 2,
    // row 2 goes to column 4, row 5.
    const int dc = target.column - contents[anchor].column;
    const int dr = target.row - contents[anchor].row;
    int count = 0;
    for (SLdContent& content : contents)
    {
        const int column = content.column + dc;
        const int row = content.row + dr;
        CGfxObjet* destination = m_sheet.GetCell(column, row);
        if (destination == nullptr || ColumnKind(column) != ColumnKind(content.column))
        {
            continue;
        }
        if (auto* source = dynamic_cast<CGfxLdCellule*>(content.graphic))
        {
            // The static cast rests on the kind test above: a cell content only gets this far when
            // its destination is a contact or coil cell too.
            auto* cell = static_cast<CGfxLdCellule*>(destination);
            CFctBase* element = source->GetElement();
            // An empty source cell has no element to match and still goes through, carrying its
            // links.
            CFctBase* own = element != nullptr ? ProgramElementLike(*element) : nullptr;
            if (element != nullptr && own == nullptr)
            {
                // An element this program does not hold is not brought in by a cell.
                continue;
            }
            if (dryRun)
            {
                ++count;
                continue;
            }
            // The source is tied to the program's element before CopyCell reads it, so the sheet's
            // cell does not end up on the payload's own element.
            if (own != element)
            {
                BaseUnsubscribe(element, source);
                BaseSubscribe(own, source);
            }
            cell->CopyCell(*source);
            placed.push_back(cell);
        }
        else if (dryRun)
        {
            ++count;
            continue;
        }
        else
        {
            destination->CopyFrom(*content.graphic);
        }
        // Each destination joins the selection, which is why callers empty the selection before a
        // real run.
        Invalidate(SelectObject(*destination)->GetRect());
        ++count;
    }
    return count;
}

void CIhmLdEditView::OnEditCut()
{
    IIhmViewWindow* window = GetWindow();
    if (window == nullptr || SelectedGraphics().empty())
    {
        return;
    }
    const int action = BeginAction(kTextCutLabel);
    // The cells are cleared only once the clipboard has taken the payload, so a refused copy loses
    // nothing.
    if (window->SetClipboardPayload(MakePayload(SFctPayloadHeader::kFlagCut)))
    {
        DeleteLadderSelection(true);
    }
    EndAction(action, false);
}

void CIhmLdEditView::OnEditPaste()
{
    IIhmViewWindow* window = GetWindow();
    if (!IsEdition() || window == nullptr)
    {
        return;
    }
    const int action = BeginAction(kTextPasteLabel);
    std::unique_ptr<CGfxGestSelection> set = ReadPayload(IhmTakePastedPayload(*window), false);
    int count = 0;
    if (set)
    {
        std::vector<SLdContent> contents = ContentsOf(*set);
        // The first pasted content lands on the first selected cell; without a selection every
        // content goes back to its own place.
        const std::vector<CGfxObjet*> selected = SelectedGraphics();
        SGfxLdPlace target = !contents.empty()
                                 ? SGfxLdPlace{contents.front().column, contents.front().row}
                                 : SGfxLdPlace{};
        if (!selected.empty())
        {
            // The target must be read before the selection is cleared below.
            target = m_sheet.FindCell(selected.front());
        }
        Invalidate(ClearLadderSelection());
        std::vector<CGfxLdCellule*> placed;
        count = PlaceContents(contents, 0, target, placed, false);
        // The sheet's cells took the contents: the pasted cells go, and with them their
        // subscriptions to the program's elements.
        IhmDeleteLoadedSet(*set);
    }
    UpdateWindow();
    EndAction(action, count == 0);
}

std::unique_ptr<CGfxGestSelection> CIhmLdEditView::ReadPayload(const std::vector<u8>& payload,
                                                               bool drag)
{
    SFctPayloadHeader header;
    u32 size = 0;
    const EIhmPayloadOpen opened = IhmOpenPayload(payload, header, size);
    if (opened == EIhmPayloadOpen::kNewerVersion)
    {
        IhmMessageBoxId(kIhmTextNewerPayload, MB_ICONERROR);
        return nullptr;
    }
    // The payload's flag must agree with the caller: a drop takes only drag payloads, the
    // clipboard any other flag, such as a cut. These refusals are silent, unlike a newer version.
    if (opened != EIhmPayloadOpen::kAccepted ||
        (drag != (header.flag == SFctPayloadHeader::kFlagDrag)) ||
        AcceptPayload(header, kIhmDropCopy) == 0)
    {
        return nullptr;
    }
    std::string error;
    std::unique_ptr<CGfxGestSelection> set =
        IhmReadPayloadBody(payload, size, GetProjectDocument(), GetType(), nullptr, error);
    if (!set && !error.empty())
    {
        IhmMessageBox(error, MB_ICONERROR);
    }
    return set;
}

int CIhmLdEditView::OnDragEnter(const std::vector<u8>& payload, u32 keys, POINT client)
{
    // Emptied first, so that a refused entry also makes the later OnDragOver and OnDrop refuse.
    m_dropPayload.clear();
    SFctPayloadHeader header;
    u32 size = 0;
    if (!IsEdition() || GetProjectDocument() == nullptr ||
        IhmOpenPayload(payload, header, size) != EIhmPayloadOpen::kAccepted ||
        header.flag != SFctPayloadHeader::kFlagDrag)
    {
        return kIhmDropNone;
    }
    // Payload and header are kept because OnDragOver and OnDrop are not given them again.
    m_dropPayload = payload;
    m_dropHeader = header;
    return OnDragOver(keys, client);
}

int CIhmLdEditView::OnDragOver(u32 keys, POINT client)
{
    if (m_dropPayload.empty() || !IsEdition())
    {
        return kIhmDropNone;
    }
    // Only cells and comments land here, each on a cell of its own kind.
    if (m_sheet.HitCell(ToSheet(client)) == nullptr)
    {
        return kIhmDropNone;
    }
    const int asked = (keys & IhmInput::kControl) != 0 ? kIhmDropCopy : kIhmDropMove;
    // OnDrop ignores its own keys and acts on the effect stored here.
    m_dropEffect = AcceptPayload(m_dropHeader, asked);
    return m_dropEffect;
}

void CIhmLdEditView::OnDragLeave()
{
    m_dropPayload.clear();
    m_dropEffect = kIhmDropNone;
}

bool CIhmLdEditView::OnDrop(u32, POINT client)
{
    const std::vector<u8> payload = std::move(m_dropPayload);
    m_dropPayload.clear();
    IIhmViewWindow* window = GetWindow();
    if (payload.empty() || !IsEdition() || m_dropEffect == kIhmDropNone)
    {
        return false;
    }
    const IIhmViewWindow* other = window != nullptr ? window->GetTwinWindow() : nullptr;
    const bool fromThisFrame =
        window != nullptr &&
        (m_dropHeader.sourceWindow == window->GetWindowToken() ||
         (other != nullptr && m_dropHeader.sourceWindow == other->GetWindowToken()));
    // Content from any other window is copied even when a move was agreed, as its sources are not
    // in this view's selection.
    const bool move = m_dropEffect == kIhmDropMove && fromThisFrame;
    const int action = BeginAction(move ? kTextMoveLabel : kTextDropLabel);
    std::unique_ptr<CGfxGestSelection> set = ReadPayload(payload, true);
    int count = 0;
    std::vector<CGfxLdCellule*> placed;
    if (set)
    {
        std::vector<SLdContent> contents = ContentsOf(*set);
        // The content that was grabbed lands on the cell under the pointer.
        std::size_t anchor = 0;
        // If no rectangle contains the set's origin, the first content stays the anchor.
        for (std::size_t i = 0; i < contents.size(); ++i)
        {
            if (GfxPtInRect(contents[i].rect, set->GetOrigin()))
            {
                anchor = i;
                break;
            }
        }
        const SGfxLdPlace target = m_sheet.FindCell(m_sheet.HitCell(ToSheet(client)));
        // A move that would place nothing leaves its sources as they are.
        if (PlaceContents(contents, anchor, target, placed, true) > 0)
        {
            if (move)
            {
                // Sources are cleared before placing because the two areas may overlap: rows 2 and
                // 3 moved down by one land on 3 and 4, and clearing afterwards would empty row 3
                // again.
                DeleteLadderSelection(true);
            }
            Invalidate(ClearLadderSelection());
            count = PlaceContents(contents, anchor, target, placed, false);
        }
        // Only a single copied content can prompt for a timer type; a dropped comment leaves
        // `placed` empty, so nothing is asked.
        if (!move && contents.size() == 1)
        {
            AskTimerTypes(placed);
        }
        // The dropped cells were only carriers of their contents.
        IhmDeleteLoadedSet(*set);
    }
    m_dropEffect = kIhmDropNone;
    UpdateWindow();
    EndAction(action, count == 0);
    return true;
}
