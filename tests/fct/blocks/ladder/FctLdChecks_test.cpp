// Guards the ladder compile checks: one warning per cell of the element with its column, row,
// letter and number; the feeding rules of reset and input coils; coils used twice; the input
// read by an analogue comparator; the summer-time contact without a rule; and a verdict that is
// the same with or without a warning list and a pass for an element that is not placed; the
// clock that never switches off or holds no event, warned on each of its cells.

#include "FctLdFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/IFctLadderCell.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/blocks/ladder/CFctLdHorloge.h"
#include "fct/blocks/ladder/CFctLdInEteHiver.h"
#include "fct/blocks/ladder/CFctLdInTor.h"
#include "fct/blocks/ladder/CFctLdMemoireInterne.h"
#include "fct/blocks/ladder/CFctLdOutTor.h"
#include "fct/templates/IFctLadderProject.h"

#include <gtest/gtest.h>

namespace
{

// Where char is signed the cast gives -6, so this must be compared with another char, not with the
// int 250.
constexpr char kState = static_cast<char>(250);

using LdChecksTest = LdGridTest;

TEST_F(LdChecksTest, ResetCoilFedFromAnEmptyCellWarnsOnEveryCell)
{
    // Element numbers count from 0 and labels from 1, so number 1 appears as M2 in the texts.
    auto* m2 = Place<CFctLdMemoireInterne>(156, 1);
    Coil(*m2, 0, 'M', 1, 2); // S
    Coil(*m2, 1, 'M', 1, 3); // R, left cell (1, 4) empty
    Contact(*m2, 2, 0, 'm', 1);
    std::vector<CWarning> warnings;
    EXPECT_EQ(m2->CheckResetConnected(1, &warnings), 0);
    // The whole element is warned, not just the coil at fault. The contact placed with a small
    // letter keeps it in its text, and its code 0x0002 reads as column 0, row 2.
    ExpectWarnings(warnings, {{"M2 Entrée reset non connectée", 0x0500, 'M', 1},
                              {"M2 Entrée reset non connectée", 0x0501, 'M', 1},
                              {"m2 Entrée reset non connectée", 0x0002, 'm', 1}});
    EXPECT_EQ(m2->CheckResetConnected(1, nullptr), 0);

    // A cell carrying only a link down feeds the reset coil, but not an input coil.
    grid->SetLinkDown(1, 4, true);
    warnings.clear();
    EXPECT_EQ(m2->CheckResetConnected(1, &warnings), 1);
    EXPECT_TRUE(warnings.empty());
    // This is the cell left of the set coil in row 0. For an input coil a link down is not enough,
    // and the warning goes to that coil alone; adding the link up makes the same cell a feed.
    grid->SetLinkDown(0, 4, true);
    EXPECT_EQ(m2->CheckInputConnected(&warnings, 'S'), 0);
    ExpectWarnings(warnings, {{"Entrée SM2 non connectée", 0x0500, 'M', 1}});
    grid->SetLinkUp(0, 4, true);
    EXPECT_EQ(m2->CheckInputConnected(nullptr, 'S'), 1);
}

TEST_F(LdChecksTest, StateCoilsAloneNeedNoResetCoil)
{
    auto* m1 = Place<CFctLdMemoireInterne>(156, 0);
    Coil(*m1, 0, 'M', 0, 0);
    Coil(*m1, 1, 'M', 0, 1);
    // The reset rule depends on the kind of coil, the last argument of Coil: 0 and 1 here need no
    // reset coil, whereas a set coil (2) does.
    EXPECT_EQ(m1->CheckResetConnected(1, nullptr), 1);
}

TEST_F(LdChecksTest, CoilsOnlyGiveOneUnusedContactWarningPerCoil)
{
    auto* m3 = Place<CFctLdMemoireInterne>(156, 2);
    Coil(*m3, 3, 'M', 2, 0);
    Coil(*m3, 4, 'M', 2, 2);
    std::vector<CWarning> warnings;
    EXPECT_EQ(m3->CheckContactUsed(&warnings), 0);
    ExpectWarnings(warnings,
                   {{"Le contact en sortie de la bobine M3 n'est pas utilisé", 0x0503, 'M', 2},
                    {"Le contact en sortie de la bobine M3 n'est pas utilisé", 0x0504, 'M', 2}});
    // One contact of M3 anywhere on the grid satisfies both coils; it need not be near them.
    Contact(*m3, 9, 4, 'M', 2);
    EXPECT_EQ(m3->CheckContactUsed(nullptr), 1);
}

TEST_F(LdChecksTest, TwoSetAndTwoResetCoilsGiveFourWarnings)
{
    auto* o1 = Place<CFctLdOutTor>(166, 0);
    Coil(*o1, 0, 'O', 0, 2);
    Coil(*o1, 1, 'O', 0, 3);
    Coil(*o1, 2, 'O', 0, 2);
    Coil(*o1, 3, 'O', 0, 3);
    std::vector<CWarning> warnings;
    EXPECT_EQ(o1->CheckCoilUnique(&warnings), 0);
    // Set and reset coils are counted apart, and all coils of a repeated kind are warned, the
    // first included. Rows 0 and 2 hold the set coils, rows 1 and 3 the reset coils.
    ExpectWarnings(warnings, {{"Bobine SO1 utilisée plusieurs fois", 0x0500, 'O', 0},
                              {"Bobine SO1 utilisée plusieurs fois", 0x0502, 'O', 0},
                              {"Bobine RO1 utilisée plusieurs fois", 0x0501, 'O', 0},
                              {"Bobine RO1 utilisée plusieurs fois", 0x0503, 'O', 0}});
}

TEST_F(LdChecksTest, OneSetAndOneResetCoilPassAndStateCoilsShowTheBareLabel)
{
    auto* o2 = Place<CFctLdOutTor>(166, 1);
    Coil(*o2, 0, 'O', 1, 2);
    Coil(*o2, 1, 'O', 1, 3);
    // A set coil and a reset coil of one output are a normal pair, not a repetition.
    EXPECT_EQ(o2->CheckCoilUnique(nullptr), 1);
    Coil(*o2, 2, 'O', 1, 0);
    Coil(*o2, 3, 'O', 1, 0);
    std::vector<CWarning> warnings;
    EXPECT_EQ(o2->CheckCoilUnique(&warnings), 0);
    // Rows 0 and 1 stay out of the list, since their set and reset coils still occur once each.
    // Coils of kind 0 have no letter before the label, hence O2 and not SO2.
    ExpectWarnings(warnings, {{"Bobine O2 utilisée plusieurs fois", 0x0502, 'O', 1},
                              {"Bobine O2 utilisée plusieurs fois", 0x0503, 'O', 1}});
    EXPECT_EQ(kState, static_cast<char>(250));
}

TEST_F(LdChecksTest, OutputWithSetCoilAndNoResetFailsInItsCompileCheck)
{
    auto* o3 = Place<CFctLdOutTor>(166, 2);
    Coil(*o3, 0, 'O', 2, 2);
    std::vector<CWarning> warnings;
    EXPECT_EQ(o3->CheckForCompile(warnings), 0);
    // One warning is expected in all: no contact reads O3, but the compile check of an output does
    // not report that.
    ExpectWarnings(warnings, {{"O3 Entrée reset non connectée", 0x0500, 'O', 2}});
}

TEST_F(LdChecksTest, InputReadByAComparatorWarnsOnEachCell)
{
    auto* ib = Place<CFctLdInTor>(161, 10);
    Contact(*ib, 0, 0, 'I', 10);
    Contact(*ib, 4, 2, 'I', 10);
    // The block gets a bare pointer to this model, so the model is kept in the fixture and
    // outlives the local scope.
    compareModel = MakeModel(
        151, "comparateur analogique", {}, {}, {},
        {{"P1_TYPE_COMP", 7, 3}, {"P2_ENTREE_ANAL_X1", 7, 255}, {"P3_ENTREE_ANAL_X2", 7, 255}});
    auto compare = std::make_unique<CTestBlock>(151, compareModel.get(), kKindFbdFunction);
    ASSERT_EQ(compare->AllocBlocDiagramme(), 1);
    ASSERT_NE(compare->SetParam(1, 3), nullptr) << "X1 is input 3 - 2 of the list: IB";
    Show(*compare, 6, 0);
    // The graph takes over the block here; the local pointer is empty afterwards and must not be
    // used.
    graph.Add(compare.release());
    std::vector<CWarning> warnings;
    EXPECT_EQ(ib->CheckForCompile(warnings), 0);
    ExpectWarnings(
        warnings, {{"IB Entrée Ib déjà utilisée dans un comparateur analogique", 0x0000, 'I', 10},
                   {"IB Entrée Ib déjà utilisée dans un comparateur analogique", 0x0204, 'I', 10}});
    // The comparator is still in the graph but reads IB, so its neighbour IA must pass. This shows
    // that the check compares the input number and not merely the presence of a comparator.
    auto* ia = Place<CFctLdInTor>(161, 9);
    Contact(*ia, 5, 0, 'I', 9);
    warnings.clear();
    EXPECT_EQ(ia->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LdChecksTest, SummerTimeContactWithoutARule)
{
    auto* s1 = Place<CFctLdInEteHiver>(168, 0);
    Contact(*s1, 0, 1, 'S', 0);
    Contact(*s1, 7, 3, 's', 0);
    std::vector<CWarning> warnings;
    EXPECT_EQ(s1->CheckForCompile(warnings), 0);
    // Both the capital and the small letter contact count as cells of the element: row 7, column 3
    // becomes 0x0307.
    ExpectWarnings(warnings, {{"Aucun changement heure d'été programmé", 0x0100, 'S', 0},
                              {"Aucun changement heure d'été programmé", 0x0307, 's', 0}});
    // A mode other than 0 counts as a rule, and the same two contacts then pass.
    ladder.summerTimeMode = 1;
    warnings.clear();
    EXPECT_EQ(s1->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LdChecksTest, VerdictIsTheSameWithoutAListAndUnplacedElementsPass)
{
    auto* m4 = Place<CFctLdMemoireInterne>(156, 3);
    auto* unplaced = Place<CFctLdMemoireInterne>(156, 4);
    // Two set coils and no reset coil make the placed element fail several checks, so the
    // comparison covers failing verdicts and not just passes.
    Coil(*m4, 0, 'M', 3, 2);
    Coil(*m4, 1, 'M', 3, 2);
    Show(*unplaced, 2, 5, true); // a drag cell only
    for (CFctLdMemoireInterne* element : {m4, unplaced})
    {
        SCOPED_TRACE(element == m4 ? "placed" : "unplaced");
        struct Check
        {
            const char* name;
            // Takes the list as a pointer, so that one entry can run with a list and with null.
            std::function<int(std::vector<CWarning>*)> run;
        };
        const Check checks[] = {
            {"reset", [&](auto* w) { return element->CheckResetConnected(1, w); }},
            {"input", [&](auto* w) { return element->CheckInputConnected(w, 'S'); }},
            {"contact", [&](auto* w) { return element->CheckContactUsed(w); }},
            {"unique", [&](auto* w) { return element->CheckCoilUnique(w); }},
            {"value", [&](auto* w)
             { return element->CheckValueNotZero("P1_RECUP_COUPURE_SECT", 1, 41012, w); }},
        };
        for (const Check& check : checks)
        {
            SCOPED_TRACE(check.name);
            std::vector<CWarning> warnings;
            const int withList = check.run(&warnings);
            EXPECT_EQ(check.run(nullptr), withList);
            if (element == unplaced)
            {
                EXPECT_EQ(withList, 1);
                EXPECT_TRUE(warnings.empty());
            }
            else
            {
                // For a placed element, a failed verdict and at least one warning must come
                // together.
                EXPECT_EQ(withList == 0, !warnings.empty());
            }
        }
    }
    FctSetActiveProject(nullptr);
    // The two set coils are still there; the pass comes solely from the absence of an active
    // project.
    EXPECT_EQ(m4->CheckCoilUnique(nullptr), 1) << "no document: pass";
}

TEST_F(LdChecksTest, LayerGivesLettersAndNoIconMode)
{
    auto* m5 = Place<CFctLdMemoireInterne>(156, 4);
    EXPECT_EQ(m5->GetIconMode(), 0);
    EXPECT_EQ(CFctLdMemoireInterne::GetLetterPair().symbol, 'M');
    EXPECT_EQ(CFctLdMemoireInterne::GetLetterPair().coilCount, 4);
    // Index 2 is the set coil, the value the tests pass as the last argument of Coil.
    EXPECT_EQ(CFctLdMemoireInterne::GetLetterPair().coilChars[2], 'S');
    EXPECT_EQ(m5->GetLabel(true), "M5");
    EXPECT_EQ(m5->GetLabel(false), "m5");
}

TEST_F(LdChecksTest, ClockWithoutOffEventOrWithoutEventWarnsOnEachCell)
{
    const std::string alwaysOn = "Horloge toujours active";
    const std::string notProgrammed = "Horloge non programmée";
    struct Case
    {
        const char* name;
        int dated;
        int weekly;
        // Index 1 holds the dated count, followed by six values per dated event, then the weekly
        // count and five values per weekly event. With one dated event the weekly count is at 8
        // and the first weekly code at 9.
        std::vector<std::pair<int, s32>> params; ///< index, value after the counts
        int cells;
        int result;
        std::vector<std::string> texts; ///< per cell
    };
    // An even event code switches on and an odd one off: 128 + 2 is on, 128 + 3 is off. Off events
    // alone pass. The clock without a cell still fails, but has nowhere to put a warning. In the
    // last row the huge count must not lead the check past the one event held.
    const Case cases[] = {
        {"no event", 0, 0, {}, 1, 0, {notProgrammed}},
        {"on events only", 1, 1, {{2, 2}, {9, 128 + 64 + 4}}, 2, 0, {alwaysOn}},
        {"off events only", 1, 1, {{2, 1}, {9, 128 + 7}}, 1, 1, {}},
        {"an on and an off event", 0, 2, {{3, 128 + 2}, {8, 128 + 3}}, 2, 1, {}},
        {"not placed", 0, 1, {{3, 128 + 6}}, 0, 0, {}},
        {"a weekly count past the parameters", 0, 1, {{2, 0x7FFFFFFF}, {3, 128}}, 1, 0, {alwaysOn}},
    };
    // Serves as clock number and as grid row, so the contacts of one case do not cover those of
    // another.
    u8 number = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* clock = Place<CFctLdHorloge>(155, number);
        // Must come before the values, because the indexes used below exist only once the list has
        // been resized.
        ASSERT_TRUE(clock->ResizeTimeProgramParams(c.dated, c.weekly));
        clock->SetParam(1, c.dated);
        clock->SetParam(2 + 6 * c.dated, c.weekly);
        // Applied after the counts, which lets the last case replace its weekly count at index 2.
        for (const auto& [index, value] : c.params)
        {
            ASSERT_NE(clock->SetParam(index, value), nullptr);
        }
        std::vector<SWanted> wanted;
        for (int k = 0; k < c.cells; ++k)
        {
            Contact(*clock, number, k, 'P', number);
            for (const std::string& text : c.texts)
            {
                // Column k goes in the high byte and the row in the low byte: the second cell of
                // clock 1 gives 0x0101.
                wanted.push_back({text, static_cast<s16>(k << 8 | number), 'P', number});
            }
        }
        Show(*clock, 9, 0, true); // the cell a drag creates is never warned
        std::vector<CWarning> warnings;
        EXPECT_EQ(clock->CheckForCompile(warnings), c.result);
        ExpectWarnings(warnings, wanted);
        ++number;
    }
    auto* unprogrammed = Place<CFctLdHorloge>(155, 7);
    Contact(*unprogrammed, 7, 0, 'P', 7);
    FctSetActiveProject(nullptr);
    std::vector<CWarning> warnings;
    // This clock holds no event and has a contact, so it would fail if a project were active.
    EXPECT_EQ(unprogrammed->CheckForCompile(warnings), 1) << "no project: pass";
    EXPECT_TRUE(warnings.empty());
}

} // namespace
