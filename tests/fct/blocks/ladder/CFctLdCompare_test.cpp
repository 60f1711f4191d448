// Guards the ladder analogue comparison: its parameter text for every comparison type with
// inputs, the reference value and sources the controller lacks; its documentation columns; its
// three checks with one warning per cell (per cell and contact for an input also read as a
// discrete contact) and the same verdict without a list; its pin symbols.

#include "FctLdFixture.h"

#include "CRecordingSurface.h"

#include "fct/blocks/ladder/CFctLdCompare.h"
#include "fct/blocks/ladder/CFctLdInTor.h"
#include "shared/SBlocDiagramme.h"

namespace
{

// Each test starts with one comparison element, A1, which it reprograms through Program and reads
// back through ParamText and Column. The element is looked up by type 151 and a number counted
// from 0, while texts count from 1.
class LdCompareTest : public LdGridTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the grid used on the next line comes from it.
        LdGridTest::SetUp();
        // A1..AG: codes 251..266.
        ASSERT_TRUE(grid->AddElementRecord(Kind('A', 'a', 16, 251)));
        compare = Place<CFctLdCompare>(151, 0);
        ASSERT_NE(compare, nullptr);
    }
    /// Comparison type, sources of X1 and X2, H and R (raw values).
    void Program(int type, int x1, int x2, s32 h, s32 r)
    {
        // The parameters are found by name, so the tests do not depend on their order. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(compare->SetParam(compare->FindParamIndex("P1_TYPE_COMP"), type), nullptr);
        ASSERT_NE(compare->SetParam(compare->FindParamIndex("P2_ENTREE_ANAL_X1"), x1), nullptr);
        ASSERT_NE(compare->SetParam(compare->FindParamIndex("P3_ENTREE_ANAL_X2"), x2), nullptr);
        // H and R are not parameters but setpoint links, H at index 0 and R at index 1.
        compare->GetSetpointLinks(0)->programmed = h;
        compare->GetSetpointLinks(1)->programmed = r;
    }
    std::string ParamText()
    {
        std::string text;
        compare->GetParamText(text);
        return Utf8(text);
    }
    std::string Column(int column)
    {
        // The filler text makes an empty column meaningful: a column that expects "" fails if
        // GetColumnText leaves the string as it was.
        std::string text = "stale";
        compare->GetColumnText(column, text);
        return Utf8(text);
    }

    CFctLdCompare* compare = nullptr;
};

TEST_F(LdCompareTest, ParameterTextOfEveryType)
{
    // Types 1 to 6 pick the operator and 7 the band, where X1 is the centre, H the half-width and
    // X2 the tested value. A source that is not one of the three inputs shows R in its place, be
    // it 255, 9 or 1. Raw values are cut to tenths: 26 x 99 / 255 = 10.09 shows as 1.0.
    struct Case
    {
        const char* name;
        int type, x1, x2;
        s32 h, r;
        const char* expected;
    };
    // The controller's analogue inputs are IA, IB, IC: sources 2, 3, 4.
    const Case cases[] = {
        {"default", 3, 255, 255, 0, 0, "0.0 = 0.0"},
        {"greater, input and reference", 1, 2, 255, 0, 128, "Ia > 4.9"},
        {"greater or equal", 2, 3, 4, 0, 0, "Ib >= Ic"},
        {"equal", 3, 3, 4, 0, 0, "Ib = Ic"},
        {"different", 4, 3, 4, 0, 0, "Ib <> Ic"},
        {"less or equal", 5, 3, 4, 0, 0, "Ib <= Ic"},
        {"less", 6, 4, 3, 0, 0, "Ic < Ib"},
        {"hysteresis band", 7, 2, 3, 26, 0, "Ia - 1.0 <= Ib <= Ia + 1.0"},
        {"type 8: the hysteresis line", 8, 2, 3, 255, 0, "Hystérésis (Volts): 9.9\r\n"},
        {"type 0: the hysteresis line", 0, 2, 3, 0, 0, "Hystérésis (Volts): 0.0\r\n"},
        {"source past the inputs shows R", 3, 9, 4, 0, 255, "9.9 = Ic"},
        {"source below the inputs shows R", 3, 1, 4, 0, 3, "0.1 = Ic"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Program(c.type, c.x1, c.x2, c.h, c.r);
        EXPECT_EQ(ParamText(), c.expected);
    }
    // Without a controller model the operands have no names.
    FctSetLadderProject(nullptr);
    // The operator survives but both operands are blank, even source 255, which would show R as
    // 0.0 with a model present.
    Program(3, 2, 255, 0, 0);
    EXPECT_EQ(ParamText(), " = ");
}

TEST_F(LdCompareTest, ParameterTextMeasuredWithItsMarginsAndDrawn)
{
    // Eight characters of 6 units give a width of 48, and one line is 10 high. The measured
    // rectangle adds a margin of 1 at the left and right and 2 at the top and bottom; drawing uses
    // the caller's rectangle unchanged.
    Program(1, 2, 255, 0, 128);
    CRecordingSurface dc;
    RECT rect;
    compare->MeasureParamText(dc, rect);
    EXPECT_EQ(rect, (RECT{-1, -2, 8 * 6 + 1, 10 + 2})) << "Ia > 4.9: 8 characters, one line";
    compare->DrawParamText(dc, RECT{3, 4, 60, 20});
    const auto texts = dc.Of(CRecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Ia > 4.9");
    EXPECT_EQ(texts[0].rect, (RECT{3, 4, 60, 20}));
}

TEST_F(LdCompareTest, DocumentationColumns)
{
    // Analogue source 2 and discrete input number 9 are the same terminal, Ia: source s pairs with
    // number s + 7. Column 6 takes the voltage from this element's output pin.
    auto* ia = Place<CFctLdInTor>(161, 9);
    ia->SetPinValue(1, kPinOutput, 128, false);
    compare->SetComment("niveau");
    compare->GetBlocDiagramme()->lockState = 0;
    Program(3, 2, 3, 0, 0);
    EXPECT_EQ(Column(1), "Analogique");
    EXPECT_EQ(Column(2), "A1");
    EXPECT_EQ(Column(3), "3: Ia = Ib");
    EXPECT_EQ(Column(4), "---");
    EXPECT_EQ(Column(5), "");
    EXPECT_EQ(Column(6), "Ia = 4.9V  Ib = 0.0V");
    EXPECT_EQ(Column(7), "Oui");
    EXPECT_EQ(Column(8), "niveau");
    EXPECT_EQ(Column(9), "");

    struct Case
    {
        const char* name;
        int type, x1, x2;
        s32 h, r;
        const char* parameters;
        const char* values;
    };
    // The two spaces between the values belong to X1's part: they stay at the end when only X1 is
    // an input and are absent when only X2 is. Type 8 leaves column 3 with its number alone,
    // without the hysteresis line of the parameter text.
    const Case cases[] = {
        {"type 8", 8, 2, 3, 255, 0, "8: ", "Ia = 4.9V  Ib = 0.0V"},
        {"hysteresis band", 7, 3, 2, 26, 0, "7: Ib - 1.0 <= Ia <= Ib + 1.0",
         "Ib = 0.0V  Ia = 4.9V"},
        {"reference first", 1, 255, 2, 0, 52, "1: 2.0 > Ia", "Ia = 4.9V"},
        {"reference second", 1, 2, 255, 0, 52, "1: Ia > 2.0", "Ia = 4.9V  "},
        {"source past the inputs", 3, 9, 3, 0, 52, "3: 2.0 = Ib", "Ib = 0.0V"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Program(c.type, c.x1, c.x2, c.h, c.r);
        EXPECT_EQ(Column(3), c.parameters);
        EXPECT_EQ(Column(6), c.values);
    }
    compare->GetBlocDiagramme()->lockState = 1;
    EXPECT_EQ(Column(7), "Non");
    // The model is removed last because nothing in this test restores it. The element is still of
    // type 3 from the last row, hence the prefix.
    FctSetLadderProject(nullptr);
    EXPECT_EQ(Column(3), "3:  = ");
    EXPECT_EQ(Column(6), "");
}

TEST_F(LdCompareTest, DefaultElementWarnsOfItsZeroReferenceOnEachCell)
{
    // Warnings give the position as column x 256 + row, so row 3, column 2 becomes 0x0203. They
    // also carry the letter of the cell, here the inverted 'a'.
    Contact(*compare, 0, 0, 'A', 0);
    Contact(*compare, 3, 2, 'a', 0);
    std::vector<CWarning> warnings;
    EXPECT_EQ(compare->CheckForCompile(warnings), 0);
    ExpectWarnings(warnings, {{"Valeur de référence nulle", 0x0000, 'A', 0},
                              {"Valeur de référence nulle", 0x0203, 'a', 0}});
    // Both sources are still 255, so R stays in use and its new value alone turns the verdict from
    // 0, failed, to 1, passed.
    compare->GetSetpointLinks(1)->programmed = 10;
    warnings.clear();
    EXPECT_EQ(compare->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LdCompareTest, HysteresisBandOfZeroFailsWithAndWithoutAList)
{
    Contact(*compare, 1, 1, 'A', 0);
    Contact(*compare, 2, 3, 'A', 0);
    // Both operands are inputs, so the zero R is not in use and H is the only value left to
    // complain about.
    Program(7, 2, 3, 0, 0);
    std::vector<CWarning> warnings;
    EXPECT_EQ(compare->CheckForCompile(warnings), 0);
    ExpectWarnings(warnings, {{"Valeur d'hystérésis nulle", 0x0101, 'A', 0},
                              {"Valeur d'hystérésis nulle", 0x0302, 'A', 0}});
    EXPECT_EQ(compare->CheckHysteresis(nullptr), 0);
    Program(7, 2, 3, 5, 0);
    EXPECT_EQ(compare->CheckHysteresis(nullptr), 1);
    Program(6, 2, 3, 0, 0);
    EXPECT_EQ(compare->CheckHysteresis(nullptr), 1) << "H only matters for the band";
}

TEST_F(LdCompareTest, InputAlsoReadAsADiscreteContactWarnsPerCellAndContact)
{
    // Numbers 10 and 11 are Ib and Ic, which the comparison reads as sources 3 and 4.
    auto* ib = Place<CFctLdInTor>(161, 10);
    auto* ic = Place<CFctLdInTor>(161, 11);
    auto* ia = Place<CFctLdInTor>(161, 9); // not placed: no conflict
    ASSERT_NE(ia, nullptr);
    Contact(*ib, 5, 0, 'I', 10);
    Contact(*ic, 6, 0, 'I', 11);
    Contact(*compare, 0, 0, 'A', 0);
    Contact(*compare, 3, 2, 'A', 0);
    Program(3, 3, 4, 0, 0);
    std::vector<CWarning> warnings;
    EXPECT_EQ(compare->CheckForCompile(warnings), 0);
    const char* onIb = "A1 Entrée Ib déjà utilisée en Tout Ou Rien";
    const char* onIc = "A1 Entrée Ic déjà utilisée en Tout Ou Rien";
    // The order is cell by cell, and X1 before X2 within a cell: two cells times two inputs make
    // four warnings.
    ExpectWarnings(warnings, {{onIb, 0x0000, 'A', 0},
                              {onIc, 0x0000, 'A', 0},
                              {onIb, 0x0203, 'A', 0},
                              {onIc, 0x0203, 'A', 0}});
    EXPECT_EQ(compare->CheckInputConflicts(nullptr), 0) << "the same verdict without a list";

    // Both operands on IB name it once.
    Program(3, 3, 3, 0, 0);
    warnings.clear();
    EXPECT_EQ(compare->CheckInputConflicts(&warnings), 0);
    ExpectWarnings(warnings, {{onIb, 0x0000, 'A', 0}, {onIb, 0x0203, 'A', 0}});

    Program(3, 2, 9, 0, 0);
    EXPECT_EQ(compare->CheckInputConflicts(nullptr), 1) << "IA unplaced, source 9 no input";
    FctSetLadderProject(nullptr);
    // These are the sources that failed above; without a model they cannot be matched to inputs,
    // so the check passes.
    Program(3, 3, 4, 0, 0);
    EXPECT_EQ(compare->CheckInputConflicts(nullptr), 1) << "no controller model";
}

TEST_F(LdCompareTest, UnplacedOrWithoutDocumentEveryCheckPasses)
{
    // With X1 on the reference, R = 0 and H = 0, both the reference and the hysteresis check have
    // something to report, so a pass can only come from the missing cell or the missing project.
    Program(7, 255, 3, 0, 0);
    Show(*compare, 0, 0, true); // a drag cell only
    std::vector<CWarning> warnings;
    EXPECT_EQ(compare->CheckForCompile(warnings), 1);
    Contact(*compare, 0, 1, 'A', 0);
    FctSetActiveProject(nullptr);
    EXPECT_EQ(compare->CheckForCompile(warnings), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LdCompareTest, SymbolsOfThePins)
{
    auto* a3 = Place<CFctLdCompare>(151, 2);
    struct Case
    {
        SDescES pin;
        const char* text;
        int code;
    };
    // The setpoint pins follow the order of the setpoint links, 0 for H and 1 for R. Other pin
    // kinds yield "?" and code 0, even at the same index.
    const Case cases[] = {
        {{a3, 0, kPinSetpoint}, "A3 H=A3HV", 14},
        {{a3, 1, kPinSetpoint}, "A3 R=A3RV", 15},
        {{a3, 0, kPinOutput}, "?", 0},
        {{a3, 0, kPinInput}, "?", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::string text;
        EXPECT_EQ(a3->GetSymbol(c.pin, text), c.code);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(LdCompareTest, PageTypeAndReferenceQueriesReadTheProgrammedValues)
{
    compare->OpenParameters(0);
    ASSERT_EQ(dialogs.parameters.size(), 1u);
    EXPECT_EQ(dialogs.parameters[0].pages, std::vector<SFctPageEntry>{{FctPage::LdAnalog}});
    EXPECT_FALSE(compare->IsHysteresisType());
    EXPECT_TRUE(compare->UsesReferenceValue()) << "both sources 255 by default";
    Program(7, 2, 3, 1, 0);
    EXPECT_TRUE(compare->IsHysteresisType());
    EXPECT_FALSE(compare->UsesReferenceValue());
    // One operand on 255 is enough to bring the reference into use, and the band type does not
    // change that.
    Program(7, 2, 255, 1, 0);
    EXPECT_TRUE(compare->UsesReferenceValue());
}

} // namespace
