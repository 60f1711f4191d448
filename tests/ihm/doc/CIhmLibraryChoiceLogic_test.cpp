// Guards the block-library list: the controller's version on the library it holds, one row for
// a library the workbench lacks, the ticks editing the chosen container, the columns without
// check boxes or binaries, and the sort kept by the process, with numbers and versions in
// numeric order (9 before 10).

#include "ihm/doc/CIhmLibraryChoiceLogic.h"

#include "base/CBaseGestObjet.h"
#include "base/CBaseObjet.h"
#include "shared/SListeMetiers.h"

#include "../dialogs/logic/DialogTexts.h"

#include <cstring>

namespace
{

using Logic = CIhmLibraryChoiceLogic;

// Holds the four library objects that the rows point to and clears the kept sort state on both
// sides of each test, so that no test depends on the one run before it.
class LibraryChoiceTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        // The sort column and direction outlive any one Logic object. Without this reset a test
        // would start from whatever an earlier test in the same process had clicked.
        Logic::ResetSortState();
    }
    void TearDown() override
    {
        Logic::ResetSortState();
        DialogTextsTest::TearDown();
    }
    // Tests that do not sort address rows by their index in this list: 0 is 530, 1 is 422, 2 is 10
    // and 3 is 9. Neither the names nor the versions are in order, so a sort that did nothing
    // would be noticed. The last field decides between "Oui" and "Non" in the binaries column.
    std::vector<SIhmLibraryEntry> Entries()
    {
        return {{&m_a, "Compteur rapide", 530, "1.2 (1.0.3)", true},
                {&m_b, "Programmateur", 422, "1.0 (1.0.0)", false},
                {&m_c, "Conversion", 10, "1.10 (1.0.0)", true},
                {&m_d, "Copie", 9, "1.9 (1.0.0)", false}};
    }
    static std::vector<std::string> Column(const Logic& logic, int column)
    {
        std::vector<std::string> texts;
        for (const Logic::SRow& row : logic.GetRows())
            texts.push_back(row.texts[static_cast<std::size_t>(column)]);
        return texts;
    }
    // Fills the next free slot and advances the count, so the list must start zeroed and the
    // caller must stay within its capacity.
    static void AddTarget(SListeMetiersCible& list, u16 number, u8 a, u8 b)
    {
        SMetierCible& entry = list.entries[list.count++];
        // The number is stored low byte first: 777 is 0x0309, so the bytes are 0x09 then 0x03.
        entry.number[0] = static_cast<u8>(number & 0xFF);
        entry.number[1] = static_cast<u8>(number >> 8);
        entry.versionA = a;
        entry.versionB = b;
        entry.slotCount = 1;
    }

    // Only the addresses of these objects matter here: they are what a chosen container holds and
    // looks up.
    CBaseObjet m_a, m_b, m_c, m_d;
};

TEST_F(LibraryChoiceTest, MergedWithTheControllersList)
{
    SListeMetiersCible controller{};
    AddTarget(controller, 422, 1, 3);
    AddTarget(controller, 777, 2, 1);
    AddTarget(controller, 0, 9, 9); // no library
    const SListeMetiersCible before = controller;
    const Logic logic(Entries(), nullptr, &controller, {2, 40}, true, false);
    // Four workbench rows plus one for 777. Number 422 merges into its own row, and number 0 adds
    // none.
    ASSERT_EQ(logic.GetRows().size(), 5u);
    // Row 1 is 422. Its own "1.0 (1.0.0)" gives way to the entry's 1 and 3, with the {2, 40} pair
    // in brackets; row 0 has no controller entry and keeps its own text.
    EXPECT_EQ(logic.GetRows()[1].texts[Logic::kColumnVersion], "1.3 (2.40)");
    EXPECT_EQ(logic.GetRows()[0].texts[Logic::kColumnVersion], "1.2 (1.0.3)");
    const Logic::SRow& unknown = logic.GetRows()[4];
    EXPECT_EQ(unknown.texts[Logic::kColumnName], "Inconnu (fonction non disponible dans VQN J9)");
    EXPECT_EQ(unknown.texts[Logic::kColumnNumber], "777");
    EXPECT_EQ(unknown.texts[Logic::kColumnVersion], "2.1 (2.40)");
    EXPECT_EQ(unknown.library, nullptr);
    EXPECT_EQ(logic.GetRows()[0].texts[Logic::kColumnBinaries], "Oui");
    EXPECT_EQ(logic.GetRows()[1].texts[Logic::kColumnBinaries], "Non");
    // The caller's list is left as it was.
    EXPECT_EQ(std::memcmp(&before, &controller, sizeof controller), 0);
}

TEST_F(LibraryChoiceTest, AControllerEntryMatchesOneLibraryOnce)
{
    SListeMetiersCible controller{};
    AddTarget(controller, 9, 1, 1);
    AddTarget(controller, 9, 1, 2);
    const Logic logic(Entries(), nullptr, &controller, {2, 40}, true, false);
    ASSERT_EQ(logic.GetRows().size(), 5u);
    // The first entry numbered 9 takes row 3 ("Copie"). The second finds that library already
    // matched, so it becomes the extra row 4 instead of overwriting 1.1 with 1.2.
    EXPECT_EQ(logic.GetRows()[3].texts[Logic::kColumnVersion], "1.1 (2.40)");
    EXPECT_EQ(logic.GetRows()[4].texts[Logic::kColumnNumber], "9");
}

TEST_F(LibraryChoiceTest, TicksEditTheChosenContainer)
{
    CBaseGestObjet chosen;
    chosen.Add(&m_b);
    Logic logic(Entries(), &chosen, nullptr, {}, true, true);
    // The initial ticks come from the container: only m_b was put in it, and it is row 1.
    EXPECT_FALSE(logic.GetRows()[0].ticked);
    EXPECT_TRUE(logic.GetRows()[1].ticked);
    logic.SetTicked(0, true);
    logic.Toggle(1);
    // The container changes with the call itself; there is no later step that applies the ticks.
    EXPECT_NE(chosen.Find(&m_a), nullptr);
    EXPECT_EQ(chosen.Find(&m_b), nullptr);
    EXPECT_TRUE(logic.GetRows()[0].ticked);
    EXPECT_FALSE(logic.GetRows()[1].ticked);
    logic.SetTicked(0, true); // twice: held once
    EXPECT_EQ(chosen.GetCount(), 1u);
}

TEST_F(LibraryChoiceTest, WithoutCheckBoxesNothingIsTicked)
{
    CBaseGestObjet chosen;
    chosen.Add(&m_a);
    Logic logic(Entries(), &chosen, nullptr, {}, false, false);
    EXPECT_FALSE(logic.HasCheckBoxes());
    EXPECT_EQ(logic.GetDataColumnCount(), 3);
    // m_a is in the container, yet its row is not ticked, because ticks mean nothing without check
    // boxes.
    EXPECT_FALSE(logic.GetRows()[0].ticked);
    logic.Toggle(1);
    // Toggle must leave the container alone here: the count would become 2 if row 1 had been
    // added.
    EXPECT_EQ(chosen.GetCount(), 1u);
}

TEST_F(LibraryChoiceTest, SortsAndTheStateKeptBetweenOpenings)
{
    {
        // The inner block destroys this object before the next one is built, so only the state
        // kept by the process can carry the sort over.
        Logic logic(Entries(), nullptr, nullptr, {}, true, false);
        logic.SortAtOpening();
        EXPECT_EQ(
            Column(logic, Logic::kColumnName),
            (std::vector<std::string>{"Compteur rapide", "Conversion", "Copie", "Programmateur"}));
        logic.SortByHeader(Logic::kColumnName); // the first click keeps ascending
        EXPECT_FALSE(logic.IsSortDescending());
        EXPECT_EQ(Column(logic, Logic::kColumnName).front(), "Compteur rapide");
        logic.SortByHeader(Logic::kColumnName); // the second sorts descending
        EXPECT_TRUE(logic.IsSortDescending());
        EXPECT_EQ(Column(logic, Logic::kColumnName).front(), "Programmateur");
        logic.SortByHeader(Logic::kColumnNumber);
        // The first click on the number column sorts descending, unlike the name column. Compared
        // as text, "9" would come first instead of last.
        EXPECT_EQ(Column(logic, Logic::kColumnNumber),
                  (std::vector<std::string>{"530", "422", "10", "9"}));
        logic.SortByHeader(Logic::kColumnNumber);
        EXPECT_EQ(Column(logic, Logic::kColumnNumber),
                  (std::vector<std::string>{"9", "10", "422", "530"}));
    }
    // The next list opens as the last one was left.
    Logic next(Entries(), nullptr, nullptr, {}, true, false);
    next.SortAtOpening();
    // The column and direction come from the last click above, not from the default of ascending
    // names.
    EXPECT_EQ(next.GetSortColumn(), Logic::kColumnNumber);
    EXPECT_EQ(Column(next, Logic::kColumnNumber),
              (std::vector<std::string>{"9", "10", "422", "530"}));
}

TEST_F(LibraryChoiceTest, VersionsSortAsNumbers)
{
    Logic logic(Entries(), nullptr, nullptr, {}, true, false);
    logic.SortByHeader(Logic::kColumnVersion);
    // The first click on versions also sorts descending. The second part counts as a whole number,
    // so 10 > 9 > 2 > 0; as text the order would be 1.9, 1.2, 1.10, 1.0.
    EXPECT_EQ(
        Column(logic, Logic::kColumnVersion),
        (std::vector<std::string>{"1.10 (1.0.0)", "1.9 (1.0.0)", "1.2 (1.0.3)", "1.0 (1.0.0)"}));
}

} // namespace
