// CIhmLdEditView: the ladder editing commands, each one undoable step of the document.
#include "ihm/views/ladder/CIhmLdEditView.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/ladder/IIhmTimerTypeAsker.h"
#include "shared/SBlocDiagramme.h"

#include <algorithm>

namespace
{

constexpr u32 kTextClearLabel = 39006;
constexpr u32 kTextInsertLineLabel = 39033;
constexpr u32 kTextDeleteLineLabel = 39034;
constexpr u16 kTypeLadderTimer = 175;
/// The timer's presets T, T1, T2, found by the first three characters of their names.
constexpr const char* kPresetKeys[] = {"O2R", "O4R", "O6R"};

void SetParamByName(CFctBase& element, const char* name, s32 value)
{
    element.SetParam(element.FindParamIndex(name), value);
}

void SetPreset(CFctBase& element, int index, s32 value)
{
    if (SBlocLiensConsigne* links =
            element.GetSetpointLinks(element.FindSetpointIndex(kPresetKeys[index])))
    {
        links->programmed = value;
    }
}

} // namespace

// Gives the row that insert and delete work from: that of the cell at the top-left corner of the
// rectangle around the whole selection, so a selection over rows 4 to 6 gives 4. Returns -1 when
// nothing is selected or no cell is found at that corner.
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
    // The reference row itself is not a candidate. With 10 rows, reference 3, row 9 used and rows
    // 6 and 8 free, the search stops at 8, and row 6 stays inside the shifted range.
    for (int row = m_sheet.GetRowCount() - 1; row > reference; --row)
    {
        if (!m_sheet.IsRowUsed(row))
        {
            free = row;
            break;
        }
    }
    // Without a free row below the reference the command stops before BeginAction, so a refused
    // insertion leaves no undoable step.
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
    // The range runs to the last row, so unlike an insertion this needs no free row.
    m_sheet.ShiftRows(reference, m_sheet.GetRowCount() - 1, CGfxLdFond::kShiftUp, &area);
    Invalidate(area);
    EndAction(action, false);
    UpdateWindow();
    return true;
}

// Deletes the supervision view's panels for elements about to lose their only cell. It must run
// while the cells still hold their elements, because it reads each element from its cell and
// counts the cells subscribed to it.
void CIhmLdEditView::RemoveSupervisionPanels(const std::vector<CGfxLdCellule*>& cells)
{
    CIhmProjetDoc* document = GetProjectDocument();
    if (document == nullptr ||
        document->GetProgramLanguage() != IFctProjectDocument::kLanguageLadder)
    {
        return;
    }
    auto* supervision = dynamic_cast<CIhmBaseView*>(document->FindSupervisionView());
    if (supervision == nullptr)
    {
        return;
    }
    for (CGfxLdCellule* cell : cells)
    {
        CFctBase* element = cell->GetElement();
        if (element == nullptr)
        {
            continue;
        }
        CBaseGestObjet shown(false);
        BaseCollectSubscribers(element, &shown, 0xFFFF, 0);
        int cellsShowing = 0;
        // Panels are only gathered during the walk, as the number of cells is not known until it
        // ends.
        std::vector<CBaseObjet*> panels;
        for (POSITION position = shown.GetHeadPosition(); position != nullptr;)
        {
            CBaseObjet* subscriber = shown.GetNext(position);
            if (subscriber->GetType() == GfxClass::kLdCellule)
            {
                ++cellsShowing;
            }
            else if (subscriber->GetType() == GfxClass::kFctSupervision &&
                     supervision->GetGraphics().Find(subscriber) != nullptr)
            {
                panels.push_back(subscriber);
            }
        }
        // An element shown by two cells gives a count of 2 here and keeps its panels.
        if (cellsShowing != 1)
        {
            continue;
        }
        for (CBaseObjet* panel : panels)
        {
            // The selection frame goes before its panel: FindFrameOf needs the panel alive, and
            // the frame must not outlast it.
            if (CGfxSelection* frame = supervision->FindFrameOf(*static_cast<CGfxObjet*>(panel)))
            {
                supervision->GetSelection().Remove(frame);
                delete frame;
            }
            supervision->GetGraphics().Remove(panel);
            delete panel;
        }
    }
}

// Empties the selected cells and comments rather than taking them off the sheet. With move true
// the supervision panels are kept. It opens no undoable step itself; OnEditClear puts BeginAction
// and EndAction around it.
void CIhmLdEditView::DeleteLadderSelection(bool move)
{
    if (!move)
    {
        RemoveSupervisionPanels(SelectedCells());
    }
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
    // The first selected cell answers for the whole selection. For a command other than
    // kCommandNormallyOpen the right side is false, so it is checked when that cell is not direct.
    return cells.front()->IsDirect() == (commandId == kCommandNormallyOpen);
}

void CIhmLdEditView::OnEditSelectAll()
{
    ClearLadderSelection();
    // The graphics are copied before any is selected, so the list position stays valid even if
    // SelectObject were to change the list.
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

// Writes the type together with its presets, unit and options, so that values from an earlier type
// do not linger there. Types 1 and 4 take the defaults, unit 2 and both options 0; type 5 differs
// from them only in its first option, 1.
void CIhmLdEditView::PresetTimer(CFctBase& element, int type)
{
    element.SetIconMode(type);
    SetParamByName(element, "P2_TYPE_TEMPO", type);
    for (int preset = 0; preset < 3; ++preset)
    {
        SetPreset(element, preset, 0);
    }
    s32 unit = 2;
    s32 first = 0;
    s32 second = 0;
    switch (type)
    {
    case 2:
        unit = 0;
        first = 2;
        if (SBlocDiagramme* record = element.GetBlocDiagramme())
        {
            record->lockState = 1;
        }
        break;
    case 3:
        first = 3;
        second = 1;
        // Has to follow the loop that zeroes the presets: T and T1 become 1 while T2 stays 0.
        SetPreset(element, 0, 1);
        SetPreset(element, 1, 1);
        break;
    case 5:
        first = 1;
        break;
    default:
        break;
    }
    SetParamByName(element, "P3_TYPE_UNITE", unit);
    SetParamByName(element, "P4_OPTION_1", first);
    SetParamByName(element, "P5_OPTION_2", second);
}

void CIhmLdEditView::AskTimerTypes(const std::vector<CGfxLdCellule*>& targets)
{
    for (CGfxLdCellule* target : targets)
    {
        CFctBase* element = target->GetElement();
        if (element == nullptr || element->GetType() != kTypeLadderTimer)
        {
            continue;
        }
        // Counts the cells of the whole sheet that show this element, the target included. An
        // element also shown elsewhere is skipped, so the settings it already has are not
        // overwritten.
        int shown = 0;
        for (int row = 0; row < m_sheet.GetRowCount(); ++row)
        {
            for (int column = 0; column < CGfxLdFond::kCellColumns; ++column)
            {
                const CGfxLdCellule* cell = m_sheet.GetLadderCell(column, row);
                shown += cell != nullptr && cell->GetElement() == element ? 1 : 0;
            }
        }
        if (shown != 1)
        {
            continue;
        }
        // A cancelled question, an answer outside 1 to 5 or a missing asker gives type 1: 0
        // becomes 1, 3 stays 3, 6 becomes 1.
        const int chosen = m_timerAsker != nullptr ? m_timerAsker->AskTimerType() : 0;
        PresetTimer(*element, chosen >= 1 && chosen <= 5 ? chosen : 1);
    }
}
