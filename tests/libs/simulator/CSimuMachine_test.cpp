// Guards operand access through checked controller addresses: bit operands, little-endian
// values at odd addresses, parameter records read and rewritten, the instruction pointer step, and
// an address outside every memory refused (read as 0, nothing written, the instruction marked
// faulty); with a pass's code, operands read from its bytes only while `Index` is followed, and
// none read past its end.
#include "libs/simulator/CSimuMachine.h"

#include "SimuTestSupport.h"

#include <vector>

namespace
{
constexpr uint32_t kProg = CSimuAddressMap::kProgBase;
constexpr uint32_t kMots = CSimuAddressMap::kMotsBase;
constexpr uint32_t kParam = CSimuAddressMap::kParamBase;

class CSimuMachineTest : public SimuVariablesTest
{
protected:
    /// Puts an instruction's operand bytes at the start of the cyclic program, `Index` on them.
    void Operands(std::initializer_list<uint8_t> bytes)
    {
        WriteProgram(vars.IS160_ProgNormal, bytes);
        vars.Index = kProg;
    }
    static void Address(uint8_t* at, uint32_t address)
    {
        for (int i = 0; i < 4; ++i)
            at[i] = static_cast<uint8_t>(address >> (8 * i));
    }

    CSimuMachine machine{vars};
};
} // namespace

TEST_F(CSimuMachineTest, BitOperandAddressesByteTimesEightPlusBitAndOnlyTheLowByteOfVCounts)
{
    Operands({0x13, 0x00});
    machine.EcritBitExt(0, 1);
    EXPECT_EQ(vars.IS161_Bits[2], 0x08);
    EXPECT_EQ(machine.LitBitExt(0), 1u);
    machine.EcritBitExt(0, 0x100);
    EXPECT_EQ(vars.IS161_Bits[2], 0x00);
    EXPECT_EQ(machine.LitBitExt(0), 0u);

    // The internal bits are a memory of their own; the highest bit address is inside it.
    Operands({0xFF, 0xFF});
    machine.EcritBitVi(0, 1);
    EXPECT_EQ(vars.IS161_BitsInt[8191], 0x80);
    EXPECT_EQ(vars.IS161_Bits[8191], 0x00);
    EXPECT_FALSE(machine.Refused());
}

TEST_F(CSimuMachineTest, WordValuesAreLittleEndianAndMayLieAtAnOddAddress)
{
    Operands({0, 0});
    Address(vars.IS160_ProgNormal, kMots + 3);
    machine.EcritS16Ext(0, 0x12345678);
    EXPECT_EQ(vars.IS161_Mots[3], 0x78);
    EXPECT_EQ(vars.IS161_Mots[4], 0x56);
    EXPECT_EQ(vars.IS161_Mots[5], 0x00);
    EXPECT_EQ(machine.LitS16Ps(0), 0x5678u);
    machine.EcritU32Vi(0, 0xA1B2C3D4);
    EXPECT_EQ(machine.LitU32Vi(0), 0xA1B2C3D4u);
    EXPECT_EQ(machine.LitU8Vi(0), 0xD4u);
    EXPECT_EQ(vars.IS161_Mots[6], 0xA1);
    EXPECT_FALSE(machine.Refused());
}

TEST_F(CSimuMachineTest, ParameterOperandsReadByteKOfTheBlocksRecord)
{
    Operands({0, 0, 0, 0, 0});
    Address(vars.IS160_ProgNormal + 1, kParam + 100);
    vars.IS162_ParamNormal[100 + 7] = 0x34;
    vars.IS162_ParamNormal[100 + 8] = 0x12;
    EXPECT_EQ(machine.LitU8Par(1, 7), 0x34u);
    EXPECT_EQ(machine.LitS16Par(1, 0x107), 0x1234u); // only the low byte of k counts
}

TEST_F(CSimuMachineTest, ARecordWriteStoresByteKOfTheBlocksRecordAndNowhereElse)
{
    Operands({0, 0, 0, 0, 0});
    Address(vars.IS160_ProgNormal + 1, kParam + 100);
    machine.EcritS16Par(1, 0x107, 0xABCD1234); // only the low byte of k counts
    EXPECT_EQ(vars.IS162_ParamNormal[107], 0x34);
    EXPECT_EQ(vars.IS162_ParamNormal[108], 0x12);
    EXPECT_EQ(vars.IS162_ParamNormal[109], 0x00);
    EXPECT_FALSE(machine.Refused());

    // A record operand into the words, a program or across the end of the parameters writes
    // nothing and marks the instruction.
    struct Case
    {
        const char* name;
        uint32_t record;
        uint32_t k;
    };
    const Case cases[] = {
        {"the words", kMots, 0},
        {"the cyclic program", kProg, 8},
        {"across the end of the parameters", kParam + kParamNormalSize - 3, 2},
        {"wrapping round the space", 0xFFFFFFFF, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Operands({0, 0, 0, 0, 0});
        Address(vars.IS160_ProgNormal + 1, c.record);
        const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(&vars),
                                          reinterpret_cast<uint8_t*>(&vars) + sizeof vars);
        machine.EcritS16Par(1, c.k, 0xFFFF);
        EXPECT_TRUE(machine.Refused());
        vars.AccesRefuse = 0;
        const std::vector<uint8_t> after(reinterpret_cast<uint8_t*>(&vars),
                                         reinterpret_cast<uint8_t*>(&vars) + sizeof vars);
        EXPECT_TRUE(before == after);
    }
}

TEST_F(CSimuMachineTest, IncIndexAddsTheLowByteOnly)
{
    vars.Index = kProg;
    machine.IncIndex(0x1FF);
    EXPECT_EQ(vars.Index, kProg + 255);
}

TEST_F(CSimuMachineTest, AnAddressOutsideEveryMemoryIsRefusedNeverDereferenced)
{
    struct Case
    {
        const char* name;
        uint32_t address;
    };
    const Case cases[] = {
        {"null", 0},
        {"below the words", kMots - 1},
        {"a 16-bit value across the end of the words", kMots + kMotsSize - 1},
        {"past the parameters", kParam + kParamNormalSize},
        {"an absolute host-like pointer", 0x7FFF1234},
        {"the top of the space", 0xFFFFFFFF},
        // The programs and the header copy are memories, but no operand's: a program that
        // reached them could rewrite its own code, its password or its valid mark.
        {"the operand's own bytes in the cyclic program", kProg},
        {"the initialisation program", CSimuAddressMap::kInitBase},
        {"the header copy's valid mark", CSimuAddressMap::kTableConf2Base + 256},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Operands({0, 0, 0, 0});
        Address(vars.IS160_ProgNormal, c.address);
        const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(&vars),
                                          reinterpret_cast<uint8_t*>(&vars) + sizeof vars);
        EXPECT_EQ(machine.LitS16Ext(0), 0u);
        EXPECT_TRUE(machine.Refused());
        vars.AccesRefuse = 0;
        EXPECT_EQ(machine.LitS16Par(0, 0), 0u);
        EXPECT_TRUE(machine.Refused());
        vars.AccesRefuse = 0;
        machine.EcritS16Var(0, 0xFFFF);
        EXPECT_TRUE(machine.Refused());
        vars.AccesRefuse = 0;
        machine.WriteU32(c.address, 0xFFFFFFFF);
        EXPECT_TRUE(machine.Refused());
        vars.AccesRefuse = 0;
        const std::vector<uint8_t> after(reinterpret_cast<uint8_t*>(&vars),
                                         reinterpret_cast<uint8_t*>(&vars) + sizeof vars);
        EXPECT_TRUE(before == after);
    }
}

TEST_F(CSimuMachineTest, AnOperandReadPastTheEndOfTheProgramIsRefused)
{
    vars.Index = kProg + kProgNormalSize - 1;
    EXPECT_EQ(machine.LitBitExt(0), 0u);
    EXPECT_TRUE(machine.Refused());
}

TEST_F(CSimuMachineTest, InAPassOperandsFollowIndexAndStopAtTheEndOfTheCode)
{
    // Two instructions' operands: a bit operand (bit 9 = byte 1, bit 1) and a word pointer.
    WriteProgram(vars.IS160_ProgNormal, {0x09, 0x00, 0, 0, 0, 0});
    Address(vars.IS160_ProgNormal + 2, kMots + 10);
    vars.IS161_Bits[1] = 0x02;
    vars.IS161_Mots[10] = 0x34;
    vars.IS161_Mots[11] = 0x12;
    vars.Index = kProg;
    CSimuMachine pass(vars, kProg, vars.IS160_ProgNormal, kProgNormalSize);
    EXPECT_EQ(pass.LitBitExt(0), 1u);
    pass.IncIndex(2);
    // Without FollowIndex the operand is still the one at the new Index, read through the map.
    EXPECT_EQ(pass.LitU16Vi(0), 0x1234u);
    pass.FollowIndex();
    EXPECT_EQ(pass.LitU16Vi(0), 0x1234u);
    EXPECT_EQ(pass.OperandU32(0), kMots + 10);
    EXPECT_FALSE(pass.Refused());

    // Two bytes before the end: a bit operand fits, a pointer operand does not.
    vars.IS160_ProgNormal[kProgNormalSize - 2] = 0x09;
    vars.IS160_ProgNormal[kProgNormalSize - 1] = 0x00;
    vars.Index = kProg + kProgNormalSize - 2;
    pass.FollowIndex();
    EXPECT_EQ(pass.LitBitExt(0), 1u);
    EXPECT_FALSE(pass.Refused());
    EXPECT_EQ(pass.OperandU32(0), 0u);
    EXPECT_TRUE(pass.Refused());
}

TEST_F(CSimuMachineTest, BitRunsWriteBitKOfTheValueThroughTheOperandAtOffPlus2K)
{
    // Operands at offset 2: bit 3 (byte 0), bit 9 (byte 1, bit 1), bit 16 (byte 2, bit 0);
    // value 0b101 sets the first and third and clears the second.
    struct SCase
    {
        const char* name;
        bool inPass;  // the pass's machine reads the operands from the code's bytes
        bool refused; // an earlier access of the instruction was refused
        uint8_t byte0, byte1, byte2;
    };
    const SCase cases[] = {
        {"through the code", true, false, 0x08, 0xFD, 0x01},
        {"through the map", false, false, 0x08, 0xFD, 0x01},
        {"after a refusal, in a pass", true, true, 0x00, 0xFF, 0x00},
        {"after a refusal, through the map", false, true, 0x00, 0xFF, 0x00},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Operands({0xEE, 0xEE, 0x03, 0x00, 0x09, 0x00, 0x10, 0x00});
        vars.IS161_Bits[0] = 0x00;
        vars.IS161_Bits[1] = 0xFF;
        vars.IS161_Bits[2] = 0x00;
        vars.AccesRefuse = c.refused ? 1 : 0;
        CSimuMachine pass(vars, kProg, vars.IS160_ProgNormal, kProgNormalSize);
        CSimuMachine& m = c.inPass ? pass : machine;
        m.EcritBitsExt(2, 3, 0b101);
        EXPECT_EQ(vars.IS161_Bits[0], c.byte0);
        EXPECT_EQ(vars.IS161_Bits[1], c.byte1);
        EXPECT_EQ(vars.IS161_Bits[2], c.byte2);
        EXPECT_EQ(m.Refused(), c.refused);
    }
}

TEST_F(CSimuMachineTest, ABitRunBackOnAByteItLeftKeepsEveryBitAndTheLastWriteOfEach)
{
    // Bits 3 (byte 0), 9 (byte 1), 4 (byte 0 again), 3 again and 10 (byte 1 again) take 1, 1, 1,
    // 0, 0: byte 0 ends with bit 4 only (bit 3 set, then cleared), byte 1, which had bit 2 set,
    // ends with bit 1 only. A forced bit 3 at 1, written first with its forced value and then
    // with the other one, is held after the instruction; bit 4 beside it keeps what was written.
    // A forced bit 4 at 0 written once with 1 is held at 0 after it.
    struct SCase
    {
        const char* name;
        bool inPass;
        bool forced;
        SForcageSimu forcing;
        uint8_t byte0, byte1;
    };
    const SCase cases[] = {
        {"through the code", true, false, {1, {3, 0}, 1}, 0x10, 0x02},
        {"through the map", false, false, {1, {3, 0}, 1}, 0x10, 0x02},
        {"through the code, bit 3 forced", true, true, {1, {3, 0}, 1}, 0x18, 0x02},
        {"through the code, bit 4 forced at 0", true, true, {1, {4, 0}, 0}, 0x00, 0x02},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Operands({0x03, 0x00, 0x09, 0x00, 0x04, 0x00, 0x03, 0x00, 0x0A, 0x00});
        vars.IS161_Bits[0] = 0x00;
        vars.IS161_Bits[1] = 0x04;
        vars.ForceVerrouSimu[0] = c.forcing;
        vars.NbrForcageSimu = c.forced ? 1 : 0;
        CSimuForcings forcings;
        CSimuMachine pass(vars, kProg, vars.IS160_ProgNormal, kProgNormalSize);
        if (forcings.Map(vars))
            pass.WatchForcings(&forcings);
        pass.FollowIndex();
        CSimuMachine& m = c.inPass ? pass : machine;
        m.EcritBitsExt(0, 5, 0b00111);
        m.RestoreForcedPlaces();
        EXPECT_EQ(vars.IS161_Bits[0], c.byte0);
        EXPECT_EQ(vars.IS161_Bits[1], c.byte1);
        EXPECT_FALSE(m.Refused());
    }
}

TEST_F(CSimuMachineTest, ABitRunPastTheEndOfTheProgramWritesTheBitsBeforeItsRefusal)
{
    // Two operands fit in the program's last 4 bytes (bits 3 and 9); the third runs past it.
    vars.IS160_ProgNormal[kProgNormalSize - 4] = 0x03;
    vars.IS160_ProgNormal[kProgNormalSize - 3] = 0x00;
    vars.IS160_ProgNormal[kProgNormalSize - 2] = 0x09;
    vars.IS160_ProgNormal[kProgNormalSize - 1] = 0x00;
    vars.Index = kProg + kProgNormalSize - 4;
    CSimuMachine pass(vars, kProg, vars.IS160_ProgNormal, kProgNormalSize);
    pass.EcritBitsExt(0, 3, 0b111);
    EXPECT_EQ(vars.IS161_Bits[0], 0x08);
    EXPECT_EQ(vars.IS161_Bits[1], 0x02);
    EXPECT_TRUE(pass.Refused());
}

TEST_F(CSimuMachineTest, HeadBytesAreTheCodeAndBlockNumberBeforeIndex)
{
    WriteProgram(vars.IS160_ProgNormal, {0, 0, 0, 29, 7, 0});
    vars.Index = kProg + 6;
    CSimuMachine pass(vars, kProg, vars.IS160_ProgNormal, kProgNormalSize);
    EXPECT_EQ(pass.HeadByte(0), 29u);
    EXPECT_EQ(pass.HeadByte(1), 7u);
    EXPECT_EQ(machine.HeadByte(0), 29u);
    EXPECT_EQ(machine.HeadByte(1), 7u);
    // Before the start of the program there is no memory.
    vars.Index = kProg + 2;
    EXPECT_EQ(machine.HeadByte(0), 0u);
    EXPECT_TRUE(machine.Refused());
}

TEST_F(CSimuMachineTest, ReadBytesCopiesARangeWhollyInsideOneMemoryElseRefusesIt)
{
    struct Case
    {
        const char* name;
        uint32_t address;
        uint32_t count;
        bool refused;
    };
    const Case cases[] = {
        {"inside the parameters", kParam + 100, 4, false},
        {"up to the last parameter byte", kParam + kParamNormalSize - 4, 4, false},
        {"across the end of the parameters", kParam + kParamNormalSize - 3, 4, true},
        {"outside every memory", 0x10, 4, true},
        {"no byte at all", 0x10, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        uint8_t* const params = vars.IS162_ParamNormal;
        for (uint32_t k = 0; k < 4; ++k)
        {
            params[100 + k] = static_cast<uint8_t>(0xA0 + k);
            params[kParamNormalSize - 4 + k] = static_cast<uint8_t>(0xB0 + k);
        }
        uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        machine.ReadBytes(c.address, out, c.count);
        EXPECT_EQ(machine.Refused(), c.refused);
        for (uint32_t k = 0; k < c.count; ++k)
        {
            const uint32_t offset = c.address - kParam + k;
            EXPECT_EQ(out[k], c.refused ? 0 : params[offset]);
        }
        if (c.count == 0)
        {
            EXPECT_EQ(out[0], 0xEE);
        }
    }
}

TEST(CSimuAddressMapTest, EachMemoryEndsWhereItsSizeSays)
{
    SInterfVariables& vars = J9DC4c_Variables;
    struct Case
    {
        const char* name;
        uint32_t address;
        uint32_t length;
        const uint8_t* expected;
    };
    const Case cases[] = {
        {"last word byte", kMots + kMotsSize - 1, 1, vars.IS161_Mots + kMotsSize - 1},
        {"across the end of the words", kMots + kMotsSize - 1, 2, nullptr},
        {"first internal word", CSimuAddressMap::kMotsIntBase, 2, vars.IS161_MotsInt},
        {"past the internal words", CSimuAddressMap::kMotsIntBase + kMotsIntSize, 1, nullptr},
        {"just below the parameters", kParam - 1, 1, nullptr},
        {"the whole parameter memory", kParam, kParamNormalSize, vars.IS162_ParamNormal},
        {"last program byte", kProg + kProgNormalSize - 1, 1,
         vars.IS160_ProgNormal + kProgNormalSize - 1},
        {"past the program", kProg + kProgNormalSize, 1, nullptr},
        {"initialisation program", CSimuAddressMap::kInitBase + 5, 4, vars.IS166_InitNormal + 5},
        {"last header byte", CSimuAddressMap::kTableConf2Base + kTableConf2Size - 1, 1,
         vars.IS156_TableConf2 + kTableConf2Size - 1},
        {"past the header", CSimuAddressMap::kTableConf2Base + kTableConf2Size, 1, nullptr},
        {"a length that wraps the space", kMots + 2, 0xFFFFFFFF, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSimuAddressMap::Translate(vars, c.address, c.length), c.expected);
    }
}

TEST(CSimuAddressMapTest, SimulatorTargetHoldsTheSimulatorsMap)
{
    const SDescCible target = CSimuAddressMap::SimulatorTarget();
    EXPECT_EQ(target.byteOrder, 1u);
    EXPECT_EQ(target.firstLibraryCode, 192);
    EXPECT_EQ(target.slotCount, 64);
    EXPECT_EQ(target.libraryStride, 0);
    EXPECT_EQ(target.reserved, 253);
    EXPECT_EQ(target.forcingCapacity, 256);
    struct Zone
    {
        uint8_t width;
        uint32_t base;
        uint16_t count;
    };
    const Zone zones[kZoneCount] = {
        {2, 0, 2048},       {4, kMots, 2048},
        {2, 0, 1024},       {4, CSimuAddressMap::kMotsIntBase, 1024},
        {4, kParam, 32767}, {0, 0, 32767},
        {0, 0, 65535},      {0, 0, 512},
    };
    for (int i = 0; i < kZoneCount; ++i)
    {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(target.zones[i].width, zones[i].width);
        EXPECT_EQ(target.zones[i].base, zones[i].base);
        EXPECT_EQ(target.zones[i].count, zones[i].count);
    }
    // Every operand index that the loader may write in areas 2, 4 and 5 reaches its memory.
    for (int i : {kZoneOutputWords, kZoneInternalWords, kZoneParameters})
    {
        SCOPED_TRACE(i + 1);
        const SDescZone& zone = target.zones[i];
        EXPECT_NE(CSimuAddressMap::Translate(J9DC4c_Variables, zone.base + zone.count - 1, 1),
                  nullptr);
    }
}
