#pragma once

// What the summary tables of a printout list: the program's blocks sorted into the fourteen
// category tables (physical inputs, controller keys, physical outputs, configurable functions,
// then one card list per block type whose parameters need a card), each in key order, then a
// card list per block library of the program whose parameters need a card.

#include "base/BaseTypes.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class CFctBase;
class CFctGraphe;
class CIhmPrintInfo;
class CIhmProjetDoc;

/// The I/O number of an FBD I/O address byte: its low 5 bits, plus 100 for top bits 2 and 200
/// for top bits 3; -1 for the addresses that leave the block out of the tables (top bits 1, or
/// 4 and more).
int IhmIoNumber(u8 address);

/// The text of the ladder cells where an element is used, (row + 1 / column + 1) each, three to
/// a line, at most 47 then "...".
std::string IhmLadderLocationText(const std::vector<std::pair<int, int>>& cells);

/// Whether the block goes into the tables at all, by the program language and the settings;
/// `inGrid` says that a ladder element is placed in the grid.
bool IhmIsBlockListed(u16 type, bool ladder, bool inGrid, bool lockedInMacro,
                      const CIhmPrintInfo& settings);

class CIhmSummaryTables
{
public:
    static constexpr int kTableCount = 14;
    /// The category tables 1 to 4 are ruled tables, 5 to 14 card lists.
    static constexpr int kRuledTables = 4;
    /// The printout holds the cards of 64 block libraries at most.
    static constexpr int kMaxLibraryTables = 64;
    using Table = std::map<u32, CFctBase*>;

    /// Sorts the blocks of the document's program; `noParameters` is the parameter text of a
    /// block that has none (text 38129).
    void Build(CIhmProjetDoc& document, const CIhmPrintInfo& settings,
               const std::string& noParameters);
    /// True when no table holds a block.
    bool IsEmpty() const;
    /// The category tables, then the library tables.
    int GetTableCount() const { return kTableCount + static_cast<int>(m_libraryTables.size()); }
    /// Table `index` of GetTableCount(): a category table below kTableCount, else the library
    /// table of that rank in the program's used libraries.
    const Table& GetTable(int index) const;
    /// The parameter holding the I/O address of a block of the input or output tables; -1 for
    /// another type.
    static int IoAddressParam(u16 type);
    /// The title text number of a ruled table (41275-41278); 0 for a card list, titled by its
    /// blocks' type name.
    static unsigned TitleText(int index);

private:
    /// The library tables, by block number, in the order of the program's used libraries:
    /// those whose parameters need a card; a library whose slot information cannot be read
    /// gets an empty table. The blocks of a locked macro whose parameters are locked are left
    /// out.
    void BuildLibraryTables(CFctGraphe& graph, bool ladder, bool macrosLocked,
                            const CIhmPrintInfo& settings);

    std::array<Table, kTableCount> m_tables;
    std::vector<Table> m_libraryTables;
};
