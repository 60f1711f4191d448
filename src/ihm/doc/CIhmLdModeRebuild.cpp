/*
 * Prepares the blocks of a ladder program for a functioning mode, then puts them into the graph.
 * Build makes a new grid and goes through the mode's block limits, taking program blocks that fit
 * by type and number and creating the others; what no limit takes is listed as refused. It leaves
 * the program's blocks unchanged, since physical numbers and key masks are only noted until Apply
 * writes them. Until Apply, this object owns the new grid and the blocks it created; afterwards
 * the graph holds them.
 */
#include "ihm/doc/CIhmLdModeRebuild.h"

#include "dev/CDevModeFonc.h"
#include "dev/CDevRemarqBloc.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGroupe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/registry/CFctModeFonc.h"
#include "fct/templates/FctLdTypeParts.h"

#include <algorithm>

namespace
{

constexpr u16 kTypeGrid = 159;
/// The kind of a grid the document built.
constexpr u32 kKindBuiltGrid = 0xFFFF;
constexpr u16 kTypeInput = 161;
constexpr u16 kTypeKey = 162;
constexpr u16 kTypeOutput = 166;
constexpr u16 kTypeModuleInput = 169;
constexpr u16 kTypeModuleOutput = 170;
/// Module codes of the physical I/O number: the controller, the extensions at positions 1, 2.
constexpr int kModuleController = 0;
constexpr int kModuleExtension1 = 2;
constexpr int kModuleExtension2 = 3;
/// The key mask of keys 0 to 5; any other key has kOtherKeyMask.
constexpr int kKeyMasks[] = {32, 16, 8, 4, 2, 1};
constexpr int kOtherKeyMask = 4;

/// The letters and coil kinds of a ladder element type; null for a type without them.
const SLdElementRecord* TypePart(u16 type)
{
    const auto found = std::find_if(kFctLdTypeParts.begin(), kFctLdTypeParts.end(),
                                    [type](const SFctLdTypePart& row) { return row.type == type; });
    return found != kFctLdTypeParts.end() ? &found->part : nullptr;
}

/// A new block of the type with its model and compile record; null when either is missing.
std::unique_ptr<CFctBase> NewBlock(u16 type)
{
    std::unique_ptr<CFctBase> block(FctNewBlock(type));
    // A compile record is allocated only when loading the model left none. On failure the
    // unique_ptr frees the block.
    if (block == nullptr || block->LoadModele() == 0 ||
        (block->GetBlocDiagramme() == nullptr && block->AllocBlocDiagramme() == 0))
    {
        return nullptr;
    }
    return block;
}

int KeyMask(int index)
{
    return index < static_cast<int>(std::size(kKeyMasks)) ? kKeyMasks[index] : kOtherKeyMask;
}

} // namespace

CIhmLdModeRebuild::CIhmLdModeRebuild(const std::vector<CFctBase*>& programBlocks,
                                     const CDevModeFonc& mode)
{
    Build(programBlocks, mode);
}

CIhmLdModeRebuild::~CIhmLdModeRebuild()
{
    DeleteCreated();
}

void CIhmLdModeRebuild::DeleteCreated()
{
    for (SElement& element : m_elements)
    {
        // Blocks taken from the program are not this object's to delete; only those it created go.
        if (element.created)
        {
            delete element.block;
        }
    }
    m_elements.clear();
}

// The grid comes first, then the elements in the order of the mode's limits.
std::vector<CFctBase*> CIhmLdModeRebuild::GetBlocks() const
{
    std::vector<CFctBase*> blocks;
    if (m_grid != nullptr)
    {
        blocks.push_back(m_grid.get());
    }
    for (const SElement& element : m_elements)
    {
        blocks.push_back(element.block);
    }
    return blocks;
}

void CIhmLdModeRebuild::Build(const std::vector<CFctBase*>& programBlocks, const CDevModeFonc& mode)
{
    m_programOrder = programBlocks;
    std::vector<CFctBase*> remaining = programBlocks;
    const auto oldGrid = std::find_if(
        remaining.begin(), remaining.end(),
        [](CFctBase* block) { return block->GetType() == kTypeGrid && block->GetNumber() == 0; });
    // The old grid leaves the list here, so it is replaced without being reported as refused.
    if (oldGrid != remaining.end())
    {
        m_oldGrid = *oldGrid;
        remaining.erase(oldGrid);
    }

    std::unique_ptr<CFctBase> grid = NewBlock(kTypeGrid);
    // For a moment both pointers refer to the same object. `grid` gives it up only after the cast
    // has succeeded; if the cast fails, `grid` still deletes the block.
    m_grid.reset(dynamic_cast<CFctLdDispatcher*>(grid.get()));
    if (m_grid == nullptr)
    {
        // Without a grid no element is built and all the other program blocks are refused; Apply
        // then does nothing.
        m_refused = remaining;
        return;
    }
    grid.release();
    m_grid->SetNumber(0);
    m_grid->SetKind(kKindBuiltGrid);
    s32 rungs = kDefaultRungs;
    if (const CDevRemarqBloc* gridLimit = mode.FindBlockLimit(kTypeGrid))
    {
        gridLimit->FindProperty(CDevRemarqBloc::kPropMaxLadderLine, rungs);
    }
    m_grid->SetRungCount(std::clamp<s32>(rungs, 0, CFctLdDispatcher::kMaxRungs));

    // Inputs and outputs of the controller itself are numbered across their limits.
    int nextInput = 1;
    // These counters live outside the loop because the controller's numbering continues from one
    // limit to the next.
    int nextOutput = 1;
    std::size_t position = 0;
    while (const CDevRemarqBloc* limit = mode.NextBlockLimit(position))
    {
        AddLimit(*limit, remaining, nextInput, nextOutput);
    }
    // The codes are computed from the element table, so this waits until the limits have added
    // their records.
    WriteBaseCodes();
    // The cast also gives null when the program had no grid; the new grid then stays as built.
    if (const auto* old = dynamic_cast<const CFctLdDispatcher*>(m_oldGrid))
    {
        m_grid->CopyGridFrom(*old);
    }
    m_refused = remaining;
}

void CIhmLdModeRebuild::AddLimit(const CDevRemarqBloc& limit, std::vector<CFctBase*>& remaining,
                                 int& nextInput, int& nextOutput)
{
    const u16 type = static_cast<u16>(limit.GetBlockType());
    const SLdElementRecord* part = TypePart(type);
    s32 letter = 0;
    s32 first = 0;
    // A limit is skipped when it concerns the grid, has another rule or no count, or lacks a
    // letter or first number. The letter must fit one byte and the first number must be a valid
    // index, since both are narrowed to bytes below.
    if (type == kTypeGrid || limit.GetRule() != CDevRemarqBloc::kRuleLimited || part == nullptr ||
        limit.GetCount() <= 0 || !limit.FindProperty(CDevRemarqBloc::kPropLetter, letter) ||
        !limit.FindProperty(CDevRemarqBloc::kPropFirstNumber, first) || letter <= 0 ||
        letter > 0xFF || first < 0 || first >= kLadderIndexCount)
    {
        return;
    }
    s32 extension = 0;
    limit.GetExtensionProperty(extension);
    // The element numbers are index characters, and a sheet holds 255 blocks with the grid.
    const int count = std::min<int>(
        {limit.GetCount(), kLadderIndexCount - first,
         static_cast<int>(CFctGestFonction::kMaxBlocksPerSheet - 1 - m_elements.size())});
    // The smallest of the three bounds wins. With 250 elements already held, 4 more fit beside the
    // grid, even if the limit allows 8.
    if (count <= 0)
    {
        return;
    }
    int& running = type == kTypeInput ? nextInput : nextOutput;
    for (int i = 0; i < count; ++i)
    {
        SElement element =
            TakeOrCreate(remaining, type,
                         FctMakeBlockNumber(static_cast<u8>(letter), static_cast<u8>(first + i)));
        if (element.block == nullptr)
        {
            continue;
        }
        if (type == kTypeInput || type == kTypeOutput)
        {
            // Numbers restart at 1 for an extension and run on for the controller: two controller
            // input limits of 8 and 4 give 1 to 8, then 9 to 12.
            element.physicalNumber = extension == 1 || extension == 2 ? i + 1 : running++;
            element.module = extension == 1   ? kModuleExtension1
                             : extension == 2 ? kModuleExtension2
                                              : kModuleController;
        }
        else if (type == kTypeModuleInput || type == kTypeModuleOutput)
        {
            element.physicalNumber = i + 1;
            element.module = kModuleExtension1;
        }
        else if (type == kTypeKey)
        {
            element.keyMask = KeyMask(i);
        }
        m_elements.push_back(element);
    }
    SLdElementRecord record = *part;
    // The grid's record starts as a copy of the type's part, completed with this limit's count and
    // first index character.
    record.elementCount = static_cast<u8>(count);
    record.firstIndexChar = static_cast<u8>(FctLdIndexChar(first));
    m_grid->AddElementRecord(record);
    m_groups.push_back({type, static_cast<u32>(letter)});
}

CIhmLdModeRebuild::SElement CIhmLdModeRebuild::TakeOrCreate(std::vector<CFctBase*>& remaining,
                                                            u16 type, u16 number)
{
    SElement element;
    const auto found =
        std::find_if(remaining.begin(), remaining.end(),
                     [type, number](CFctBase* block)
                     { return block->GetType() == type && block->GetNumber() == number; });
    if (found != remaining.end())
    {
        element.block = *found;
        // Once taken, a block can neither be taken by a later limit nor end up among the refused.
        remaining.erase(found);
        return element;
    }
    std::unique_ptr<CFctBase> block = NewBlock(type);
    if (block != nullptr)
    {
        block->SetNumber(number);
        element.block = block.release();
        element.created = true;
    }
    // The block is null here when it could not be created; AddLimit then skips the element.
    return element;
}

void CIhmLdModeRebuild::WriteBaseCodes()
{
    m_grid->TrimParams();
    SLdElementTable table;
    if (m_grid->GetElementTable(table) != 0)
    {
        return;
    }
    int position = m_grid->GetRecordsStart();
    SLdElementRecord record;
    while (position != 0 && m_grid->ReadElementRecord(position, record))
    {
        const int first = FctLdIndexOfChar(static_cast<char>(record.firstIndexChar));
        // The symbol goes in the high byte and the index in the low one: symbol 0x49 with index 1
        // gives 0x4901. A negative index counts as 0.
        const u16 key = static_cast<u16>(record.symbol << 8 | std::max(first, 0));
        record.baseCode = CFctLdDispatcher::ComputeElementCode(table, key, 0);
        m_grid->WriteElementRecord(position, record);
        // Records vary in length: 6 bytes plus one for each coil, so a record with 3 coils is
        // followed by the next one 9 bytes on.
        position += 6 + record.coilCount;
        if (position >= m_grid->GetRecordsEnd())
        {
            break;
        }
    }
}

void CIhmLdModeRebuild::Apply(CFctGestFonction& graph, CFctModeFonc& restrictions, EOrder order)
{
    if (m_grid == nullptr)
    {
        return;
    }
    // The whole program leaves the graph first, refused blocks included; only the blocks gathered
    // in `joining` come back.
    for (CFctBase* block : m_programOrder)
    {
        graph.RemoveBlock(block);
    }
    for (const SElement& element : m_elements)
    {
        // A negative number or mask means that the element has none, and the block keeps its own
        // setting.
        if (element.physicalNumber >= 0)
        {
            element.block->SetPhysicalOutput(element.physicalNumber, element.module);
        }
        if (element.keyMask >= 0)
        {
            element.block->SetParam(0, element.keyMask);
        }
    }

    std::vector<CFctBase*> joining;
    // Kept blocks hold their program order, the new grid takes the old grid's place and created
    // blocks follow at the end. A program of input, old grid, refused key and output becomes
    // input, new grid, output, then the created blocks. Without an old grid, the second loop adds
    // the new one.
    if (order == EOrder::kKeepProgramOrder)
    {
        const std::vector<CFctBase*> built = GetBlocks();
        for (CFctBase* block : m_programOrder)
        {
            if (block == m_oldGrid)
            {
                joining.push_back(m_grid.get());
            }
            else if (std::find(built.begin(), built.end(), block) != built.end())
            {
                joining.push_back(block);
            }
        }
        for (CFctBase* block : built)
        {
            if (std::find(joining.begin(), joining.end(), block) == joining.end())
            {
                joining.push_back(block);
            }
        }
    }
    else
    {
        joining = GetBlocks();
    }
    for (CFctBase* block : joining)
    {
        graph.AddBlock(block, false);
    }
    // The graph has the blocks now. Releasing the grid and clearing the created marks keeps the
    // destructor from deleting them, and the null grid makes a second Apply return at once.
    m_grid.release();
    for (SElement& element : m_elements)
    {
        element.created = false;
    }

    // The old groups go before the new ones are added, so the restrictions list only the types and
    // letters of this mode.
    restrictions.DeleteGroups();
    for (const SGroup& group : m_groups)
    {
        if (CFctGroupe* added = restrictions.AddGroup(group.type, group.letter))
        {
            added->graph = &graph;
        }
    }
}
