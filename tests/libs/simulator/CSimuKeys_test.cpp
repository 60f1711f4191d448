// Guards the key scan through host ticks: one event on the press, repeats from the sixth tick
// after it, one scan per tick however many cycles the tick runs, and no event before the
// first tick after power-up.
#include "libs/simulator/CSimuKernel.h"

#include "SimuTestSupport.h"
#include "shared/SimuEntries.h"

#include <vector>

namespace
{
class CSimuKeysTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        LoadValidProgram();
        kernel.Init();
        vars.SimuTime = 10;
        vars.NbrCycleSimu = 4;
        vars.Coeff_Acceleration = 2; // eight cycles per tick
    }

    CSimuHandlerTable handlers{SimuBuild::Fbd};
    SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                nullptr};
    CSimuKernel kernel{vars, build};
};
} // namespace

TEST_F(CSimuKeysTest, KeyHeldTenTicksGivesEventsAtTicksOneAndSevenToTen)
{
    EXPECT_EQ(vars.Nbre_Appels_RUN_SIMU, 0);
    EXPECT_EQ(vars.Touches, 0);
    vars.IS147_ToucheSim = CSimuKeys::kOk | CSimuKeys::kEsc;
    std::vector<int> events;
    for (int tick = 1; tick <= 10; ++tick)
    {
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
        if (vars.Touches != 0)
        {
            EXPECT_EQ(vars.Touches, 0x09);
            events.push_back(tick);
            vars.Touches = 0; // the menu machine consumes the event
        }
    }
    EXPECT_EQ(events, (std::vector<int>{1, 7, 8, 9, 10}));
    EXPECT_EQ(vars.Nbre_Appels_RUN_SIMU, 10);

    // The release is an event of its own, of value 0.
    vars.IS147_ToucheSim = 0;
    vars.Touches = 0xFF;
    ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.Touches, 0);
    EXPECT_EQ(vars.Combi_touche, 0);
    EXPECT_EQ(vars.Auto_repeat, 11);
}

TEST_F(CSimuKeysTest, KeysAreScannedOncePerHostTickOnly)
{
    kernel.Execute();
    vars.IS147_ToucheSim = CSimuKeys::kA;
    kernel.Init();
    EXPECT_EQ(vars.Nbre_Appels_RUN_SIMU, 0);
    // Power-up clears the keys held; held again, they wait for the next host tick.
    vars.IS147_ToucheSim = CSimuKeys::kA;
    for (int i = 0; i < 16; ++i)
        kernel.Cycle().Run();
    EXPECT_EQ(vars.Touches, 0);
    EXPECT_EQ(vars.Nbre_Appels_RUN_SIMU, 0);
    ASSERT_EQ(kernel.Execute(), SIMU_OK);
    EXPECT_EQ(vars.Touches, CSimuKeys::kA);
    EXPECT_EQ(vars.Nbre_Appels_RUN_SIMU, 1);
}
