// Guards operand access through checked controller addresses: bit operands, little-endian
// values at odd addresses, parameter records, the instruction pointer step, and an address
// outside every memory refused (read as 0, nothing written, the instruction marked faulty).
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
        machine.EcritS16Var(0, 0xFFFF);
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
