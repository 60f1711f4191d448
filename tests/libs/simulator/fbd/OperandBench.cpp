/*
 * Turns each table row into a short byte-code program, runs it through the interpreter and
 * compares controller memory with the row's expectations. The length table and the operand
 * encoding fix the program's bytes; the same address arithmetic then places the start values and
 * finds the results, so these steps must change together. All rows share the one global controller
 * state, which is why a row begins by clearing it. Layout mistakes in a row stop that row alone,
 * while mismatches after the run are collected.
 */
#include "OperandBench.h"

#include <algorithm>
#include <cstring>

namespace OperandBench
{

namespace
{

constexpr unsigned kFirstBit = 800;  ///< bit address of the bit operand at offset 0
constexpr unsigned kFirstByte = 200; ///< word-memory byte of the pointer operand at offset 0
// Far above the operand bits, which start at 800 and stay within the longest listed length of 48,
// so no operand shares this bit.
constexpr uint16_t kSentinelBit = 4000;
constexpr uint32_t kSentinelLength = 5; ///< head and one bit operand

// Length counts operand bytes only; the three head bytes are added separately.
struct SLength
{
    uint8_t code;
    uint8_t length;
};

// The operand lengths of the instruction set, for the codes the rows run.
constexpr SLength kLengths[] = {
    {3, 14},  {4, 16},  {7, 10},  {8, 44},  {10, 36}, {11, 3},  {12, 6},  {13, 3},
    {14, 5},  {15, 7},  {17, 7},  {18, 9},  {19, 4},  {20, 8},  {24, 28}, {26, 10},
    {27, 16}, {30, 26}, {31, 6},  {32, 20}, {34, 12}, {37, 8},  {41, 3},  {42, 14},
    {45, 16}, {46, 10}, {47, 8},  {48, 22}, {53, 12}, {58, 14}, {59, 2},  {61, 8},
    {62, 16}, {63, 6},  {64, 10}, {65, 4},  {66, 8},  {67, 8},  {68, 12}, {69, 8},
    {70, 12}, {73, 8},  {74, 12}, {80, 20}, {81, 20}, {83, 48}, {85, 36}, {86, 36},
    {88, 8},  {90, 28}, {92, 44}, {93, 28}, {94, 28}, {97, 18}, {98, 24}, {99, 8},
};

uint32_t Size(Kind kind)
{
    switch (kind)
    {
    case Kind::Bit:
    case Kind::IntBit:
    case Kind::K16:
        return 2;
    case Kind::K8:
        return 1;
    // Pointers and 32-bit constants: a byte operand also takes 4 bytes here, because the
    // instruction holds its address.
    default:
        return 4;
    }
}

/// What the instruction holds for the operand: a bit address, a controller address or the
/// constant itself.
uint32_t Encoding(const SOp& op)
{
    switch (op.kind)
    {
    case Kind::Bit:
    case Kind::IntBit:
        return kFirstBit + op.at;
    case Kind::Word:
    case Kind::Byte:
    case Kind::Dword:
        // Doubling the offset keeps values apart: pointers at offsets 0 and 4 reach bytes 200 and
        // 208, leaving room for a 32-bit value.
        return CSimuAddressMap::kMotsBase + kFirstByte + 2u * op.at;
    case Kind::Par:
        return CSimuAddressMap::kParamBase;
    default:
        return static_cast<uint32_t>(op.set);
    }
}

const char* Name(Kind kind)
{
    switch (kind)
    {
    case Kind::Bit:
        return "B+";
    case Kind::IntBit:
        return "I+";
    case Kind::Word:
        return "W+";
    case Kind::Byte:
        return "U+";
    case Kind::Dword:
        return "D+";
    default:
        return "operand at ";
    }
}

} // namespace

// Returns 0 for an unlisted code, which no listed entry uses, so the caller can treat it as
// missing.
uint8_t OperandLength(uint8_t code)
{
    for (const SLength& l : kLengths)
        if (l.code == code)
            return l.length;
    return 0;
}

void Fixture::RunRows(const std::vector<SRow>& rows)
{
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "code " << int(row.code) << ": " << row.name);
        RunRow(row);
    }
}

void Fixture::RunRow(const SRow& row)
{
    std::memset(&vars, 0, sizeof vars);
    // Run() flags a first cycle only when the counter is 0; starting at 1 gives an ordinary cycle.
    // Initialisation rows don't use this counter.
    passes = row.firstCycle ? 0 : 1;

    const uint8_t length = OperandLength(row.code);
    ASSERT_NE(length, 0) << "no operand length for this code";
    // Bytes that no operand of the row covers stay 0.
    std::vector<uint8_t> code(3u + length, 0);
    code[0] = row.code;
    code[1] = kBlockNumber;
    std::vector<bool> used(length, false);
    for (const SOp& op : row.ops)
    {
        const uint32_t size = Size(op.kind);
        // With length 10, a pointer fits at offset 6 at the latest (6 + 4 = 10).
        ASSERT_LE(op.at + size, length) << Name(op.kind) << int(op.at) << " past the operands";
        const uint32_t value = Encoding(op);
        for (uint32_t i = 0; i < size; ++i)
        {
            ASSERT_FALSE(used[op.at + i]) << Name(op.kind) << int(op.at) << " overlaps";
            used[op.at + i] = true;
            code[3u + op.at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }
    CInstr sentinel(39);
    sentinel.Bit(kSentinelBit);
    code.insert(code.end(), sentinel.Bytes().begin(), sentinel.Bytes().end());
    // The zero code ends the program.
    code.push_back(0);
    uint8_t* program = row.init ? vars.IS166_InitNormal : vars.IS160_ProgNormal;
    const uint32_t base = row.init ? CSimuAddressMap::kInitBase : CSimuAddressMap::kProgBase;
    std::memcpy(program, code.data(), code.size());
    // Starts at offset 0 of the parameter area, the address every parameter operand encodes.
    std::copy(row.params.begin(), row.params.end(), vars.IS162_ParamNormal);

    for (const SOp& op : row.ops)
    {
        const unsigned byte = kFirstByte + 2u * op.at;
        const uint32_t v = static_cast<uint32_t>(op.set);
        switch (op.kind)
        {
        case Kind::Bit:
            SetBit(kFirstBit + op.at, v != 0);
            break;
        case Kind::IntBit:
            // Only ones need writing, since the state was cleared above.
            if (v != 0)
                vars.IS161_BitsInt[(kFirstBit + op.at) / 8] |= 1u << ((kFirstBit + op.at) % 8);
            break;
        case Kind::Word:
            SetWord(byte, static_cast<int16_t>(v & 0xFFFF));
            break;
        case Kind::Byte:
            vars.IS161_Mots[byte] = static_cast<uint8_t>(v);
            break;
        case Kind::Dword:
            for (unsigned i = 0; i < 4; ++i)
                vars.IS161_Mots[byte + i] = static_cast<uint8_t>(v >> (8 * i));
            break;
        default:
            break;
        }
    }
    // Runs after the operands are set, so it can override them, and before the error code is
    // sampled, so an error it sets is not counted as a change.
    if (row.arrange != nullptr)
        row.arrange(vars);

    const uint8_t errorBefore = vars.IS175_Erreur;
    for (int p = 0; p < row.passes; ++p)
    {
        if (row.init)
            RunInit();
        else
            Run();
    }
    EXPECT_EQ(vars.AccesRefuse, 0) << "an operand was refused";
    EXPECT_EQ(vars.IS175_Erreur, errorBefore);
    // For length 10 this is base + 3 + 10 + 5 = base + 18, the position of the closing zero.
    EXPECT_EQ(vars.Index, base + 3u + length + kSentinelLength)
        << "the pass did not end after the next instruction";
    EXPECT_TRUE(GetBit(kSentinelBit)) << "the next instruction did not run";

    for (const SOp& op : row.ops)
    {
        // Constants, parameter records and unchecked words carry no expectation.
        if (op.expect == kNone)
            continue;
        const unsigned byte = kFirstByte + 2u * op.at;
        const uint32_t expected = static_cast<uint32_t>(op.expect);
        switch (op.kind)
        {
        case Kind::Bit:
            EXPECT_EQ(GetBit(kFirstBit + op.at), expected != 0) << "B+" << int(op.at);
            break;
        case Kind::IntBit:
        {
            const unsigned a = kFirstBit + op.at;
            EXPECT_EQ((vars.IS161_BitsInt[a / 8] >> (a % 8)) & 1, expected != 0)
                << "I+" << int(op.at);
            break;
        }
        case Kind::Word:
            // Comparing as unsigned 16-bit lets a row write either -1 or 65535 for 0xFFFF.
            EXPECT_EQ(static_cast<uint16_t>(GetWord(byte)), expected & 0xFFFF)
                << "W+" << int(op.at);
            break;
        case Kind::Byte:
            EXPECT_EQ(vars.IS161_Mots[byte], expected & 0xFF) << "U+" << int(op.at);
            break;
        case Kind::Dword:
        {
            uint32_t v = 0;
            // Assembles from the highest byte down, as the value is stored low byte first.
            for (unsigned i = 4; i-- > 0;)
                v = v << 8 | vars.IS161_Mots[byte + i];
            EXPECT_EQ(v, expected) << "D+" << int(op.at);
            break;
        }
        default:
            break;
        }
    }
    if (row.verify != nullptr)
        row.verify(vars);
}

} // namespace OperandBench
