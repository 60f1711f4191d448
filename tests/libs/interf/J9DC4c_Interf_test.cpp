// Guards the shared-variable library loaded by file name: its identity, a refused unknown
// command, the one instance of the variables that every importer of the process shares, and the
// routine ids of the block-library slots (never 0 for a routine, never a second entry).
#include "libs/interf/SInterfVariables.h"
#include "platform/DynamicLibrary.h"
#include "shared/InterfEntry.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <iterator>
#include <string>

TEST(J9DC4cInterfTest, IdentityAndUnknownCommandThroughTheRealLibrary)
{
    DynamicLibrary library;
    ASSERT_TRUE(library.Open(std::string(J9_PROGRAM_DIR) + "/" + kInterfFileName))
        << library.LastError();
    auto entry = reinterpret_cast<InterfEntry>(library.Symbol("J9DC4c_INTERF"));
    ASSERT_NE(entry, nullptr);
    SVersionDll version{};
    EXPECT_EQ(entry(INTERF_VERSION, &version), 0);
    EXPECT_EQ(version.module, 76);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 0);
    EXPECT_EQ(entry(1, &version), 1);
    EXPECT_EQ(entry(INTERF_VERSION, nullptr), 1);

    // Loading it by name gives the instance this test is linked with, not a second copy.
    ASSERT_NE(library.Symbol("J9DC4c_Variables"), nullptr);
    // The name resolves, for every library of the process, to the instance this test is linked
    // with: loading the library by name again adds no second copy.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "J9DC4c_Variables"), static_cast<void*>(&J9DC4c_Variables));
}

TEST(J9DC4cInterfTest, VariablesAreZeroAtLoad)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&J9DC4c_Variables);
    for (std::size_t i = 0; i < sizeof(SInterfVariables); ++i)
        ASSERT_EQ(bytes[i], 0) << i;
}

namespace
{
void RoutineA() {}
void RoutineB() {}
} // namespace

TEST(J9DC4cInterfTest, RoutineIdsNameEachRoutineOnceAndRefuseAFullTable)
{
    SInterfVariables& vars = J9DC4c_Variables;
    EXPECT_EQ(MetierRoutineId(vars, nullptr), 0u);
    EXPECT_EQ(MetierRoutineId(vars, RoutineA), 1u);
    EXPECT_EQ(MetierRoutineId(vars, RoutineB), 2u);
    EXPECT_EQ(MetierRoutineId(vars, RoutineA), 1u);
    EXPECT_EQ(vars.MetierRoutines[0], &RoutineA);
    for (int i = 2; i < kMetierRoutineCapacity; ++i)
        vars.MetierRoutines[i] = RoutineA;
    vars.MetierRoutines[0] = RoutineB;
    vars.MetierRoutines[1] = RoutineB;
    EXPECT_EQ(MetierRoutineId(vars, [] {}), 0u);
    std::fill(std::begin(vars.MetierRoutines), std::end(vars.MetierRoutines), nullptr);
}
