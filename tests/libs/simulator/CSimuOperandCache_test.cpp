// Guards the pointer operands decoded once for later passes: a program whose operand bytes are
// rewritten (between passes or by a library routine) reads through the new operand, an
// instruction that would rewrite a later one's operand is refused and leaves the code as it
// was, and an operand the address map refuses, or whose write an earlier refusal stops, stays
// refused on every pass.
#include "libs/simulator/CSimuInterpreter.h"

#include "SimuTestSupport.h"

#include <vector>

namespace
{
constexpr uint32_t kProg = CSimuAddressMap::kProgBase;
constexpr uint32_t kMots = CSimuAddressMap::kMotsBase;

/// Code 10: copies the word at operand 0's target to operand 4's target.
void CopyWord(CSimuMachine& m)
{
    m.EcritU16Vi(4, m.LitU16Vi(0));
    m.IncIndex(8);
}

/// Code 11: copies the 4 bytes at operand 4's target to operand 0's target.
void CopyLong(CSimuMachine& m)
{
    m.EcritU32Vi(0, m.LitU32Vi(4));
    m.IncIndex(8);
}

/// Code 12: copies the word at bytes 2 and 3 of operand 0's record to operand 4's target.
void CopyRecordWord(CSimuMachine& m)
{
    m.EcritU16Vi(4, m.LitS16Par(0, 2));
    m.IncIndex(8);
}

/// Code 13: copies the word at byte k of operand 0's record to operand 4's target, k the
/// instruction's byte 8.
void CopyRecordWordAt(CSimuMachine& m)
{
    m.EcritU16Vi(4, m.LitS16Par(0, m.OperandU8(8)));
    m.IncIndex(9);
}

/// Where the library routine writes its new operand address; 0 leaves the code alone.
uint32_t g_rewriteAt = 0;
uint32_t g_rewriteWith = 0;

void PutLittleEndian32(uint8_t* bytes, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
}

void RewritingRoutine()
{
    if (g_rewriteAt != 0)
        PutLittleEndian32(J9DC4c_Variables.IS160_ProgNormal + g_rewriteAt, g_rewriteWith);
    J9DC4c_Variables.Index += 1;
}

/// One instruction's bytes: the code, two head bytes and its 4-byte operand addresses.
std::vector<uint8_t> Instruction(uint8_t code, std::initializer_list<uint32_t> operands)
{
    std::vector<uint8_t> bytes{code, 0, 0};
    for (uint32_t address : operands)
    {
        bytes.resize(bytes.size() + 4);
        PutLittleEndian32(bytes.data() + bytes.size() - 4, address);
    }
    return bytes;
}

class CSimuOperandCacheTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        g_rewriteAt = 0;
        g_rewriteWith = 0;
        fbd.Set(10, CopyWord);
        fbd.Set(11, CopyLong);
        fbd.Set(12, CopyRecordWord);
        fbd.Set(13, CopyRecordWordAt);
    }

    void Load(std::initializer_list<std::vector<uint8_t>> instructions)
    {
        std::size_t at = 0;
        for (const std::vector<uint8_t>& bytes : instructions)
            for (uint8_t b : bytes)
                vars.IS160_ProgNormal[at++] = b;
        vars.IS160_ProgNormal[at] = 0;
    }

    uint16_t Word(uint32_t byte) const
    {
        return static_cast<uint16_t>(vars.IS161_Mots[byte] | vars.IS161_Mots[byte + 1] << 8);
    }

    CSimuHandlerTable fbd{SimuBuild::Fbd};
};

TEST_F(CSimuOperandCacheTest, OperandRewrittenBetweenPassesIsReadThroughItsNewAddress)
{
    vars.IS161_Mots[0] = 0x34, vars.IS161_Mots[1] = 0x12;
    vars.IS161_Mots[20] = 0x78, vars.IS161_Mots[21] = 0x56;
    Load({Instruction(10, {kMots + 0, kMots + 10})});
    CSimuInterpreter interpreter(vars, fbd);
    interpreter.RunCyclicProgram();
    EXPECT_EQ(Word(10), 0x1234);
    // The source operand sits at code bytes 3..6.
    PutLittleEndian32(vars.IS160_ProgNormal + 3, kMots + 20);
    interpreter.RunCyclicProgram();
    EXPECT_EQ(Word(10), 0x5678);
    EXPECT_EQ(vars.IS175_Erreur, 0);
}

TEST_F(CSimuOperandCacheTest, AnInstructionRewritingALaterOperandIsRefusedAndTheCodeStays)
{
    vars.IS161_Mots[0] = 0x34, vars.IS161_Mots[1] = 0x12;
    // The first instruction (11 bytes) would copy the long at words byte 40 over the second's
    // source operand, code bytes 11 + 3 = 14..17.
    Load({Instruction(11, {kProg + 14, kMots + 40}), Instruction(10, {kMots + 0, kMots + 10})});
    PutLittleEndian32(vars.IS161_Mots + 40, kMots + 20);
    CSimuInterpreter interpreter(vars, fbd);
    for (int pass = 0; pass < 2; ++pass)
    {
        vars.IS175_Erreur = 0;
        interpreter.RunCyclicProgram();
        EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode) << pass;
        EXPECT_EQ(vars.IS160_ProgNormal[14], static_cast<uint8_t>(kMots)) << pass;
        EXPECT_EQ(vars.IS160_ProgNormal[16], static_cast<uint8_t>(kMots >> 16)) << pass;
        // The pass ended at the refused instruction: the copy never ran.
        EXPECT_EQ(Word(10), 0) << pass;
    }
}

TEST_F(CSimuOperandCacheTest, OperandRewrittenByALibraryRoutineIsReadThroughItsNewAddress)
{
    vars.MetierRoutines[0] = RewritingRoutine;
    vars.IS184_Slot[0].routine = 1;
    vars.IS161_Mots[0] = 0x34, vars.IS161_Mots[1] = 0x12;
    vars.IS161_Mots[20] = 0x78, vars.IS161_Mots[21] = 0x56;
    // The routine's instruction is 4 bytes: the copy's source operand is at code bytes 7..10.
    Load({{192, 0, 0, 0}, Instruction(10, {kMots + 0, kMots + 10})});
    CSimuInterpreter interpreter(vars, fbd);
    interpreter.RunCyclicProgram();
    EXPECT_EQ(Word(10), 0x1234);
    g_rewriteAt = 7;
    g_rewriteWith = kMots + 20;
    interpreter.RunCyclicProgram();
    EXPECT_EQ(Word(10), 0x5678);
    EXPECT_EQ(vars.IS175_Erreur, 0);
}

TEST_F(CSimuOperandCacheTest, OperandsKeepTheirReadsAndRefusalsOnEveryPass)
{
    struct Case
    {
        const char* name;
        uint8_t code;
        uint32_t source;
        uint32_t target;
        bool refused;
        uint16_t copied; ///< the word at words byte 10 after each pass
        uint8_t k = 0;   ///< code 13's byte of the record
    };
    // Words byte 4094 holds 0xAA, byte 4095 (the last) 0xBB; parameter bytes 0..3 hold 0x11,
    // 0, 0x22, 0x33, bytes 200 and 201 0x66 and 0x77, and the last two, 32766 and 32767, 0x44
    // and 0x55.
    constexpr uint32_t kParam = CSimuAddressMap::kParamBase;
    const Case cases[] = {
        {"word ending at the memory's end", 10, kMots + 4094, kMots + 10, false, 0xBBAA},
        {"word running past the memory's end", 10, kMots + 4095, kMots + 10, true, 0},
        {"source in no memory stops the write", 10, 0, kMots + 10, true, 0},
        {"target past the memory's end", 10, kParam, kMots + 4095, true, 0},
        {"parameter record", 10, kParam, kMots + 10, false, 0x0011},
        {"record bytes 2 and 3", 12, kParam, kMots + 10, false, 0x3322},
        {"record ending at the memory's end", 12, kParam + 32764, kMots + 10, false, 0x5544},
        {"record bytes past the memory's end", 12, kParam + 32765, kMots + 10, true, 0},
        {"record bytes far past the first 4", 13, kParam, kMots + 10, false, 0x7766, 200},
        {"record bytes past 4 ending at the memory's end", 13, kParam + 32700, kMots + 10, false,
         0x5544, 66},
        {"record bytes past 4 running past the memory's end", 13, kParam + 32700, kMots + 10, true,
         0, 67},
        {"record in the words, bytes past 4 at their end", 13, kMots + 4088, kMots + 10, false,
         0xBBAA, 6},
        {"record in the words, bytes past 4 past their end", 13, kMots + 4088, kMots + 10, true, 0,
         7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        vars.IS161_Mots[4094] = 0xAA, vars.IS161_Mots[4095] = 0xBB;
        vars.IS162_ParamNormal[0] = 0x11;
        vars.IS162_ParamNormal[2] = 0x22, vars.IS162_ParamNormal[3] = 0x33;
        vars.IS162_ParamNormal[200] = 0x66, vars.IS162_ParamNormal[201] = 0x77;
        vars.IS162_ParamNormal[32766] = 0x44, vars.IS162_ParamNormal[32767] = 0x55;
        std::vector<uint8_t> instruction = Instruction(c.code, {c.source, c.target});
        if (c.code == 13)
            instruction.push_back(c.k);
        Load({instruction});
        CSimuInterpreter interpreter(vars, fbd);
        for (int pass = 0; pass < 2; ++pass)
        {
            vars.IS175_Erreur = 0;
            interpreter.RunCyclicProgram();
            EXPECT_EQ(vars.IS175_Erreur, c.refused ? kErrorUndefinedCode : 0) << pass;
            EXPECT_EQ(Word(10), c.copied) << pass;
        }
    }
}

} // namespace
