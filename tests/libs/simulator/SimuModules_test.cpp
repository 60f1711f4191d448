// Guards the real simulator modules loaded by file name from the program folder, for every
// display language: their identities, a refused unknown command, the `_metier` names each build
// offers the block libraries, the target descriptor filled at load, and one set of shared
// variables for the process (a module's writes are seen through the test's own link to
// J9DC4c_Interf.so).
#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuClock.h"
#include "platform/DynamicLibrary.h"
#include "shared/SimuEntries.h"
#include "shared/SimuMetierFunctions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
struct ModuleCase
{
    const char* name;
    const char* fileFormat;
    const char* entry;
    SVersionDll version;
    SVersionDll slotVersion;
};

const ModuleCase kModules[] = {
    {"FBD", kSimuFbdFileFormat, "DC44_SIMUFBD", {44, 1, 16}, {51, 1, 2}},
    {"ladder", kSimuLdFileFormat, "DC4A_SIMULD", {74, 1, 3}, {55, 1, 2}},
};

std::string ModulePath(const char* format, int language)
{
    char name[64];
    std::snprintf(name, sizeof name, format, language);
    return std::string(J9_PROGRAM_DIR) + "/" + name;
}
} // namespace

TEST(SimuModulesTest, EveryBuildAnswersItsIdentitiesAndRefusesAnUnknownCommand)
{
    for (const ModuleCase& c : kModules)
    {
        for (int language = 0; language < 5; ++language)
        {
            SCOPED_TRACE(testing::Message() << c.name << " " << language);
            std::memset(&J9DC4c_Variables.CiblePC, 0, sizeof(SDescCible));
            DynamicLibrary module;
            ASSERT_TRUE(module.Open(ModulePath(c.fileFormat, language))) << module.LastError();
            auto entry = reinterpret_cast<SimuEntry>(module.Symbol(c.entry));
            ASSERT_NE(entry, nullptr);

            const SDescCible expected = CSimuAddressMap::SimulatorTarget();
            EXPECT_EQ(std::memcmp(&J9DC4c_Variables.CiblePC, &expected, sizeof expected), 0);

            SVersionDll version{};
            EXPECT_EQ(entry(SIMU_VERSION, &version), SIMU_OK);
            EXPECT_EQ(version.module, c.version.module);
            EXPECT_EQ(version.major, c.version.major);
            EXPECT_EQ(version.minor, c.version.minor);
            EXPECT_EQ(entry(SIMU_VERSION_SLOTS, &version), SIMU_OK);
            EXPECT_EQ(version.module, c.slotVersion.module);
            EXPECT_EQ(version.major, c.slotVersion.major);
            EXPECT_EQ(version.minor, c.slotVersion.minor);
            EXPECT_EQ(entry(7, &version), 1);
            EXPECT_EQ(entry(5, nullptr), 1);

            // The FBD build exports every name a library binds and the parameter write; the
            // ladder build the operand functions alone.
            const bool fbd = std::string(c.name) == "FBD";
            for (int i = 0; i < 28; ++i)
            {
                const char* name = kSimuMetierFunctionNames[i];
                EXPECT_EQ(module.Symbol(name) != nullptr,
                          fbd || i < kSimuMetierOperandFunctionCount)
                    << name;
            }
            EXPECT_EQ(module.Symbol(kSimuMetierParameterWriteName) != nullptr, fbd);
            // Nothing but the entry and the operand functions leaves the module.
            EXPECT_EQ(module.Symbol("_ZN11CSimuKernel5EntryEjP11SVersionDll"), nullptr);
        }
    }
}

TEST(SimuModulesTest, ModuleWorksOnTheProcesssOneSetOfSharedVariables)
{
    std::memset(&J9DC4c_Variables, 0, sizeof J9DC4c_Variables);
    DynamicLibrary module;
    ASSERT_TRUE(module.Open(ModulePath(kSimuFbdFileFormat, 1))) << module.LastError();
    auto entry = reinterpret_cast<SimuEntry>(module.Symbol("DC44_SIMUFBD"));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry(SIMU_INIT, nullptr), SIMU_OK);
    EXPECT_EQ(J9DC4c_Variables.IS133_Horloge[kClockYear], 1); // 2001
    EXPECT_EQ(J9DC4c_Variables.IS180_Cartouche, 32);

    // The operand functions reach the same memory through the instruction pointer.
    auto write =
        reinterpret_cast<decltype(&ecrit_bit_ext_metier)>(module.Symbol("ecrit_bit_ext_metier"));
    auto divide =
        reinterpret_cast<decltype(&div_mod_signe_metier)>(module.Symbol("div_mod_signe_metier"));
    ASSERT_NE(write, nullptr);
    ASSERT_NE(divide, nullptr);
    J9DC4c_Variables.IS160_ProgNormal[0] = 0x13;
    J9DC4c_Variables.Index = CSimuAddressMap::kProgBase;
    write(0, 1);
    EXPECT_EQ(J9DC4c_Variables.IS161_Bits[2], 0x08);
    const uint64_t pair = divide(static_cast<uint32_t>(-8), 3);
    EXPECT_EQ(static_cast<int32_t>(pair & 0xFFFFFFFF), -2);
    EXPECT_EQ(static_cast<int32_t>(pair >> 32), -2);
}
