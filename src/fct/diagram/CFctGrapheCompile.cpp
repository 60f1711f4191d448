// CFctGraphe: the compile table with the macros flattened, and the adoption of a decompiled
// diagram.

#include "fct/diagram/CFctGraphe.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/core/CFctInconnue.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/IFctLadderGrid.h"
#include "fct/macro/IFctMacro.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

/// "The program holds more than %d blocks: it cannot be compiled."
constexpr unsigned kTextTableFull = 37741;
/// Header bytes a definition's diagram copies from the program's before its check.
constexpr std::size_t kCopiedHeaderBytes = 512;
/// Header bytes a decompiled diagram gives the program (the u16 at 512 included).
constexpr std::size_t kAdoptedHeaderBytes = 514;

void ReportTableFull()
{
    IhmMessageBox(IhmFormat(kTextTableFull, {kDiagrammeMaxBlocks}), MB_OK | MB_ICONERROR);
}

/// Prepares a definition's diagram and runs its check; false when it cannot be run or fails.
bool PrepareDefinition(IFctMacroDef& definition, const SDiagramme& program, int& code)
{
    CFctGestFonction& blocks = definition.GetDefBlocks();
    if (blocks.AllocDiagramme() == 0)
    {
        return false;
    }
    blocks.RebuildDiagrammeTable();
    SDiagramme& own = *blocks.GetDiagramme();
    std::memcpy(&own, &program, kCopiedHeaderBytes);
    own.word512 = program.word512;
    int result = 0;
    const bool checked = definition.Check(&result) != 0;
    blocks.FreeDiagramme();
    if (result != 0)
    {
        code = result;
    }
    return checked;
}

} // namespace

bool CFctGraphe::FillDiagrammeForCompile(int* result)
{
    if (AllocDiagramme() == 0)
    {
        return false;
    }
    // A record left out would be missing from the program sent to the controller.
    if (!RebuildDiagrammeTable())
    {
        ReportTableFull();
        return false;
    }
    if (!FlattenMacrosForCompile(result))
    {
        return false;
    }
    FctSortDiagrammeBlocks(GetDiagrammeBlocks());
    return true;
}

bool CFctGraphe::FlattenMacrosForCompile(int* result)
{
    SBlocDiagramme** const table = GetDiagrammeBlocks();
    if (table == nullptr)
    {
        return false;
    }
    std::vector<IFctMacroDef*> prepared;
    int remembered = 0;
    int i = 0;
    while (i < kDiagrammeMaxBlocks && table[i] != nullptr)
    {
        SBlocDiagramme* const record = table[i];
        if (!FctIsMacroType(record->type))
        {
            ++i;
            continue;
        }
        CFctBase* const macro = FindByNumberMasked(record->number, 0xFF00, kKindMacro);
        auto* const instance = dynamic_cast<IFctMacroInstance*>(macro);
        IFctMacroDef* const definition = instance != nullptr ? instance->GetDefinition() : nullptr;
        if (definition == nullptr)
        {
            return false;
        }
        if (std::find(prepared.begin(), prepared.end(), definition) == prepared.end())
        {
            if (!PrepareDefinition(*definition, *GetDiagramme(), remembered))
            {
                return false;
            }
            prepared.push_back(definition);
        }
        const u32 order = record->blockOrder;
        const std::vector<CFctBase*> inner = instance->GetInnerBlocks().GetBlocks();
        const u32 shift = static_cast<u32>(inner.size()) + 2;
        RemoveRecordFromDiagramme(record);
        for (int k = 0; k < kDiagrammeMaxBlocks && table[k] != nullptr; ++k)
        {
            if (table[k]->blockOrder >= order)
            {
                table[k]->blockOrder += shift;
            }
        }
        for (CFctBase* block : inner)
        {
            SBlocDiagramme* const innerRecord = block->GetBlocDiagramme();
            if (innerRecord == nullptr)
            {
                continue;
            }
            innerRecord->blockOrder += order;
            if (AddToDiagramme(innerRecord) == 0)
            {
                ReportTableFull();
                return false;
            }
        }
        // The scan goes on at the same position: the entries moved down.
    }
    if (result != nullptr && *result == 0 && remembered != 0)
    {
        *result = remembered;
    }
    return true;
}

namespace
{

/// The block of the graph (or an instance block) of that number, null when none.
CFctBase* FindAdopter(CFctGraphe& graph, u16 number)
{
    if (CFctBase* block = graph.FindByNumber(number, 0xFFFF))
    {
        return block;
    }
    const CBaseGestObjet& instances = graph.GetInstanceBlocks();
    for (POSITION at = instances.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(instances.GetNext(at));
        if (block != nullptr && block->GetNumber() == number)
        {
            return block;
        }
    }
    return nullptr;
}

/// Gives each record of the source table to the block of its number, packed into the
/// destination table; the records no block takes are freed. The source entries are cleared.
void AdoptTable(CFctGraphe& graph, SBlocDiagramme** source, SBlocDiagramme** destination, int size)
{
    int used = 0;
    for (int i = 0; i < size && source[i] != nullptr; ++i)
    {
        SBlocDiagramme* record = source[i];
        source[i] = nullptr;
        CFctBase* const block = FindAdopter(graph, record->number);
        if (block == nullptr)
        {
            FctFreeBlocDiagramme(record);
            continue;
        }
        block->FreeBlocDiagramme();
        if (block->AdoptBlocDiagramme(&record) != 0)
        {
            destination[used++] = block->GetBlocDiagramme();
        }
    }
}

} // namespace

void CFctGraphe::AdoptDiagramme(SDiagramme& source)
{
    if (AllocDiagramme() == 0)
    {
        return;
    }
    SDiagramme& diagram = *GetDiagramme();
    std::memset(&diagram, 0, sizeof diagram);
    AdoptTable(*this, source.blocks, diagram.blocks, kDiagrammeMaxBlocks);
    std::memcpy(&diagram, &source, kAdoptedHeaderBytes);
    AdoptTable(*this, source.extensionBlocks, diagram.extensionBlocks,
               kDiagrammeMaxExtensionBlocks);
    RepairLadderGrid();
}

void CFctGraphe::RepairLadderGrid()
{
    CFctBase* const dispatcher = FindDispatcher();
    auto* const grid = dynamic_cast<IFctLadderGrid*>(dispatcher);
    if (grid == nullptr)
    {
        return;
    }
    const int rows = dispatcher->GetParam(0);
    for (int column = 0; column < IFctLadderGrid::kColumns; ++column)
    {
        for (int row = 0; row < rows; ++row)
        {
            const u16 cell = grid->GetCell(row, column);
            const bool last = row == rows - 1;
            if ((cell & IFctLadderGrid::kLinkDown) != 0 && !last &&
                (grid->GetCell(row + 1, column) & IFctLadderGrid::kLinkUp) == 0)
            {
                grid->SetCellFlags(row, column, IFctLadderGrid::kLinkDown, false);
            }
            if ((grid->GetCell(row, column) & IFctLadderGrid::kLinkUp) != 0 &&
                (row == 0 || (grid->GetCell(row - 1, column) & IFctLadderGrid::kLinkDown) == 0))
            {
                grid->SetCellFlags(row, column, IFctLadderGrid::kLinkUp, false);
            }
        }
    }
}
