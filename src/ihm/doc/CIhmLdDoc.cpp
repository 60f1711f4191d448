/*
 * Ties the ladder grid held in the document's graph to the cells of the sheet on screen. Binding
 * decodes each grid cell, finds its block and subscribes the cell to it; later refreshes reach the
 * graphics through those subscriptions. During a run, each snapshot of the live image is compared
 * with a saved copy, and a mode switch makes that copy invalid. The coherence checks read the grid
 * and the placed elements directly and need no sheet.
 */
#include "ihm/doc/CIhmLdDoc.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "base/CWarning.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxView.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentViews.h"
#include "shared/SBlocDiagramme.h"

#include <cstring>

namespace
{

bool IsWireOrElement(const CFctLdDispatcher& grid, int row, int column)
{
    return grid.GetCellCode(row, column) != 0;
}

bool HasJoin(const CFctLdDispatcher& grid, int row, int column)
{
    return grid.HasLinkUp(row, column) || grid.HasLinkDown(row, column);
}

void AddWarning(std::vector<CWarning>& warnings, int row, int column, unsigned text)
{
    CWarning warning;
    // The row takes the low byte: column 3, row 5 gives 0x0305, that is 773.
    warning.locator = static_cast<s16>((column << 8) | row);
    warning.text = IhmLoadString(text);
    warnings.push_back(warning);
}

} // namespace

/// Value states of a grid parameter that say its words are settled.
constexpr u32 kStateSettled = 2;
constexpr u32 kStateSettledToo = 4;
/// The coils' refresh state.
constexpr u32 kStateChanged = 2;

CIhmLdDoc::CIhmLdDoc()
{
    SetLanguage(IFctProjectDocument::kLanguageLadder);
}

CIhmLdDoc::~CIhmLdDoc() = default;

// Null in three cases: no ladder view, a ladder view without a graphic view, or a graphic view
// without a ladder sheet.
CGfxLdFond* CIhmLdDoc::LadderSheet()
{
    CIhmViewObject* view = FindViewOfType(GfxViewType::kLadder);
    IGfxView* shown = view != nullptr ? view->GetGfxView() : nullptr;
    return shown != nullptr ? shown->GetLadderSheet() : nullptr;
}

bool CIhmLdDoc::RefreshFrameLayout()
{
    CIhmViewObject* view = FindViewOfType(GfxViewType::kLadder);
    if (view == nullptr)
    {
        return false;
    }
    // Without a grid the rebuild is skipped and the layout still goes on; only a rebuild that
    // fails stops it.
    if (Grid() != nullptr && !view->RebuildSheet(GetGraphe()))
    {
        return false;
    }
    if (!CIhmProjetDoc::RefreshFrameLayout())
    {
        return false;
    }
    IhmRefreshLadderPanes(*this);
    return true;
}

void CIhmLdDoc::EndUndoableAction(int handle, bool cancel)
{
    CIhmProjetDoc::EndUndoableAction(handle, cancel);
    IhmRefreshLadderPanes(*this);
}

void IhmRefreshLadderPanes(CIhmProjetDoc& document)
{
    // HasViews is tested before Views() is used. While a mouse operation is under way the panes
    // are left as they are.
    if (document.GetLanguage() == IFctProjectDocument::kLanguageLadder && document.HasViews() &&
        !document.IsMouseOperation())
    {
        document.Views().RefreshLadderPanes();
    }
}

void CIhmLdDoc::BindCellsToFunctions(CGfxLdFond* sheet, CFctGraphe* graph,
                                     const std::vector<SGfxLdPlace>& first)
{
    CFctLdDispatcher* grid =
        graph != nullptr ? dynamic_cast<CFctLdDispatcher*>(graph->FindDispatcher()) : nullptr;
    if (sheet == nullptr || !sheet->IsAttached() || grid == nullptr)
    {
        return;
    }
    const auto bind = [&](int column, int row)
    {
        CGfxLdCellule* cell = sheet->GetLadderCell(column, row);
        if (cell == nullptr)
        {
            return;
        }
        s32 letter = 0;
        u8 number = 0;
        u8 use = 0;
        SLdElementRecord record;
        CFctBase* block = nullptr;
        // Any result other than 1 leaves `block` null, so the code below unbinds the cell from
        // whatever it showed.
        if (grid->DecodeCell(row, column, letter, number, &use, &record) == 1)
        {
            block = graph->FindByNumberMasked(
                FctMakeBlockNumber(static_cast<u8>(record.symbol), number), 0xFFFF, 0);
        }
        // A cell that already shows the right block keeps its subscription. This is what preserves
        // the order of `first`: the pass over the whole sheet meets those cells again and leaves
        // them alone.
        if (cell->GetElement() == block)
        {
            return;
        }
        // The old subscription ends first, or the cell would stay in the list of a block that it
        // no longer shows.
        if (cell->GetElement() != nullptr)
        {
            BaseUnsubscribe(cell->GetElement(), cell);
        }
        if (block != nullptr)
        {
            // Uses count from 1 and variants from 0: use 3 becomes variant 2. A use of 0 also
            // gives variant 0.
            cell->SetVariant(use > 0 ? static_cast<u16>(use - 1) : 0);
            BaseSubscribe(block, cell);
        }
    };
    for (const SGfxLdPlace& place : first)
    {
        bind(place.column, place.row);
    }
    for (int column = 0; column < CGfxLdFond::kCellColumns; ++column)
    {
        for (int row = 0; row < sheet->GetRowCount(); ++row)
        {
            bind(column, row);
        }
    }
}

std::vector<SGfxLdPlace> CIhmLdDoc::BoundCellPlaces(CFctGraphe* graph)
{
    std::vector<SGfxLdPlace> places;
    if (graph == nullptr)
    {
        return places;
    }
    // The result holds columns and rows instead of cell pointers, so it can still be used after a
    // rebuild has replaced the cells.
    for (POSITION position = graph->GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* block = graph->GetNext(position);
        CBaseGestObjet cells(false);
        // The class code limits the collection to ladder cells, which the static_cast below relies
        // on.
        BaseCollectSubscribers(block, &cells, 1, GfxClass::kLdCellule);
        for (POSITION at = cells.GetHeadPosition(); at != nullptr;)
        {
            const auto* cell = static_cast<const CGfxLdCellule*>(cells.GetNext(at));
            places.push_back(SGfxLdPlace{cell->GetColumn(), cell->GetRow()});
        }
    }
    return places;
}

// Walks the blocks in graph order and returns the first with a linked output at that address;
// outputs without links are passed over. The graph must exist, which OnLiveValuesUpdated checks
// before it calls this.
CFctBase* CIhmLdDoc::OwnerOfWord(u16 word) const
{
    const CFctGraphe* graph = GetGraphe();
    for (POSITION position = graph->GetHeadPosition(); position != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(graph->GetNext(position));
        const SBlocDiagramme* record = block != nullptr ? block->GetBlocDiagramme() : nullptr;
        if (record == nullptr)
        {
            continue;
        }
        // The second bound keeps the index inside the record's output array, whatever the count
        // says.
        for (int pin = 0; pin < record->outputCount && pin < kBlocMaxOutputs; ++pin)
        {
            if (record->outputs[pin].links != nullptr &&
                block->GetPinAddress(pin, kPinOutput) == word)
            {
                return block;
            }
        }
    }
    return nullptr;
}

void CIhmLdDoc::RefreshBlock(CFctBase& block, u32 state)
{
    CBaseGestObjet graphics(false);
    BaseCollectSubscribers(&block, &graphics, 0xFFFF, 0);
    for (POSITION position = graphics.GetHeadPosition(); position != nullptr;)
    {
        // Subscribers that are not graphics are passed over.
        if (auto* graphic = dynamic_cast<CGfxObjet*>(graphics.GetNext(position)))
        {
            graphic->Refresh(0xFFFF, state);
        }
    }
}

void CIhmLdDoc::OnModeSwitched(int, int)
{
    // Only the flag is cleared. The buffer stays allocated, and the next snapshot that gets as far
    // as the copy fills it again.
    m_previousValid = false;
}

void CIhmLdDoc::OnLiveValuesUpdated()
{
    CFctGraphe* graph = GetGraphe();
    if (graph == nullptr || graph->GetLiveImage() == nullptr)
    {
        return;
    }
    CGfxLdFond* sheet = LadderSheet();
    CFctLdDispatcher* grid = Grid();
    if (grid != nullptr && sheet != nullptr)
    {
        for (int i = 0; i < grid->GetParamCount(); ++i)
        {
            const SBlocValeur* value = grid->GetParamValue(i);
            // One value in another state is enough to put the whole update off; a missing value
            // does not count as unsettled.
            if (value != nullptr && value->state != kStateSettled &&
                value->state != kStateSettledToo)
            {
                BindCellsToFunctions(sheet, graph);
                RedrawViews(true, false);
                // Leaves before the copy below, so the saved image and its flag stay as they were.
                // The next settled snapshot is compared with the last one saved, and changes made
                // in between are still found.
                return;
            }
        }
    }
    const u8* image = graph->GetLiveImage();
    if (!m_previousImage)
    {
        m_previousImage = std::make_unique<u8[]>(CFctGraphe::kLiveImageSize);
    }
    if (m_previousValid)
    {
        // Each bit word takes 4 bytes of the image: word 10 is compared over bytes 40 to 43. A
        // block with several changed words is refreshed once for each of them.
        for (u16 word = 0; word < CFctGraphe::kLiveBitCount; ++word)
        {
            if (std::memcmp(image + 4 * word, m_previousImage.get() + 4 * word, 4) != 0)
            {
                if (CFctBase* owner = OwnerOfWord(word))
                {
                    RefreshBlock(*owner, kStateChanged);
                }
            }
        }
    }
    // The copy must follow the comparison; made earlier, it would leave no differences to find.
    m_previousValid = true;
    std::memcpy(m_previousImage.get(), image, CFctGraphe::kLiveImageSize);
    if (sheet != nullptr)
    {
        sheet->RefreshCells();
    }
}

CFctLdDispatcher* CIhmLdDoc::Grid() const
{
    const CFctGraphe* graph = GetGraphe();
    return graph != nullptr ? dynamic_cast<CFctLdDispatcher*>(graph->FindDispatcher()) : nullptr;
}

int CIhmLdDoc::GetLadderRowCount() const
{
    const CFctLdDispatcher* grid = Grid();
    return grid != nullptr ? grid->GetRungCount() : 0;
}

bool CIhmLdDoc::CheckLadderProgram(std::vector<CWarning>& warnings)
{
    const CFctLdDispatcher* grid = Grid();
    // Both results are computed before they are combined, so a failed rung check does not keep the
    // elements' warnings out of the list. A program without a grid passes the rung check.
    const bool rungs = grid == nullptr || CheckRungConnections(*grid, warnings);
    const bool elements = CheckPlacedElements(warnings);
    return rungs && elements;
}

bool CIhmLdDoc::CheckRungConnections(const CFctLdDispatcher& grid, std::vector<CWarning>& warnings)
{
    const std::size_t before = warnings.size();
    const int rows = grid.GetRungCount();
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column <= CFctLdDispatcher::kCoilColumn; ++column)
        {
            if (IsWireOrElement(grid, row, column))
            {
                // A join stored in a cell lies on its right side, so the left side is served by
                // the cell before it, through its content or its join. Column 0 needs nothing on
                // its left.
                if (column > 0 && !IsWireOrElement(grid, row, column - 1) &&
                    !HasJoin(grid, row, column - 1))
                {
                    AddWarning(warnings, row, column, kTextNotJoinedLeft);
                }
                // On the right the cell's own join is enough, otherwise the next cell must hold
                // something. The coil column is exempt. A lone element in column 2 with no joins
                // around it gets both warnings.
                if (column < CFctLdDispatcher::kCoilColumn && !HasJoin(grid, row, column) &&
                    !IsWireOrElement(grid, row, column + 1))
                {
                    AddWarning(warnings, row, column, kTextNotJoinedRight);
                }
                continue;
            }
            if (!HasJoin(grid, row, column))
            {
                continue;
            }
            bool passes = false;
            // An empty cell with a join has to lead somewhere. The link up is followed first, and
            // the link down only when there is no link up or the row is the first; the row reached
            // must have a join in the same column.
            if (grid.HasLinkUp(row, column) && row > 0)
            {
                passes = HasJoin(grid, row - 1, column);
            }
            else if (grid.HasLinkDown(row, column) && row < rows - 1)
            {
                passes = HasJoin(grid, row + 1, column);
            }
            if (!passes)
            {
                // Failing that, a wire or element just to the right is enough, which the coil
                // column cannot have.
                passes = column < CFctLdDispatcher::kCoilColumn &&
                         IsWireOrElement(grid, row, column + 1);
            }
            if (!passes)
            {
                AddWarning(warnings, row, column, kTextJoinNotConnected);
            }
        }
    }
    // Compared with the count on entry, so warnings already in the caller's list do not make this
    // check fail.
    return warnings.size() == before;
}

bool CIhmLdDoc::CheckPlacedElements(std::vector<CWarning>& warnings)
{
    const CFctGraphe* graph = GetGraphe();
    if (graph == nullptr)
    {
        return true;
    }
    CBaseGestObjet placed(false);
    graph->CollectPlacedElements(&placed, 0);
    bool passes = true;
    for (POSITION position = placed.GetHeadPosition(); position != nullptr;)
    {
        if (auto* element = dynamic_cast<CFctBase*>(placed.GetNext(position)))
        {
            // The call stands on the left of && so that it runs for each element; the other way
            // round, the first failure would silence the warnings of the later ones.
            passes = element->CheckForCompile(warnings) == 1 && passes;
        }
    }
    return passes;
}

int CIhmLdDoc::BuildIoCellIndex(const CGfxLdFond* sheet,
                                std::map<const CFctBase*, std::vector<SGfxLdPlace>>& index)
{
    // Cleared before the sheet is tested, so a missing sheet leaves an empty index and not an old
    // one.
    index.clear();
    if (sheet == nullptr)
    {
        return 0;
    }
    for (int row = 0; row < sheet->GetRowCount(); ++row)
    {
        for (int column = 0; column < CGfxLdFond::kCellColumns; ++column)
        {
            const CGfxLdCellule* cell = sheet->GetLadderCell(column, row);
            if (cell != nullptr && cell->GetElement() != nullptr)
            {
                // Rows are the outer loop, so the places of an element run from top to bottom and
                // from left to right within a row.
                index[cell->GetElement()].push_back(SGfxLdPlace{column, row});
            }
        }
    }
    return sheet->GetRowCount();
}
