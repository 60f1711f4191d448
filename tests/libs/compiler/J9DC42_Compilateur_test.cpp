// Guards the shared object as the program loads it by file name: its one entry, command 0's
// identity, an unknown command, the result for the first logic model entry missing from the
// module handle (10, 20, 21, 30 in that order), and the interrupt flag stopping every command
// that orders a diagram.
#include "CompilTestFixture.h"
#include "shared/CompilateurEntry.h"

#include <dlfcn.h>

namespace
{
class CompilateurSharedObject : public CompilTest
{
protected:
    void SetUp() override
    {
        CompilTest::SetUp();
        const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kCompilateurFileName;
        m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << dlerror();
        m_entry = reinterpret_cast<CompilateurEntry>(dlsym(m_library, "J9DC42_COMPILATEUR"));
        ASSERT_NE(m_entry, nullptr);
    }
    void TearDown() override
    {
        for (void* module : m_fakes)
            dlclose(module);
        if (m_library != nullptr)
            dlclose(m_library);
        CompilTest::TearDown();
    }

    int Call(int command, void* modLog, SVersionDll* version = nullptr)
    {
        return m_entry(command, version, &m_diagram->Diagram(), m_controller.get(), nullptr,
                       nullptr, nullptr, m_image.get(), m_report.get(), nullptr, kCompilStepLimit,
                       nullptr, &m_interrupt, modLog);
    }

    void* Fake(const char* name)
    {
        const std::string path = std::string(J9_COMPILER_FAKES_DIR) + "/" + name + ".so";
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(module, nullptr) << dlerror();
        m_fakes.push_back(module);
        return module;
    }

    void* m_library = nullptr;
    CompilateurEntry m_entry = nullptr;
    std::vector<void*> m_fakes;
};
} // namespace

TEST_F(CompilateurSharedObject, CommandZeroIdentifiesTheLibrary)
{
    SVersionDll version{};
    EXPECT_EQ(m_entry(COMPIL_VERSION, &version, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr),
              COMPIL_OK);
    EXPECT_EQ(version.module, 42);
    EXPECT_EQ(version.major, 2);
    EXPECT_EQ(version.minor, 0);
    EXPECT_EQ(m_entry(COMPIL_VERSION, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, 0, nullptr, nullptr, nullptr),
              COMPIL_OK);
    EXPECT_EQ(Call(COMPIL_RIEN, nullptr), COMPIL_OK);
}

TEST_F(CompilateurSharedObject, AnUnknownCommandGives1)
{
    EXPECT_EQ(Call(9, m_modLog), COMPIL_ERR_COMMANDE);
    EXPECT_EQ(Call(-1, m_modLog), COMPIL_ERR_COMMANDE);
}

TEST_F(CompilateurSharedObject, TheFirstMissingLogicModelEntryGivesItsCode)
{
    struct Case
    {
        const char* name;
        const char* fake; ///< null: no module handle at all
        int expected;
    };
    const Case cases[] = {
        {"no module handle", nullptr, COMPIL_ERR_MODELE_LOGIQUE},
        {"no entry", "compiler_modlog_none", COMPIL_ERR_MODELE_LOGIQUE},
        {"block descriptions only", "compiler_modlog_logic_only", COMPIL_ERR_MODELE_CONTROLEUR},
        {"no extension models", "compiler_modlog_no_extension", COMPIL_ERR_MODELE_EXTENSION},
        {"no performance tables", "compiler_modlog_no_perf", COMPIL_ERR_MODELE_PERF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        void* module = c.fake != nullptr ? Fake(c.fake) : nullptr;
        EXPECT_EQ(Call(COMPIL_FBD_SANS_VERIF, module), c.expected);
    }
    // A check needs the block descriptions alone.
    EXPECT_EQ(Call(COMPIL_VERIFIE, Fake("compiler_modlog_no_perf")), COMPIL_OK);
    EXPECT_EQ(Call(COMPIL_VERIFIE, Fake("compiler_modlog_none")), COMPIL_ERR_MODELE_LOGIQUE);
}

TEST_F(CompilateurSharedObject, TheInterruptFlagStopsEveryOrderingCommandWith53)
{
    SBlocDiagramme& a = Add(23, 1);
    SBlocDiagramme& b = Add(23, 2);
    Link(a, 0, b, 0);
    m_interrupt = 1;
    for (const int command :
         {COMPIL_FBD_SIMPLE, COMPIL_FBD, COMPIL_VERIFIE, COMPIL_FBD_ETENDU, COMPIL_VERIFIE_ETENDU})
    {
        SCOPED_TRACE(command);
        EXPECT_EQ(Call(command, m_modLog), COMPIL_INTERROMPU);
    }
}

TEST_F(CompilateurSharedObject, AChartWithBothWarningsStillGivesItsImage)
{
    // An initial step feeding two steps from one token output (71), one of which has its token
    // output unlinked (72): 70, and the program is generated.
    SBlocDiagramme& initial = Add(43, 1);
    SBlocDiagramme& left = Add(44, 2);
    SBlocDiagramme& right = Add(44, 3);
    Link(initial, 1, left, 1);
    Link(initial, 1, right, 1);
    Link(left, 1, initial, 1);
    EXPECT_EQ(Call(COMPIL_FBD_SIMPLE, m_modLog), COMPIL_WARNING_SFC);
    EXPECT_NE(m_image->cyclic[0], 0u);
}

TEST_F(CompilateurSharedObject, TheLadderCommandNeedsADispatcher)
{
    // Without an index table every type numbers its elements from position 0.
    SBlocDiagramme& button = Add(162, 0x4101);
    EXPECT_EQ(Call(COMPIL_LD, m_modLog), COMPIL_ERR_PAS_DE_DISPATCHEUR);
    SBlocDiagramme& dispatcher = Add(159, 0x1000);
    m_diagram->SetOwnParamList(dispatcher, {7, 7, 7, 7, 7, 7, 8, 7}, {0, 1, 'A', 0, 4, 0, 2, 0});
    EXPECT_EQ(Call(COMPIL_LD, m_modLog), COMPIL_OK);
    // The button comes first in the diagram, so first in the program; A2 is bit 3.
    EXPECT_EQ(button.outputs[0].links->address, 3);
    const std::vector<uint32_t> cyclic = {162, 0x4101, 3, 0, 159, 0x1000, 1};
    EXPECT_EQ(std::vector<uint32_t>(Cyclic(), Cyclic() + cyclic.size()), cyclic);
}
