#pragma once

#include "libs/decompiler/CDecompilStore.h"
#include "libs/decompiler/SDecompilBlock.h"
#include "shared/SProgImage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

/// Gives the rebuilt blocks their programmed values from a copy of the image's parameter table:
/// each setpoint output its entry, each block its parameters, the display, text, time-switch
/// and dispatcher blocks as many as their own entries say. Every index it derives from a value
/// of the table is checked against the table's count before it is read.
class CDecompilParams
{
public:
    /// `table` holds at most kProgParamEntries entries (its count checked by the caller).
    CDecompilParams(const SProgParamTable& table, CDecompilStore& store);

    /// Values of one block, in instruction order: 0, or DECOMPIL_ERR_GRAPHE.
    int Fill(const SDecompilBlock& block, std::span<const uint32_t> cyclic);
    /// True when the blocks consumed exactly the table's entries.
    bool AllConsumed() const { return m_consumed == m_entries.size(); }

private:
    int FillSetpoints(const SDecompilBlock& block, std::span<const uint32_t> cyclic);
    int FillParams(const SDecompilBlock& block, std::size_t first);
    /// Parameter count of a display or text block from its element list.
    int CountElements(std::size_t first, std::size_t& count);
    int CountTimeSwitch(std::size_t first, std::size_t& count) const;
    int CountDispatcher(std::size_t first, std::size_t& count,
                        std::vector<uint32_t>& dataTypes) const;
    /// Consumes `count` entries from `first` when they lie within the table.
    int Consume(std::size_t first, std::size_t count);
    /// Index of the first entry from `from` with this reference; false when none.
    bool Find(uint16_t reference, std::size_t from, std::size_t& found) const;
    /// Parameter `index` of a time switch or dispatcher: "P<index + 1><suffix>", flag byte 0.
    void SetNumbered(SBlocPort& port, int index, const char* suffix, uint32_t dataType,
                     uint32_t value);

    std::vector<SProgParamEntry> m_entries;
    /// Entry indexes of each reference, in table order: a search costs no walk of the table.
    std::unordered_map<uint16_t, std::vector<std::size_t>> m_byReference;
    CDecompilStore& m_store;
    std::size_t m_consumed = 0;
};
