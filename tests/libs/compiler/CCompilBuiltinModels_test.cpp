// Guards the block descriptions kept from one compile to the next: a user block type changed
// between two compiles is read again (a kept description would generate the old pins), and the
// built-in descriptions read from one logic model library never serve a compile against another.
#include "CompilTestFixture.h"

#include <dlfcn.h>

#include <vector>

namespace
{
class BuiltinModelsTest : public CompilTest
{
protected:
    /// A user type whose outputs are bits with the given initial values (-1: none).
    static std::unique_ptr<SModeleLogique> BitOutputs(uint16_t type,
                                                      std::initializer_list<int32_t> values)
    {
        auto model = UserModel(type);
        for (const int32_t value : values)
        {
            model->outputs[model->outputCount].dataType = 2;
            model->outputs[model->outputCount].initialValue = value;
            ++model->outputCount;
        }
        return model;
    }
};
} // namespace

TEST_F(BuiltinModelsTest, AUserTypeChangedBetweenCompilesIsReadAgain)
{
    Register(*BitOutputs(191, {-1, 1}));
    Add(191, 1);
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    // Output bits 0 and 1; only the second has an initial value: {INIT_CONST_A, 1, bit 1, 1}.
    const std::vector<uint32_t> before = {11, 1, 1, 1, 0};
    EXPECT_EQ(std::vector<uint32_t>(Init(), Init() + before.size()), before);

    uint16_t type = 191;
    ASSERT_EQ(m_logic(MODLOG_RETIRE_LOGIQUE, nullptr, &type, nullptr), MODLOG_OK);
    ASSERT_EQ(m_logic(MODLOG_AJOUTE_LOGIQUE, nullptr, &type, BitOutputs(191, {1, 1}).get()),
              MODLOG_OK);
    m_image = std::make_unique<SProgImage>();
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    const std::vector<uint32_t> after = {11, 1, 0, 1, 11, 1, 1, 1, 0};
    EXPECT_EQ(std::vector<uint32_t>(Init(), Init() + after.size()), after);
}

TEST_F(BuiltinModelsTest, TheDescriptionsOfOneLibraryServeNoOther)
{
    SBlocDiagramme& input = Add(35, 1);
    SBlocDiagramme& inverter = Add(23, 2);
    Link(input, 0, inverter, 0);
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    const std::vector<uint32_t> image(Cyclic(), Cyclic() + kProgBlockSlots);

    const std::string path = std::string(J9_COMPILER_FAKES_DIR) + "/compiler_modlog_no_types.so";
    void* const real = m_modLog;
    void* const other = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(other, nullptr) << dlerror();
    m_modLog = other;
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_MODELE_LOGIQUE);
    m_modLog = real;
    dlclose(other);

    m_image = std::make_unique<SProgImage>();
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    EXPECT_EQ(std::vector<uint32_t>(Cyclic(), Cyclic() + kProgBlockSlots), image);
}
