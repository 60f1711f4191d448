// Guards the road of a compiled program into the simulated controller: a golden image of the
// compiler encoded by the loader's program layout for the simulator's own target descriptor,
// then run by the FBD or the ladder kernel with its built-in handlers. Every operand the loader
// writes must reach the memory the handlers read: the on-delay must switch its output on once
// its setpoint of 50 tenths of a second has elapsed, never before, and the ladder rung of
// contacts must drive its coil and output from the inputs.
#include "CompilGoldenImage.h"
#include "SimuTestSupport.h"
#include "libs/loader/CLoaderModels.h"
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ProgramCode.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "libs/modlog/CModLogLibrary.h"
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "libs/simulator/ladder/LdExecutionBits.h"
#include "shared/SimuEntries.h"

#include <map>
#include <memory>
#include <vector>

namespace
{
class SimuGoldenRunTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        RegisterFbdHandlers(handlers);
    }

    const SModeleLogique* Model(uint16_t type)
    {
        auto found = models.find(type);
        if (found == models.end())
        {
            auto model = std::make_unique<SModeleLogique>();
            if (modlog.ModeleLogique(MODLOG_LIT_LOGIQUE, nullptr, &type, model.get()) != MODLOG_OK)
                model.reset();
            found = models.emplace(type, std::move(model)).first;
        }
        return found->second.get();
    }

    /// Loads the image into the shared variables as a download to the simulator does.
    void Download(const SProgImage& image)
    {
        const std::vector<uint16_t> libraries(kSlotCount, 0);
        const LayoutModelLookup lookup = [this](uint16_t type) { return Model(type); };
        std::vector<uint8_t> code;
        ASSERT_EQ(EncodeProgramCode(image.cyclic, vars.CiblePC, libraries, lookup, code), 0);
        ASSERT_LE(code.size(), kProgNormalSize);
        std::copy(code.begin(), code.end(), vars.IS160_ProgNormal);
        ASSERT_EQ(EncodeProgramCode(image.init, vars.CiblePC, libraries, lookup, code), 0);
        ASSERT_LE(code.size(), kInitNormalSize);
        std::copy(code.begin(), code.end(), vars.IS166_InitNormal);
        std::vector<uint8_t> area;
        ASSERT_EQ(PackParameters(image.params, vars.CiblePC, area), 0);
        ASSERT_LE(area.size(), kParamNormalSize);
        std::copy(area.begin(), area.end(), vars.IS162_ParamNormal);
        vars.IS156_TableConf2[210] = static_cast<uint8_t>(image.header.cycleFactor);
        vars.IS156_TableConf2[211] = static_cast<uint8_t>(image.header.cycleFactor >> 8);
        vars.IS156_TableConf2[212] = image.header.overrunAction;
        vars.IS156_TableConf2[256] = kProgHeaderValidMark;
    }

    /// Reads the golden image of the compiler's tests and downloads it.
    void DownloadGolden(const char* name)
    {
        auto image = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(
            ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + name, *image, error))
            << error;
        ASSERT_NO_FATAL_FAILURE(Download(*image));
    }

    CSimuHandlerTable handlers{SimuBuild::Fbd};
    SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                nullptr};
    CModLogLibrary modlog{BuildBuiltinDescriptions()};
    std::map<uint16_t, std::unique_ptr<SModeleLogique>> models;
};

class SimuLadderGoldenRunTest : public SimuGoldenRunTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        RegisterLadderHandlers(ladderHandlers);
    }

    CSimuHandlerTable ladderHandlers{SimuBuild::Ladder};
    SSimuBuildDescription ladderBuild{kSimuLdVersion,  kSimuLdSlotVersion,  0,
                                      &ladderHandlers, LdMarkExecutionBits, nullptr};
};
} // namespace

TEST_F(SimuGoldenRunTest, OnDelaySwitchesItsOutputOnAfterItsSetpoint)
{
    auto image = std::make_unique<SProgImage>();
    std::string error;
    ASSERT_TRUE(
        ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex", *image, error))
        << error;
    CSimuKernel kernel(vars, build);
    ASSERT_NO_FATAL_FAILURE(Download(*image));
    ASSERT_EQ(kernel.Entry(SIMU_INIT, nullptr), SIMU_OK);
    ASSERT_EQ(vars.IS175_Erreur, 0);

    vars.SimuTime = 10; // 10 ms per cycle: one tick of one cycle is a hundredth of a second
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = 1;
    for (int tick = 0; tick < 100; ++tick)
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.IS143_Out_1_8 & 1, 0); // input 1 off: nothing to delay

    vars.IS135_In_1_8 = 0x01;
    for (int tick = 0; tick < 490; ++tick)
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.IS143_Out_1_8 & 1, 0) << "on at 4.9 s";
    for (int tick = 0; tick < 20; ++tick)
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.IS143_Out_1_8 & 1, 1) << "still off 5.1 s after the input";
    EXPECT_EQ(vars.IS175_Erreur, 0);

    vars.IS135_In_1_8 = 0;
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.IS143_Out_1_8 & 1, 0); // no off-delay
}

TEST_F(SimuGoldenRunTest, EveryGoldenImageRunsWithoutAnUndefinedCode)
{
    for (const char* name :
         {"on_delay.hex", "display.hex", "macro.hex", "setpoint_link.hex", "time_switch.hex"})
    {
        SCOPED_TRACE(name);
        SetUp();
        auto image = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(
            ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + name, *image, error))
            << error;
        CSimuKernel kernel(vars, build);
        ASSERT_NO_FATAL_FAILURE(Download(*image));
        ASSERT_EQ(kernel.Entry(SIMU_INIT, nullptr), SIMU_OK);
        vars.SimuTime = 10;
        vars.NbrCycleSimu = 1;
        vars.Coeff_Acceleration = 10;
        vars.IS135_In_1_8 = 0xFF;
        for (int tick = 0; tick < 50; ++tick)
            ASSERT_EQ(kernel.Execute(), SIMU_OK);
        EXPECT_EQ(vars.IS175_Erreur, 0);
        EXPECT_EQ(vars.IS163_EtatJ9 & kStateRun, kStateRun);
    }
}

TEST_F(SimuLadderGoldenRunTest, ContactsInSeriesAndInParallelDriveTheCoil)
{
    // Rung 1 is (I1 or I3) and I2 into the state coil of Q1: the output element follows its
    // coil command from the second cycle on and writes physical output 1.
    CSimuKernel kernel(vars, ladderBuild); // fills the simulator's target descriptor
    ASSERT_NO_FATAL_FAILURE(DownloadGolden("ld_contacts.hex"));
    ASSERT_EQ(kernel.Entry(SIMU_INIT, nullptr), SIMU_OK);
    ASSERT_EQ(vars.IS175_Erreur, 0);
    vars.SimuTime = 10;
    vars.NbrCycleSimu = 1;
    vars.Coeff_Acceleration = 1;

    struct Case
    {
        const char* name;
        uint8_t inputs; ///< bit 0 I1, bit 1 I2, bit 2 I3
        int q1;
    };
    const Case cases[] = {
        {"none", 0b000, 0},      {"I1 alone", 0b001, 0}, {"I2 alone", 0b010, 0},
        {"I1 and I2", 0b011, 1}, {"I3 alone", 0b100, 0}, {"I3 and I2", 0b110, 1},
        {"I1 and I3", 0b101, 0}, {"all", 0b111, 1},      {"none again", 0b000, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        vars.IS135_In_1_8 = c.inputs;
        for (int tick = 0; tick < 3; ++tick)
            ASSERT_EQ(kernel.Execute(), SIMU_OK);
        EXPECT_EQ(vars.IS143_Out_1_8 & 1, c.q1);
        EXPECT_EQ(vars.IS175_Erreur, 0);
    }
}

TEST_F(SimuLadderGoldenRunTest, EveryLadderGoldenImageBuildsItsTableAndRuns)
{
    // Each golden grid has one rung and one coil; its contacts and coils are marked for
    // execution: ld_contacts I1, I2, I3 (2, 3, 4) and Q1's coil 7; ld_timer_counter V1's
    // contact 16 and T1's command coil 3; ld_analog_compare A1's contact 2 and Q1's coil 5.
    struct Case
    {
        const char* name;
        std::vector<unsigned> marked;
    };
    const Case cases[] = {
        {"ld_contacts.hex", {2, 3, 4, 7}},
        {"ld_timer_counter.hex", {3, 16}},
        {"ld_analog_compare.hex", {2, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        CSimuKernel kernel(vars, ladderBuild);
        ASSERT_NO_FATAL_FAILURE(DownloadGolden(c.name));
        ASSERT_EQ(kernel.Entry(SIMU_INIT, nullptr), SIMU_OK);
        EXPECT_EQ(vars.IS200_tab_ladder[2160], 1);
        std::vector<unsigned> marked;
        for (unsigned a = 0; a < 64; ++a)
            if ((vars.IS161_Bits_Exec[a >> 3] >> (a & 7)) & 1)
                marked.push_back(a);
        EXPECT_EQ(marked, c.marked);
        vars.SimuTime = 10;
        vars.NbrCycleSimu = 1;
        vars.Coeff_Acceleration = 10;
        vars.IS135_In_1_8 = 0xFF;
        for (int tick = 0; tick < 50; ++tick)
            ASSERT_EQ(kernel.Execute(), SIMU_OK);
        EXPECT_EQ(vars.IS175_Erreur, 0);
        EXPECT_EQ(vars.IS163_EtatJ9 & kStateRun, kStateRun);
    }
}
