// CIhmLdEditView: the ladder editing commands, each one undoable step of the document.
#include "ihm/views/ladder/CIhmLdEditView.h"

#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxGeometry.h"

#include <algorithm>

namespace
{

constexpr u32 kTextClearLabel = 39006;
constexpr u32 kTextInsertLineLabel = 39033;
constexpr u32 kTextDeleteLineLabel = 39034;

} // namespace

int CIhmLdEditView::ReferenceRow() const
{
    const std::vector<CGfxObjet*> selected = SelectedGraphics();
    if (selected.empty())
    {
        return -1;
    }
    RECT all = selected.front()->GetRect();
    for (CGfxObjet* graphic : selected)
    {
        all = GfxUnionRect(all, graphic->GetRect());
    }
    CGfxObjet* cell = m_sheet.GetNeighbourCell(POINT{all.left, all.top}, CGfxLdFond::kMoveNone, 0);
    return cell != nullptr ? m_sheet.FindCell(cell).row : -1;
}

bool CIhmLdEditView::OnInsertLine()
{
    const int reference = ReferenceRow();
    if (!IsEdition() || reference < 0)
    {
        return false;
    }
    // The free row found first from the bottom takes the rows above it down by one.
    int free = -1;
    for (int row = m_sheet.GetRowCount() - 1; row > reference; --row)
    {
        if (!m_sheet.IsRowUsed(row))
        {
            free = row;
            break;
        }
    }
    if (free < 0)
    {
        return false;
    }
    const int action = BeginAction(kTextInsertLineLabel);
    RECT area{};
    m_sheet.ShiftRows(reference, free, CGfxLdFond::kShiftDown, &area);
    Invalidate(area);
    EndAction(action, false);
    UpdateWindow();
    return true;
}

bool CIhmLdEditView::OnDeleteLine()
{
    const int reference = ReferenceRow();
    if (!IsEdition() || reference < 0)
    {
        return false;
    }
    const int action = BeginAction(kTextDeleteLineLabel);
    RECT area{};
    m_sheet.ShiftRows(reference, m_sheet.GetRowCount() - 1, CGfxLdFond::kShiftUp, &area);
    Invalidate(area);
    EndAction(action, false);
    UpdateWindow();
    return true;
}

void CIhmLdEditView::DeleteLadderSelection(bool)
{
    // The frames stay selected on the emptied cells.
    RECT area{};
    for (CGfxObjet* graphic : SelectedGraphics())
    {
        if (auto* cell = dynamic_cast<CGfxLdCellule*>(graphic))
        {
            cell->Clear();
        }
        else if (auto* comment = dynamic_cast<CGfxLdTexte*>(graphic))
        {
            comment->Clear();
        }
        else
        {
            continue;
        }
        area = GfxIsRectEmpty(area) ? graphic->GetRect() : GfxUnionRect(area, graphic->GetRect());
    }
    Invalidate(area);
    UpdateWindow();
}

bool CIhmLdEditView::OnEditClear()
{
    if (!IsEdition() || SelectedGraphics().empty())
    {
        return false;
    }
    const int action = BeginAction(kTextClearLabel);
    DeleteLadderSelection(false);
    EndAction(action, false);
    return true;
}

bool CIhmLdEditView::OnContactKind(u32 commandId)
{
    if (!IsEdition())
    {
        return true;
    }
    const int action = BeginAction(kTextClearLabel);
    for (CGfxLdCellule* cell : SelectedCells())
    {
        cell->SetDirect(commandId == kCommandNormallyOpen);
        Invalidate(cell->GetRect());
    }
    EndAction(action, false);
    UpdateWindow();
    return true;
}

bool CIhmLdEditView::IsContactKindChecked(u32 commandId) const
{
    const std::vector<CGfxLdCellule*> cells = SelectedCells();
    if (cells.empty())
    {
        return false;
    }
    return cells.front()->IsDirect() == (commandId == kCommandNormallyOpen);
}

void CIhmLdEditView::OnEditSelectAll()
{
    ClearLadderSelection();
    std::vector<CGfxObjet*> all;
    for (POSITION position = GetGraphics().GetHeadPosition(); position != nullptr;)
    {
        if (auto* graphic = dynamic_cast<CGfxObjet*>(GetGraphics().GetNext(position)))
        {
            all.push_back(graphic);
        }
    }
    for (CGfxObjet* graphic : all)
    {
        SelectObject(*graphic);
    }
    UpdateWindow();
}
