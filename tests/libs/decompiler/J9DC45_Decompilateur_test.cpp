// Guards the shared object as the program loads it by file name: its one entry, command 0's
// identity {45, 1, 10}, command 1 doing nothing, an unknown command, and a golden image
// decompiled through it with the program's allocation callbacks.
#include "CompilGoldenImage.h"
#include "DecompilTestFixture.h"

#include <dlfcn.h>

namespace
{
class DecompilateurSharedObject : public DecompilTest
{
protected:
    void SetUp() override
    {
        DecompilTest::SetUp();
        const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kDecompilateurFileName;
        // RTLD_NOW makes an unresolved symbol fail here rather than in a later call, and
        // RTLD_LOCAL keeps the library's symbols out of the lookups of libraries loaded
        // afterwards.
        m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << dlerror();
        m_entry = reinterpret_cast<DecompilateurEntry>(dlsym(m_library, "J9DC45_DECOMPILATEUR"));
        ASSERT_NE(m_entry, nullptr);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the handle can still be
        // null.
        if (m_library != nullptr)
            dlclose(m_library);
        DecompilTest::TearDown();
    }

    void* m_library = nullptr;
    DecompilateurEntry m_entry = nullptr;
};
} // namespace

TEST_F(DecompilateurSharedObject, OnlyTheEntryLeavesTheLibrary)
{
    EXPECT_EQ(dlsym(m_library, "_ZN14CDecompilateur3RunEv"), nullptr);
}

TEST_F(DecompilateurSharedObject, CommandsZeroAndOneAndAnUnknownOne)
{
    SVersionDll version{};
    EXPECT_EQ(
        m_entry(DECOMPIL_VERSION, &version, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        DECOMPIL_OK);
    EXPECT_EQ(version.module, 45);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 10);
    // The identity needs somewhere to go: without a version record, command 0 is refused with the
    // same code as an unknown command.
    EXPECT_EQ(
        m_entry(DECOMPIL_VERSION, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        DECOMPIL_ERR_COMMANDE);
    EXPECT_EQ(m_entry(DECOMPIL_RIEN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              DECOMPIL_OK);
    // The values lie on both sides of the known commands 0 to 2. The other arguments are filled
    // in, so the refusal comes from the command number and not from a null pointer.
    for (const int command : {-1, 3, 7})
    {
        SCOPED_TRACE(command);
        SDiagramme diagram{};
        uint16_t detail = 0;
        EXPECT_EQ(m_entry(command, &version, &diagram, m_source.get(), m_modLog, &detail,
                          DecompilTracker::Alloc, DecompilTracker::Free),
                  DECOMPIL_ERR_COMMANDE);
    }
}

TEST_F(DecompilateurSharedObject, AGoldenImageIsRebuiltThroughTheCallbacks)
{
    std::string error;
    ASSERT_TRUE(
        ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex", *m_source, error))
        << error;
    auto diagram = std::make_unique<SDiagramme>();
    // Starts at 9 so that the 0 expected below proves the call wrote it.
    uint16_t detail = 9;
    ASSERT_EQ(m_entry(DECOMPIL_PROGRAMME, nullptr, diagram.get(), m_source.get(), m_modLog, &detail,
                      DecompilTracker::Alloc, DecompilTracker::Free),
              DECOMPIL_OK);
    EXPECT_EQ(detail, 0);
    // Entry 2 filled and entry 3 empty mean that the table ends after three blocks.
    ASSERT_NE(diagram->blocks[2], nullptr);
    EXPECT_EQ(diagram->blocks[3], nullptr);
    EXPECT_EQ(diagram->blocks[1]->type, 6);
    // The records outlive the call and belong to the caller; a count of 0 would mean they had not
    // come from the callback. TearDown frees them.
    EXPECT_NE(DecompilTracker::Live(), 0u);
}
