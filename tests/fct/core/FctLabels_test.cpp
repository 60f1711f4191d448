// Guards the labels of blocks and pins: sheet, macro and ladder labels, the key elements' single
// letters, variant prefixes, the index-character table and its reverse lookup (-1 for an absent
// character, never the index of "1"), the pin-code grammar, and pin labels that fall back on
// the description's name instead of showing the whole name list.
#include "../FctTestBlock.h"

#include "fct/core/FctLabels.h"

#include <gtest/gtest.h>

namespace
{

// Letter records of the ladder element types, as the element classes give them.
const SBlocLettres kInput{'I', 'i', 0, {}};
// Keys are labelled apart from the other elements: numbers 0 and 1 give a lone "A" or "B", and the
// record's own letter comes in only from number 2 on, as in "Z3".
const SBlocLettres kKey{'Z', 'z', 0, {}};
// The fields are the upper-case letter, the lower-case one, the number of variants and their
// prefixes. Variants count from 1, so variant 3 takes the third prefix, 'R'.
const SBlocLettres kCounter{'C', 'c', 3, {'C', 'D', 'R'}};
const SBlocLettres kText{'X', 0, 2, {'T', 'R'}};

// For a sheet block the number has two parts, the macro in the high byte and the block in the low
// byte: 0x0307 splits into 3 and 7 and gives "M03B07", while 7 has no macro part and gives "B07".
// A macro instance shows its high byte alone, so 0x0300 gives "M03".
TEST(FctLabels, BlockLabels)
{
    auto fbdModel = MakeModel(5, "COUNTER", {}, {{"O1R_S", kTypeBit, 0}}, {}, {});
    auto inputModel = MakeModel(161, "LD_IN_TOR", {}, {{"O1R_C", kTypeBit, 0}}, {}, {});
    auto keyModel = MakeModel(162, "LD_IN_BOUTON", {}, {{"O1R_C", kTypeBit, 0}}, {}, {});
    struct Case
    {
        const char* name;
        u16 type;
        const SModeleLogique* model;
        u32 kind;
        const SBlocLettres* letters;
        // Zero-based for ladder elements: number 9 takes the tenth index character, 'A', hence
        // "IA". Beyond the table the character is '0', so 40 gives "I0".
        u16 number;
        bool upper;
        const char* expected;
    };
    const Case cases[] = {
        {"block 7 of a sheet", 5, fbdModel.get(), kKindFbdFunction, nullptr, 7, true, "B07"},
        {"block 7 inside macro 3", 5, fbdModel.get(), kKindFbdFunction, nullptr, 0x0307, true,
         "M03B07"},
        {"macro instance 3", 0xFB01, fbdModel.get(), kKindMacro, nullptr, 0x0300, true, "M03"},
        {"input element 9, upper case", 161, inputModel.get(), 0, &kInput, 9, true, "IA"},
        {"input element 9, lower case", 161, inputModel.get(), 0, &kInput, 9, false, "iA"},
        {"key element 0", 162, keyModel.get(), 0, &kKey, 0, true, "A"},
        {"key element 1", 162, keyModel.get(), 0, &kKey, 1, true, "B"},
        {"key element 1, lower case", 162, keyModel.get(), 0, &kKey, 1, false, "b"},
        {"key element 2", 162, keyModel.get(), 0, &kKey, 2, true, "Z3"},
        {"input element 40", 161, inputModel.get(), 0, &kInput, 40, true, "I0"},
        {"input element 30 shows U again", 161, inputModel.get(), 0, &kInput, 30, true, "IU"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(c.type, c.model, c.kind, c.letters);
        block.SetNumber(c.number);
        EXPECT_EQ(block.GetLabel(c.upper), c.expected);
    }
}

// A label is the variant prefix, the type letter and the index character: counter variant 3 at
// index 0 gives 'R', 'C', '1'. Result 1 means that the label was written, 0 that the request could
// not be met and the output string was left alone.
TEST(FctLabels, LadderLabelFormatting)
{
    struct Case
    {
        const char* name;
        const SBlocLettres* letters;
        int index;
        // The opposite sense of GetLabel's flag, where true asks for upper case. It changes the
        // type letter only, not the prefix or the index character.
        bool lower;
        int variant;
        int expectedResult;
        const char* expected;
    };
    const Case cases[] = {
        {"counter variant 3 at index 0", &kCounter, 0, false, 3, 1, "RC1"},
        {"counter variant 1, lower letter", &kCounter, 9, true, 1, 1, "CcA"},
        {"no variant", &kCounter, 30, false, 0, 1, "CU"},
        {"index 40", &kCounter, 40, false, 0, 1, "C0"},
        {"a type without lower letter keeps its upper one", &kText, 1, true, 2, 1, "RX2"},
        {"a variant the type does not have", &kCounter, 0, false, 4, 0, "unchanged"},
        {"no letter record", nullptr, 0, false, 0, 0, "unchanged"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string out = "unchanged";
        EXPECT_EQ(FctFormatLdLabel(out, c.letters, c.index, c.lower, c.variant), c.expectedResult);
        EXPECT_EQ(out, c.expected);
    }
    std::string label = "IA";
    FctLowercaseSecondChar(label);
    EXPECT_EQ(label, "Ia");
    label = "I";
    FctLowercaseSecondChar(label);
    EXPECT_EQ(label, "I");
}

TEST(FctLabels, IndexCharactersBothWays)
{
    // I, M, W, X and Z are left out, and U stands twice, at 27 and 30. A change to the table in
    // the code must be made here too.
    const std::string table = "123456789ABCDEFGHJKLNOPQRSTUVYU";
    for (int i = 0; i < kLadderIndexCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(FctLdIndexChar(i), table[i]);
    }
    // '0' is not in the table, so an index outside 0 to 30 still gives a character, but one that
    // the reverse lookup turns into -1.
    EXPECT_EQ(FctLdIndexChar(31), '0');
    EXPECT_EQ(FctLdIndexChar(-1), '0');
    EXPECT_EQ(FctLdIndexOfChar('1'), 0);
    EXPECT_EQ(FctLdIndexOfChar('A'), 9);
    // The two lookups are therefore not exact inverses: index 30 gives 'U', and 'U' gives back 27.
    EXPECT_EQ(FctLdIndexOfChar('U'), 27) << "the first entry that matches";
    EXPECT_EQ(FctLdIndexOfChar('Y'), 29);
    // '\0' is among them because a strchr over the table would match its terminator; 'a' shows
    // that the lookup does not fold case.
    for (char absent : {'0', 'I', 'M', 'W', 'X', 'Z', 'a', '\0'})
    {
        SCOPED_TRACE(absent);
        EXPECT_EQ(FctLdIndexOfChar(absent), -1);
    }
}

// A pin code is a direction letter, a number, a side letter and an underscore. "I12u_ENTREE" reads
// as 12 and 'u'; "IXL_BAD" has no number, so it is no code and the side falls back on 'L'.
TEST(FctLabels, PinCodes)
{
    auto model = MakeModel(
        5, "COUNTER",
        {{"I1L_COMPTAGE", kTypeBit, 0}, {"I12u_ENTREE", kTypeToken, 0}, {"IXL_BAD", kTypeBit, 0}},
        {{"O1R_SORTIE", kTypeBit, 0}, {"O3D_TRANSITION", kTypeBit, 0}},
        {{"O2R_VALEUR DE PRESELECTION", kTypeWord, 0}}, {});
    CTestBlock block(5, model.get());
    EXPECT_EQ(block.GetPinSide(kPinInput, 0), 'L');
    EXPECT_EQ(block.GetPinSide(kPinInput, 1), 'u') << "side letters may be lower case";
    EXPECT_EQ(block.GetPinSide(kPinInput, 2), 'L') << "a name that does not parse";
    EXPECT_EQ(block.GetPinSide(kPinOutput, 1), 'D');
    EXPECT_EQ(block.GetPinSide(kPinSetpoint, 0), 'R');
    EXPECT_EQ(block.GetPinSide(5, 0), 'L');
    // The number comes from the pin's code, not from its index: output 1 is named "O3D_TRANSITION"
    // and gives 3. Input 0 gives 0 although its code reads "I1L".
    EXPECT_EQ(block.GetPinNumber({&block, 1, kPinOutput}), 3);
    EXPECT_EQ(block.GetPinNumber({&block, 0, kPinSetpoint}), 2);
    EXPECT_EQ(block.GetPinNumber({&block, 0, kPinInput}), 0);

    std::string text = "I1L_ENTREE_1";
    FctStripPinCode(text);
    EXPECT_EQ(text, "ENTREE_1");
    text = "SANS CODE";
    FctStripPinCode(text);
    EXPECT_EQ(text, "SANS CODE");
}

TEST(FctLabels, PinLabelsComeFromTheirEntryOfTheNameList)
{
    auto model = MakeModel(5, "COUNTER",
                           {{"I1L_COMPTAGE", kTypeBit, 0},
                            {"I2L_DECOMPTAGE", kTypeBit, 0},
                            {"I3L_REMISE A ZERO", kTypeBit, 0}},
                           {{"O1R_SORTIE", kTypeBit, 0}},
                           {{"O2R_VALEUR DE PRESELECTION", kTypeWord, 0}}, {});
    CTestBlock block(5, model.get());
    // Entries are separated by semicolons and start with a pin code. "I3L" has no entry here, so
    // the third label comes from the description with its code removed. Underscores in the list
    // show as spaces.
    block.inputNames = "I1L_Comptage;I2L_Décomptage";
    block.outputNames = "O1R_Sortie;O2R_Présélection_du_compteur";
    struct Case
    {
        const char* name;
        int pinKind;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"first input", kPinInput, 0, "Comptage"},
        {"second input", kPinInput, 1, "Décomptage"},
        {"an input the list lacks takes its description name", kPinInput, 2, "REMISE A ZERO"},
        {"output", kPinOutput, 0, "Sortie"},
        {"setpoint output from the output list", kPinSetpoint, 0, "Présélection du compteur"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string label;
        if (c.pinKind == kPinInput)
        {
            block.GetInputLabel(c.index, label);
        }
        else if (c.pinKind == kPinOutput)
        {
            block.GetOutputLabel(c.index, label);
            std::string alt;
            block.GetOutputLabelAlt(c.index, alt);
            EXPECT_EQ(alt, label);
        }
        else
        {
            // Setpoint outputs share the output list: this pin is number 0 among the setpoints,
            // yet its "O2R" entry is the second of the list.
            block.GetSetpointLabel(c.index, label);
        }
        EXPECT_EQ(label, c.expected);
    }
    block.inputNames.clear();
    std::string label;
    block.GetInputLabel(0, label);
    EXPECT_EQ(label, "COMPTAGE") << "without a list, the description's name";
}

} // namespace
