/*
 * Compares what a ladder program uses with what its controller offers. Build first adds up the
 * element records by letter, then walks the grid cell by cell to find used rungs and elements, and
 * Fill copies the totals into the diagnostics structure. Each Build starts by clearing the
 * previous result, so a failed one leaves zeros and no components.
 */
#include "ihm/doc/CStatistiqueLadder.h"

#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "fct/templates/FctLdChecks.h"
#include "ihm/doc/SIhmDiagnostics.h"

namespace
{

constexpr u16 kWholeNumber = 0xFFFF;
/// The vertical joins of a cell, upwards and downwards.
constexpr u16 kJoinBits = 0xC000;

u16 ElementNumber(s32 letter, int number)
{
    return FctMakeBlockNumber(static_cast<u8>(letter), static_cast<u8>(number));
}

/// One for each element of the record that the graph holds and the controller offers.
int CountOfferedElements(const CFctGestFonctionLd& graph, const SLdElementRecord& record,
                         const CStatistiqueLadder::UnmatchedFilter& isUnmatched)
{
    const int first = FctLdIndexOfChar(static_cast<char>(record.firstIndexChar));
    if (first < 0)
    {
        return 0;
    }
    int count = 0;
    // The bound of 0xFF matters because ElementNumber narrows the number to 8 bits: 256 would wrap
    // to 0 and find another element.
    for (int k = 0; k < record.elementCount && first + k <= 0xFF; ++k)
    {
        const CFctBase* block =
            graph.FindByNumberMasked(ElementNumber(record.symbol, first + k), kWholeNumber, 0);
        // With an empty filter, every block found counts.
        if (block != nullptr && !(isUnmatched && isUnmatched(*block)))
        {
            ++count;
        }
    }
    return count;
}

} // namespace

bool CStatistiqueLadder::Build(const CFctGestFonctionLd* graph, const UnmatchedFilter& isUnmatched)
{
    Clear();
    const auto* grid =
        graph != nullptr ? dynamic_cast<const CFctLdDispatcher*>(graph->FindDispatcher()) : nullptr;
    if (grid == nullptr)
    {
        return false;
    }
    SLdElementRecord record;
    int position = grid->GetRecordsStart();
    while (position != 0 && grid->ReadNextElementRecord(position, record))
    {
        auto found = m_components.find(record.symbol);
        if (found == m_components.end())
        {
            // The first record of a letter is taken at its full count, without consulting the
            // graph or the filter. Later records of that letter add only the elements found: 16
            // offered first, then a record of 8 with 3 present, gives 19.
            CStatistiqueComposantLadder& component = m_components[record.symbol];
            component.letter = record.symbol;
            component.available = record.elementCount;
        }
        else
        {
            found->second.available += CountOfferedElements(*graph, record, isUnmatched);
        }
    }

    m_rows = grid->GetRungCount();
    // Every rung starts as free and is taken off once a cell shows it in use.
    m_freeRows = m_rows;
    for (int row = 0; row < m_rows; ++row)
    {
        bool used = false;
        for (int column = 0; column <= CFctLdDispatcher::kCoilColumn; ++column)
        {
            const u16 word = grid->GetCell(row, column);
            // A vertical join alone makes the rung used, even when the cell holds no element.
            used = used || (word & (CFctLdDispatcher::kCodeMask | kJoinBits)) != 0;
            SFctLdCell cell;
            cell.row = row;
            cell.column = column;
            u8 kind = 0;
            if (!grid->DecodeCell(row, column, cell.letter, cell.number, &kind, &record))
            {
                continue;
            }
            // Coil kinds count from 1 and the characters from 0, so kind 2 reads coilChars[1];
            // kind 0 is the contact and has none.
            if (kind != 0 && kind <= record.coilCount)
            {
                cell.coilChar = record.coilChars[kind - 1];
            }
            // Creates the entry if no record gave this letter, leaving its available count at 0.
            CStatistiqueComposantLadder& component = m_components[record.symbol];
            component.letter = record.symbol;
            const u8 direct = cell.letter == record.symbol ? 1 : 0;
            auto& uses = component.elements[cell.number];
            // Direct use goes in the high byte: a direct coil of kind 2 gives 0x0102, its negated
            // form 0x0002.
            const u16 key = static_cast<u16>(direct << 8 | kind);
            // Repeated uses of the same form are stored once, with the text of the first cell met
            // in row order.
            if (uses.count(key) == 0)
            {
                CStatistiqueESComposantLadder& use = uses[key];
                use.kind = kind;
                use.direct = direct;
                use.text = FctLdCellText(cell, true);
                use.blockNumber = ElementNumber(record.symbol, cell.number);
            }
        }
        if (used)
        {
            --m_freeRows;
        }
    }
    return true;
}

void CStatistiqueLadder::Clear()
{
    m_rows = 0;
    m_freeRows = 0;
    m_components.clear();
}

void CStatistiqueLadder::Fill(SIhmLadderStatistics& statistics) const
{
    // With 120 rungs of which 100 are free, 20 are reported as used.
    statistics.rungsUsed = m_rows - m_freeRows;
    statistics.rungsAvailable = m_rows;
    statistics.components.clear();
    for (const auto& [letter, component] : m_components)
    {
        SIhmLadderComponent row;
        row.letter = static_cast<char>(letter);
        row.used = component.GetUsedCount();
        row.available = component.available;
        statistics.components.push_back(row);
    }
}
