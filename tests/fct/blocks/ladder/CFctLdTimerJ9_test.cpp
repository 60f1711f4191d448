// Guards the ladder timer element: for every value of its function parameter (6 and 7 read as
// none) the page, caption, shown pins, required presets, summary, picture and icon; the
// summaries of the functions in their units; the compile checks by function (a reset coil only
// where the function needs one, presets that must not be 0) with one warning per cell and the
// same verdict without a list; the documentation columns and the word outputs by function.

#include "FctLdFixture.h"

#include "CRecordingSurface.h"

#include "fct/blocks/ladder/CFctLdTimerJ9.h"
#include "shared/SBlocDiagramme.h"

namespace
{

using Shown = CFctLdTimerJ9::SShown;

// Gives each test one placed timer, number 0, which the warnings label T1 because labels count
// from 1. The base SetUp must run first, since Place works on the grid and project it prepares.
class LdTimerTest : public LdGridTest
{
protected:
    void SetUp() override
    {
        LdGridTest::SetUp();
        timer = Place<CFctLdTimerJ9>(175, 0);
        // A fatal assertion leaves SetUp here, before the null pointer is used on the next line.
        ASSERT_NE(timer, nullptr);
        timer->SetCatalogueTexts("TEMPO;Temporisateur\nAC;Retard\nBW;Impulsion\nLI;Clignotant\n"
                                 "BH;Monostable\nTOT;Totalisateur",
                                 "", "");
    }
    void TearDown() override
    {
        // The texts are emptied before the base TearDown, the reverse of the order in SetUp, while
        // the timer is still in place.
        timer->SetCatalogueTexts("", "", "");
        LdGridTest::TearDown();
    }
    // Looks the parameter up by name, so the tests do not depend on its index. The assertion ends
    // only this helper on failure: the calling test goes on with the old value, and the name in
    // the message tells which call it was.
    void Set(const char* name, s32 value)
    {
        ASSERT_NE(timer->SetParam(timer->FindParamIndex(name), value), nullptr) << name;
    }
    /// Presets T, T1, T2 (setpoint outputs 0, 1, 2).
    void Presets(s32 t, s32 t1, s32 t2)
    {
        // Writes the programmed values alone. The live values, which the summary uses in
        // simulation, have to be set separately.
        timer->GetSetpointLinks(0)->programmed = t;
        timer->GetSetpointLinks(1)->programmed = t1;
        timer->GetSetpointLinks(2)->programmed = t2;
    }
    std::string Summary()
    {
        std::string text;
        // The call goes through CFctBase, the type by which code that handles blocks in general
        // knows the timer.
        static_cast<CFctBase&>(*timer).GetPreviewText(text);
        return Utf8(text);
    }

    // Set anew by SetUp for each test and not deleted by this fixture.
    CFctLdTimerJ9* timer = nullptr;
};

// Drives all lookups that depend on the function from one table, so that a new function needs one
// new row here. Rows 6 and 7 repeat row 0, because values outside 1 to 5 count as no function.
TEST_F(LdTimerTest, EveryFunctionValue)
{
    struct Case
    {
        int function;
        SFctPageEntry page;
        const char* caption;
        // Outputs 0 to 3 first, then setpoints 0 to 2 (T, T1, T2).
        Shown shown;
        // Whether T and T1 must differ from 0. T2 has no entry, so a zero T2 is not a compile
        // matter.
        std::array<bool, 2> required;
        // 0 stands for no picture, and such a row must also give an empty summary.
        u32 picture;
        int iconMode;
    };
    // Outputs 1 and 2 with presets T and T1. A timer without a function shows these pins too, but
    // requires no preset.
    const Shown usual{{false, true, true, false}, {true, true, false}};
    const Case cases[] = {
        {0, {FctPage::FbdTimerAc}, "Temporisateur", usual, {false, false}, 0, 0},
        {1, {FctPage::FbdTimerAc}, "Retard", usual, {true, true}, 4122, 1},
        {2, {FctPage::FbdTimerBw}, "Impulsion", Shown{}, {false, false}, 4125, 2},
        {3,
         {FctPage::FbdTimerLi},
         "Clignotant",
         {{false, true, true, true}, {true, true, true}},
         {true, true},
         4123,
         3},
        {4,
         {FctPage::FbdTimerBh, 0},
         "Monostable",
         {{false, true, false, false}, {true, false, false}},
         {true, false},
         4124,
         4},
        {5,
         {FctPage::FbdTotalisateur, 0},
         "Totalisateur",
         {{false, true, false, false}, {true, false, false}},
         {true, false},
         4126,
         5},
        {6, {FctPage::FbdTimerAc}, "Temporisateur", usual, {false, false}, 0, 0},
        {7, {FctPage::FbdTimerAc}, "Temporisateur", usual, {false, false}, 0, 0},
    };
    // Values a summary would show if the function had one.
    Set("P3_TYPE_UNITE", 2);
    Set("P4_OPTION_1", 1);
    Presets(20, 30, 40);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.function);
        Set("P2_TYPE_TEMPO", c.function);
        // Emptied on each pass so that the count of one below proves this pass opened exactly one
        // dialog. The fatal size check also protects the access to element 0.
        dialogs.parameters.clear();
        timer->OpenParameters(4);
        ASSERT_EQ(dialogs.parameters.size(), 1u);
        EXPECT_EQ(dialogs.parameters[0].pages, std::vector<SFctPageEntry>{c.page});
        EXPECT_EQ(Utf8(dialogs.parameters[0].caption), c.caption);
        // The static lookups get the function as the timer reads it, not the raw table value, so
        // rows 6 and 7 also test how GetFunction treats numbers past the last function.
        const int function = timer->GetFunction();
        EXPECT_EQ(CFctLdTimerJ9::GetShown(function), c.shown);
        EXPECT_EQ(CFctLdTimerJ9::GetRequiredPresets(function), c.required);
        EXPECT_EQ(timer->GetExtraPicture(), c.picture);
        EXPECT_EQ(timer->GetIconMode(), c.iconMode);
        if (c.picture == 0)
        {
            EXPECT_EQ(Summary(), "");
        }
        else
        {
            EXPECT_NE(Summary(), "");
        }
        dialogs.values.clear();
        timer->OpenValues(2);
        ASSERT_EQ(dialogs.values.size(), 1u);
        // Unlike the parameter dialog, this caption stays the same whatever the function is. What
        // varies is the list of shown outputs checked below, which is all false for the pulse.
        EXPECT_EQ(Utf8(dialogs.values[0].caption), "Impulsion");
        EXPECT_EQ(dialogs.values[0].pages, std::vector<SFctPageEntry>{{FctPage::ValeurFbd}});
        EXPECT_EQ(dialogs.values[0].shownOutputs,
                  std::vector<bool>(c.shown.outputs.begin(), c.shown.outputs.end()));
    }
    // A function value far past the table reads as none too.
    Set("P2_TYPE_TEMPO", 40000);
    // 40000 also exceeds the signed 16-bit range and would become -25536 if narrowed, so a check
    // against the upper bound alone would not catch it.
    EXPECT_EQ(timer->GetIconMode(), 0);
    EXPECT_EQ(timer->GetExtraPicture(), 0u);
}

// Compares whole strings, so line ends count as well: the delay in seconds ends with a line break,
// the delay in tenths does not.
TEST_F(LdTimerTest, SummaryOfEachFunction)
{
    struct Case
    {
        const char* name;
        // As the rows show, unit 2 is tenths of a second, 3 seconds, 4 minutes and 6 cycles; 5 has
        // no text, which leaves the line ending after "x ". The meaning of option1 changes with
        // the function: an edge for the pulse, the use of T2 for the flicker, the mode for the
        // totaliser.
        int function, unit, option1, option2;
        s32 t, t1, t2;
        const char* expected;
    };
    // Hours, minutes and seconds come from a preset held in seconds: 3661 = 3600 + 60 + 1 gives 1H
    // 1M 1S. The one-shot in minutes splits 3725 the same way into 1H 2M 5S, whereas the totaliser
    // in minutes prints the plain product "100 x 1 min". A preset of 40000 must not appear as the
    // negative -25536.
    const Case cases[] = {
        {"delay in cycles", 1, 6, 0, 0, 20, 0, 0,
         "Retard MARCHE : 20 x durée du cycle\nRetard ARRET : 0 x durée du cycle"},
        {"delay in seconds", 1, 3, 0, 0, 3661, 90, 0,
         "Temps de marche :  1H 1M 1S\nTemps d'arrêt :  0H 1M 30S\n"},
        {"delay, presets as unsigned words", 1, 2, 0, 0, 40000, 1, 0,
         "Retard MARCHE : 40000 x 0,1 s\nRetard ARRET : 1 x 0,1 s"},
        {"pulse, rising edge", 2, 2, 2, 0, 0, 0, 0,
         "Impulsion quand l'entrée passe : \nde ARRET à MARCHE"},
        {"pulse, no edge", 2, 2, 0, 0, 0, 0, 0, "Impulsion quand l'entrée passe : \n"},
        {"flicker for a duration, Li", 3, 3, 2, 1, 5, 65, 125,
         "Temps de marche :  0H 0M 5S\nTemps d'arrêt :  0H 1M 5S\n"
         "Durée de clignotement :  0H 2M 5S\nFonction Li"},
        {"flicker counted, L", 3, 2, 1, 0, 5, 6, 7,
         "Temps de marche : 5 x 0,1 s\nTemps d'arrêt : 6 x 0,1 s\n"
         "Nombre de clignotements : 7\nFonction L"},
        {"flicker continuous in cycles", 3, 6, 3, 0, 1, 2, 0,
         "Temps de marche : 1 x durée du cycle\nTemps d'arrêt : 2 x durée du cycle\n"
         "Clignotement continu\nFonction L"},
        {"one-shot H in tenths", 4, 2, 1, 0, 15, 0, 0, "Temps de marche : 15 x 0,1 s\nFonction H"},
        {"one-shot B in minutes", 4, 4, 0, 0, 3725, 0, 0,
         "Temps de marche :  1H 2M 5S\nFonction B"},
        {"totaliser Ht in seconds", 5, 3, 7, 0, 100, 0, 0, "Mode : Ht\nT : 0H 1M 40S\n"},
        {"totaliser Ht in tenths", 5, 2, 7, 0, 100, 0, 0, "Mode : Ht\nT : 100 x 0.1 s\n"},
        {"totaliser T in minutes", 5, 4, 0, 0, 100, 0, 0, "Mode : T\nT : 100 x 1 min\n"},
        {"totaliser Tt in cycles", 5, 6, 2, 0, 100, 0, 0, "Mode : Tt\nT : 100 x durée du cycle\n"},
        {"totaliser At, other unit", 5, 5, 1, 0, 100, 0, 0, "Mode : At\nT : 100 x "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All four parameters and three presets are rewritten on each pass, so no row inherits a
        // setting from the one before.
        Set("P2_TYPE_TEMPO", c.function);
        Set("P3_TYPE_UNITE", c.unit);
        Set("P4_OPTION_1", c.option1);
        Set("P5_OPTION_2", c.option2);
        Presets(c.t, c.t1, c.t2);
        EXPECT_EQ(Summary(), c.expected);
    }
    std::string text;
    // The short parameter text only refers the reader to the details, even with a fully set
    // totaliser.
    timer->GetParamText(text);
    EXPECT_EQ(Utf8(text), "Voir détails plus loin");
}

TEST_F(LdTimerTest, InSimulationTheSummaryShowsTheLiveValues)
{
    Set("P2_TYPE_TEMPO", 1);
    Set("P3_TYPE_UNITE", 3);
    // The live unit differs from the programmed one on purpose. Programmed values would print
    // hours, minutes and seconds for 20 and 30; the live ones must give 5 and 6 in tenths.
    timer->GetParamValue(timer->FindParamIndex("P2_TYPE_TEMPO"))->live = 1;
    timer->GetParamValue(timer->FindParamIndex("P3_TYPE_UNITE"))->live = 2;
    Presets(20, 30, 0);
    timer->GetSetpointLinks(0)->live = 5;
    timer->GetSetpointLinks(1)->live = 6;
    document.mode = IActiveDocument::kModeSimulation;
    EXPECT_EQ(Summary(), "Retard MARCHE : 5 x 0,1 s\nRetard ARRET : 6 x 0,1 s");
    // Reached even when the comparison fails, because EXPECT does not end the test.
    document.mode = IActiveDocument::kModeEdition;
}

TEST_F(LdTimerTest, ChecksByFunction)
{
    // T1 as a contact, a command coil fed by a contact, and a reset coil on an empty rung.
    grid->SetCellContact(1, 4, 'I', 0);
    // The arguments are row, then column, while a warning packs the column in the high byte and
    // the row in the low byte: row 0, column 1 is expected as 0x0100. Coils stand in column 5, so
    // the contact at row 1, column 4 feeds the command coil of row 1, and nothing feeds the reset
    // coil of row 2.
    Contact(*timer, 0, 1, 'T', 0);
    Coil(*timer, 1, 'T', 0, 0);
    Coil(*timer, 2, 'T', 0, 1);
    // The fault concerns the element, so its contact and its fed command coil are warned along
    // with the reset coil.
    const std::vector<SWanted> resetWarnings = {{"T1 Entrée reset non connectée", 0x0100, 'T', 0},
                                                {"T1 Entrée reset non connectée", 0x0501, 'T', 0},
                                                {"T1 Entrée reset non connectée", 0x0502, 'T', 0}};
    const std::vector<SWanted> presetWarnings = {{"Valeur de présélection nulle", 0x0100, 'T', 0},
                                                 {"Valeur de présélection nulle", 0x0501, 'T', 0},
                                                 {"Valeur de présélection nulle", 0x0502, 'T', 0}};
    struct Case
    {
        const char* name;
        int function;
        s32 t, t1;
        bool resetWarned;
        bool presetWarned;
    };
    // The delay with T1 at 0 breaks both rules and yields six warnings, two on each of three
    // cells. The flicker works without a reset coil, and the one-shot and totaliser accept T1 at
    // 0.
    const Case cases[] = {
        {"new element", 0, 0, 0, false, false},     {"delay, T1 0", 1, 20, 0, true, true},
        {"delay, both set", 1, 20, 1, true, false}, {"pulse", 2, 0, 0, false, false},
        {"flicker, T 0", 3, 0, 5, false, true},     {"one-shot, T 0", 4, 0, 0, true, true},
        {"totaliser, T set", 5, 9, 0, true, false}, {"past the functions", 7, 0, 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Set("P2_TYPE_TEMPO", c.function);
        Presets(c.t, c.t1, 0);
        std::vector<SWanted> wanted;
        if (c.resetWarned)
        {
            wanted.insert(wanted.end(), resetWarnings.begin(), resetWarnings.end());
        }
        if (c.presetWarned)
        {
            wanted.insert(wanted.end(), presetWarnings.begin(), presetWarnings.end());
        }
        std::vector<CWarning> warnings;
        EXPECT_EQ(timer->CheckForCompile(warnings), wanted.empty() ? 1 : 0);
        ExpectWarnings(warnings, wanted);
        // The preset verdict stands apart from the reset rule: with both delay presets set it is
        // 1, although the full check returns 0.
        EXPECT_EQ(timer->CheckPresets(nullptr), c.presetWarned ? 0 : 1);
    }
}

TEST_F(LdTimerTest, PresetCheckPassesWithoutGridOrPlacement)
{
    Set("P2_TYPE_TEMPO", 1);
    // The delay still has its presets at 0, so the passes below come from the placement and the
    // project, not from valid values.
    Show(*timer, 3, 5, true); // a drag cell only
    std::vector<CWarning> warnings;
    EXPECT_EQ(timer->CheckPresets(&warnings), 1) << "not placed";
    Contact(*timer, 3, 0, 'T', 0);
    EXPECT_EQ(timer->CheckPresets(&warnings), 0);
    // Exactly one warning, for the contact at row 3, column 0. The drag cell at column 5 gets
    // none, and the earlier passing call left the list empty.
    ExpectWarnings(warnings, {{"Valeur de présélection nulle", 0x0003, 'T', 0}});
    FctSetActiveProject(nullptr);
    EXPECT_EQ(timer->CheckPresets(&warnings), 1) << "no document";
    EXPECT_EQ(timer->CheckPresets(nullptr), 1);
}

TEST_F(LdTimerTest, DocumentationColumns)
{
    Set("P2_TYPE_TEMPO", 3);
    Set("P1_RECUP_COUPURE_SECT", 0);
    timer->SetComment("pompe");
    timer->GetBlocDiagramme()->lockState = 0;
    // Three different values on the outputs the flicker shows, so that a swapped or missing pin
    // changes the text of column 6.
    timer->SetPinValue(1, kPinOutput, 7, false);
    timer->SetPinValue(2, kPinOutput, 9, false);
    timer->SetPinValue(3, kPinOutput, 11, false);
    // The labels are asked from the timer, which keeps the column test independent of their
    // wording.
    std::string l1;
    std::string l2;
    std::string l3;
    timer->GetOutputLabel(1, l1);
    timer->GetOutputLabel(2, l2);
    timer->GetOutputLabel(3, l3);
    auto column = [&](int c)
    {
        // The starting text proves that GetColumnText overwrites its argument even where a column
        // is empty, as for 5 and 9.
        std::string text = "stale";
        timer->GetColumnText(c, text);
        return Utf8(text);
    };
    EXPECT_EQ(column(1), "Clignotant");
    EXPECT_EQ(column(2), "T1");
    EXPECT_EQ(column(3), "Double-cliquer pour voir les paramètres");
    EXPECT_EQ(column(4), "Oui");
    EXPECT_EQ(column(5), "");
    // Four outputs: two to a line.
    EXPECT_EQ(column(6), l1 + " = 7     " + l2 + " = 9\n" + l3 + " = 11");
    EXPECT_EQ(column(7), "Oui");
    EXPECT_EQ(column(8), "pompe");
    EXPECT_EQ(column(9), "");

    Set("P1_RECUP_COUPURE_SECT", 1);
    timer->GetBlocDiagramme()->lockState = 1;
    Set("P2_TYPE_TEMPO", 4);
    EXPECT_EQ(column(4), "Non");
    // The one-shot shows output 1 alone, and the five spaces that separate two outputs remain
    // after it.
    EXPECT_EQ(column(6), l1 + " = 7     ");
    EXPECT_EQ(column(7), "Non");
    Set("P2_TYPE_TEMPO", 2);
    // The pulse replaces Oui and Non by dashes, whatever the two flags hold.
    EXPECT_EQ(column(4), "---");
    EXPECT_EQ(column(6), "");
    EXPECT_EQ(column(7), "---");
}

TEST_F(LdTimerTest, WordOutputsFollowTheFunctionOrALink)
{
    Set("P2_TYPE_TEMPO", 1);
    std::vector<SDescES> list;
    timer->CollectWordOutputs(list);
    // The list follows the pins the function shows: for the delay, outputs 1 and 2, then presets T
    // and T1.
    EXPECT_EQ(list, (std::vector<SDescES>{{timer, 1, kPinOutput},
                                          {timer, 2, kPinOutput},
                                          {timer, 0, kPinSetpoint},
                                          {timer, 1, kPinSetpoint}}));
    Set("P2_TYPE_TEMPO", 2);
    list.clear();
    timer->CollectWordOutputs(list);
    EXPECT_TRUE(list.empty());
    // The pulse shows no pin, yet a pin with a link must still be collected, or its user would
    // lose its source.
    timer->GetOutputLinks(3)->count = 1;
    timer->GetSetpointLinks(2)->count = 1;
    timer->CollectWordOutputs(list);
    // The counts were raised without making a link, so they go back to 0 before the comparison.
    timer->GetOutputLinks(3)->count = 0;
    timer->GetSetpointLinks(2)->count = 0;
    EXPECT_EQ(list, (std::vector<SDescES>{{timer, 3, kPinOutput}, {timer, 2, kPinSetpoint}}));
}

TEST_F(LdTimerTest, SummaryAndPictureMeasuredAndDrawnTogether)
{
    CRecordingSurface dc;
    // The surface has no real pictures, so the size of this one is given by hand: 268 wide against
    // 156 for the text.
    dc.pictureSizes[4122] = POINT{268, 88};
    Set("P2_TYPE_TEMPO", 1);
    Set("P3_TYPE_UNITE", 2);
    Presets(20, 0, 0);
    // "Retard MARCHE : 20 x 0,1 s" is 26 characters of 6 pixels, two lines of 10; the picture
    // is wider and goes under the text.
    // Through the block base, as the documentation printout reaches every block.
    CFctBase& block = *timer;
    RECT rect;
    block.MeasurePreview(dc, rect);
    EXPECT_EQ(rect, (RECT{-1, -2, 269, 20 + 88 + 2}));
    block.DrawPreview(dc, RECT{10, 5, 280, 115});
    const auto texts = dc.Of(CRecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Utf8(texts[0].text), "Retard MARCHE : 20 x 0,1 s\nRetard ARRET : 0 x 0,1 s");
    const auto pictures = dc.Of(CRecordingSurface::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "4122");
    EXPECT_EQ(pictures[0].rect.left, 10);
    // The picture is aligned to the bottom of the rectangle, at 115 - 88 = 27, just below the two
    // text lines that end at 5 + 20 = 25.
    EXPECT_EQ(pictures[0].rect.top, 115 - 88);

    // A new element: no text and no picture, only the margins.
    Set("P2_TYPE_TEMPO", 0);
    block.MeasurePreview(dc, rect);
    const RECT empty = dc.MeasureText("");
    EXPECT_EQ(rect, (RECT{empty.left - 1, empty.top - 2, empty.right + 1, empty.bottom + 2}));
    // Drops the records of the first drawing, whose picture would otherwise be found again.
    dc.operations.clear();
    block.DrawPreview(dc, RECT{0, 0, 10, 10});
    EXPECT_TRUE(dc.Of(CRecordingSurface::Kind::Picture).empty());
}

TEST_F(LdTimerTest, ValuesFromZeroTo32767)
{
    // Index 3 and 200 lie past the three presets and must give the same range. Both results start
    // at 1, so a function that wrote nothing would fail.
    for (int index : {0, 1, 3, 200})
    {
        s16 minimum = 1;
        s16 maximum = 1;
        timer->GetValueRange(index, &minimum, &maximum);
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, 32767);
    }
}

} // namespace
