// Guards the operand layouts of the input, output, state, step, display and initialisation
// handlers: each row lays an instruction out at the offsets its layout names, runs it through
// the interpreter and checks every operand and the controller state it reads or writes, so
// that an operand taken at another's offset, a wrong memory or a wrong instruction length
// fails here. Expected values are worked out by hand from the handler rules.
#include "OperandBench.h"

#include "libs/simulator/fbd/FbdDisplayRegistration.h"

namespace
{

using namespace OperandBench;

// Adds nothing to Fixture. The class exists to give these tests a suite name of their own, so that
// a filter such as FbdIoOperands.* selects them as a group.
class FbdIoOperands : public Fixture
{
};

// Marks the start as retained by setting bit 0x20 of the controller state. It assigns the whole
// byte, so a row that needs other state bits as well has to set them together in its own arrange
// function.
void Retained(SInterfVariables& v)
{
    v.IS163_EtatJ9 = 0x20;
}

// The code 34 rows follow input + ((held - input) x coefficient >> 8). With 1200 held and 1000
// read, coefficient 128 leaves 100 of the 200 difference and gives 1100, while 64 leaves 50 and
// gives 1050. On the first cycle the held 1200 has no weight and the output is the input itself,
// 1000.
TEST_F(FbdIoOperands, AnalogueInputs)
{
    // Code 34 reads word (number + byte 25 - byte 23 - 1) of the base inputs: with bytes 2 and
    // 1, number 2 is word 2 (1000).
    auto base = [](SInterfVariables& v)
    {
        // The two bytes differ on purpose. Number 2 gives 2 + 2 - 1 - 1 = 2, whereas exchanging
        // the bytes would give 2 + 1 - 2 - 1 = 0 and read a word that is not filled here.
        v.IS131_Eeprom[23] = 1;
        v.IS131_Eeprom[25] = 2;
        // A decoy next to the word that is meant to be read. An index one too low would pick up
        // 700, and the first row would then end at 700 + (500 x 128 >> 8) = 950 instead of 1100.
        v.AnaInBase[1] = 700;
        v.AnaInBase[2] = 1000;
    };
    // Codes 88 and 99 read word i - 1 of the second extension's inputs.
    auto extension = [](SInterfVariables& v)
    {
        // Fills both extensions with values that cannot be confused: 901 to 908 in the first and
        // 11 to 88 in the second. A wrong result therefore shows which extension and which word
        // were read.
        for (uint16_t i = 0; i < 8; ++i)
        {
            v.AnaInXCs1[i] = static_cast<uint16_t>(901 + i);
            // Input i lives in word i - 1 and holds 11 x i, so number 0x63 (group 0x60, index 3)
            // reads word 2, which is 33. Word 7 holds 88, yet index 8 must give 0, so that row
            // fails if the index limit is one too high.
            v.AnaInXCs2[i] = static_cast<uint16_t>(11 * (i + 1));
        }
    };
    // The output words of codes 88 and 99 start at -1, so a handler that writes nothing cannot
    // pass a row expecting 0. The refused numbers have low bits that would otherwise hit a filled
    // word: 0x43 would give 33 if the group were ignored, and so would 0x73 if index 19 were cut
    // to 4 bits.
    RunRows({
        // Code 34: output W+0 (also read), number P+8[0], coefficient P+8[1].
        {.name = "held above the input: 1000 + (200 x 128 >> 8)",
         .code = 34,
         .ops = {W(0, 1200, 1100), P(8)},
         .params = {2, 128},
         .arrange = base},
        {.name = "held below the input: 1000 - (200 x 128 >> 8)",
         .code = 34,
         .ops = {W(0, 800, 900), P(8)},
         .params = {2, 128},
         .arrange = base},
        {.name = "coefficient 64",
         .code = 34,
         .ops = {W(0, 1200, 1050), P(8)},
         .params = {2, 64},
         .arrange = base},
        {.name = "the first cycle takes the input",
         .code = 34,
         .ops = {W(0, 1200, 1000), P(8)},
         .params = {2, 128},
         .arrange = base,
         .firstCycle = true},
        // Codes 88 and 99: output W+0, number P+4[0].
        {.name = "input 0x63",
         .code = 88,
         .ops = {W(0, -1, 33), P(4)},
         .params = {0x63},
         .arrange = extension},
        {.name = "input 0x61",
         .code = 88,
         .ops = {W(0, -1, 11), P(4)},
         .params = {0x61},
         .arrange = extension},
        {.name = "input 0x67",
         .code = 88,
         .ops = {W(0, -1, 77), P(4)},
         .params = {0x67},
         .arrange = extension},
        {.name = "index 8 reads 0",
         .code = 88,
         .ops = {W(0, -1, 0), P(4)},
         .params = {0x68},
         .arrange = extension},
        {.name = "index 0 reads 0",
         .code = 88,
         .ops = {W(0, -1, 0), P(4)},
         .params = {0x60},
         .arrange = extension},
        {.name = "group 0x40 reads 0",
         .code = 88,
         .ops = {W(0, -1, 0), P(4)},
         .params = {0x43},
         .arrange = extension},
        {.name = "index 19 reads 0",
         .code = 88,
         .ops = {W(0, -1, 0), P(4)},
         .params = {0x73},
         .arrange = extension},
        {.name = "input 0x65",
         .code = 99,
         .ops = {W(0, -1, 55), P(4)},
         .params = {0x65},
         .arrange = extension},
        {.name = "group 0x00 reads 0",
         .code = 99,
         .ops = {W(0, -1, 0), P(4)},
         .params = {0x05},
         .arrange = extension},
    });
}

// Many of these instructions leave their result in the controller state rather than in an operand,
// so their rows check it in a verify function. The summer time and code 62 rows go the other way:
// arrange sets the state and the operands carry the expected result.
TEST_F(FbdIoOperands, OutputsAndControllerState)
{
    // Three code 37 rows pin the limits of k, counting from 4. Number 20 gives k 16, whose low 4
    // bits are 0, so bit 0 is set; number 9 gives k 5, which has no mark; number 36 gives 32,
    // which would also wrap to bit 0 if the range were not checked first. For code 53, an input of
    // 0 leaves a lit backlight alone, so the instruction can set bit 0 but does not clear it.
    RunRows({
        // Code 37: value W+0 (not used), number P+4[0]; marks output k in DC53_TypeSortie.
        {.name = "counted from 4 when bits 4-5 of byte 27 are 0x10: number 6 is k 2",
         .code = 37,
         .ops = {W(0, 321), P(4)},
         .params = {6},
         .arrange =
             [](SInterfVariables& v)
         {
             // Selects the fixed base of 4, so number 6 becomes k = 6 - 4 = 2 and the expected
             // mark is 1 << 2 = 0x04.
             v.IS131_Eeprom[27] = 0x10;
             // Must have no effect while byte 27 selects the fixed base. If it were used, 6 - 9
             // would be negative and the expected mark would not appear.
             v.IS131_Eeprom[24] = 9;
         },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.DC53_TypeSortie, 0x04u); }},
        {.name = "counted from byte 24 otherwise: number 4 is k 3",
         .code = 37,
         .ops = {W(0, 321), P(4)},
         .params = {4},
         .arrange =
             [](SInterfVariables& v)
         {
             // Both bits 4 and 5 are set, which is not the 0x10 pattern, so byte 24 supplies the
             // base: 4 - 1 = 3 and the mark is 0x08. A handler that tested bit 4 alone would count
             // from 4 here, reach k 0 and mark 0x01.
             v.IS131_Eeprom[27] = 0x30;
             v.IS131_Eeprom[24] = 1;
         },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.DC53_TypeSortie, 0x08u); }},
        {.name = "k 16 is taken in 4 bits",
         .code = 37,
         .ops = {W(0, 321), P(4)},
         .params = {20},
         .arrange = [](SInterfVariables& v) { v.IS131_Eeprom[27] = 0x10; },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.DC53_TypeSortie, 0x01u); }},
        {.name = "k 5 marks nothing",
         .code = 37,
         .ops = {W(0, 321), P(4)},
         .params = {9},
         .arrange = [](SInterfVariables& v) { v.IS131_Eeprom[27] = 0x10; },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.DC53_TypeSortie, 0u); }},
        {.name = "number 36 is past the outputs",
         .code = 37,
         .ops = {W(0, 321), P(4)},
         .params = {36},
         .arrange = [](SInterfVariables& v) { v.IS131_Eeprom[27] = 0x10; },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.DC53_TypeSortie, 0u); }},
        // Code 53: the backlight takes B+0 into its bit 0.
        {.name = "backlight on",
         .code = 53,
         .ops = {B(0, 1)},
         .arrange = [](SInterfVariables& v) { v.IS204_Backlight = 0x02; },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.IS204_Backlight, 0x03); }},
        {.name = "backlight off leaves it",
         .code = 53,
         .ops = {B(0, 0)},
         .arrange = [](SInterfVariables& v) { v.IS204_Backlight = 0x01; },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.IS204_Backlight, 0x01); }},
        // Code 59: summer time.
        {.name = "summer",
         .code = 59,
         .ops = {B(0, 0, 1)},
         .arrange = [](SInterfVariables& v) { v.IS133_EteHiver = 1; }},
        {.name = "winter",
         .code = 59,
         .ops = {B(0, 1, 0)},
         .arrange = [](SInterfVariables& v) { v.IS133_EteHiver = 2; }},
        {.name = "to be recomputed",
         .code = 59,
         .ops = {B(0, 1, 0)},
         .arrange = [](SInterfVariables& v) { v.IS133_EteHiver = 3; }},
        // Code 61: value W+0 to word k of the digital extension, bytes 2k and 2k + 1.
        {.name = "word 3",
         .code = 61,
         .ops = {W(0, 0x1234), P(4)},
         .params = {0x43},
         .verify =
             [](const SInterfVariables& v)
         {
             // The high byte goes first: word 3 starts at byte 6, which takes 0x12, and byte 7
             // takes 0x34. The loop covers all 16 words, so a stray write to another word or a
             // swapped pair fails and names the byte.
             for (unsigned i = 0; i < 32; ++i)
                 EXPECT_EQ(v.IS171_XdOut[i], i == 6 ? 0x12 : i == 7 ? 0x34 : 0) << "byte " << i;
         }},
        {.name = "word 15",
         .code = 61,
         .ops = {W(0, -2), P(4)},
         .params = {0x4F},
         .verify =
             [](const SInterfVariables& v)
         {
             // The last word of the extension, at bytes 30 and 31. The value -2 is 0xFFFE as 16
             // bits, so the pair must read 0xFF, 0xFE, which also shows that a negative word is
             // stored bit for bit.
             for (unsigned i = 0; i < 32; ++i)
                 EXPECT_EQ(v.IS171_XdOut[i], i == 30 ? 0xFF : i == 31 ? 0xFE : 0) << "byte " << i;
         }},
        {.name = "word 0",
         .code = 61,
         .ops = {W(0, 0x0102), P(4)},
         .params = {0x40},
         .verify =
             [](const SInterfVariables& v)
         {
             // The other end of the range: index 0 is a valid word here, unlike the analogue
             // numbers of codes 88 and 99, where index 0 reads 0.
             for (unsigned i = 0; i < 32; ++i)
                 EXPECT_EQ(v.IS171_XdOut[i], i == 0 ? 0x01 : i == 1 ? 0x02 : 0) << "byte " << i;
         }},
        {.name = "group 0x00 writes nothing",
         .code = 61,
         .ops = {W(0, 0x1234), P(4)},
         .params = {0x03},
         .verify =
             [](const SInterfVariables& v)
         {
             // Index 3 is valid in itself, but the number lacks the 0x40 group. Had the group been
             // ignored, bytes 6 and 7 would hold 0x12 and 0x34 as in the first row of this code.
             for (unsigned i = 0; i < 32; ++i)
                 EXPECT_EQ(v.IS171_XdOut[i], 0) << "byte " << i;
         }},
        // Code 62: warning B+0, monitoring B+2, bit 6 B+4, normal start B+6, retained start
        // B+8, square wave B+10, error number W+12.
        {.name = "warning and bit 6, error 5",
         .code = 62,
         .ops = {B(0, 0, 1), B(2, 1, 0), B(4, 0, 1), B(6, 1, 0), B(8, 1, 0), B(10, 0, 1),
                 W(12, 0, 5)},
         .arrange =
             [](SInterfVariables& v)
         {
             // Bit 0x20 is clear and this is not a first cycle, so both start outputs must drop to
             // 0. They begin at 1, which makes the handler write the zeros itself.
             v.IS163_EtatJ9 = 0x44;
             // The error number is the low six bits: 0x45 & 0x3F = 5. Bit 6 is set as well and
             // must not leak into the number, which would otherwise read 69.
             v.IS175_Erreur = 0x45;
         }},
        {.name = "first cycle of a retained start while monitoring, error 63",
         .code = 62,
         .ops = {B(0, 1, 0), B(2, 0, 1), B(4, 1, 0), B(6, 1, 0), B(8, 0, 1), B(10, 1, 0),
                 W(12, 0, 63)},
         .arrange =
             [](SInterfVariables& v)
         {
             // Contains bit 0x20, so the first cycle is reported as a retained start and not as a
             // normal one. The next row leaves that bit out and expects the opposite pair.
             v.IS163_EtatJ9 = 0x22;
             // All six number bits are set, giving the largest error number, 63. Bit 7 is set too,
             // so a missing mask would give 191.
             v.IS175_Erreur = 0xBF;
         },
         .firstCycle = true},
        {.name = "first cycle of a normal start",
         .code = 62,
         .ops = {B(0, 1, 0), B(2, 1, 0), B(4, 1, 0), B(6, 0, 1), B(8, 1, 0), B(10, 1, 0),
                 W(12, 9, 0)},
         .firstCycle = true},
    });
}

// Each row is one execution of a step instruction from a given state, with the old and new value
// of every output written out. Outputs that must change start at the opposite value, and those
// that must hold start at the value they keep.
TEST_F(FbdIoOperands, ChartSteps)
{
    // For code 42 a token that arrives while the transition is 1 goes out in the same run, yet the
    // step still reads 1; a step that was already active reads 0 once it is left. Code 48 counts a
    // branch as present if either of its inputs or its memory is 1. Firing needs both branches and
    // the transition, and clears the memories; with one branch alone, its memory and waiting
    // output stay 1 although the transition is 1.
    RunRows({
        // Code 42: initialise B+0, transition B+2, tokens in B+4 and B+6, step B+8, token out
        // B+10, initialising B+12.
        {.name = "initialise wins over a firing transition",
         .code = 42,
         .ops = {B(0, 1), B(2, 1), B(4, 1), B(6, 0), B(8, 0, 1), B(10, 1, 0), B(12, 0, 1)}},
        {.name = "a token on the second input arrives and passes",
         .code = 42,
         .ops = {B(0, 0), B(2, 1), B(4, 0), B(6, 1), B(8, 0, 1), B(10, 0, 1), B(12, 1, 0)}},
        {.name = "held while the transition is 0",
         .code = 42,
         .ops = {B(0, 0), B(2, 0), B(4, 0), B(6, 0), B(8, 1, 1), B(10, 1, 0), B(12, 0, 0)}},
        {.name = "left on its transition",
         .code = 42,
         .ops = {B(0, 0), B(2, 1), B(4, 0), B(6, 0), B(8, 1, 0), B(10, 0, 1), B(12, 0, 0)}},
        // Code 45: transitions B+0 and B+2, tokens in B+4 and B+6, reset B+8, step B+10,
        // tokens out B+12 and B+14.
        {.name = "reset clears",
         .code = 45,
         .ops = {B(0, 1), B(2, 1), B(4, 1), B(6, 1), B(8, 1), B(10, 1, 0), B(12, 1, 0),
                 B(14, 1, 0)}},
        {.name = "the first transition takes the token",
         .code = 45,
         .ops = {B(0, 1), B(2, 0), B(4, 0), B(6, 0), B(8, 0), B(10, 1, 0), B(12, 0, 1),
                 B(14, 1, 0)}},
        {.name = "the second transition takes the token",
         .code = 45,
         .ops = {B(0, 0), B(2, 1), B(4, 0), B(6, 0), B(8, 0), B(10, 1, 0), B(12, 1, 0),
                 B(14, 0, 1)}},
        {.name = "held",
         .code = 45,
         .ops = {B(0, 0), B(2, 0), B(4, 0), B(6, 0), B(8, 0), B(10, 1, 1), B(12, 1, 0),
                 B(14, 1, 0)}},
        {.name = "a token on the second input passes to the second branch",
         .code = 45,
         .ops = {B(0, 0), B(2, 1), B(4, 0), B(6, 1), B(8, 0), B(10, 0, 1), B(12, 1, 0),
                 B(14, 0, 1)}},
        {.name = "a token on the first input stays",
         .code = 45,
         .ops = {B(0, 0), B(2, 0), B(4, 1), B(6, 0), B(8, 0), B(10, 0, 1), B(12, 1, 0),
                 B(14, 1, 0)}},
        // Code 46: OR of B+0 .. B+6 into B+8.
        {.name = "first", .code = 46, .ops = {B(0, 1), B(2, 0), B(4, 0), B(6, 0), B(8, 0, 1)}},
        {.name = "second", .code = 46, .ops = {B(0, 0), B(2, 1), B(4, 0), B(6, 0), B(8, 0, 1)}},
        {.name = "third", .code = 46, .ops = {B(0, 0), B(2, 0), B(4, 1), B(6, 0), B(8, 0, 1)}},
        {.name = "fourth", .code = 46, .ops = {B(0, 0), B(2, 0), B(4, 0), B(6, 1), B(8, 0, 1)}},
        {.name = "none", .code = 46, .ops = {B(0, 0), B(2, 0), B(4, 0), B(6, 0), B(8, 1, 0)}},
        // Code 47: both outputs B+4 and B+6 take the OR of B+0 and B+2.
        {.name = "first", .code = 47, .ops = {B(0, 1), B(2, 0), B(4, 0, 1), B(6, 0, 1)}},
        {.name = "second", .code = 47, .ops = {B(0, 0), B(2, 1), B(4, 0, 1), B(6, 0, 1)}},
        {.name = "none", .code = 47, .ops = {B(0, 0), B(2, 0), B(4, 1, 0), B(6, 1, 0)}},
        // Code 48: transition B+0, branch 1 in B+2 and B+4, branch 2 in B+6 and B+8, reset
        // B+10, waiting B+12 and B+14, token out B+16, memories I+18 and I+20.
        {.name = "reset clears the outputs and the memories",
         .code = 48,
         .ops = {B(0, 1), B(2, 1), B(4, 1), B(6, 1), B(8, 1), B(10, 1), B(12, 1, 0), B(14, 1, 0),
                 B(16, 1, 0), I(18, 1, 0), I(20, 1, 0)}},
        {.name = "a branch input and a memory wait",
         .code = 48,
         .ops = {B(0, 0), B(2, 0), B(4, 1), B(6, 0), B(8, 0), B(10, 0), B(12, 0, 1), B(14, 0, 1),
                 B(16, 1, 0), I(18, 0, 1), I(20, 1, 1)}},
        {.name = "both branches and the transition fire",
         .code = 48,
         .ops = {B(0, 1), B(2, 1), B(4, 0), B(6, 0), B(8, 1), B(10, 0), B(12, 1, 0), B(14, 1, 0),
                 B(16, 0, 1), I(18, 0, 0), I(20, 0, 0)}},
        {.name = "one branch alone waits",
         .code = 48,
         .ops = {B(0, 1), B(2, 0), B(4, 0), B(6, 0), B(8, 0), B(10, 0), B(12, 0, 1), B(14, 1, 0),
                 B(16, 1, 0), I(18, 1, 1), I(20, 0, 0)}},
    });
}

// Registration changes controller state and not an operand, so each row checks the display counter
// and, where an entry is expected, its address.
TEST_F(FbdIoOperands, DisplayAndTextBlocks)
{
    // Used by the rows that expect no registration too. They differ from the registering rows in
    // the enable or inhibit operand, so that operand is what accounts for the refusal.
    auto open = [](SInterfVariables& v) { v.Flags = 1; };
    // The registered slot is the address of the description operand in the program: the
    // instruction starts the cyclic program, its operands 3 bytes in.
    RunRows({
        // Code 7: enable B+0, description operand at 6.
        {.name = "an enabled display registers",
         .code = 7,
         .ops = {B(0, 1), P(6)},
         .arrange = open,
         .verify =
             [](const SInterfVariables& v)
         {
             // Asserted before the slot is read: without a registration, entry 0 would hold
             // nothing this row wrote. The assertion leaves just this lambda, not the whole test.
             ASSERT_EQ(v.Compteur_FBD_Display, 1);
             // 3 bytes of instruction head plus operand offset 6 make 9. The slot holds where the
             // operand itself lies, not the address the operand contains.
             EXPECT_EQ(FbdDisplayRegistration::Entries(v)[0], CSimuAddressMap::kProgBase + 9);
         }},
        {.name = "a disabled display does not",
         .code = 7,
         .ops = {B(0, 0), P(6)},
         .arrange = open,
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.Compteur_FBD_Display, 0); }},
        // Code 98: enable B+0, inhibit B+2, description operand at 20.
        {.name = "an enabled text registers with its block number",
         .code = 98,
         .ops = {B(0, 1), B(2, 0), P(20)},
         .arrange = open,
         .verify =
             [](const SInterfVariables& v)
         {
             ASSERT_EQ(v.Compteur_FBD_Display, 1);
             // The same sum with the description operand at offset 20: 3 + 20 = 23. The 16 bytes
             // after the two bit operands are not named by this row, so a wrong skip over them
             // shows up in this address.
             EXPECT_EQ(FbdDisplayRegistration::Entries(v)[0], CSimuAddressMap::kProgBase + 23);
             EXPECT_EQ(v.Max_Num_Texte, kBlockNumber);
             EXPECT_EQ(v.Flag_BlocText, 1);
         }},
        {.name = "an inhibited text does not",
         .code = 98,
         .ops = {B(0, 1), B(2, 1), P(20)},
         .arrange = open,
         .verify =
             [](const SInterfVariables& v)
         {
             // The inhibit input wins over the enable input, which is 1 in this row. Both the
             // counter and the text flag must stay untouched, so the check has to come before any
             // of the registration work.
             EXPECT_EQ(v.Compteur_FBD_Display, 0);
             EXPECT_EQ(v.Flag_BlocText, 0);
         }},
        {.name = "a disabled text does not",
         .code = 98,
         .ops = {B(0, 0), B(2, 0), P(20)},
         .arrange = open,
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.Compteur_FBD_Display, 0); }},
    });
}

// The constant follows directly after the destination, so its offset shows the operand width: bit
// operands take 2 bytes, while word, byte and 32-bit operands take 4.
TEST_F(FbdIoOperands, ConstantLoads)
{
    // Each destination starts at a value different from the constant, so a load that does nothing
    // fails. The wider constants have different bytes throughout, as in 0x89ABCDEF, so a wrong
    // byte order fails too. The byte row also fills the next byte with 0x5A, which a store wider
    // than 8 bits would overwrite.
    RunRows({
        {.name = "global bit := 1", .code = 11, .ops = {B(0, 0, 1), K8(2, 1)}, .init = true},
        {.name = "global bit := 0", .code = 11, .ops = {B(0, 1, 0), K8(2, 0)}, .init = true},
        {.name = "token := 1", .code = 41, .ops = {B(0, 0, 1), K8(2, 1)}, .init = true},
        {.name = "token := 0", .code = 41, .ops = {B(0, 1, 0), K8(2, 0)}, .init = true},
        {.name = "internal bit := 1", .code = 13, .ops = {I(0, 0, 1), K8(2, 1)}, .init = true},
        {.name = "internal bit := 0", .code = 13, .ops = {I(0, 1, 0), K8(2, 0)}, .init = true},
        {.name = "word := 0xBEEF",
         .code = 12,
         .ops = {W(0, 0x1111, 0xBEEF), K16(4, 0xBEEF)},
         .init = true},
        {.name = "word := 0x7A5C",
         .code = 63,
         .ops = {W(0, 0x1111, 0x7A5C), K16(4, 0x7A5C)},
         .init = true},
        {.name = "byte := 0xA7, its neighbour kept",
         .code = 14,
         .ops = {U(0, 0x11, 0xA7), K8(4, 0xA7)},
         .arrange = [](SInterfVariables& v) { v.IS161_Mots[201] = 0x5A; },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.IS161_Mots[201], 0x5A); },
         .init = true},
        {.name = "32 bits := 0x89ABCDEF",
         .code = 69,
         .ops = {D(0, 0x11111111, 0x89ABCDEF), K32(4, 0x89ABCDEF)},
         .init = true},
    });
}

// Each type gets the three cases that decide the rule: a value is kept when the start is retained
// and its parameter is 0, and loaded otherwise. The normal start rows use parameter 0, which
// proves that the parameter has no say there. In the kept rows the constant differs from the
// stored value, so an unwanted load is seen.
TEST_F(FbdIoOperands, RetentionAwareConstantLoads)
{
    // The parameter byte 0 keeps the stored value on a retained start; 1 always loads.
    RunRows({
        {.name = "global bit kept",
         .code = 15,
         .ops = {B(0, 0, 0), P(2), K8(6, 1)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "global bit loaded on a retained start",
         .code = 15,
         .ops = {B(0, 0, 1), P(2), K8(6, 1)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "global bit loaded on a normal start",
         .code = 15,
         .ops = {B(0, 1, 0), P(2), K8(6, 0)},
         .params = {0},
         .init = true},
        {.name = "internal bit kept",
         .code = 17,
         .ops = {I(0, 1, 1), P(2), K8(6, 0)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "internal bit loaded on a retained start",
         .code = 17,
         .ops = {I(0, 0, 1), P(2), K8(6, 1)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "internal bit loaded on a normal start",
         .code = 17,
         .ops = {I(0, 0, 1), P(2), K8(6, 1)},
         .params = {0},
         .init = true},
        {.name = "word kept",
         .code = 64,
         .ops = {W(0, 77, 77), P(4), K16(8, 0x4321)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "word loaded on a retained start",
         .code = 64,
         .ops = {W(0, 77, 0x4321), P(4), K16(8, 0x4321)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "word loaded on a normal start",
         .code = 64,
         .ops = {W(0, 77, 0x4321), P(4), K16(8, 0x4321)},
         .params = {0},
         .init = true},
        {.name = "byte kept",
         .code = 18,
         .ops = {U(0, 0x33, 0x33), P(4), K8(8, 0x9C)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "byte loaded on a retained start, its neighbour kept",
         .code = 18,
         .ops = {U(0, 0x33, 0x9C), P(4), K8(8, 0x9C)},
         .params = {1},
         .arrange =
             [](SInterfVariables& v)
         {
             // Repeats what Retained does, because a row takes a single arrange function and this
             // one also has to prepare the neighbouring byte.
             v.IS163_EtatJ9 = 0x20;
             // The byte after the destination. It must survive the load, which shows that 0x9C is
             // stored as 8 bits and not as part of a word.
             v.IS161_Mots[201] = 0x5A;
         },
         .verify = [](const SInterfVariables& v) { EXPECT_EQ(v.IS161_Mots[201], 0x5A); },
         .init = true},
        {.name = "byte loaded on a normal start",
         .code = 18,
         .ops = {U(0, 0x33, 0x9C), P(4), K8(8, 0x9C)},
         .params = {0},
         .init = true},
        {.name = "32 bits kept",
         .code = 70,
         .ops = {D(0, 0x11111111, 0x11111111), P(4), K32(8, 0x01234567)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "32 bits loaded on a retained start",
         .code = 70,
         .ops = {D(0, 0x11111111, 0x01234567), P(4), K32(8, 0x01234567)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "32 bits loaded on a normal start",
         .code = 70,
         .ops = {D(0, 0x11111111, 0x01234567), P(4), K32(8, 0x01234567)},
         .params = {0},
         .init = true},
    });
}

// The operand order is the reverse of the constant loads: the source comes first and the
// destination second. Source and destination start with different values, so reading them the
// wrong way round leaves the destination unchanged and fails the copy rows.
TEST_F(FbdIoOperands, Copies)
{
    // The parameter operand follows the two addresses, so it sits at 4 for bits (2 + 2) and at 8
    // for words (4 + 4). Codes 19, 65, 67 and 73 have no parameter; codes 20, 66, 68 and 74 have
    // one and keep the destination under the same rule as the constant loads.
    RunRows({
        // Code 19 and 20: internal bit I+2 := global bit B+0.
        {.name = "1 to an internal bit", .code = 19, .ops = {B(0, 1), I(2, 0, 1)}, .init = true},
        {.name = "0 to an internal bit", .code = 19, .ops = {B(0, 0), I(2, 1, 0)}, .init = true},
        {.name = "internal bit kept",
         .code = 20,
         .ops = {B(0, 1), I(2, 0, 0), P(4)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "internal bit copied on a retained start",
         .code = 20,
         .ops = {B(0, 1), I(2, 0, 1), P(4)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "internal bit copied on a normal start",
         .code = 20,
         .ops = {B(0, 0), I(2, 1, 0), P(4)},
         .params = {0},
         .init = true},
        // Codes 65 and 66: B+2 := B+0.
        {.name = "1 to a global bit", .code = 65, .ops = {B(0, 1), B(2, 0, 1)}, .init = true},
        {.name = "0 to a global bit", .code = 65, .ops = {B(0, 0), B(2, 1, 0)}, .init = true},
        {.name = "global bit kept",
         .code = 66,
         .ops = {B(0, 1), B(2, 0, 0), P(4)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "global bit copied on a retained start",
         .code = 66,
         .ops = {B(0, 1), B(2, 0, 1), P(4)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "global bit copied on a normal start",
         .code = 66,
         .ops = {B(0, 0), B(2, 1, 0), P(4)},
         .params = {0},
         .init = true},
        // Codes 67, 73, 68 and 74: the word at 4 := the word at 0.
        {.name = "word copied", .code = 67, .ops = {W(0, 0x1357), W(4, 7, 0x1357)}, .init = true},
        {.name = "word copied", .code = 73, .ops = {W(0, -1234), W(4, 7, -1234)}, .init = true},
        {.name = "word kept",
         .code = 68,
         .ops = {W(0, 0x2468), W(4, 7, 7), P(8)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "word copied on a retained start",
         .code = 68,
         .ops = {W(0, 0x2468), W(4, 7, 0x2468), P(8)},
         .params = {1},
         .arrange = Retained,
         .init = true},
        {.name = "word kept",
         .code = 74,
         .ops = {W(0, 0x2468), W(4, 7, 7), P(8)},
         .params = {0},
         .arrange = Retained,
         .init = true},
        {.name = "word copied on a normal start",
         .code = 74,
         .ops = {W(0, 0x2468), W(4, 7, 0x2468), P(8)},
         .params = {0},
         .init = true},
    });
}

// The program is built by hand here because the final position of `Index` is part of what is
// checked, and it lies inside the instruction and not behind it.
TEST_F(FbdIoOperands, RetainedTokenLoadMovesOnByThreeBytes)
{
    // Code 79 reads the operands of code 15 (bit B+0, parameter P+2, constant at 6) but moves
    // `Index` only 3 bytes past its head: the next code is read from byte 1 of the parameter
    // operand, here 0, which ends the program.
    std::vector<uint8_t> code = {79, kBlockNumber, 0};
    // Used just to encode the operands. Its own 3-byte head is dropped when the bytes are copied,
    // since the head for code 79 is already in place.
    CInstr operands(0);
    // Encodes a 2-byte bit address, a 4-byte parameter address and a 1-byte constant. After the
    // 3-byte head they occupy bytes 3-4, 5-8 and 9 of the program.
    operands.Bit(900).Par(0x10).U8(1);
    code.insert(code.end(), operands.Bytes().begin() + 3, operands.Bytes().end());
    // Ends the program for a handler that skips the whole instruction as well. Both lengths thus
    // stop without an error, and the check of `Index` is what tells them apart: 6 here against 3 +
    // 7 = 10.
    code.push_back(0);
    // Guards the assumption the test rests on. The address is stored low byte first as 10 00 12 00
    // from byte 5 on, so byte 6 is 0; with another parameter address it could be read as an
    // instruction code and the run would go on.
    ASSERT_EQ(code[6], 0x00); // byte 1 of parameter address 0x00120010
    struct Case
    {
        const char* name;
        // Value stored at the parameter address of the instruction: 0 keeps the bit on a retained
        // start, 1 loads it.
        uint8_t parameter;
        bool retained;
        // Expected value of bit 900 after the run. The constant is 1 and the bit starts at 0, so
        // true means loaded and false means kept.
        bool bit;
    };
    const Case cases[] = {
        {"loaded on a normal start", 0, false, true},
        {"kept on a retained start", 0, true, false},
        {"loaded on a retained start", 1, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the program, the parameters and the bits, so it has to come before the copy
        // below. Without it the first case would leave bit 900 at 1, and the second, which expects
        // the bit to be kept at 0, would fail.
        std::memset(&vars, 0, sizeof vars);
        std::memcpy(vars.IS166_InitNormal, code.data(), code.size());
        // Index 0x10 matches the Par(0x10) operand; a different index here would leave the handler
        // reading the cleared value 0 in the third case and keeping the bit.
        vars.IS162_ParamNormal[0x10] = c.parameter;
        vars.IS163_EtatJ9 = c.retained ? 0x20 : 0;
        // Stops the test at the first case that ends with an error, since the bit and `Index` say
        // nothing useful after a failed run.
        ASSERT_EQ(RunInit(), 0);
        EXPECT_EQ(GetBit(900), c.bit);
        // 3 bytes of head plus the 3 bytes moved. `Index` rests on the 0 that ended the program,
        // at byte 6, and not on the one appended at byte 10.
        EXPECT_EQ(vars.Index, CSimuAddressMap::kInitBase + 6);
    }
}

} // namespace
