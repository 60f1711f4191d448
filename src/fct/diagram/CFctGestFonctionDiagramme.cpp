// CFctGestFonction: the diagram record and its table of block records.

#include "fct/diagram/CFctGestFonction.h"

#include "dll/DllAllocCallback.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/FctNewBlock.h"

#include <cstring>
#include <new>
#include <utility>

// Maintains the diagram's table of block records, which is packed: used entries come first and the
// first null ends them. Counting, sorting and removal stop at that null, so a hole would hide
// every record behind it. RebuildDiagrammeTable fills the table from the blocks, and
// BuildBlocksFromDiagramme makes blocks from the table. Both need a diagram to exist already.
bool FctCountDiagrammeBlocks(SBlocDiagramme* const* table, u32* count)
{
    u32 used = 0;
    if (table != nullptr)
    {
        while (used < kDiagrammeMaxBlocks && table[used] != nullptr)
        {
            ++used;
        }
    }
    *count += used;
    return *count <= kDiagrammeMaxBlocks;
}

void FctSortDiagrammeBlocks(SBlocDiagramme** table)
{
    if (table == nullptr)
    {
        return;
    }
    u32 used = 0;
    FctCountDiagrammeBlocks(table, &used);
    // Writing i + 1 < used avoids an unsigned wrap for an empty table. Numbers 3, 1, 2 become 1,
    // 3, 2 after the first pass and 1, 2, 3 after the second.
    for (u32 i = 0; i + 1 < used; ++i)
    {
        for (u32 j = i + 1; j < used; ++j)
        {
            if (table[j]->number < table[i]->number)
            {
                std::swap(table[i], table[j]);
            }
        }
    }
}

SBlocDiagramme** CFctGestFonction::GetDiagrammeBlocks() const
{
    return m_diagramme != nullptr ? m_diagramme->blocks : nullptr;
}

int CFctGestFonction::AllocDiagramme()
{
    if (m_diagramme != nullptr)
    {
        return 1;
    }
    m_diagramme.reset(new (std::nothrow) SDiagramme{});
    return m_diagramme != nullptr ? 1 : 0;
}

void CFctGestFonction::FreeDiagramme()
{
    m_diagramme.reset();
}

int CFctGestFonction::AddToDiagramme(SBlocDiagramme* record)
{
    if (m_diagramme == nullptr || record == nullptr)
    {
        return 0;
    }
    // In a packed table the first null is the end, so records keep the order in which they were
    // added.
    for (SBlocDiagramme*& entry : m_diagramme->blocks)
    {
        if (entry == nullptr)
        {
            entry = record;
            return 1;
        }
    }
    return 0;
}

int CFctGestFonction::RemoveFromDiagramme(CFctBase* holder)
{
    if (m_diagramme == nullptr || holder == nullptr)
    {
        return 0;
    }
    // A holder without a record passes null, which matches no entry, and the result is still 1.
    return RemoveRecordFromDiagramme(holder->GetBlocDiagramme());
}

int CFctGestFonction::RemoveRecordFromDiagramme(const SBlocDiagramme* record)
{
    if (m_diagramme == nullptr)
    {
        return 0;
    }
    SBlocDiagramme** const table = m_diagramme->blocks;
    for (int i = 0; i < kDiagrammeMaxBlocks && table[i] != nullptr; ++i)
    {
        if (table[i] == record)
        {
            // Later entries move down one place to close the gap: removing B from A, B, C leaves
            // A, C and a null. The record itself is not freed here.
            int j = i;
            for (; j + 1 < kDiagrammeMaxBlocks && table[j + 1] != nullptr; ++j)
            {
                table[j] = table[j + 1];
            }
            table[j] = nullptr;
            break;
        }
    }
    return 1;
}

bool CFctGestFonction::RebuildDiagrammeTable()
{
    if (m_diagramme == nullptr)
    {
        return false;
    }
    // This clears the pointers only, not the records they point to.
    std::memset(m_diagramme->blocks, 0, sizeof m_diagramme->blocks);
    bool complete = true;
    for (CFctBase* block : GetBlocks())
    {
        if (SBlocDiagramme* record = block->GetBlocDiagramme())
        {
            // The call stands before the && so that later records are still tried after one did
            // not fit.
            complete = AddToDiagramme(record) != 0 && complete;
        }
    }
    return complete;
}

// Blocks are added through AddPlain, so neither limits nor numbering apply and each keeps what its
// record says.
void CFctGestFonction::BuildBlocksFromDiagramme()
{
    if (m_diagramme == nullptr)
    {
        return;
    }
    for (SBlocDiagramme*& entry : m_diagramme->blocks)
    {
        if (entry == nullptr)
        {
            break;
        }
        SBlocDiagramme* record = entry;
        CFctBase* const block = FctNewBlock(record->type);
        if (block == nullptr)
        {
            // No block exists to take this record over, so it is freed here.
            DllFreeCallback(record);
            entry = nullptr;
            continue;
        }
        // The block takes the record or, when its counts are bad, frees it.
        if (block->AdoptBlocDiagramme(&record) == 0)
        {
            entry = nullptr;
            delete block;
            continue;
        }
        // The entry is read back from the block, which now holds the record.
        entry = block->GetBlocDiagramme();
        AddPlain(block);
    }
    // Refused records leave holes: the table stays packed.
    int used = 0;
    // The write index never passes the read index, so packing in place loses nothing: A, null, C
    // becomes A, C, C.
    for (int i = 0; i < kDiagrammeMaxBlocks; ++i)
    {
        if (m_diagramme->blocks[i] != nullptr)
        {
            m_diagramme->blocks[used++] = m_diagramme->blocks[i];
        }
    }
    // Clears the stale copies left behind, such as the second C.
    for (int i = used; i < kDiagrammeMaxBlocks; ++i)
    {
        m_diagramme->blocks[i] = nullptr;
    }
}
