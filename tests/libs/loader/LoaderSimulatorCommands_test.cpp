// Guards the simulator targets' commands on the shared variables: the input record's words
// most significant byte first, no input (and no tick) before monitoring, the simulation rate
// both ways with at least one cycle per tick, the run indicator kept while stopped, the run
// states, the clock with its weekday, and the language table that keeps the languages present.
#include "LoaderFixture.h"
#include "libs/interf/SInterfVariables.h"
#include "shared/SFaceAvant.h"
#include "shared/SHorlogeCible.h"

#include <array>
#include <cstring>

namespace
{

// The calls run on J9DC4c_Variables, a global shared by every test of the process, so a case sets
// values there, runs a command through Simu and reads the result back from the same place. The
// loader is new for each test, and its State() carries what lasts between two calls: the
// monitoring flag and the run indicator.
class SimulatorCommands : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        // The global outlives a test, so it is cleared here. Without this, a state word or an
        // input left by an earlier test would decide the first answers of the next one.
        std::memset(&vars, 0, sizeof vars);
    }
    // The panel and the clock go with every call, whatever the command, so a case only has to look
    // at the one its command fills.
    int Simu(int command, uint8_t* buffer = nullptr)
    {
        SLoaderCall call = Call(CHARGEUR_CIBLE_SIMU_FBD, command, buffer);
        call.frontPanel = &panel;
        call.clock = &clock;
        return m_loader.Execute(call);
    }

    SInterfVariables& vars = J9DC4c_Variables;
    SFaceAvant panel{};
    SHorlogeCible clock{};
};

TEST_F(SimulatorCommands, InputsOnlyWhileMonitoringAndTheirWordsMostSignificantFirst)
{
    // Bytes 4 and 5 are 01 02, expected as 0x0102 = 258; the other byte order would give 513.
    std::array<uint8_t, 64> inputs{0x81, 0x02, 0x03, 0x04, 0x01, 0x02};
    inputs[28] = 0x12;
    inputs[29] = 0x34;
    // Byte 58 lies 30 bytes, or 15 words, after byte 28: AnaInXCs1[0] starts at 28 and
    // AnaInXCs2[7] is the last of the sixteen words from there.
    inputs[58] = 0xAB;
    inputs[59] = 0xCD;
    EXPECT_EQ(Simu(CHARGEUR_ECRIT_ENTREES, inputs.data()), CHARGEUR_ERR_INTERDIT);
    // The refusal must also leave the variables untouched, not just return an error.
    EXPECT_EQ(vars.IS135_In_1_8, 0);
    m_loader.State().monitoring = true;
    ASSERT_EQ(Simu(CHARGEUR_ECRIT_ENTREES, inputs.data()), CHARGEUR_OK);
    EXPECT_EQ(vars.IS135_In_1_8, 0x81);
    EXPECT_EQ(vars.IS135_In_P_X, 0x04);
    EXPECT_EQ(vars.AnaInBase[0], 258);
    EXPECT_EQ(vars.AnaInXCs1[0], 0x1234);
    EXPECT_EQ(vars.AnaInXCs2[7], 0xABCD);
}

TEST_F(SimulatorCommands, RateAndStepBothWays)
{
    // Byte 0 is the cycle count and bytes 1 to 4 the acceleration, most significant first: 00 00
    // 01 00 is 256.
    std::array<uint8_t, 8> buffer{3, 0, 0, 1, 0};
    ASSERT_EQ(Simu(CHARGEUR_ECRIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(vars.NbrCycleSimu, 3);
    EXPECT_EQ(vars.Coeff_Acceleration, 256u);
    // Cleared so that the values compared below can only come from the read.
    buffer = {};
    ASSERT_EQ(Simu(CHARGEUR_LIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(buffer, (std::array<uint8_t, 8>{3, 0, 0, 1, 0}));
    // A count of 0 is accepted but stored as 1.
    buffer = {0, 0, 0, 0, 2};
    ASSERT_EQ(Simu(CHARGEUR_ECRIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(vars.NbrCycleSimu, 1);
    buffer = {25};
    ASSERT_EQ(Simu(CHARGEUR_ECRIT_PAS_SIMU, buffer.data()), CHARGEUR_OK);
    buffer = {};
    ASSERT_EQ(Simu(CHARGEUR_LIT_PAS_SIMU, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(buffer[0], 25);
}

TEST_F(SimulatorCommands, RunStatesAndThePanelOfAStoppedController)
{
    // The variables are all zero, so the simulator counts as stopped and the read must hand back
    // this 9 unchanged.
    m_loader.State().runIndicator = 9;
    std::memcpy(vars.IS144_Ecran, "HELLO", 5);
    vars.IS144_Icone = 0x01020304;
    ASSERT_EQ(Simu(CHARGEUR_LIT_FACE_AVANT), CHARGEUR_OK);
    EXPECT_EQ(panel.runIndicator, 9);
    EXPECT_EQ(std::memcmp(panel.screen, "HELLO", 5), 0);
    EXPECT_EQ(panel.icons, 0x01020304u);
    ASSERT_EQ(Simu(CHARGEUR_MARCHE_INIT), CHARGEUR_OK);
    // Bits 0 and 9 must both be set; the mask lets other bits have any value.
    EXPECT_EQ(vars.IS163_EtatJ9 & 0x201, 0x201);
    EXPECT_EQ(Simu(CHARGEUR_LIT_ETAT), CHARGEUR_EN_MARCHE);
    std::string phases;
    // Each read while running moves the indicator one step, 9 to 18 to 36 and back to 9. It starts
    // from the 9 set above, so the first read already gives 18.
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_EQ(Simu(CHARGEUR_LIT_FACE_AVANT), CHARGEUR_OK);
        phases += std::to_string(panel.runIndicator) + " ";
    }
    EXPECT_EQ(phases, "18 36 9 18 ");
    // Outputs are set by hand to show that the stop clears them.
    vars.IS143_Out_1_8 = 0xFF;
    ASSERT_EQ(Simu(CHARGEUR_ARRET), CHARGEUR_OK);
    EXPECT_EQ(vars.IS143_Out_1_8, 0);
    EXPECT_EQ(Simu(CHARGEUR_LIT_ETAT), CHARGEUR_A_L_ARRET);
    ASSERT_EQ(Simu(CHARGEUR_LIT_FACE_AVANT), CHARGEUR_OK);
    // 18 is the last phase shown while running; the stop freezes it there.
    EXPECT_EQ(panel.runIndicator, 18);
    ASSERT_EQ(Simu(CHARGEUR_MARCHE_REPRISE), CHARGEUR_OK);
    // A resumed run has bit 5 set besides the bits 0 and 9 of an initial start.
    EXPECT_EQ(vars.IS163_EtatJ9 & 0x221, 0x221);
}

TEST_F(SimulatorCommands, ClockReadWithItsWeekday)
{
    // Each byte is its index plus one, so a value tells which byte it came from: weekday 4 is byte
    // 3 and year 7 is byte 6.
    const uint8_t horloge[7] = {1, 2, 3, 4, 5, 6, 7};
    std::memcpy(vars.IS133_Horloge, horloge, 7);
    vars.IS133_Derive = 9;
    ASSERT_EQ(Simu(CHARGEUR_LIT_HORLOGE), CHARGEUR_OK);
    EXPECT_EQ(clock.weekday, 4);
    EXPECT_EQ(clock.year, 7);
    EXPECT_EQ(clock.drift, 9);
}

TEST_F(SimulatorCommands, LanguageTable)
{
    struct Case
    {
        int command;
        uint8_t index;
        std::array<uint8_t, 10> before;
        int result;
        std::array<uint8_t, 10> after;
    };
    // In the table, 2 marks the selected language, 1 one that is present and 0 one that is absent.
    // Selecting index 2 in {2, 1, 1} turns the old 2 into 1 and gives {1, 1, 2}. An entry with
    // another value, such as 5, or an index past the ten entries is a conversion error, and each
    // refused write leaves the table as it was.
    const Case cases[] = {
        {CHARGEUR_ECRIT_LANGUE, 2, {2, 1, 1}, CHARGEUR_OK, {1, 1, 2}},
        {CHARGEUR_ECRIT_LANGUE, 3, {2, 1, 1, 0}, CHARGEUR_LANGUE_ABSENTE, {2, 1, 1, 0}},
        {CHARGEUR_ECRIT_LANGUE, 0, {2, 1}, CHARGEUR_NON_APPLICABLE, {2, 1}},
        {CHARGEUR_ECRIT_LANGUE, 1, {2, 5}, CHARGEUR_ERR_CONVERSION, {2, 5}},
        {CHARGEUR_ECRIT_LANGUE, 10, {2}, CHARGEUR_ERR_CONVERSION, {2}},
        {CHARGEUR_TESTE_LANGUE, 1, {2, 1}, CHARGEUR_LANGUE_PRESENTE, {2, 1}},
        {CHARGEUR_TESTE_LANGUE, 0, {2, 1}, CHARGEUR_OK, {2, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.command << " index " << int(c.index));
        // All ten bytes are replaced, so no case depends on the one before; entries not listed in
        // a case are 0.
        std::memcpy(vars.IS156_Langues, c.before.data(), 10);
        std::array<uint8_t, 8> buffer{c.index};
        EXPECT_EQ(Simu(c.command, buffer.data()), c.result);
        EXPECT_EQ(std::memcmp(vars.IS156_Langues, c.after.data(), 10), 0);
    }
}

} // namespace
