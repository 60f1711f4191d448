// Guards the loader's small commands against a virtual controller and module: a state word
// taken in the wrong byte order, a status byte of no code or in error passed off as an answer,
// an identity read outside its session, a probe that ignores the one-attempt flag, and a held
// link opened or closed by the wrong mark.
#include "LoaderFixture.h"

#include "libs/interf/SInterfVariables.h"
#include "shared/ChargeurEntry.h"

#include <array>

namespace
{

// Each test sends commands through the fixture's Run and then checks three things where they
// apply: the code returned, the bytes left in the caller's buffer, and what the virtual device
// received. The last one shows requests that the result alone would hide, such as an extra attempt
// or a session left open.
class LoaderSmallCommands : public LoaderFixture
{
protected:
    /// The command words the controller received, in order.
    std::vector<std::vector<uint8_t>> Words() { return m_device.Controller().CommandWords(); }
};

// These two words bracket a controller identity read. Tests compare them with the whole list
// received, so a missing close or a second session fails as well.
const std::vector<uint8_t> kOpenSession{14, 0};
const std::vector<uint8_t> kCloseSession{15, 0};

} // namespace

// One state read is a chain: the status byte first, then the identity inside a session to build
// the descriptor, and the state word last. The descriptor has to come before the state word
// because it holds the byte order in which that word is read.
TEST_F(LoaderSmallCommands, ControllerStateReadsStatusDescriptorAndStateWord)
{
    struct Case
    {
        const char* name;
        bool littleEndian;
        bool running;
        uint8_t status;
        int result;
        std::array<uint8_t, 3> buffer;
    };
    // The buffer gets the status byte, then the state word most significant byte first whatever
    // the controller's order: both running cases end in 00 01. With no executable code the buffer
    // is not written at all.
    const Case cases[] = {
        {"big-endian running", false, true, 0x00, CHARGEUR_EN_MARCHE, {0x00, 0x00, 0x01}},
        {"big-endian stopped", false, false, 0x00, CHARGEUR_A_L_ARRET, {0x00, 0x00, 0x00}},
        {"little-endian running", true, true, 0x10, CHARGEUR_EN_MARCHE, {0x10, 0x00, 0x01}},
        {"no executable code", false, true, 0xB2, CHARGEUR_ERR_PAS_DE_CODE, {0xAA, 0xAA, 0xAA}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SVirtualControllerSetup setup;
        setup.littleEndian = c.littleEndian;
        setup.running = c.running;
        setup.status = c.status;
        CVirtualController device(setup);
        // The link leaves the fixture's device for the one of this case, which has its own byte
        // order, run state and status.
        ASSERT_TRUE(SetLienCommPort(m_link, device.DevicePath()));
        // The model must agree with the device, since the descriptor takes its byte order from it.
        m_model->littleEndian = c.littleEndian ? 1 : 0;
        std::array<uint8_t, 128> buffer;
        // A filler that no expected answer contains, so an untouched byte can be told from a
        // written 0.
        buffer.fill(0xAA);
        EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_ETAT, buffer.data()), c.result);
        EXPECT_EQ((std::array<uint8_t, 3>{buffer[0], buffer[1], buffer[2]}), c.buffer);
        // The command ends at the status byte here, so there is no session or state word to check.
        // The loader is shared by the cases and still holds the descriptor of an earlier one.
        if (c.result == CHARGEUR_ERR_PAS_DE_CODE)
            continue;
        // The descriptor is built from the identity read in a session.
        const std::vector<std::vector<uint8_t>> words = device.Controller().CommandWords();
        EXPECT_EQ(words, (std::vector<std::vector<uint8_t>>{kOpenSession, kCloseSession}));
        const SLoaderState& state = m_loader.State();
        EXPECT_TRUE(state.hasControllerTarget);
        EXPECT_EQ(state.controllerTarget.byteOrder, c.littleEndian ? 1u : 0u);
        // The bases are expected to be the same in both byte orders; one read the wrong way round
        // would give 0x0070 instead of 0x7000.
        EXPECT_EQ(state.controllerTarget.zones[kZoneOutputWords].base, 0x7000u);
        EXPECT_EQ(state.controllerTarget.zones[kZoneInternalWords].base, 0x7400u);
        EXPECT_EQ(state.controllerTarget.zones[kZoneParameters].base, 0x2A00u);
        const std::vector<SVirtualRequest> transcript = device.Transcript();
        ASSERT_FALSE(transcript.empty());
        // First the status at 0x6D00, last the two bytes of the state word at 0x6B00.
        EXPECT_EQ(transcript.front().address, 0x6D00u);
        EXPECT_EQ(transcript.back().address, 0x6B00u);
        EXPECT_EQ(transcript.back().count, 2);
    }
}

// The module's bit works the opposite way to the controller's state word: set means stopped. The
// virtual module starts out stopped, so the first read needs no preparation.
TEST_F(LoaderSmallCommands, ModuleStateIsStoppedWhileBit0x100IsSet)
{
    uint8_t buffer[128] = {};
    EXPECT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_ETAT, buffer), CHARGEUR_A_L_ARRET);
    // State word 0x0100 little-endian: bytes 00 01, buffer[1] the second, buffer[2] the first.
    EXPECT_EQ(buffer[1], 0x01);
    EXPECT_EQ(buffer[2], 0x00);
    m_device.Module().SetRunning(true);
    EXPECT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_ETAT, buffer), CHARGEUR_EN_MARCHE);
    // The status byte wins over the state word: the module is still marked as running, yet the
    // answer is that it has no code.
    m_device.Module().SetStatus(0xB2);
    EXPECT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_ETAT, buffer), CHARGEUR_ERR_PAS_DE_CODE);
    for (const SVirtualRequest& request : m_device.Transcript())
        EXPECT_EQ(request.slave, 2);
}

// The controller's identity is 196 bytes at 0x6600, read inside a session; the module's is 59
// bytes at 0xF000. The session variant of the command returns a single identity byte in buffer[0],
// at a different offset for each target.
TEST_F(LoaderSmallCommands, IdentitiesAreReadWhereTheyLive)
{
    uint8_t identity[196] = {};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_IDENTITE, identity), CHARGEUR_OK);
    EXPECT_EQ(std::vector<uint8_t>(identity, identity + 196),
              m_device.Controller().Peek(0x6600, 196));
    // Checked before the next controller command, which could add words of its own to the list.
    EXPECT_EQ(Words(), (std::vector<std::vector<uint8_t>>{kOpenSession, kCloseSession}));

    uint8_t module[59] = {};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_IDENTITE, module), CHARGEUR_OK);
    EXPECT_EQ(std::vector<uint8_t>(module, module + 59), m_device.Module().Peek(0xF000, 59));

    uint8_t buffer[128] = {};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_IDENTITE_SESSION, buffer), CHARGEUR_OK);
    EXPECT_EQ(buffer[0], 2) << "identity byte 57";
    ASSERT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_IDENTITE_SESSION, buffer), CHARGEUR_OK);
    EXPECT_EQ(buffer[0], m_device.Module().Peek(0xF000 + 54, 1)[0]) << "identity byte 54";
}

TEST_F(LoaderSmallCommands, AFailedIdentityReadStillClosesTheSession)
{
    // The session opens; every later request is refused, the close included, so the close is
    // asked once per loader attempt after the failed reads.
    m_device.InjectFault({VirtualFault::Delay, 1, 0});
    m_device.InjectFault({VirtualFault::Exception, 2, 0});
    uint8_t identity[196] = {};
    // The caller gets the error of the read, not the outcome of the close that follows it.
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_IDENTITE, identity),
              CHARGEUR_ERR_PAS_DE_REPONSE);
    EXPECT_EQ(Words(), (std::vector<std::vector<uint8_t>>{kOpenSession, kCloseSession}));
    // A controller left in session would be the lasting harm of a failed read, so its own state is
    // checked besides the words it received.
    EXPECT_FALSE(m_device.Controller().InSession());
}

// Only an error status is handed back in buffer[0]. Status 0xB2 has its own result and leaves the
// byte at 0, and a status such as 0x42 counts as a plain answer and is not passed on.
TEST_F(LoaderSmallCommands, ProbeAnswersByTheStatusByte)
{
    struct Case
    {
        const char* name;
        int target;
        uint8_t status;
        int result;
        uint8_t buffer0;
    };
    const Case cases[] = {
        {"controller in error", CHARGEUR_CIBLE_CONTROLEUR, 0x73, CHARGEUR_ERR_CIBLE_EN_ERREUR,
         0x73},
        {"controller without code", CHARGEUR_CIBLE_CONTROLEUR, 0xB2, CHARGEUR_ERR_PAS_DE_CODE, 0},
        {"controller answering", CHARGEUR_CIBLE_CONTROLEUR, 0x00, CHARGEUR_OK, 0},
        {"module in error", CHARGEUR_CIBLE_MODULE, 0x73, CHARGEUR_ERR_CIBLE_EN_ERREUR, 0x73},
        {"module answering", CHARGEUR_CIBLE_MODULE, 0x42, CHARGEUR_OK, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.target == CHARGEUR_CIBLE_CONTROLEUR)
            m_device.Controller().SetStatus(c.status);
        else
            m_device.Module().SetStatus(c.status);
        // Cleared for each case, or the 0x73 of one case would still be there in the next.
        uint8_t buffer[128] = {};
        EXPECT_EQ(Run(c.target, CHARGEUR_SONDE, buffer), c.result);
        EXPECT_EQ(buffer[0], c.buffer0);
    }
}

TEST_F(LoaderSmallCommands, ASilentProbeIsAskedOnceInOneAttemptModeAndTwiceOtherwise)
{
    // The device stays silent for both probes, so the number of requests in the transcript is the
    // number of attempts.
    m_device.InjectFault({VirtualFault::Silence, -1, 0});
    uint8_t buffer[128] = {};
    m_link.oneAttempt = 1;
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_SONDE, buffer), CHARGEUR_ERR_PAS_DE_REPONSE);
    EXPECT_EQ(m_device.Transcript().size(), 1u);
    // Emptied so that the second count does not include the first probe's request.
    m_device.ClearTranscript();
    m_link.oneAttempt = 0;
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_SONDE, buffer), CHARGEUR_ERR_PAS_DE_REPONSE);
    EXPECT_EQ(m_device.Transcript().size(), 2u);
}

TEST_F(LoaderSmallCommands, BootVersionIsThreeBytesAtItsFlashAddress)
{
    // The two versions share no byte, so a module read that went to the controller's address, or
    // left the buffer as it was, would show.
    m_device.Controller().Poke(0x8001F08C, std::vector<uint8_t>{0x01, 0x20, 0x03});
    m_device.Module().Poke(0x8000F88C, std::vector<uint8_t>{0x04, 0x50, 0x06});
    uint8_t buffer[128] = {};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_VERSION_BOOT, buffer), CHARGEUR_OK);
    EXPECT_EQ((std::array<uint8_t, 3>{buffer[0], buffer[1], buffer[2]}),
              (std::array<uint8_t, 3>{0x01, 0x20, 0x03}));
    ASSERT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_VERSION_BOOT, buffer), CHARGEUR_OK);
    EXPECT_EQ((std::array<uint8_t, 3>{buffer[0], buffer[1], buffer[2]}),
              (std::array<uint8_t, 3>{0x04, 0x50, 0x06}));
}

TEST_F(LoaderSmallCommands, HoldAndReleaseTheLinkUnderTheCallersMark)
{
    // The mark is byte 0 of the buffer. The link keeps it for as long as the port is held, and
    // only a release under the same mark closes the port.
    uint8_t mark[128] = {3};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_OUVRE_LIEN, mark), CHARGEUR_OK);
    EXPECT_EQ(m_link.keepOpenMark, 3u);
    // Kept to check that later commands go on using this same handle.
    void* const port = m_link.port;
    ASSERT_NE(port, nullptr);

    // Commands in between use the held port and leave it open.
    uint8_t buffer[128] = {};
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_SONDE, buffer), CHARGEUR_OK);
    EXPECT_EQ(m_link.port, port);

    // Holding again under another mark changes nothing; releasing under it neither.
    uint8_t other[128] = {5};
    // The call returns OK although the link stays under 3, so the result does not tell a caller
    // whether its own mark was taken.
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_OUVRE_LIEN, other), CHARGEUR_OK);
    EXPECT_EQ(m_link.keepOpenMark, 3u);
    EXPECT_EQ(m_link.port, port);
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FERME_LIEN, other), CHARGEUR_OK);
    EXPECT_EQ(m_link.port, port);

    // The mark that opened the link releases it: the port is closed and the mark goes back to 0,
    // the value of a link nobody holds.
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FERME_LIEN, mark), CHARGEUR_OK);
    EXPECT_EQ(m_link.keepOpenMark, 0u);
    EXPECT_EQ(m_link.port, nullptr);
}

TEST_F(LoaderSmallCommands, TheLinkIsNeverHeldUnderMarkZeroOrTheMonitoringsMark)
{
    // Mark 0 could not be told from a link that is not held, and 1 belongs to the monitoring. Both
    // are refused before a port is opened.
    for (uint8_t mark : {uint8_t{0}, uint8_t{1}})
    {
        SCOPED_TRACE(static_cast<int>(mark));
        uint8_t buffer[128] = {mark};
        EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_OUVRE_LIEN, buffer),
                  CHARGEUR_ERR_CONVERSION);
        EXPECT_EQ(m_link.port, nullptr);
        EXPECT_EQ(m_link.keepOpenMark, 0u);
    }
    // The monitoring holds the link under 1; a caller's release under 1 leaves it to it.
    ASSERT_EQ(J9DC47_COMM(1, COMM_OUVRE, nullptr, &m_link, 3000, 2, 0, 0, nullptr), COMM_OK);
    // The port was opened directly and is marked by hand, because the hold command refuses this
    // mark.
    m_link.keepOpenMark = 1;
    uint8_t one[128] = {1};
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FERME_LIEN, one), CHARGEUR_OK);
    // The port is still open when the test ends; the fixture's TearDown closes it.
    EXPECT_NE(m_link.port, nullptr);
    EXPECT_EQ(m_link.keepOpenMark, 1u);
}

TEST_F(LoaderSmallCommands, HoldingAPortThatCannotBeOpenedGives86)
{
    ASSERT_TRUE(SetLienCommPort(m_link, "/dev/j9-no-such-port"));
    uint8_t mark[128] = {3};
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_OUVRE_LIEN, mark), CHARGEUR_ERR_PORT);
    // The mark must stay 0 when the opening fails, or the link would look held with no port behind
    // it.
    EXPECT_EQ(m_link.keepOpenMark, 0u);
    EXPECT_EQ(m_link.port, nullptr);
}

TEST_F(LoaderSmallCommands, ASimulatorRunsWhileBit0OfItsStateIsSet)
{
    // The state word is a global that other tests use as well, so it is put back at the end. The
    // checks in between are EXPECT, which do not leave the function, so the restore is always
    // reached.
    const uint16_t saved = J9DC4c_Variables.IS163_EtatJ9;
    for (int target : {CHARGEUR_CIBLE_SIMU_FBD, CHARGEUR_CIBLE_SIMU_LD})
    {
        SCOPED_TRACE(target);
        // 3 and 2 differ in bit 0 alone. Bit 1 stays set in both, which shows that it does not
        // count as running.
        J9DC4c_Variables.IS163_EtatJ9 = 0x0003;
        EXPECT_EQ(Run(target, CHARGEUR_LIT_ETAT), CHARGEUR_EN_MARCHE);
        J9DC4c_Variables.IS163_EtatJ9 = 0x0002;
        EXPECT_EQ(Run(target, CHARGEUR_LIT_ETAT), CHARGEUR_A_L_ARRET);
    }
    J9DC4c_Variables.IS163_EtatJ9 = saved;
    // Both simulator targets answer from the shared variables, with no request on the line.
    EXPECT_TRUE(m_device.Transcript().empty());
}
