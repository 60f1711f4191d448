// Guards the operand layouts of the function-block handlers: each row lays an instruction out
// at the offsets its block layout names, with a distinct value per operand, runs it through the
// interpreter and checks every operand, so that a handler reading or writing one operand at
// another's offset (a result at B+14 instead of W+16, the count and the setpoint swapped) fails
// here. Expected values are worked out by hand from the block rules.
#include "OperandBench.h"

namespace
{

using namespace OperandBench;

class FbdBlockOperands : public Fixture
{
};

/// Code 85: input word `in`; output k (B+4+2k) as character k of `bits`, preset to the other
/// value so that every output must be written.
SRow WordToBits(const char* name, uint16_t in, const char* bits)
{
    SRow row{.name = name, .code = 85, .ops = {W(0, in)}};
    for (uint8_t k = 0; k < 16; ++k)
    {
        // The string is read lowest bit first, the reverse of how a binary number is written:
        // 0x0001 is a 1 followed by fifteen zeros, and 0x8000 has its 1 as the last character. The
        // string needs at least 16 characters, because the loop does not check its length.
        const bool bit = bits[k] == '1';
        // The offsets run from 4 for bit 0 to 34 for bit 15, so the narrowing cast loses nothing.
        row.ops.push_back(B(static_cast<uint8_t>(4 + 2 * k), !bit, bit));
    }
    return row;
}

/// Code 86: input k (B+2k) as character k of `bits`; the word W+32 expected to be `out`.
SRow BitsToWord(const char* name, const char* bits, uint16_t out)
{
    SRow row{.name = name, .code = 86, .ops = {}};
    // The sixteen inputs take the offsets 0 to 30, which puts the result word at 32.
    for (uint8_t k = 0; k < 16; ++k)
        row.ops.push_back(B(static_cast<uint8_t>(2 * k), bits[k] == '1'));
    // The complement is computed as an int, so the cast is needed to get back to 16 bits: for
    // 0xA5C3 the word starts as 0x5A3C. Every bit of the result therefore starts wrong, and a
    // handler that only sets bits, or only clears them, fails the row.
    row.ops.push_back(W(32, static_cast<uint16_t>(~out), out));
    return row;
}

// The truth table of code 3 is stored low byte first, with the polarity in the third parameter.
// Inputs 1, 0, 1, 0 select row 1 + 4 = 5, and bit 5 of 0x0020 is 1, which polarity 1 keeps. Inputs
// 0, 1, 1, 1 select row 2 + 4 + 8 = 14: bit 14 of 0x4000 is 1 and polarity 0 turns it into 0,
// while the same bit of 0xBFFF is 0 and polarity 2 turns it into 1. Polarity 2 shows that values
// other than 0 and 1 have a defined result too.
TEST_F(FbdBlockOperands, LogicBlocks)
{
    // For code 26 the remembered input at I+4 must follow B+0 in every row, including those whose
    // mode suppresses the pulse; otherwise the same edge would be seen again in the next pass. The
    // first-cycle row has the same inputs and mode as the first rising edge and differs only in
    // firstCycle, so it isolates that rule. The multiplexer rows use 111 and -222, so taking the
    // wrong input or losing the sign shows in the result.
    RunRows({
        // Code 3: a + 2b + 4c + 8d selects the truth-table bit.
        {.name = "row 5 of table 0x0020, kept",
         .code = 3,
         .ops = {B(0, 1), B(2, 0), B(4, 1), B(6, 0), B(8, 0, 1), P(10)},
         .params = {0x20, 0x00, 1}},
        {.name = "row 14 of table 0x4000, inverted",
         .code = 3,
         .ops = {B(0, 0), B(2, 1), B(4, 1), B(6, 1), B(8, 1, 0), P(10)},
         .params = {0x00, 0x40, 0}},
        {.name = "row 14 of table 0xBFFF, polarity 2 inverts",
         .code = 3,
         .ops = {B(0, 0), B(2, 1), B(4, 1), B(6, 1), B(8, 0, 1), P(10)},
         .params = {0xFF, 0xBF, 2}},
        // Code 26: edge pulse.
        {.name = "rising edge",
         .code = 26,
         .ops = {B(0, 1), B(2, 0, 1), I(4, 0, 1), P(6)},
         .params = {0}},
        {.name = "rising edge, mode 3 takes falling edges only",
         .code = 26,
         .ops = {B(0, 1), B(2, 1, 0), I(4, 0, 1), P(6)},
         .params = {3}},
        {.name = "falling edge, mode 2 takes rising edges only",
         .code = 26,
         .ops = {B(0, 0), B(2, 1, 0), I(4, 1, 0), P(6)},
         .params = {2}},
        {.name = "falling edge, mode 3",
         .code = 26,
         .ops = {B(0, 0), B(2, 0, 1), I(4, 1, 0), P(6)},
         .params = {3}},
        {.name = "steady input",
         .code = 26,
         .ops = {B(0, 1), B(2, 1, 0), I(4, 1, 1), P(6)},
         .params = {0}},
        {.name = "input high in the first cycle is no edge",
         .code = 26,
         .ops = {B(0, 1), B(2, 1, 0), I(4, 0, 1), P(6)},
         .params = {0},
         .firstCycle = true},
        // Code 31: exclusive or.
        {.name = "0 xor 0", .code = 31, .ops = {B(0, 0), B(2, 0), B(4, 1, 0)}},
        {.name = "1 xor 0", .code = 31, .ops = {B(0, 1), B(2, 0), B(4, 0, 1)}},
        {.name = "0 xor 1", .code = 31, .ops = {B(0, 0), B(2, 1), B(4, 0, 1)}},
        {.name = "1 xor 1", .code = 31, .ops = {B(0, 1), B(2, 1), B(4, 1, 0)}},
        // Code 58: multiplexer.
        {.name = "select 0 takes W+2",
         .code = 58,
         .ops = {B(0, 0), W(2, 111), W(6, -222), W(10, 0, 111)}},
        {.name = "select 1 takes W+6",
         .code = 58,
         .ops = {B(0, 1), W(2, 111), W(6, -222), W(10, 0, -222)}},
    });
}

// The operands mix signs on purpose: read as an unsigned word, -3 would be 65533, and both 7 > -3
// and 7 < -3 would come out the other way round. Rows for a disabled block start from the output
// value that an enabled block would change. In code 4, for example, mode 2 with 7 and -3 would
// write 0, so the expected 1 can only come from holding the output.
TEST_F(FbdBlockOperands, ComparisonBlocks)
{
    // For code 27, x equal to W+10 gives 1 and x equal to W+6 gives 0, whichever threshold is
    // larger: with 10 and 20, x = 20 gives 1, x = 15 holds and x = 10 gives 0; with 30 and 20, x =
    // 20 gives 1 and x = 30 gives 0. When both are 5, the W+10 side wins. The zone of code 32
    // includes both bounds, so -2 and 9 are inside while -3 and 10 are outside. For code 97, the
    // retention option matters only in the first cycle of a retained start, marked by 0x20 in
    // IS163_EtatJ9.
    RunRows({
        // Code 4: compare x and y in the mode of P+12[0].
        {.name = "mode 3, 7 > -3",
         .code = 4,
         .ops = {B(0, 1), W(2, 7), W(6, -3), B(10, 0, 1), P(12)},
         .params = {3}},
        {.name = "mode 2, 7 < -3 is false",
         .code = 4,
         .ops = {B(0, 1), W(2, 7), W(6, -3), B(10, 1, 0), P(12)},
         .params = {2}},
        {.name = "mode 5, -3 <= -3",
         .code = 4,
         .ops = {B(0, 1), W(2, -3), W(6, -3), B(10, 0, 1), P(12)},
         .params = {5}},
        {.name = "disabled holds",
         .code = 4,
         .ops = {B(0, 0), W(2, 7), W(6, -3), B(10, 1, 1), P(12)},
         .params = {2}},
        {.name = "mode 9 writes 1",
         .code = 4,
         .ops = {B(0, 1), W(2, 7), W(6, 8), B(10, 0, 1), P(12)},
         .params = {9}},
        {.name = "mode 0 writes 0",
         .code = 4,
         .ops = {B(0, 1), W(2, 7), W(6, 7), B(10, 1, 0), P(12)},
         .params = {0}},
        // Code 27: Schmitt trigger, on-threshold W+6, off-threshold W+10, output B+14.
        {.name = "on below off, x at off",
         .code = 27,
         .ops = {B(0, 1), W(2, 20), W(6, 10), W(10, 20), B(14, 0, 1)}},
        {.name = "on below off, between holds 1",
         .code = 27,
         .ops = {B(0, 1), W(2, 15), W(6, 10), W(10, 20), B(14, 1, 1)}},
        {.name = "on below off, between holds 0",
         .code = 27,
         .ops = {B(0, 1), W(2, 15), W(6, 10), W(10, 20), B(14, 0, 0)}},
        {.name = "on below off, x at on",
         .code = 27,
         .ops = {B(0, 1), W(2, 10), W(6, 10), W(10, 20), B(14, 1, 0)}},
        {.name = "on above off, x at off",
         .code = 27,
         .ops = {B(0, 1), W(2, 20), W(6, 30), W(10, 20), B(14, 0, 1)}},
        {.name = "on above off, x at on",
         .code = 27,
         .ops = {B(0, 1), W(2, 30), W(6, 30), W(10, 20), B(14, 1, 0)}},
        {.name = "equal thresholds",
         .code = 27,
         .ops = {B(0, 1), W(2, 5), W(6, 5), W(10, 5), B(14, 0, 1)}},
        {.name = "disabled holds",
         .code = 27,
         .ops = {B(0, 0), W(2, 20), W(6, 10), W(10, 20), B(14, 0, 0)}},
        // Code 32: zone [W+6, W+10], mode P+16[0].
        {.name = "inside, mode 1",
         .code = 32,
         .ops = {B(0, 1), W(2, 5), W(6, -2), W(10, 9), B(14, 0, 1), P(16)},
         .params = {1}},
        {.name = "inside, mode 0 tells outside",
         .code = 32,
         .ops = {B(0, 1), W(2, 5), W(6, -2), W(10, 9), B(14, 1, 0), P(16)},
         .params = {0}},
        {.name = "above high",
         .code = 32,
         .ops = {B(0, 1), W(2, 10), W(6, -2), W(10, 9), B(14, 1, 0), P(16)},
         .params = {1}},
        {.name = "at the low bound",
         .code = 32,
         .ops = {B(0, 1), W(2, -2), W(6, -2), W(10, 9), B(14, 0, 1), P(16)},
         .params = {1}},
        {.name = "at the high bound",
         .code = 32,
         .ops = {B(0, 1), W(2, 9), W(6, -2), W(10, 9), B(14, 0, 1), P(16)},
         .params = {1}},
        {.name = "below low, mode 2 tells outside",
         .code = 32,
         .ops = {B(0, 1), W(2, -3), W(6, -2), W(10, 9), B(14, 0, 1), P(16)},
         .params = {2}},
        {.name = "disabled holds",
         .code = 32,
         .ops = {B(0, 0), W(2, 5), W(6, -2), W(10, 9), B(14, 0, 0), P(16)},
         .params = {1}},
        // Code 97: min/max, W+6 max, W+10 min, retention option P+14[0].
        {.name = "new minimum",
         .code = 97,
         .ops = {B(0, 0), W(2, -5), W(6, 20, 20), W(10, 3, -5), P(14)},
         .params = {1}},
        {.name = "new maximum",
         .code = 97,
         .ops = {B(0, 0), W(2, 25), W(6, 20, 25), W(10, 3, 3), P(14)},
         .params = {1}},
        {.name = "inside keeps both",
         .code = 97,
         .ops = {B(0, 0), W(2, 10), W(6, 20, 20), W(10, 3, 3), P(14)},
         .params = {1}},
        {.name = "reset takes the input",
         .code = 97,
         .ops = {B(0, 1), W(2, 10), W(6, 20, 10), W(10, 3, 10), P(14)},
         .params = {1}},
        {.name = "first cycle of a retained start, option 1, restarts",
         .code = 97,
         .ops = {B(0, 0), W(2, 10), W(6, 20, 10), W(10, 3, 10), P(14)},
         .params = {1},
         .arrange = [](SInterfVariables& v) { v.IS163_EtatJ9 = 0x20; },
         .firstCycle = true},
        {.name = "first cycle of a retained start, option 0, keeps",
         .code = 97,
         .ops = {B(0, 0), W(2, 10), W(6, 20, 20), W(10, 3, 3), P(14)},
         .params = {0},
         .arrange = [](SInterfVariables& v) { v.IS163_EtatJ9 = 0x20; },
         .firstCycle = true},
        {.name = "first cycle of a normal start, option 0, restarts",
         .code = 97,
         .ops = {B(0, 0), W(2, 10), W(6, 20, 10), W(10, 3, 10), P(14)},
         .params = {0},
         .firstCycle = true},
    });
}

// Results outside -32768 to 32767 are clamped to the nearer limit and raise the error output:
// 30000 + 10000 gives 0x7FFF, and 20000 + 10000 - (-5000) = 35000 does too. The range applies to
// the final result alone, so 30000 + 10000 - 20000 passes through 40000 and still gives 20000
// without an error. An incoming error takes precedence over the calculation: the result becomes 0,
// visible because W+16 starts at 55, and the error is passed on.
TEST_F(FbdBlockOperands, ArithmeticBlocks)
{
    // Code 81 needs a product wider than 16 bits: 300 x 200 = 60000, divided by 7, gives 8571,
    // whereas a signed 16-bit product would wrap to -5536 and give -790. Dividing by 1 leaves
    // 60000 or -60000, which are clamped. For the bit conversions, both bytes of 0xA5C3 read the
    // same in either direction, so that value reveals swapped bytes but not bits reversed within a
    // byte; 0x0001 and 0x8000 are needed for that.
    RunRows({
        // Code 80: a + b - c; error out B+14, result W+16.
        {.name = "1000 + 200 - 30",
         .code = 80,
         .ops = {B(0, 0), W(2, 1000), W(6, 200), W(10, 30), B(14, 1, 0), W(16, 0, 1170)}},
        {.name = "30000 + 10000 - 0 overflows",
         .code = 80,
         .ops = {B(0, 0), W(2, 30000), W(6, 10000), W(10, 0), B(14, 0, 1), W(16, 0, 0x7FFF)}},
        {.name = "-30000 + -10000 - 0 overflows",
         .code = 80,
         .ops = {B(0, 0), W(2, -30000), W(6, -10000), W(10, 0), B(14, 0, 1), W(16, 0, -32768)}},
        {.name = "20000 + 10000 - -5000 overflows",
         .code = 80,
         .ops = {B(0, 0), W(2, 20000), W(6, 10000), W(10, -5000), B(14, 0, 1), W(16, 0, 0x7FFF)}},
        {.name = "30000 + 10000 - 20000 comes back into range",
         .code = 80,
         .ops = {B(0, 0), W(2, 30000), W(6, 10000), W(10, 20000), B(14, 1, 0), W(16, 0, 20000)}},
        {.name = "error in",
         .code = 80,
         .ops = {B(0, 1), W(2, 1000), W(6, 200), W(10, 30), B(14, 0, 1), W(16, 55, 0)}},
        // Code 81: a x b / c.
        {.name = "300 x 200 / 7",
         .code = 81,
         .ops = {B(0, 0), W(2, 300), W(6, 200), W(10, 7), B(14, 1, 0), W(16, 0, 8571)}},
        {.name = "-300 x 200 / 7 truncates toward zero",
         .code = 81,
         .ops = {B(0, 0), W(2, -300), W(6, 200), W(10, 7), B(14, 1, 0), W(16, 0, -8571)}},
        {.name = "divisor 0",
         .code = 81,
         .ops = {B(0, 0), W(2, 300), W(6, 200), W(10, 0), B(14, 0, 1), W(16, 0, 0x7FFF)}},
        {.name = "60000 is above the range",
         .code = 81,
         .ops = {B(0, 0), W(2, 300), W(6, 200), W(10, 1), B(14, 0, 1), W(16, 0, 0x7FFF)}},
        {.name = "-60000 is below the range",
         .code = 81,
         .ops = {B(0, 0), W(2, -300), W(6, 200), W(10, 1), B(14, 0, 1), W(16, 0, -32768)}},
        {.name = "error in",
         .code = 81,
         .ops = {B(0, 1), W(2, 300), W(6, 200), W(10, 7), B(14, 0, 1), W(16, 55, 0)}},
        // Codes 85 and 86: bit k of the word at B+4+2k and from B+2k.
        WordToBits("0xA5C3", 0xA5C3, "1100001110100101"),
        WordToBits("0x0001", 0x0001, "1000000000000000"),
        WordToBits("0x8000", 0x8000, "0000000000000001"),
        WordToBits("0xFFFF", 0xFFFF, "1111111111111111"),
        WordToBits("0x0000", 0x0000, "0000000000000000"),
        BitsToWord("0xA5C3", "1100001110100101", 0xA5C3),
        BitsToWord("0x8000", "0000000000000001", 0x8000),
        BitsToWord("0x0001", "1000000000000000", 0x0001),
        BitsToWord("0xFFFE", "0111111111111111", 0xFFFE),
        BitsToWord("0x0000", "0000000000000000", 0x0000),
    });
}

// In code 30, an edge is the difference between an input and its remembered value, so an up input
// that stays at 1 leaves the count at 41. The commands rank above counting: with an up edge and
// the preset command in the same pass the value is -7, not -6, and with reset and preset together
// it is 0, not 3. The remembered up input is still updated in the preset row, so that edge is used
// up and cannot count in the next pass.
TEST_F(FbdBlockOperands, CountersAndHourMeter)
{
    // The clock's seconds are 41; the hour meter's last second was 40.
    auto second41 = [](SInterfVariables& v) { v.IS133_Horloge[0] = 41; };
    // The hour meter advances when the clock's second differs from the one stored at U+22, here 41
    // against 40. Hours and minutes must be compared as one time: after the rollover the meter
    // stands at 4 h 00 against a setpoint of 3 h 14, and the output must be 1 although 0 minutes
    // is less than 14. A carry runs through all three fields in one pass, from 3 h 59 min 59 s to
    // 4 h 00 min 00 s. Reset clears them, yet the stored second still moves on to 41.
    RunRows({
        // Code 30: up B+0, down B+2, reset B+4, preset command B+6, preset W+8, output B+12,
        // value W+14, previous up I+18, previous down I+20.
        {.name = "an up edge reaches the preset",
         .code = 30,
         .ops = {B(0, 1), B(2, 0), B(4, 0), B(6, 0), W(8, 42), B(12, 0, 1), W(14, 41, 42),
                 I(18, 0, 1), I(20, 0, 0)}},
        {.name = "a down edge",
         .code = 30,
         .ops = {B(0, 0), B(2, 1), B(4, 0), B(6, 0), W(8, 41), B(12, 1, 0), W(14, 41, 40),
                 I(18, 1, 0), I(20, 0, 1)}},
        {.name = "up held, no edge",
         .code = 30,
         .ops = {B(0, 1), B(2, 0), B(4, 0), B(6, 0), W(8, 42), B(12, 1, 0), W(14, 41, 41),
                 I(18, 1, 1), I(20, 0, 0)}},
        {.name = "the preset command loads the preset",
         .code = 30,
         .ops = {B(0, 1), B(2, 0), B(4, 0), B(6, 1), W(8, -7), B(12, 0, 1), W(14, 5, -7),
                 I(18, 0, 1), I(20, 0, 0)}},
        {.name = "reset before the preset command",
         .code = 30,
         .ops = {B(0, 0), B(2, 0), B(4, 1), B(6, 1), W(8, 3), B(12, 1, 0), W(14, 5, 0), I(18, 0, 0),
                 I(20, 0, 0)}},
        // Code 10: run B+0, reset B+2, output B+4, hours W+6, minutes W+10, setpoints W+14
        // and W+18, last second U+22, seconds U+26, previous run I+30.
        {.name = "counts a second, a minute short of its setpoint",
         .code = 10,
         .ops = {B(0, 1), B(2, 0), B(4, 1, 0), W(6, 3), W(10, 14), W(14, 3), W(18, 15),
                 U(22, 40, 41), U(26, 20, 21), I(30, 1, 1)},
         .arrange = second41},
        {.name = "counts a second, at its setpoint",
         .code = 10,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 1), W(6, 3), W(10, 14), W(14, 3), W(18, 14),
                 U(22, 40, 41), U(26, 20, 21), I(30, 1, 1)},
         .arrange = second41},
        {.name = "the sixtieth second rolls the minutes into the hours",
         .code = 10,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 1), W(6, 3, 4), W(10, 59, 0), W(14, 3), W(18, 14),
                 U(22, 40, 41), U(26, 59, 0), I(30, 1, 1)},
         .arrange = second41},
        {.name = "reset",
         .code = 10,
         .ops = {B(0, 1), B(2, 1), B(4, 1, 0), W(6, 3, 0), W(10, 14, 0), W(14, 3), W(18, 14),
                 U(22, 40, 41), U(26, 20, 0), I(30, 1, 1)},
         .arrange = second41},
    });
}

// Unit 6 counts once per pass, so these rows need no elapsed time: a count of 2 becomes 3, equals
// the duration and ends the pulse. A starting edge clears whatever count was left, here 7, and
// takes new time references. In mode 1 the command going to 0 ends the pulse early and clears the
// count. Reset switches the output off but leaves the count at 2, and the command's edge in the
// same pass is remembered without starting a pulse.
TEST_F(FbdBlockOperands, PulseTimers)
{
    // Millisecond byte 0x56 and second 23: what an edge takes as its references.
    auto clock = [](SInterfVariables& v)
    {
        // Only the low byte is kept as a reference: 0x0456 gives 0x56 at U+16. The nonzero high
        // byte makes a handler that stores the whole word fail.
        v.milliseconde = 0x0456;
        v.IS133_Horloge[0] = 23;
    };
    // Code 24: command B+0, reset B+2, output B+4, count W+6, duration W+10, previous I+14,
    // references U+16 and U+20, mode P+24[0], unit P+24[2]. Code 93: duration W+4, output
    // B+8, count W+10.
    RunRows({
        {.name = "an edge starts the pulse",
         .code = 24,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 1), W(6, 7, 0), W(10, 3), I(14, 0, 1), U(16, 0x11, 0x56),
                 U(20, 0x22, 23), P(24)},
         .params = {0, 0, 6},
         .arrange = clock},
        {.name = "the pulse ends at its duration",
         .code = 24,
         .ops = {B(0, 1), B(2, 0), B(4, 1, 0), W(6, 2, 3), W(10, 3), I(14, 1, 1), U(16, 0x11),
                 U(20, 0x22), P(24)},
         .params = {0, 0, 6},
         .arrange = clock},
        {.name = "mode 1 stops with the command",
         .code = 24,
         .ops = {B(0, 0), B(2, 0), B(4, 1, 0), W(6, 1, 0), W(10, 3), I(14, 1, 0), U(16, 0x11),
                 U(20, 0x22), P(24)},
         .params = {1, 0, 6},
         .arrange = clock},
        {.name = "reset",
         .code = 24,
         .ops = {B(0, 1), B(2, 1), B(4, 1, 0), W(6, 2, 2), W(10, 3), I(14, 0, 1), U(16, 0x11),
                 U(20, 0x22), P(24)},
         .params = {0, 0, 6},
         .arrange = clock},
        {.name = "an edge starts the pulse",
         .code = 93,
         .ops = {B(0, 1), B(2, 0), W(4, 3), B(8, 0, 1), W(10, 7, 0), I(14, 0, 1), U(16, 0x11, 0x56),
                 U(20, 0x22, 23), P(24)},
         .params = {0, 0, 6},
         .arrange = clock},
        {.name = "the pulse ends at its duration",
         .code = 93,
         .ops = {B(0, 1), B(2, 0), W(4, 3), B(8, 1, 0), W(10, 2, 3), I(14, 1, 1), U(16, 0x11),
                 U(20, 0x22), P(24)},
         .params = {0, 0, 6},
         .arrange = clock},
        {.name = "mode 1 stops with the command",
         .code = 93,
         .ops = {B(0, 0), B(2, 0), W(4, 3), B(8, 1, 0), W(10, 1, 0), I(14, 1, 0), U(16, 0x11),
                 U(20, 0x22), P(24)},
         .params = {1, 0, 6},
         .arrange = clock},
    });
}

// The rows show three phases at U+36: 0 before a start or after the command drops, 1 while
// flashing, and 2 once the last cycle is over. Phase 2 differs from 0 so that a command still held
// at 1 is not taken for a new start. The references are loaded at the start only; the rows without
// a start keep 0x11 and 0x22.
TEST_F(FbdBlockOperands, Flashers)
{
    auto clock = [](SInterfVariables& v)
    {
        // The low byte 0x34 is the expected reference at U+28, and the second 17 the one at U+32.
        v.milliseconde = 0x1234;
        // The two-pass rows start in cycle 3 of 3 with a high count of 1 and a high time of 2. The
        // first pass raises the count to 2, which ends the high time, clears the count and
        // switches the output to 0. The second pass raises the low count to 1, equal to the low
        // time, which clears it and moves the phase to 2. A single pass would leave the block in
        // phase 1. In mode 2 the cycle number rises with the tick itself, from 1 to 2, while the
        // high time is still running.
        v.IS133_Horloge[0] = 17;
    };
    // Code 8: command B+0, output B+2, high-count W+4, low-count W+8, cycle number W+12, high
    // time W+16, low time W+20, number of cycles W+24, references U+28 and U+32, phase U+36;
    // P+40: mode [0], unit [2], start level [3]. Code 92: the times and number of cycles at
    // W+2, W+6, W+10, output B+14, counts W+16, W+20, cycle number W+24. Unit 6 ticks each
    // pass.
    RunRows({
        {.name = "start: cycle 1, start level 0 starts low, references taken",
         .code = 8,
         .ops = {B(0, 1), B(2, 1, 0), W(4, 5), W(8, 6), W(12, 9, 1), W(16, 2), W(20, 1), W(24, 3),
                 U(28, 0, 0x34), U(32, 0, 17), U(36, 0, 1), P(40)},
         .params = {0, 0, 6, 0},
         .arrange = clock},
        {.name = "high time over, then the low time closes the last cycle",
         .code = 8,
         .ops = {B(0, 1), B(2, 1, 0), W(4, 1, 0), W(8, 0, 0), W(12, 3, 3), W(16, 2), W(20, 1),
                 W(24, 3), U(28, 0x11), U(32, 0x22), U(36, 1, 2), P(40)},
         .params = {0, 0, 6, 1},
         .passes = 2},
        {.name = "the low time counts",
         .code = 8,
         .ops = {B(0, 1), B(2, 0, 0), W(4, 2), W(8, 0, 1), W(12, 2, 2), W(16, 2), W(20, 3),
                 W(24, 3), U(28, 0x11), U(32, 0x22), U(36, 1, 1), P(40)},
         .params = {0, 0, 6, 1}},
        {.name = "mode 2 counts the cycle number on a tick",
         .code = 8,
         .ops = {B(0, 1), B(2, 1, 1), W(4, 0, 1), W(8, 0, 0), W(12, 1, 2), W(16, 2), W(20, 3),
                 W(24, 3), U(28, 0x11), U(32, 0x22), U(36, 1, 1), P(40)},
         .params = {2, 0, 6, 1}},
        {.name = "command 0 clears",
         .code = 8,
         .ops = {B(0, 0), B(2, 1, 0), W(4, 1, 0), W(8, 2, 0), W(12, 3, 0), W(16, 2), W(20, 3),
                 W(24, 3), U(28, 0x11), U(32, 0x22), U(36, 1, 0), P(40)},
         .params = {0, 0, 6, 1}},
        {.name = "start: cycle 1, start level 0 starts low, references taken",
         .code = 92,
         .ops = {B(0, 1), W(2, 2), W(6, 1), W(10, 3), B(14, 1, 0), W(16, 5), W(20, 6), W(24, 9, 1),
                 U(28, 0, 0x34), U(32, 0, 17), U(36, 0, 1), P(40)},
         .params = {0, 0, 6, 0},
         .arrange = clock},
        {.name = "high time over, then the low time closes the last cycle",
         .code = 92,
         .ops = {B(0, 1), W(2, 2), W(6, 1), W(10, 3), B(14, 1, 0), W(16, 1, 0), W(20, 0, 0),
                 W(24, 3, 3), U(28, 0x11), U(32, 0x22), U(36, 1, 2), P(40)},
         .params = {0, 0, 6, 1},
         .passes = 2},
        {.name = "the low time counts",
         .code = 92,
         .ops = {B(0, 1), W(2, 2), W(6, 3), W(10, 3), B(14, 0, 0), W(16, 2), W(20, 0, 1),
                 W(24, 2, 2), U(28, 0x11), U(32, 0x22), U(36, 1, 1), P(40)},
         .params = {0, 0, 6, 1}},
    });
}

// Elapsed milliseconds are added to the accumulator; once it reaches the unit's length, the count
// rises by one and the remainder stays, so no time is lost between steps: 30 + 80 = 110 gives one
// step of 100 and leaves 10. The reference moves to 0x60 even while the input is idle, otherwise
// the idle time would be added later. In minutes the accumulator reaches 59990, above the signed
// 16-bit limit of 32767, so it must be handled as unsigned. The 990 + 80 row in minutes shows that
// the limit there is not 1000.
TEST_F(FbdBlockOperands, Totalisers)
{
    // The millisecond byte is 0x60, the stored reference 0x10: 80 ms pass into the
    // accumulator.
    auto clock = [](SInterfVariables& v) { v.milliseconde = 0x1260; };
    // Code 90: input B+0, stop B+2, output B+4, count W+6, setpoint W+10, previous input I+14,
    // reference U+16, accumulator W+20, mode P+24[0], unit P+24[1]. Code 94: setpoint W+4,
    // output B+8, count W+10.
    RunRows({
        {.name = "unit 2: 30 + 80 ms pass 100 ms",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 1, 0), W(6, 4, 5), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 30, 10), P(24)},
         .params = {0, 2},
         .arrange = clock},
        {.name = "unit 2: the count reaches the setpoint",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 1), W(6, 5, 6), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 95, 75), P(24)},
         .params = {0, 2},
         .arrange = clock},
        {.name = "mode 3 counts while off, inverted output",
         .code = 90,
         .ops = {B(0, 0), B(2, 0), B(4, 1, 0), W(6, 5, 6), W(10, 6), I(14, 0, 0), U(16, 0x10, 0x60),
                 W(20, 95, 75), P(24)},
         .params = {3, 2},
         .arrange = clock},
        {.name = "input at the idle level holds the accumulator",
         .code = 90,
         .ops = {B(0, 0), B(2, 0), B(4, 0, 0), W(6, 4, 4), W(10, 6), I(14, 0, 0), U(16, 0x10, 0x60),
                 W(20, 30, 30), P(24)},
         .params = {0, 2},
         .arrange = clock},
        {.name = "unit 3: 990 + 80 ms pass 1000 ms",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 0), W(6, 4, 5), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 990, 70), P(24)},
         .params = {0, 3},
         .arrange = clock},
        {.name = "unit 3: 900 + 80 ms do not",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 0), W(6, 4, 4), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 900, 980), P(24)},
         .params = {0, 3},
         .arrange = clock},
        {.name = "minutes: 59990 + 80 ms pass 60000 ms",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 0), W(6, 4, 5), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 59990, 70), P(24)},
         .params = {0, 4},
         .arrange = clock},
        {.name = "minutes: 990 + 80 ms do not",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 0), W(6, 4, 4), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 990, 1070), P(24)},
         .params = {0, 4},
         .arrange = clock},
        {.name = "unit 6 counts every pass",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 0), W(6, 4, 5), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 WAny(20, 30), P(24)},
         .params = {0, 6},
         .arrange = clock},
        {.name = "stopped, mode bits 2-7 set the output",
         .code = 90,
         .ops = {B(0, 1), B(2, 1), B(4, 0, 1), W(6, 4, 0), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 30, 0), P(24)},
         .params = {0x05, 2},
         .arrange = clock},
        {.name = "stopped, mode bits 2-7 clear",
         .code = 90,
         .ops = {B(0, 1), B(2, 1), B(4, 1, 0), W(6, 4, 0), W(10, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 30, 0), P(24)},
         .params = {0x01, 2},
         .arrange = clock},
        {.name = "mode 2: an edge starts from 0, the output inverted",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 0, 1), W(6, 4, 1), W(10, 6), I(14, 0, 1), U(16, 0x10, 0x60),
                 W(20, 30, 10), P(24)},
         .params = {2, 2},
         .arrange = clock},
        {.name = "mode 2: an edge while the output is 1 stops",
         .code = 90,
         .ops = {B(0, 1), B(2, 0), B(4, 1, 0), W(6, 4, 0), W(10, 6), I(14, 0, 1), U(16, 0x10, 0x60),
                 W(20, 30, 0), P(24)},
         .params = {2, 2},
         .arrange = clock},
        {.name = "unit 2: 30 + 80 ms pass 100 ms",
         .code = 94,
         .ops = {B(0, 1), B(2, 0), W(4, 6), B(8, 1, 0), W(10, 4, 5), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 30, 10), P(24)},
         .params = {0, 2},
         .arrange = clock},
        {.name = "unit 2: the count reaches the setpoint",
         .code = 94,
         .ops = {B(0, 1), B(2, 0), W(4, 6), B(8, 0, 1), W(10, 5, 6), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 95, 75), P(24)},
         .params = {0, 2},
         .arrange = clock},
        {.name = "stopped, mode bits 2-7 set the output",
         .code = 94,
         .ops = {B(0, 1), B(2, 1), W(4, 6), B(8, 0, 1), W(10, 4, 0), I(14, 1, 1), U(16, 0x10, 0x60),
                 W(20, 30, 0), P(24)},
         .params = {0x05, 2},
         .arrange = clock},
    });
}

// Reset acts after the storing step: with an edge and reset in the same pass, the values and the
// date are still written, and only the output at B+12 ends at 0. Without an edge the date and
// value words must keep their 9s, which no clock field or input equals, so a stray write shows. A
// trigger already high in the first cycle is remembered at I+42 but stores nothing, so the block
// waits for it to fall and rise again.
TEST_F(FbdBlockOperands, Archive)
{
    // Clock: 13:42:05, weekday 2, 24 November 2026.
    auto clock = [](SInterfVariables& v)
    {
        // The order is second, minute, hour, weekday, day, month and two-digit year. All seven
        // values differ, so a field copied from a neighbouring position is caught. Second and
        // weekday are not among the stored operands: a 5 or a 2 in any of the five date words
        // means that the wrong clock byte was read.
        const uint8_t now[7] = {5, 42, 13, 2, 24, 11, 26};
        std::memcpy(v.IS133_Horloge, now, sizeof now);
    };
    // Code 83: trigger B+0, reset B+2, values W+4 and W+8, stored B+12, minute W+14, hour
    // W+18, day W+22, month W+26, year W+30, stored values W+34 and W+38, previous I+42.
    RunRows({
        {.name = "an edge stores the values and the date",
         .code = 83,
         .ops = {B(0, 1), B(2, 0), W(4, 1234), W(8, -567), B(12, 0, 1), W(14, 0, 42), W(18, 0, 13),
                 W(22, 0, 24), W(26, 0, 11), W(30, 0, 26), W(34, 0, 1234), W(38, 0, -567),
                 I(42, 0, 1)},
         .arrange = clock},
        {.name = "reset clears the stored output of the same pass",
         .code = 83,
         .ops = {B(0, 1), B(2, 1), W(4, 1234), W(8, -567), B(12, 0, 0), W(14, 0, 42), W(18, 0, 13),
                 W(22, 0, 24), W(26, 0, 11), W(30, 0, 26), W(34, 0, 1234), W(38, 0, -567),
                 I(42, 0, 1)},
         .arrange = clock},
        {.name = "no edge stores nothing",
         .code = 83,
         .ops = {B(0, 1), B(2, 0), W(4, 1234), W(8, -567), B(12, 1, 1), W(14, 9), W(18, 9),
                 W(22, 9), W(26, 9), W(30, 9), W(34, 9), W(38, 9), I(42, 1, 1)},
         .arrange = clock},
        {.name = "a trigger high in the first cycle is no edge",
         .code = 83,
         .ops = {B(0, 1), B(2, 0), W(4, 1234), W(8, -567), B(12, 0, 0), W(14, 9), W(18, 9),
                 W(22, 9), W(26, 9), W(30, 9), W(34, 9), W(38, 9), I(42, 0, 1)},
         .arrange = clock,
         .firstCycle = true},
    });
}

} // namespace
