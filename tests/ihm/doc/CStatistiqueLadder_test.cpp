// Guards the ladder resource count of the diagnostics sheet: rungs that any wire, join or element
// uses, distinct elements per letter whatever their uses, the offered count of a letter whose
// elements are split over two records, and no count at all without grid.

#include "blocks/ladder/FctLdFixture.h"

#include "fct/blocks/ladder/CFctLdInTor.h"
#include "fct/core/FctLabels.h"
#include "ihm/doc/CStatistiqueLadder.h"
#include "ihm/doc/SIhmDiagnostics.h"

#include <map>

namespace
{

// Turns a count from 0 into the element index used by the grid, starting at the index of the
// character 1. So k = 0 is the element shown as I1, and k = 15 is the sixteenth.
u8 Number(int k)
{
    return static_cast<u8>(FctLdIndexOfChar('1') + k);
}

// The kinds of cell content a case can place. Wire and JoinDown name no element, so they can make
// a rung used without adding to a letter's count.
enum class ECell
{
    Contact,
    Negated,
    Coil,
    Wire,
    JoinDown,
};

// One thing to place on the grid. The defaults let wires and joins give only their position, since
// Put reads letter, k and kind just for contacts and coils.
struct SCell
{
    ECell what;
    int row;
    int column;
    s32 letter = 0;
    int k = 0;   ///< element number, from the first
    u8 kind = 0; ///< coil kind
};

struct SCase
{
    const char* name;
    std::vector<SCell> cells;
    int freeRows;
    std::map<char, int> used; ///< letters not listed use nothing
};

// Each test draws on the grid inherited from LdGridTest through Put, then runs Build on the graph
// and reads the result from the shared statistics member. Build can be called again on the same
// object, and each call replaces the previous count.
class StatistiqueLadderTest : public LdGridTest
{
protected:
    void Put(const SCell& cell)
    {
        switch (cell.what)
        {
        case ECell::Contact:
            grid->SetCellContact(cell.row, cell.column, cell.letter, Number(cell.k));
            break;
        case ECell::Negated:
            grid->SetCellContact(cell.row, cell.column, cell.letter, Number(cell.k));
            // The contact is placed first because negation is a property of the cell's existing
            // contact.
            grid->SetNegated(cell.row, cell.column, true);
            break;
        case ECell::Coil:
            grid->SetCellCoil(cell.row, cell.column, cell.letter, Number(cell.k), cell.kind);
            break;
        case ECell::Wire:
            grid->SetCellWire(cell.row, cell.column, true);
            break;
        case ECell::JoinDown:
            grid->SetLinkDown(cell.row, cell.column, true);
            break;
        }
    }

    CStatistiqueLadder statistics;
};

// The fixture's grid: 10 rungs; I 16, M 24, O 16, S 1, P 8, T 8 elements.
const std::map<char, int> kOffered = {{'I', 16}, {'M', 24}, {'O', 16},
                                      {'P', 8},  {'S', 1},  {'T', 8}};

TEST_F(StatistiqueLadderTest, CountsRungsAndDistinctElements)
{
    // In the second case rungs 0, 3 and 7 are used, which leaves 7 free, and the contact and its
    // negation count as one input. In the third case the first timer appears on rungs 1 and 2 but
    // counts once, so T has 2 distinct elements with the second timer's coil.
    const std::vector<SCase> cases = {
        {"empty grid", {}, 10, {}},
        {"contact, its negation and a coil on one rung; a wire alone; a join alone",
         {{ECell::Contact, 0, 0, 'I', 0},
          {ECell::Negated, 0, 1, 'I', 0},
          {ECell::Coil, 0, 5, 'M', 1, 2},
          {ECell::Wire, 3, 2},
          {ECell::JoinDown, 7, 4}},
         7,
         {{'I', 1}, {'M', 1}}},
        {"one timer on two rungs and a second timer's coil",
         {{ECell::Contact, 1, 0, 'T', 0},
          {ECell::Contact, 2, 3, 'T', 0},
          {ECell::Coil, 2, 5, 'T', 1, 1},
          {ECell::Contact, 9, 0, 'I', 15}},
         7,
         {{'T', 2}, {'I', 1}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one grid, so it is emptied first. Otherwise the wire on rung 3 and the
        // join on rung 7 would still count as used rungs in the third case.
        for (int row = 0; row < 10; ++row)
        {
            for (int column = 0; column <= CFctLdDispatcher::kCoilColumn; ++column)
            {
                grid->ClearCell(row, column);
            }
        }
        for (const SCell& cell : c.cells)
        {
            Put(cell);
        }
        // A null filter leaves no block out of the offered count.
        ASSERT_TRUE(statistics.Build(&graph, nullptr));
        EXPECT_EQ(statistics.GetRowCount(), 10);
        EXPECT_EQ(statistics.GetFreeRowCount(), c.freeRows);
        SIhmLadderStatistics shown;
        statistics.Fill(shown);
        EXPECT_EQ(shown.rungsUsed, 10 - c.freeRows);
        EXPECT_EQ(shown.rungsAvailable, 10);
        // The sizes must match before the loop below, which advances the iterator over the
        // expected letters without testing for its end.
        ASSERT_EQ(shown.components.size(), kOffered.size());
        auto offered = kOffered.begin();
        for (const SIhmLadderComponent& component : shown.components)
        {
            SCOPED_TRACE(component.letter);
            // Components are expected in ascending letter order, including letters that nothing
            // uses, which show a used count of 0.
            EXPECT_EQ(component.letter, offered->first);
            EXPECT_EQ(component.available, offered->second);
            const auto used = c.used.find(component.letter);
            EXPECT_EQ(component.used, used == c.used.end() ? 0 : used->second);
            ++offered;
        }
    }
}

TEST_F(StatistiqueLadderTest, KeepsEachUseOfAnElementWithItsText)
{
    Put({ECell::Contact, 0, 0, 'I', 0});
    Put({ECell::Negated, 1, 0, 'I', 0});
    Put({ECell::Contact, 2, 0, 'I', 0});
    Put({ECell::Coil, 0, 5, 'M', 1, 2});
    ASSERT_TRUE(statistics.Build(&graph, nullptr));

    const auto& inputs = statistics.GetComponents().at('I').elements;
    ASSERT_EQ(inputs.size(), 1u);
    const auto& uses = inputs.at(Number(0));
    // Three contacts give two uses, because the plain contact on rung 2 repeats the one on rung 0.
    // The key combines the direct flag, worth 0x100, with the use kind: 0x100 for the plain
    // contact and 0x000 for the negated one, whose text has a small letter.
    ASSERT_EQ(uses.size(), 2u);
    const CStatistiqueESComposantLadder& direct = uses.at(0x100);
    EXPECT_EQ(direct.kind, 0);
    EXPECT_EQ(direct.direct, 1);
    EXPECT_EQ(direct.text, "I1");
    EXPECT_EQ(direct.blockNumber, FctMakeBlockNumber('I', Number(0)));
    const CStatistiqueESComposantLadder& negated = uses.at(0x000);
    EXPECT_EQ(negated.direct, 0);
    EXPECT_EQ(negated.text, "i1");

    // Coil kind 2 of M2 is its 'S' coil: use kind 3.
    const auto& memory = statistics.GetComponents().at('M').elements.at(Number(1));
    ASSERT_EQ(memory.size(), 1u);
    EXPECT_EQ(memory.at(0x103).text, "SM2");
    EXPECT_EQ(memory.at(0x103).blockNumber, FctMakeBlockNumber('M', Number(1)));
}

TEST_F(StatistiqueLadderTest, SecondRecordOfALetterCountsOnlyOfferedBlocks)
{
    // Four more inputs after I1..IG, two of them with a block, one of those not offered.
    SLdElementRecord more = Kind('I', 'i', 4, 251);
    // The second record starts at the seventeenth input, right after the 16 of the first record,
    // so the two ranges do not overlap.
    more.firstIndexChar = static_cast<u8>(FctLdIndexChar(Number(16)));
    ASSERT_TRUE(grid->AddElementRecord(more));
    auto* offered = Place<CFctLdInTor>(161, FctMakeBlockNumber('I', Number(16)));
    auto* missing = Place<CFctLdInTor>(161, FctMakeBlockNumber('I', Number(18)));
    // A block of the first record adds nothing: the first record gives its count whole.
    Place<CFctLdInTor>(161, FctMakeBlockNumber('I', Number(0)));
    ASSERT_NE(offered, nullptr);

    // The filter returns true for a block to leave out. The first record gives 16 and the second
    // only its one remaining block, hence 17; its positions without a block add nothing. Without a
    // filter both blocks count, hence 18 and not 20.
    ASSERT_TRUE(statistics.Build(&graph, [&](const CFctBase& block) { return &block == missing; }));
    EXPECT_EQ(statistics.GetComponents().at('I').available, 17);

    ASSERT_TRUE(statistics.Build(&graph, nullptr));
    EXPECT_EQ(statistics.GetComponents().at('I').available, 18);
}

TEST_F(StatistiqueLadderTest, NoGridNoCount)
{
    Put({ECell::Contact, 0, 0, 'I', 0});
    // This successful count comes first so that the zeros below prove that a failed Build clears
    // the old result.
    ASSERT_TRUE(statistics.Build(&graph, nullptr));

    CFctGraphe empty;
    EXPECT_FALSE(statistics.Build(&empty, nullptr));
    EXPECT_EQ(statistics.GetRowCount(), 0);
    EXPECT_EQ(statistics.GetFreeRowCount(), 0);
    EXPECT_TRUE(statistics.GetComponents().empty());
    // A null graph is refused in the same way as a graph without a grid.
    EXPECT_FALSE(statistics.Build(nullptr, nullptr));
}

} // namespace
