// Guards the polling pattern of monitoring through the program's wrappers and the real
// libraries: one thread polls the live values of the FBD simulator (each input write is a host
// tick) while another sends forcings and keys, every call under the loader lock. Run under
// ThreadSanitizer it shows any state of the loader, the simulator or the wrappers touched by
// both threads outside that lock; in every build no call may fail.
#include "CompilGoldenImage.h"
#include "DllTestFixture.h"
#include "libs/interf/SInterfVariables.h"

#include <array>
#include <atomic>
#include <memory>
#include <thread>

namespace
{

class DllPollingPattern : public DllWrapperTest
{
protected:
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        ProgramFolders::SetProgramFolder(ProgramFolder());
        ASSERT_TRUE(g_DllModLog.Load(ProgramFolder() + kModLogFileName));
        ASSERT_TRUE(g_DllSimuFbd.Load(ProgramFolder() + "J9DC44_simuFBD_0.so"));
        ASSERT_TRUE(g_DllLoader.Load(ProgramFolder() + kChargeurFileName));
        model->littleEndian = 1;
    }
    void TearDown() override
    {
        g_DllLoader.Unload();
        g_DllSimuFbd.Unload();
        g_DllModLog.Unload();
        DllWrapperTest::TearDown();
    }

    std::unique_ptr<SModeleControleur> model = std::make_unique<SModeleControleur>();
};

TEST_F(DllPollingPattern, PollingAndForcingThreadsUnderTheLoaderLock)
{
    auto image = std::make_unique<SProgImage>();
    std::string error;
    ASSERT_TRUE(ReadGoldenImage(std::string(J9_SOURCE_DIR) + "/tests/data/compiler/on_delay.hex",
                                *image, error))
        << error;
    reinterpret_cast<uint8_t*>(&image->header)[257] = 0; // no extension
    int result = -1;
    ASSERT_TRUE(
        g_DllLoader.WriteProgram(CHARGEUR_CIBLE_SIMU_FBD, image.get(), &result, model.get()));
    ASSERT_TRUE(g_DllLoader.SetSimulationTime(CHARGEUR_CIBLE_SIMU_FBD, 10, &result));
    ASSERT_TRUE(g_DllLoader.SetSimulationRate(CHARGEUR_CIBLE_SIMU_FBD, 1, 1, &result));
    ASSERT_TRUE(g_DllLoader.Run(CHARGEUR_CIBLE_SIMU_FBD, &result));
    ASSERT_TRUE(g_DllLoader.StartMonitoring(CHARGEUR_CIBLE_SIMU_FBD, &result, model.get()));

    constexpr int kRounds = 300;
    std::atomic<int> failures{0};
    std::thread polling(
        [&]
        {
            auto values = std::make_unique<SValeursCible>();
            for (int i = 0; i < kRounds; ++i)
            {
                int code = -1;
                if (!g_DllLoader.WriteInputs(CHARGEUR_CIBLE_SIMU_FBD, &code, model.get()) ||
                    !g_DllLoader.ReadValues(CHARGEUR_CIBLE_SIMU_FBD, &code, model.get(),
                                            values.get(), nullptr))
                    ++failures;
            }
        });
    std::thread forcing(
        [&]
        {
            for (int i = 0; i < kRounds; ++i)
            {
                std::array<uint8_t, 6> request{0, static_cast<uint8_t>(i % 2 == 0 ? 2 : 3), 0, 1, 0,
                                               0};
                std::array<uint8_t, 1> key{static_cast<uint8_t>(1u << (i % 6))};
                int code = -1;
                if (!g_DllLoader.SendForcing(CHARGEUR_CIBLE_SIMU_FBD, request.data(), &code,
                                             model.get()) ||
                    !g_DllLoader.SendKey(CHARGEUR_CIBLE_SIMU_FBD, key.data(), &code))
                    ++failures;
            }
        });
    polling.join();
    forcing.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_TRUE(g_DllLoader.StopMonitoring(CHARGEUR_CIBLE_SIMU_FBD, &result, model.get()));
    EXPECT_TRUE(Texts().empty());
}

} // namespace
