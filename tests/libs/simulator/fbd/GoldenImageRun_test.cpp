// Guards the road from a compiled program to its run: the golden images of the compiler's tests
// (the compiler's expected output for small diagrams) laid out for the simulator by the
// loader's encoder, then run tick by tick by the kernel with the real handlers and scripted
// inputs. The expected waveforms are worked out from the blocks' definitions: a layout or a
// handler that reads an operand from the wrong place shows as a wrong or missing edge.
#include "CompilGoldenImage.h"
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ProgramCode.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "shared/SimuEntries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace
{

class GoldenImageRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&vars, 0, sizeof vars);
        RegisterFbdHandlers(handlers);
    }

    /// Reads the golden image and writes its programs, parameters and header marks into the
    /// simulator's memories as the loader lays them out for the simulator target.
    void Load(const std::string& name)
    {
        auto image = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(
            ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + name, *image, error))
            << error;
        const SDescCible target = CSimuAddressMap::SimulatorTarget();
        const LayoutModelLookup lookup = [this](uint16_t type) -> const SModeleLogique*
        {
            for (const SModeleLogique& m : models)
                if (m.type == type)
                    return &m;
            return nullptr;
        };
        std::vector<uint8_t> code;
        ASSERT_EQ(EncodeProgramCode(image->cyclic, target, {}, lookup, code), 0);
        ASSERT_LE(code.size(), kProgNormalSize);
        std::memcpy(vars.IS160_ProgNormal, code.data(), code.size());
        code.clear();
        ASSERT_EQ(EncodeProgramCode(image->init, target, {}, lookup, code), 0);
        ASSERT_LE(code.size(), kInitNormalSize);
        std::memcpy(vars.IS166_InitNormal, code.data(), code.size());
        std::vector<uint8_t> area;
        ASSERT_EQ(PackParameters(image->params, target, area), 0);
        std::memcpy(vars.IS162_ParamNormal, area.data(), std::min(area.size(), kParamNormalSize));
        const uint8_t* header = reinterpret_cast<const uint8_t*>(&image->header);
        vars.IS156_TableConf2[256] = header[256];
        vars.IS156_TableConf2[210] = header[210];
        vars.IS156_TableConf2[211] = header[211];
    }

    /// Power-up, then one program cycle of 10 ms per tick; the output byte after each tick.
    std::string Run(int ticks, const std::function<void(int)>& inputs,
                    const std::function<bool()>& output)
    {
        CSimuKernel kernel(vars, build);
        kernel.Init();
        vars.SimuTime = 10;
        vars.NbrCycleSimu = 1;
        vars.Coeff_Acceleration = 1;
        std::string wave;
        for (int t = 1; t <= ticks; ++t)
        {
            inputs(t);
            EXPECT_EQ(kernel.Execute(), 0);
            EXPECT_EQ(vars.IS175_Erreur, 0) << "tick " << t;
            wave += output() ? '1' : '0';
        }
        return wave;
    }

    SInterfVariables& vars = J9DC4c_Variables;
    CSimuHandlerTable handlers{SimuBuild::Fbd};
    const SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                      nullptr};
    const std::vector<SModeleLogique> models = BuildBuiltinDescriptions();
};

TEST_F(GoldenImageRun, InputOnDelayOutput)
{
    // Input 1 through an on-delay of 50 tenths (unit 2) and no off-delay to output 1. The
    // input comes on before tick 10: the rising edge is seen at tick 10 (milliseconde 100),
    // the references having followed every idle pass up to tick 9 (90 ms). Tenths are counted
    // at 190, 290, ... ms: the 50th at tick 9 + 500 = 509. The input drops at tick 600 and
    // the output with it.
    Load("on_delay.hex");
    const std::string wave = Run(
        620, [&](int t) { vars.IS135_In_1_8 = t >= 10 && t < 600 ? 1 : 0; },
        [&] { return (vars.IS143_Out_1_8 & 1) != 0; });
    std::string expected;
    for (int t = 1; t <= 620; ++t)
        expected += t >= 509 && t < 600 ? '1' : '0';
    EXPECT_EQ(wave, expected);
}

TEST_F(GoldenImageRun, SetpointLinkIntoAGain)
{
    // The constant's setpoint 100 feeds the gain's value input; the gain (enabled by its
    // default 1, A = 1, B = 1, offset 0, limits 32767 and -32768) gives 100 in word 0.
    Load("setpoint_link.hex");
    Run(
        3, [](int) {}, [] { return false; });
    EXPECT_EQ(vars.IS161_Mots[0] | vars.IS161_Mots[1] << 8, 100);
}

TEST_F(GoldenImageRun, TimeSwitchWhoseEventNeverComes)
{
    // The time switch's five parameters (0, 1, 8, 30, 127) read as one date event of flags 8,
    // year 2030, month 127, day 2: it never lies before the clock (1 January 2001), so the
    // output stays 0.
    Load("time_switch.hex");
    const std::string wave = Run(
        20, [](int) {}, [&] { return (vars.IS143_Out_1_8 & 0x02) != 0; });
    EXPECT_EQ(wave, std::string(20, '0'));
}

TEST_F(GoldenImageRun, NotInsideAMacro)
{
    // Input 1 through a NOT inside a macro to output 1: the output is the inverted input.
    Load("macro.hex");
    const std::string wave = Run(
        12, [&](int t) { vars.IS135_In_1_8 = t >= 5 && t < 10 ? 1 : 0; },
        [&] { return (vars.IS143_Out_1_8 & 1) != 0; });
    EXPECT_EQ(wave, "111100000111");
}

TEST_F(GoldenImageRun, DisplayRegistersWhileEnabled)
{
    // The display block enabled by input 1 registers its description while the registration
    // is open (the front panel opens it and clears the count between rounds).
    Load("display.hex");
    std::string counts;
    Run(
        6,
        [&](int t)
        {
            vars.IS135_In_1_8 = t >= 3 ? 1 : 0;
            vars.Flags |= 1;
            vars.Compteur_FBD_Display = 0;
        },
        [&]
        {
            counts += static_cast<char>('0' + vars.Compteur_FBD_Display);
            return false;
        });
    EXPECT_EQ(counts, "001111");
}

} // namespace
