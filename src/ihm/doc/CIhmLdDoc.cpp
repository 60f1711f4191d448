#include "ihm/doc/CIhmLdDoc.h"

#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "base/CWarning.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"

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
    warning.locator = static_cast<s16>((column << 8) | row);
    warning.text = IhmLoadString(text);
    warnings.push_back(warning);
}

} // namespace

CIhmLdDoc::CIhmLdDoc()
{
    SetLanguage(IFctProjectDocument::kLanguageLadder);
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
                if (column > 0 && !IsWireOrElement(grid, row, column - 1) &&
                    !HasJoin(grid, row, column - 1))
                {
                    AddWarning(warnings, row, column, kTextNotJoinedLeft);
                }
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
                passes = column < CFctLdDispatcher::kCoilColumn &&
                         IsWireOrElement(grid, row, column + 1);
            }
            if (!passes)
            {
                AddWarning(warnings, row, column, kTextJoinNotConnected);
            }
        }
    }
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
            passes = element->CheckForCompile(warnings) == 1 && passes;
        }
    }
    return passes;
}

int CIhmLdDoc::BuildIoCellIndex(const CGfxLdFond* sheet,
                                std::map<const CFctBase*, std::vector<SGfxLdPlace>>& index)
{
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
                index[cell->GetElement()].push_back(SGfxLdPlace{column, row});
            }
        }
    }
    return sheet->GetRowCount();
}
