/*
 * Sorts the blocks of a document's program into maps whose ascending keys give the order of the
 * lists. Build drops the former result, gathers the graph's blocks and routes them by type,
 * address and language into the category tables; BuildLibraryTables then queries the same graph
 * again per used library. IhmIsBlockListed filters both passes, but not the FBD key table. The
 * maps hold plain pointers that nothing here deletes, so Build must run again once the document's
 * blocks change or go.
 */
#include "ihm/doc/CIhmSummaryTables.h"

#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmParamBlocks.h"

#include <algorithm>
#include <initializer_list>

namespace
{

bool IsOneOf(u16 type, std::initializer_list<u16> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool InRange(u16 type, u16 low, u16 high)
{
    return type >= low && type <= high;
}

constexpr u16 kLadderTextType = 154;
constexpr u16 kLadderHiddenType = 159;
constexpr std::size_t kMaxLocations = 47;
constexpr std::size_t kLocationsPerLine = 3;

/// The card table (4 to 13, from 0) of a block type; -1 for none.
int CardTable(u16 type)
{
    // Type 174 shares the last card table with type 87, the tenth entry of kCards. Type 29, at
    // position 2, goes to table 2 + 4 = 6.
    if (type == 174)
        return CIhmSummaryTables::kTableCount - 1;
    constexpr std::array<u16, 10> kCards{3, 82, 29, 7, 98, 84, 155, 175, 154, 87};
    const auto* found = std::find(kCards.begin(), kCards.end(), type);
    return found == kCards.end()
               ? -1
               : static_cast<int>(found - kCards.begin()) + CIhmSummaryTables::kRuledTables;
}

bool IsInputType(u16 type)
{
    return IsOneOf(type, {33, 34, 35, 36, 88, 99, 161, 169});
}

/// The parameter holding an output block's I/O address; -1 for another type.
int OutputAddressParam(u16 type)
{
    if (IsOneOf(type, {37, 38, 89}))
        return 0;
    if (IsOneOf(type, {166, 170}))
        return 1;
    return -1;
}

// Only the low 5 bits count: 0x40 is not set, and Build then treats the I/O block as a candidate
// for the functions table.
bool IsAddressSet(s32 address)
{
    return (address & 0x1F) != 0;
}

// Covers the six key types of Build's FBD pass, so that a controller key does not come back among
// the functions.
bool LeftOutOfFunctions(u16 type)
{
    return InRange(type, 11, 20) || type == 41 || IsOneOf(type, {51, 52}) ||
           InRange(type, 54, 57) || InRange(type, 63, 79) || InRange(type, 158, 160) || type == 162;
}

bool CanLockParams(u16 type)
{
    return IsOneOf(type, {5, 6, 8, 9, 10, 24, 29, 49, 82, 84, 90, 151, 152, 155, 173, 175});
}

std::string Trimmed(const std::string& text)
{
    // Only spaces count as blank. Once a first character is found a last one exists too, so the
    // length below cannot wrap.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

int IhmIoNumber(u8 address)
{
    // 0x43 has top bits 2 and low bits 3 and gives 103; 0x65 gives 205.
    const int top = address >> 5;
    const int low = address & 0x1F;
    switch (top)
    {
    case 0:
        return low;
    case 2:
        return low + 100;
    case 3:
        return low + 200;
    default:
        return -1;
    }
}

std::string IhmLadderLocationText(const std::vector<std::pair<int, int>>& cells)
{
    std::string text;
    for (std::size_t index = 0; index < cells.size() && index < kMaxLocations; ++index)
    {
        // The break comes before the fourth, seventh and following cells, so the text does not end
        // on one. Exactly 47 cells print without the dots.
        if (index > 0 && index % kLocationsPerLine == 0)
            text += "\n";
        text += "(" + std::to_string(cells[index].first + 1) + "/" +
                std::to_string(cells[index].second + 1) + ") ";
    }
    if (cells.size() > kMaxLocations)
        text += "...";
    return text;
}

bool IhmIsBlockListed(u16 type, bool ladder, bool inGrid, bool lockedInMacro,
                      const CIhmPrintInfo& settings)
{
    // An FBD program ignores the filters of the settings, and a ladder program ignores the macro
    // lock.
    if (!ladder)
        return !lockedInMacro;
    // Tested before LadderTablesAll, so that this type stays out even when the settings ask for
    // everything.
    if (type == kLadderHiddenType)
        return false;
    if (settings.LadderTablesAll)
        return true;
    const u8 filter = IsOneOf(type, {161, 166}) ? settings.LadderIoFilter
                      : type == kLadderTextType ? settings.LadderTextFilter
                                                : settings.LadderOtherFilter;
    switch (filter)
    {
    case CIhmPrintInfo::kFilterAll:
        return true;
    case CIhmPrintInfo::kFilterUsed:
        return inGrid;
    default:
        return false;
    }
}

int CIhmSummaryTables::IoAddressParam(u16 type)
{
    return IsInputType(type) ? 0 : OutputAddressParam(type);
}

unsigned CIhmSummaryTables::TitleText(int index)
{
    return index >= 0 && index < kRuledTables ? 41275u + static_cast<unsigned>(index) : 0u;
}

void CIhmSummaryTables::Build(CIhmProjetDoc& document, const CIhmPrintInfo& settings,
                              const std::string& noParameters)
{
    for (Table& table : m_tables)
        table.clear();
    m_libraryTables.clear();
    CFctGraphe* graph = document.GetGraphe();
    if (graph == nullptr)
        return;
    const bool ladder = document.GetLanguage() == IFctProjectDocument::kLanguageLadder;
    std::vector<CFctBase*> blocks;
    POSITION position = graph->GetHeadPosition();
    while (position != nullptr)
    {
        if (auto* block = dynamic_cast<CFctBase*>(graph->GetNext(position)))
            blocks.push_back(block);
    }
    // The controller keys of an FBD program in the order of the keys on the front panel.
    constexpr std::array<u16, 6> kKeyOrder{51, 52, 54, 57, 56, 55};
    // A running index replaces the block number as key because the map sorts by key: type 51 comes
    // first, type 55 last, and blocks of one type keep their graph order.
    u32 keyIndex = 0;
    if (!ladder)
    {
        for (u16 keyType : kKeyOrder)
        {
            for (CFctBase* block : blocks)
            {
                if (block->GetType() == keyType)
                    m_tables[1][keyIndex++] = block;
            }
        }
    }
    for (CFctBase* block : blocks)
    {
        const u16 type = block->GetType();
        // The blocks of the program's own sheet: a macro instance is one block.
        if (!IhmIsBlockListed(type, ladder, true,
                              IhmIsHiddenByLockedMacro(*block, document.AreMacrosLocked()),
                              settings))
            continue;
        u32 numberKey = block->GetNumber();
        // The high bit keeps a macro from replacing a block of the same number and sorts it after
        // the numbers below 0x8000: macro 5 gets key 0x8005.
        if (block->GetKind() == kKindMacro)
            numberKey |= 0x8000;
        const int outputParam = OutputAddressParam(type);
        const bool input = IsInputType(type);
        if (input || outputParam >= 0)
        {
            const s32 address = block->GetParam(input ? 0 : outputParam);
            if (IsAddressSet(address))
            {
                Table& table = m_tables[input ? 0 : 2];
                // Ladder tables are keyed by block number, FBD tables by I/O number, where a later
                // block at the same address takes the place of the earlier one.
                if (ladder)
                {
                    table[numberKey] = block;
                }
                else if (const int number = IhmIoNumber(static_cast<u8>(address)); number >= 0)
                {
                    table[static_cast<u32>(number)] = block;
                }
                // Reached even when IhmIoNumber gave -1, so a block with its address set goes into
                // no other category table.
                continue;
            }
        }
        if (ladder && (IsOneOf(type, {51, 52, 162}) || InRange(type, 54, 57)))
        {
            m_tables[1][numberKey] = block;
            continue;
        }
        // There is no continue here: a block with a card can also get its line among the
        // functions.
        if (const int card = CardTable(type); card >= 0)
            m_tables[static_cast<std::size_t>(card)][numberKey] = block;
        if (LeftOutOfFunctions(type))
            continue;
        std::string parameters;
        block->GetColumnText(3, parameters);
        // A block is dropped only when all five conditions hold. The check for an empty
        // noParameters is needed because find matches an empty text in any string.
        if (Trimmed(block->GetComment()).empty() && !noParameters.empty() &&
            parameters.find(noParameters) != std::string::npos && !block->HasRetentionParam() &&
            !CanLockParams(type))
        {
            continue;
        }
        m_tables[3][numberKey] = block;
    }
    BuildLibraryTables(*graph, ladder, document.AreMacrosLocked(), settings);
}

void CIhmSummaryTables::BuildLibraryTables(CFctGraphe& graph, bool ladder, bool macrosLocked,
                                           const CIhmPrintInfo& settings)
{
    CBaseGestObjet used;
    graph.CollectUsedLibraries(&used);
    for (POSITION at = used.GetHeadPosition();
         at != nullptr && m_libraryTables.size() < kMaxLibraryTables;)
    {
        auto* library = dynamic_cast<CDllMetier*>(used.GetNext(at));
        if (library == nullptr)
            continue;
        // The empty table keeps this library's rank and counts towards the limit of 64; a library
        // without many parameters takes no rank at all.
        if (!library->GetSlotInfo(nullptr, nullptr))
        {
            m_libraryTables.emplace_back();
            continue;
        }
        if (!library->HasManyParameters())
            continue;
        Table& table = m_libraryTables.emplace_back();
        // The library's blocks of the program's sheet and of its macros.
        CBaseGestObjet blocks;
        graph.CollectByType(&blocks, library->GetNumber());
        for (POSITION position = blocks.GetHeadPosition(); position != nullptr;)
        {
            auto* block = dynamic_cast<CFctBase*>(blocks.GetNext(position));
            if (block != nullptr &&
                IhmIsBlockListed(block->GetType(), ladder, true,
                                 IhmIsHiddenByLockedMacro(*block, macrosLocked), settings))
                table[block->GetNumber()] = block;
        }
    }
}

const CIhmSummaryTables::Table& CIhmSummaryTables::GetTable(int index) const
{
    // A negative index becomes a huge unsigned value in the cast, so at() throws std::out_of_range
    // for it, as for an index past the last library table.
    if (index < kTableCount)
        return m_tables.at(static_cast<std::size_t>(index));
    return m_libraryTables.at(static_cast<std::size_t>(index - kTableCount));
}

bool CIhmSummaryTables::IsEmpty() const
{
    const auto empty = [](const Table& table) { return table.empty(); };
    return std::all_of(m_tables.begin(), m_tables.end(), empty) &&
           std::all_of(m_libraryTables.begin(), m_libraryTables.end(), empty);
}
