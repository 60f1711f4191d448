// Guards the coherence check of the rungs: a wire or element joined on both sides (a coil has
// no right side, a join on the cell stands for its right side), a vertical join reaching the
// join above (when it has one upwards), else the one below, else its right neighbour; each
// warning numbered column << 8 | row with its text.

#include "blocks/ladder/FctLdFixture.h"

#include "DocFixture.h"
#include "app/IhmMessages.h"
#include "base/CWarning.h"
#include "fct/core/FctLabels.h"
#include "gfx/IGfxDocument.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "shared/SBlocDiagramme.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace
{

// The first three values fill a cell; the two joins are vertical links set on a cell separately,
// so one cell can take a contact and a join.
enum class EPut
{
    Contact,
    Coil,
    Wire,
    JoinUp,
    JoinDown,
};

// The row comes before the column here, the reverse of At.
struct SPut
{
    EPut what;
    int row;
    int column;
};

// One grid to draw and the warnings it must give; an empty warning list also means that the check
// must return true.
struct SCase
{
    const char* name;
    std::vector<SPut> cells;
    /// (locator, text number) in the order of the walk.
    std::vector<std::pair<int, unsigned>> warnings;
};

constexpr unsigned kLeft = CIhmLdDoc::kTextNotJoinedLeft;
constexpr unsigned kRight = CIhmLdDoc::kTextNotJoinedRight;
constexpr unsigned kJoin = CIhmLdDoc::kTextJoinNotConnected;

// The column sits above the low byte and the row in it: column 2, row 0 gives 512, and column 5,
// row 2 gives 1282.
int At(int column, int row)
{
    return column << 8 | row;
}

class LdRungCheckTest : public LdGridTest
{
protected:
    void Put(const SPut& cell)
    {
        switch (cell.what)
        {
        case EPut::Contact:
            grid->SetCellContact(cell.row, cell.column, 'I',
                                 static_cast<u8>(FctLdIndexOfChar('1')));
            break;
        case EPut::Coil:
            grid->SetCellCoil(cell.row, cell.column, 'O', static_cast<u8>(FctLdIndexOfChar('1')),
                              0);
            break;
        case EPut::Wire:
            grid->SetCellWire(cell.row, cell.column, true);
            break;
        case EPut::JoinUp:
            grid->SetLinkUp(cell.row, cell.column, true);
            break;
        case EPut::JoinDown:
            grid->SetLinkDown(cell.row, cell.column, true);
            break;
        }
    }
};

TEST_F(LdRungCheckTest, EachBadlyJoinedCellGivesOneWarningNumberedByItsPlace)
{
    using enum EPut;
    // In the case checked against the cell above only, (4,1) has both joins and nothing above, so
    // it warns although (5,1) below has a join. That one has only a downward join, finds nothing
    // below or to its right, and warns too. In the last row no cell lies below, so only the right
    // neighbour can satisfy the join: the wire at (9,4) does so for (9,3).
    const SCase cases[] = {
        {"an empty grid", {}, {}},
        {"a whole rung",
         {{Contact, 1, 0}, {Wire, 1, 1}, {Wire, 1, 2}, {Wire, 1, 3}, {Wire, 1, 4}, {Coil, 1, 5}},
         {}},
        {"a lone contact", {{Contact, 0, 2}}, {{At(2, 0), kLeft}, {At(2, 0), kRight}}},
        {"a coil never misses its right side", {{Coil, 2, 5}}, {{At(5, 2), kLeft}}},
        {"a join on the cell stands for its right side", {{Contact, 3, 0}, {JoinDown, 3, 0}}, {}},
        {"a join on the left neighbour joins the left side",
         {{JoinDown, 3, 0}, {JoinUp, 4, 0}, {Wire, 4, 1}},
         {{At(1, 4), kRight}}},
        {"both joins are checked against the cell above only",
         {{JoinUp, 4, 1}, {JoinDown, 4, 1}, {JoinDown, 5, 1}},
         {{At(1, 4), kJoin}, {At(1, 5), kJoin}}},
        {"both joins pass on a join above",
         {{JoinDown, 3, 1}, {JoinUp, 4, 1}, {JoinDown, 4, 1}, {Wire, 3, 2}},
         {{At(2, 3), kRight}}},
        {"a downward join in the last row passes only through its right neighbour",
         {{JoinDown, 9, 0}},
         {{At(0, 9), kJoin}}},
        {"a downward join in the last row with a wire on its right",
         {{JoinDown, 9, 3}, {Wire, 9, 4}, {Coil, 9, 5}},
         {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one grid, so its cells and both their links are emptied first; a join
        // left from the case before could satisfy a neighbour in this one.
        for (int row = 0; row < 10; ++row)
        {
            for (int column = 0; column < 6; ++column)
            {
                grid->ClearCell(row, column);
                grid->SetLinkUp(row, column, false);
                grid->SetLinkDown(row, column, false);
            }
        }
        for (const SPut& cell : c.cells)
        {
            Put(cell);
        }
        std::vector<CWarning> warnings;
        // The result must agree with the list: true exactly when no warning is expected.
        EXPECT_EQ(CIhmLdDoc::CheckRungConnections(*grid, warnings), c.warnings.empty());
        std::vector<std::pair<int, unsigned>> found;
        for (const CWarning& warning : warnings)
        {
            // A warning carries its text and not the number, so the number is found again by
            // comparing with the loaded strings; a text that matches none becomes 0.
            const auto text = warning.text == IhmLoadString(kLeft)    ? kLeft
                              : warning.text == IhmLoadString(kRight) ? kRight
                              : warning.text == IhmLoadString(kJoin)  ? kJoin
                                                                      : 0u;
            found.emplace_back(warning.locator, text);
        }
        // Comparing whole vectors checks the order of the walk and catches surplus warnings as
        // well.
        EXPECT_EQ(found, c.warnings);
    }
}

} // namespace

namespace
{

TEST(LdDoc, ADocumentWithoutProgramCountsNoRowAndPassesItsChecks)
{
    // The document is neither attached to views nor given a new program, so the calls below must
    // cope without a grid.
    CIhmLdDoc document;
    EXPECT_EQ(document.GetProgramLanguage(), IFctProjectDocument::kLanguageLadder);
    EXPECT_EQ(document.GetLadderRowCount(), 0);
    std::vector<CWarning> warnings;
    EXPECT_TRUE(document.CheckLadderProgram(warnings));
    EXPECT_TRUE(warnings.empty());
    std::map<const CFctBase*, std::vector<SGfxLdPlace>> index;
    // A null grid is accepted and counts as 0.
    EXPECT_EQ(CIhmLdDoc::BuildIoCellIndex(nullptr, index), 0);
}

} // namespace

namespace
{

/// The ladder document with the blocks it refreshes recorded.
class CRecordingLdDoc : public CIhmLdDoc
{
public:
    // Grows over the whole test and is not cleared between snapshots, so the expectations below
    // are cumulative.
    std::vector<std::pair<CFctBase*, u32>> refreshed;

protected:
    // The base method is not called, so a refresh is recorded here and does nothing else.
    void RefreshBlock(CFctBase& block, u32 state) override
    {
        refreshed.emplace_back(&block, state);
    }
};

class LdLiveValuesTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        m_views = CIhmHeadlessViews::ForLadder();
        // Attaching comes before the new document, and both inputs exist before simulation starts,
        // so the run begins with their words already assigned.
        m_document.Attach(*m_views, m_host, m_dialogs);
        ASSERT_TRUE(m_document.OnNewDocument());
        m_first = Input(10);
        m_second = Input(11);
        m_document.SetMode(IGfxDocument::kModeSimulation);
    }
    /// An input whose output writes that bit word.
    CFctBase* Input(u16 word)
    {
        CFctBase* block = AddBlock(m_document, 161);
        EXPECT_NE(block, nullptr);
        SBlocLiens* links = block->GetBlocDiagramme()->outputs[0].links;
        EXPECT_NE(links, nullptr);
        // The expectation above does not end a function that returns a value, so this guard keeps
        // a null link from being written through.
        if (links != nullptr)
        {
            links->address = word;
        }
        return block;
    }
    void SetWord(u16 word, u32 value)
    {
        // The live image has four bytes for each word, so word 10 starts at byte 40.
        std::memcpy(m_document.GetGraphe()->GetLiveImage() + 4 * word, &value, 4);
    }

    // The views, host and dialogs are declared before the document attached to them; members are
    // destroyed in reverse order, so the document goes first.
    std::unique_ptr<CIhmHeadlessViews> m_views;
    CIhmHeadlessHost m_host;
    CIhmHeadlessDialogs m_dialogs;
    CRecordingLdDoc m_document;
    CFctBase* m_first = nullptr;
    CFctBase* m_second = nullptr;
};

TEST_F(LdLiveValuesTest, OnlyTheBlockOfAChangedWordRefreshesAndNoneAtARunsFirstSnapshot)
{
    using Refreshes = std::vector<std::pair<CFctBase*, u32>>;
    SetWord(10, 1);
    m_document.OnLiveValuesUpdated();
    // Word 10 already holds 1, but the first snapshot has nothing to be compared with and only
    // sets the reference.
    EXPECT_EQ(m_document.refreshed, Refreshes{});

    SetWord(10, 0);
    m_document.OnLiveValuesUpdated();
    EXPECT_EQ(m_document.refreshed, (Refreshes{{m_first, 2}}));
    // The image has not changed since the last call, so the count stays at 1.
    m_document.OnLiveValuesUpdated();
    EXPECT_EQ(m_document.refreshed.size(), 1u);
    SetWord(11, 1);
    // Word 12 changes as well, but no block writes it, so only the block of word 11 is added.
    SetWord(12, 1);
    m_document.OnLiveValuesUpdated();
    EXPECT_EQ(m_document.refreshed, (Refreshes{{m_first, 2}, {m_second, 2}}));

    // A new run compares with nothing at its first snapshot.
    m_document.SetMode(IGfxDocument::kModeEdition);
    m_document.SetMode(IGfxDocument::kModeSimulation);
    // Word 10 goes from 0 to 1, which within the same run would give a third refresh; the count
    // stays at 2 because the return to simulation dropped the old snapshot.
    SetWord(10, 1);
    m_document.OnLiveValuesUpdated();
    EXPECT_EQ(m_document.refreshed.size(), 2u);
}

} // namespace
