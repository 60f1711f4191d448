// Guards the ladder counters: the counter's text byte for byte (its first line left out for a
// preset of -1, the direction counting down only for 1), its preset check with one warning per
// cell beside the layer checks, its symbols, range, pages and documentation columns; the
// high-speed counter's text and its rectangle, symbols (letter K) and count and cycle column; the
// counter comparison's text with the counters found through the links of its inputs, its check of
// two inputs on one counter, and its symbols.

#include "CRecordingSurface.h"
#include "FctLdFixture.h"

#include "fct/blocks/ladder/CFctLdCompareCount.h"
#include "fct/blocks/ladder/CFctLdCounter.h"
#include "fct/blocks/ladder/CFctLdHSCounter.h"
#include "shared/SBlocDiagramme.h"

namespace
{

// The byte that separates the parts of a symbol's address after the equals sign. It is built by
// count and character so that the expected strings hold exactly one byte of value 0xC4, whatever
// the encoding of the source file.
const std::string kE4(1, '\xC4');

// Adds the counter, comparison and high-speed counter kinds to the grid of the base class and
// gives the tests short ways to set inputs and read texts. A test places an element, sets its
// named parameters and presets directly in the records, then compares what the element writes
// after conversion by Utf8.
class LdCounterTest : public LdGridTest
{
protected:
    void SetUp() override
    {
        LdGridTest::SetUp();
        // C1..CG (16 x 4): 251..314; V1..VG: 315..330; H1..HG (16 x 3): 331..378.
        ASSERT_TRUE(grid->AddElementRecord(Kind('C', 'c', 16, 251, {'C', 'D', 'R'})));
        ASSERT_TRUE(grid->AddElementRecord(Kind('V', 'v', 16, 315)));
        ASSERT_TRUE(grid->AddElementRecord(Kind('H', 'h', 16, 331, {'T', 'R'})));
    }
    // Writes the value as the parameter's setting and as its live value, so the result does not
    // depend on which of the two the element reads. A misspelt name shows up as a null record; the
    // assertion then leaves this helper, not the calling test.
    static void SetNamed(CFctBase& element, const char* name, s32 value)
    {
        SBlocValeur* record = element.SetParam(element.FindParamIndex(name), value);
        ASSERT_NE(record, nullptr) << name;
        record->live = value;
    }
    // Sets the programmed and the live preset together, for the same reason as SetNamed.
    static void SetPreset(CFctBase& element, int index, s32 value)
    {
        element.GetSetpointLinks(index)->programmed = value;
        element.GetSetpointLinks(index)->live = value;
    }
    static std::string Text(CFctBase& element)
    {
        std::string text;
        element.GetParamText(text);
        return Utf8(text);
    }
    template <typename Element> static std::string Column(Element& element, int column)
    {
        // Starts with a text that no column returns, so a column expected to be empty passes only
        // if the element really clears the string.
        std::string text = "stale";
        element.GetColumnText(column, text);
        return Utf8(text);
    }
};

TEST_F(LdCounterTest, CounterText)
{
    auto* c1 = Place<CFctLdCounter>(152, 0);
    struct Case
    {
        const char* name;
        s32 preset;
        s32 direction;
        const char* expected;
    };
    // The numbers are chosen at the 16-bit limits: 40000 - 65536 = -25536, 65535 reads as -1 and
    // drops the first line but keeps its line break, and 0x10001 has the low word 1 and so counts
    // down.
    const Case cases[] = {
        {"towards the preset", 100, 0,
         "Valeur à atteindre: 100 Impulsions\r\nCompte vers la présélection"},
        {"down from the preset", 100, 1,
         "Valeur à atteindre: 100 Impulsions\r\nDécompte à partir de la présélection"},
        {"direction on its low 16 bits", 7, 0x10001,
         "Valeur à atteindre: 7 Impulsions\r\nDécompte à partir de la présélection"},
        {"only 1 counts down", 7, 2,
         "Valeur à atteindre: 7 Impulsions\r\nCompte vers la présélection"},
        {"preset as a signed word", 40000, 0,
         "Valeur à atteindre: -25536 Impulsions\r\nCompte vers la présélection"},
        {"preset -1 leaves the first line out", 65535, 0, "\r\nCompte vers la présélection"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One counter serves all cases, so both values are set every time and nothing is left from
        // the case before.
        SetPreset(*c1, 0, c.preset);
        SetNamed(*c1, "P2_SENS_PRESELECTION", c.direction);
        EXPECT_EQ(Text(*c1), c.expected);
    }
}

TEST_F(LdCounterTest, CounterWithAZeroPresetWarnsOnEachOfItsCells)
{
    auto* c1 = Place<CFctLdCounter>(152, 0);
    // Column 4 is the cell just before the coil column 5. These contacts feed the coils on rungs 1
    // and 2, so the layer checks stay silent and the zero preset is the sole source of warnings.
    grid->SetCellContact(1, 4, 'I', 0);
    grid->SetCellContact(2, 4, 'I', 1);
    Contact(*c1, 0, 0, 'C', 0);
    Coil(*c1, 1, 'C', 0, 0); // count coil, fed
    Coil(*c1, 2, 'C', 0, 2); // reset coil, fed
    std::vector<CWarning> warnings;
    // The check returns 0 when it finds a fault and 1 when it passes. The warnings come in the
    // order in which the cells were shown, and 0x0501 means column 5, row 1.
    EXPECT_EQ(c1->CheckForCompile(warnings), 0);
    ExpectWarnings(warnings, {{"Valeur de présélection nulle", 0x0000, 'C', 0},
                              {"Valeur de présélection nulle", 0x0501, 'C', 0},
                              {"Valeur de présélection nulle", 0x0502, 'C', 0}});
    // With no list to fill, the check still gives its result.
    EXPECT_EQ(c1->CheckPresetNotZero(nullptr), 0);
    SetPreset(*c1, 0, 5);
    warnings.clear();
    EXPECT_EQ(c1->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());

    // The layer checks still run: a reset coil on an empty rung.
    Coil(*c1, 3, 'C', 0, 2);
    // Taking the contact away leaves the coil on rung 2 unfed as well. The preset is 5 by now and
    // the list was empty, so whatever is in it afterwards comes from the layer checks.
    grid->SetCellContact(2, 4, 0, 0);
    EXPECT_EQ(c1->CheckForCompile(warnings), 0);
    EXPECT_FALSE(warnings.empty());

    // C2 has the same initial preset as C1, which warned above, but no cell shows it, so the check
    // passes.
    auto* c2 = Place<CFctLdCounter>(152, 1);
    EXPECT_EQ(c2->CheckPresetNotZero(&warnings), 1) << "not placed";
}

TEST_F(LdCounterTest, CounterSymbolsRangePagesAndColumns)
{
    // Numbers count from 0 and names from 1: number 2 is C3.
    auto* c3 = Place<CFctLdCounter>(152, 2);
    struct Case
    {
        SDescES pin;
        std::string text;
        int code;
    };
    // GetSymbol writes the text and returns a code for the kind of pin. A pin without a symbol,
    // here output 0, gives "?" and 0.
    const Case cases[] = {
        {{c3, 0, kPinSetpoint}, "C3 P=" + kE4 + "C3" + kE4 + "P", 8},
        {{c3, 1, kPinOutput}, "C3 C=" + kE4 + "C3" + kE4 + "C", 9},
        {{c3, 0, kPinOutput}, "?", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        std::string text;
        EXPECT_EQ(c3->GetSymbol(c.pin, text), c.code);
        EXPECT_EQ(text, c.text);
    }
    for (int index : {0, 1, 9})
    {
        // Both start at 1, a value that neither limit has, so an output left unwritten fails.
        // Index 9 shows that the range does not depend on the index.
        s16 minimum = 1;
        s16 maximum = 1;
        c3->GetValueRange(index, &minimum, &maximum);
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, 32767);
    }
    c3->OpenParameters(0);
    c3->OpenValues(0);
    ASSERT_EQ(dialogs.parameters.size(), 1u);
    EXPECT_EQ(dialogs.parameters[0].pages, std::vector<SFctPageEntry>{{FctPage::LdCounter}});
    ASSERT_EQ(dialogs.values.size(), 1u);
    EXPECT_EQ(dialogs.values[0].pages, std::vector<SFctPageEntry>{{FctPage::ValeurLdCounter}});

    c3->SetCatalogueTexts("COUNTER;Compteur", "", "");
    c3->GetBlocDiagramme()->lockState = 1;
    SetNamed(*c3, "P2_SENS_PRESELECTION", 1);
    // The count is on output 1. It is set while still in edition mode, where column 6 shows 00000;
    // the switch to simulation alone makes the 42 appear, padded to five digits.
    c3->SetPinValue(1, kPinOutput, 42, false);
    EXPECT_EQ(Column(*c3, 1), "Compteur");
    EXPECT_EQ(Column(*c3, 2), "C3");
    EXPECT_EQ(Column(*c3, 3), "Décompte à partir de la présélection");
    EXPECT_EQ(Column(*c3, 4), "Non") << "P1_RECUP_COUPURE_SECT is 1";
    EXPECT_EQ(Column(*c3, 6), "C3 = 00000") << "no live value in edition";
    EXPECT_EQ(Column(*c3, 7), "Non");
    EXPECT_EQ(Column(*c3, 5), "");
    document.mode = IActiveDocument::kModeSimulation;
    EXPECT_EQ(Column(*c3, 6), "C3 = 00042");
    // 0xFFFF is -1 as a signed word and empties the column, even in simulation.
    c3->SetPinValue(1, kPinOutput, 0xFFFF, false);
    EXPECT_EQ(Column(*c3, 6), "");
    document.mode = IActiveDocument::kModeEdition;
    c3->SetCatalogueTexts("", "", "");
}

TEST_F(LdCounterTest, HighSpeedCounterTextSymbolsAndColumns)
{
    auto* h1 = Place<CFctLdHSCounter>(173, 0);
    // P1 is the pulse length in steps of 100 ms, P2 = 1 counts down and P3 = 1 makes the cycle
    // repetitive. Lines end in a bare line feed here, unlike the plain counter's carriage return
    // and line feed.
    SetNamed(*h1, "P1", 5);
    SetNamed(*h1, "P2", 1);
    SetNamed(*h1, "P3", 1);
    SetPreset(*h1, 0, 100);
    EXPECT_EQ(Text(*h1), "Comptage\n   Décompte à partir de la présélection\n   Présélection : "
                         "100\nCycle Répétitif\n   Durée de l'impulsion : 5 x 100 ms");

    document.mode = IActiveDocument::kModeSimulation;
    h1->SetPinValue(1, kPinOutput, 42, false);
    h1->SetPinValue(2, kPinOutput, 7, false);
    EXPECT_EQ(Column(*h1, 6), "H1 = 00042   Cycle  = 7 x 100 ms");
    // -1 removes the count but keeps the three blanks before the cycle.
    h1->SetPinValue(1, kPinOutput, -1, false);
    EXPECT_EQ(Column(*h1, 6), "   Cycle  = 7 x 100 ms") << "the cycle without the count";
    // Without the repetitive cycle the cycle part goes, although output 2 still holds 7.
    SetNamed(*h1, "P3", 0);
    h1->SetPinValue(1, kPinOutput, 3, false);
    EXPECT_EQ(Column(*h1, 6), "H1 = 00003");
    document.mode = IActiveDocument::kModeEdition;
    EXPECT_EQ(Column(*h1, 3), "Décompte à partir de la présélection");

    auto* h2 = Place<CFctLdHSCounter>(173, 1);
    struct Case
    {
        SDescES pin;
        std::string text;
        int code;
    };
    // The preset and the count end with a separator byte and the cycle does not; the comparison is
    // exact, so this difference must stay. The columns name the element H, the symbols K.
    const Case cases[] = {
        {{h2, 0, kPinSetpoint}, "K2 P=" + kE4 + "K2" + kE4 + "P" + kE4, 12},
        {{h2, 1, kPinOutput}, "K2 C=" + kE4 + "K2" + kE4 + "C" + kE4, 13},
        {{h2, 2, kPinOutput}, "K2 T=" + kE4 + "K2" + kE4 + "T", 16},
        {{h2, 0, kPinOutput}, "?", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        std::string text;
        EXPECT_EQ(h2->GetSymbol(c.pin, text), c.code);
        EXPECT_EQ(text, c.text);
    }
    h2->OpenParameters(0);
    ASSERT_EQ(dialogs.parameters.size(), 1u);
    EXPECT_EQ(dialogs.parameters[0].pages, std::vector<SFctPageEntry>{{FctPage::LdHSCounter}});
}

TEST_F(LdCounterTest, HighSpeedCounterTextRectangle)
{
    // Five lines, the widest "   Décompte à partir de la présélection" of 39 characters: 234 x
    // 50, grown by 1 left and right and 2 at top and bottom; drawn as it is in the rectangle.
    auto* h1 = Place<CFctLdHSCounter>(173, 0);
    SetNamed(*h1, "P1", 5);
    SetNamed(*h1, "P2", 1);
    SetNamed(*h1, "P3", 1);
    SetPreset(*h1, 0, 100);
    CRecordingSurface dc;
    RECT rect{};
    h1->MeasureParamText(dc, rect);
    // The recording surface measures 6 units per character and 10 per line: 39 x 6 = 234 and 5 x
    // 10 = 50, before the margins.
    EXPECT_EQ(rect, (RECT{-1, -2, 235, 52}));
    // This rectangle is 236 x 52, two units lower in height than the measured one and away from
    // the origin, so a drawing that measured again or shifted it would show.
    h1->DrawParamText(dc, RECT{7, 8, 243, 60});
    const auto texts = dc.Of(CRecordingSurface::Kind::Text);
    // The five lines go out in a single text call.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Utf8(texts[0].text), Text(*h1));
    EXPECT_EQ(texts[0].rect, (RECT{7, 8, 243, 60}));
}

// Sets the comparison's input sources by hand to the link lists of two counters, which is enough
// for it to find them without real links in the graph.
class LdCompareCountTest : public LdCounterTest
{
protected:
    void SetUp() override
    {
        LdCounterTest::SetUp();
        c1 = Place<CFctLdCounter>(152, 0);
        c2 = Place<CFctLdCounter>(152, 1);
        v1 = Place<CFctLdCompareCount>(157, 0);
    }
    void TearDown() override
    {
        // The sources were set by hand: no link list holds them.
        for (int input : {0, 1})
        {
            v1->GetInputSource(input)->output = nullptr;
            v1->GetInputSource(input)->setpoint = nullptr;
        }
        LdCounterTest::TearDown();
    }
    // Output 1 carries the counter's current value. The other pointer is cleared so that an input
    // has one source at a time, also when a test switches it over.
    void ReadCurrentValue(int input, CFctLdCounter& counter)
    {
        v1->GetInputSource(input)->output = counter.GetOutputLinks(1);
        v1->GetInputSource(input)->setpoint = nullptr;
    }
    // Setpoint 0 is the counter's preset.
    void ReadPreset(int input, CFctLdCounter& counter)
    {
        v1->GetInputSource(input)->output = nullptr;
        v1->GetInputSource(input)->setpoint = counter.GetSetpointLinks(0);
    }

    CFctLdCounter* c1 = nullptr;
    CFctLdCounter* c2 = nullptr;
    CFctLdCompareCount* v1 = nullptr;
};

TEST_F(LdCompareCountTest, ComparisonTextWithTheCountersOfItsInputs)
{
    SetPreset(*v1, 0, 2);
    // 0xFFFD is -3 as a signed word: 65533 - 65536.
    SetPreset(*v1, 1, 0xFFFD);
    struct Case
    {
        int type;
        const char* expected;
    };
    // Types 1 to 6 select the operator; the values on either side of that range, 0 and 7, give an
    // empty text.
    const Case cases[] = {{1, "2 > -3"},  {2, "2 >= -3"}, {3, "2 = -3"}, {4, "2 <> -3"},
                          {5, "2 <= -3"}, {6, "2 < -3"},  {7, ""},       {0, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SetNamed(*v1, "P1_TYPE_COMP", c.type);
        EXPECT_EQ(Text(*v1), c.expected);
    }
    SetNamed(*v1, "P1_TYPE_COMP", 3);
    SetPreset(*v1, 0, 0);
    SetPreset(*v1, 1, 5);
    // A linked counter is written before the constant of its side, so "0" becomes "C1 + 0".
    ReadCurrentValue(0, *c1);
    EXPECT_EQ(Text(*v1), "C1 + 0 = 5");
    ReadCurrentValue(1, *c2);
    EXPECT_EQ(Text(*v1), "C1 + 0 = C2 + 5");
    int position = 0;
    // The position counts from 1, so C2 gives 2, and 0 is left to mean that no counter was found.
    const SDescES found = CFctLdCompareCount::FindCounterOfInput(*v1, 1, &position);
    EXPECT_EQ(found, (SDescES{c2, 1, kPinOutput}));
    EXPECT_EQ(position, 2) << "the counters' current values in program order";
    EXPECT_EQ(Column(*v1, 3), "C1 + 0 = C2 + 5");
    // The counters' word outputs are the current values only: a preset names no counter.
    ReadPreset(1, *c2);
    EXPECT_EQ(Text(*v1), "C1 + 0 = 5");
    EXPECT_EQ(CFctLdCompareCount::FindCounterOfInput(*v1, 1, &position).block, nullptr);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(Column(*v1, 6), "");

    ReadCurrentValue(1, *c2);
    // The sources still point to the counters, but the search goes through the active project, so
    // both names disappear from the text.
    FctSetActiveProject(nullptr);
    EXPECT_EQ(Text(*v1), "0 = 5") << "no document: no counters found";
}

TEST_F(LdCompareCountTest, BothInputsOnOneCounterWarnOnEachCell)
{
    // The second cell holds the inverted contact. Its warning carries the letter of the cell, 'v',
    // and not the element's 'V'.
    Contact(*v1, 0, 2, 'V', 0);
    Contact(*v1, 4, 1, 'v', 0);
    ReadCurrentValue(0, *c1);
    ReadCurrentValue(1, *c1);
    std::vector<CWarning> warnings;
    EXPECT_EQ(v1->CheckForCompile(warnings), 0);
    ExpectWarnings(warnings, {{"Les compteurs Cx et Cy sont identiques", 0x0200, 'V', 0},
                              {"Les compteurs Cx et Cy sont identiques", 0x0104, 'v', 0}});
    EXPECT_EQ(v1->CheckCountersDistinct(nullptr), 0);
    // Same counter, different pins: what must differ is the current value read, so this passes.
    ReadPreset(1, *c1);
    EXPECT_EQ(v1->CheckCountersDistinct(nullptr), 1) << "current value and preset of C1";
    ReadCurrentValue(1, *c2);
    EXPECT_EQ(v1->CheckCountersDistinct(nullptr), 1);
    v1->GetInputSource(1)->output = nullptr;
    EXPECT_EQ(v1->CheckCountersDistinct(nullptr), 1) << "an input unlinked";
}

TEST_F(LdCompareCountTest, SymbolsAndPage)
{
    struct Case
    {
        SDescES pin;
        std::string text;
        int code;
    };
    // The two constants have symbols, but output 0 has none.
    const Case cases[] = {
        {{v1, 0, kPinSetpoint}, "V1 OX=" + kE4 + "V1" + kE4 + "OX", 10},
        {{v1, 1, kPinSetpoint}, "V1 OY=" + kE4 + "V1" + kE4 + "OY", 11},
        {{v1, 0, kPinOutput}, "?", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        std::string text;
        EXPECT_EQ(v1->GetSymbol(c.pin, text), c.code);
        EXPECT_EQ(text, c.text);
    }
    v1->OpenParameters(0);
    ASSERT_EQ(dialogs.parameters.size(), 1u);
    EXPECT_EQ(dialogs.parameters[0].pages,
              (std::vector<SFctPageEntry>{{FctPage::LdCompareCount, 0, true}}));
}

} // namespace
