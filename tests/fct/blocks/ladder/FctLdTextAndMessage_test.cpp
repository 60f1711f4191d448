// Guards the ladder text and message elements: their compile check names, once per cell of
// the element, every element placed nowhere in the grid that feeds a value input (ladder
// inputs allowed for the text only), beside the coil check; the text's clock fields cleared on
// a controller without hardware clock and nowhere else; the list columns of the text and of the
// ladder clock, which list no parameters.

#include "FctLdFixture.h"
#include "FctManagerTestSupport.h"

#include "fct/blocks/ladder/CFctLdCounter.h"
#include "fct/blocks/ladder/CFctLdHorloge.h"
#include "fct/blocks/ladder/CFctLdInTor.h"
#include "fct/blocks/ladder/CFctLdN7Com.h"
#include "fct/blocks/ladder/CFctLdText.h"
#include "shared/SBlocDiagramme.h"

namespace
{

class LdValueElementTest : public LdGridTest
{
protected:
    void SetUp() override
    {
        LdGridTest::SetUp();
        // C1..CG (16 x 4): 251..314; X1..XG (16 x 3): 315..362; E1..EG (16 x 2): 363..394.
        ASSERT_TRUE(grid->AddElementRecord(Kind('C', 'c', 16, 251, {'C', 'D', 'R'})));
        ASSERT_TRUE(grid->AddElementRecord(Kind('X', 0, 16, 315, {'T', 'R'})));
        ASSERT_TRUE(grid->AddElementRecord(Kind('E', 'e', 16, 363, {'T'})));
        grid->SetNumber(40);
        i1 = Place<CFctLdInTor>(161, 0x100);
        c1 = Place<CFctLdCounter>(152, 0);
        c2 = Place<CFctLdCounter>(152, 1);
        x1 = Place<CFctLdText>(154, 0x200);
        e1 = Place<CFctLdN7Com>(174, 0x300);
    }
    static void LinkOutput(CFctBase& from, int output, CFctBase& to, int input)
    {
        ASSERT_NE(from.AddOutputLink(to.GetInputSource(input), output), 0);
        to.SetInputSourceOutput(from.GetOutputLinks(output), input);
    }
    static void LinkSetpoint(CFctBase& from, int setpoint, CFctBase& to, int input)
    {
        ASSERT_NE(from.AddSetpointLink(to.GetInputSource(input), setpoint), 0);
        to.SetInputSourceSetpoint(from.GetSetpointLinks(setpoint), input);
    }

    CFctLdInTor* i1 = nullptr;
    CFctLdCounter* c1 = nullptr;
    CFctLdCounter* c2 = nullptr;
    CFctLdText* x1 = nullptr;
    CFctLdN7Com* e1 = nullptr;
};

TEST_F(LdValueElementTest, TextNamesEachUnplacedSourceOnEveryCell)
{
    Contact(*c1, 1, 0, 'C', 0);
    LinkOutput(*c1, 1, *x1, 2);   // C1's current value: C1 is placed
    LinkOutput(*c2, 1, *x1, 3);   // C2's current value: C2 is placed nowhere
    LinkSetpoint(*c2, 0, *x1, 4); // C2's preset: the same name, once
    LinkOutput(*i1, 1, *x1, 5);   // the analogue value of I1, shown without the contact
    std::vector<CWarning> warnings;
    EXPECT_EQ(x1->CheckReferencedElements(&warnings), 1) << "not placed: nothing to check";
    EXPECT_TRUE(warnings.empty());

    Coil(*x1, 0, 'X', 0, 0);
    Coil(*x1, 2, 'X', 0, 1);
    Show(*x1, 3, 5, true); // the cell a drag makes is left out
    EXPECT_EQ(x1->CheckForCompile(warnings), 0);
    ExpectWarnings(warnings, {{"Composant C2 non posé", 0x0500, 'X', 0},
                              {"Composant C2 non posé", 0x0502, 'X', 0}});
    EXPECT_EQ(x1->CheckReferencedElements(nullptr), 0) << "the same verdict without a list";
    FctSetActiveProject(nullptr);
    EXPECT_EQ(x1->CheckReferencedElements(nullptr), 1) << "no project: nothing to check";
    FctSetActiveProject(&project);

    Contact(*c2, 4, 0, 'C', 1);
    warnings.clear();
    EXPECT_EQ(x1->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LdValueElementTest, TextCheckAddsTheCoilCheck)
{
    Coil(*x1, 0, 'X', 0, 0);
    Coil(*x1, 2, 'X', 0, 0); // two set coils of X1
    LinkOutput(*c2, 1, *x1, 3);
    std::vector<CWarning> warnings;
    EXPECT_EQ(x1->CheckForCompile(warnings), 0);
    ASSERT_EQ(warnings.size(), 4u) << "two coil warnings, then one per cell for C2";
    EXPECT_EQ(Utf8(warnings[2].text), "Composant C2 non posé");
    EXPECT_EQ(Utf8(warnings[3].text), "Composant C2 non posé");
}

TEST_F(LdValueElementTest, MessageNamesUnplacedLadderInputsToo)
{
    Coil(*e1, 3, 'E', 0, 0);
    LinkOutput(*c2, 0, *e1, 1); // a bit output: no word value to check
    LinkOutput(*i1, 1, *e1, 2); // the analogue value of I1, placed nowhere
    LinkOutput(*c2, 1, *e1, 0); // the trigger is not a value input
    std::vector<CWarning> warnings;
    EXPECT_EQ(e1->CheckForCompile(warnings), 0);
    ExpectWarnings(warnings, {{"Composant I1 non posé", 0x0503, 'E', 0}});

    Contact(*i1, 0, 0, 'I', 0);
    warnings.clear();
    EXPECT_EQ(e1->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LdValueElementTest, TextClearsClockFieldsWithoutHardwareClock)
{
    // Field k's record (flags, cell, kind) starts at index n + 12 - 3k after a fixed text of n
    // characters; a date, time or calibration field (clock flag 0x02 or kind 1, 2, 30) becomes
    // (0x80, 255, 0), every other parameter stays.
    struct Case
    {
        const char* name;
        int length;                              ///< P3
        std::vector<std::pair<int, s32>> before; ///< index, value
        std::vector<std::pair<int, s32>> after;  ///< the values that change
    };
    const Case cases[] = {
        {"a full screen: fields 3, 2, 1, 0 at 75, 78, 81, 84",
         72,
         {{73, 1}, {74, 2}, // the last two characters, codes 1 and 2
          {75, 0x83}, {76, 10}, {77, 1},   // field 3: a modifiable date
          {78, 0x81}, {79, 54}, {80, 20},  // field 2: a linked value
          {81, 0x80}, {82, 20}, {83, 2},   // field 1: the time
          {84, 0x82}, {85, 30}, {86, 30}}, // field 0: the calibration
         {{75, 0x80}, {76, 255}, {77, 0}, {81, 0x80}, {82, 255}, {83, 0}, {84, 0x80}, {85, 255},
          {86, 0}}},
        {"ten characters: fields 3, 2, 1, 0 at 13, 16, 19, 22",
         10,
         {{3, 1}, {4, 2}, {5, 4},           // characters of codes 1, 2 and 4
          {13, 0x80}, {14, 255}, {15, 20},  // field 3: empty
          {16, 0x02}, {17, 5}, {18, 1},     // field 2: not in use
          {19, 0x81}, {20, 12}, {21, 20},   // field 1: a linked value
          {22, 0x82}, {23, 40}, {24, 0}},   // field 0: the clock flag alone
         {{22, 0x80}, {23, 255}, {24, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeProjectDocument document{IFctProjectDocument::kLanguageLadder};
        document.hardwareClock = false;
        CFctGestFonction manager;
        manager.SetOwner(&document);
        auto element = Make(154);
        CFctBase& text = *element;
        text.SetParam(0, 0x40);
        text.SetParam(2, c.length);
        CFctDisplayBase::UpdateTextParamCount(text);
        ASSERT_EQ(text.GetParamCount(), c.length + 16);
        for (const auto& [index, value] : c.before)
        {
            ASSERT_NE(text.SetParam(index, value), nullptr);
        }
        auto params = [&text]
        {
            std::vector<s32> values;
            for (int i = 0; i < text.GetParamCount(); ++i)
            {
                values.push_back(text.GetParam(i));
            }
            return values;
        };
        const std::vector<s32> unchanged = params();
        std::vector<s32> cleared = unchanged;
        for (const auto& [index, value] : c.after)
        {
            cleared[static_cast<std::size_t>(index)] = value;
        }

        EXPECT_EQ(text.AdaptToController(0), 0) << "no owner";
        EXPECT_EQ(params(), unchanged);
        CFctBase* const placed = element.release();
        manager.AddPlain(placed);
        document.hardwareClock = true;
        EXPECT_EQ(placed->AdaptToController(0), 0) << "the controller keeps the clock fields";
        EXPECT_EQ(params(), unchanged);
        document.hardwareClock = false;
        document.hasController = false;
        EXPECT_EQ(placed->AdaptToController(0), 0) << "no controller";
        EXPECT_EQ(params(), unchanged);
        document.hasController = true;
        EXPECT_EQ(placed->AdaptToController(0), 1);
        EXPECT_EQ(params(), cleared);
        EXPECT_EQ(placed->AdaptToController(0), 0) << "nothing left to clear";
        EXPECT_EQ(params(), cleared);
    }
}

TEST_F(LdValueElementTest, TextAndClockListNoParameters)
{
    x1->SetComment("afficheur");
    x1->SetCatalogueTexts("LD_TEXT;Texte", "", "");
    auto clock = Make(155);
    clock->SetNumber(2);
    clock->SetComment("arrosage");
    clock->SetCatalogueTexts("LD_HORLOGE;Horloge", "", "");
    clock->GetBlocDiagramme()->lockState = 0;
    struct Case
    {
        CFctBase* element;
        int column;
        const char* expected;
    };
    const Case cases[] = {
        {x1, 1, "Texte"},
        {x1, 2, "X1"},
        {x1, 3, ""},
        {x1, 4, "---"},
        {x1, 6, ""},
        {x1, 7, "Non Applicable"},
        {x1, 8, "afficheur"},
        {x1, 9, ""},
        {clock.get(), 1, "Horloge"},
        {clock.get(), 2, "P3"},
        {clock.get(), 3, ""},
        {clock.get(), 4, "---"},
        {clock.get(), 5, ""},
        {clock.get(), 6, ""},
        {clock.get(), 7, "Oui"},
        {clock.get(), 8, "arrosage"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.column);
        SCOPED_TRACE(c.element->GetType());
        std::string text = "stale";
        c.element->GetColumnText(c.column, text);
        EXPECT_EQ(Utf8(text), c.expected);
    }
    clock->GetBlocDiagramme()->lockState = 1;
    std::string text;
    clock->GetColumnText(7, text);
    EXPECT_EQ(Utf8(text), "Non") << "lock byte 1";
    // The catalogue texts belong to the type: the other tests see none.
    x1->SetCatalogueTexts("", "", "");
    clock->SetCatalogueTexts("", "", "");
}

} // namespace
