// The replacement of the controller's software against the recording fake of the loader: what
// is asked and written for a stopped, running, unidentified controller, and a firmware file
// that cannot be trusted is never written.

#include "FakeLinkContext.h"
#include "FakeReadBackHost.h"
#include "TransferFixture.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmSoftwareUpdateCommands.h"
#include "shared/ChargeurEntry.h"
#include "shared/SFirmware.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Ids of the expected messages. Text(id) gives the wording, and Filled puts values in place of its
// conversions.
constexpr unsigned kTextRunning = 37542;
constexpr unsigned kTextChooseController = 37165;
constexpr unsigned kTextNewer = 37551;
constexpr unsigned kTextReplace = 36230;
constexpr unsigned kTextCorrupt = 37185;
constexpr unsigned kTextFailed = 38211;
constexpr unsigned kTextDone = 38210;
constexpr const char* kFileName = "J9DC1A_1_00_4_2_0000000001.bj9";

// Fixture for the software update. It puts a well-formed firmware file where the fake host will
// offer it, and the fake loader records each call, so a test can tell what was written to the
// controller and what was not.
class SoftwareUpdateTest : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        g_DllLoader.ClearModuleAnswered();
        file = Firmware();
        host.firmwarePath = TempPath(kFileName);
        WriteFileBytes(host.firmwarePath, file);
    }

    /// 64 bytes of version 1.3 for the language 1 (byte 15), the checksum of bytes 2 to the end
    /// (one's complement of their 16-bit sum) in bytes 0 and 1.
    static std::vector<u8> Firmware()
    {
        std::vector<u8> bytes(64, 0);
        for (std::size_t i = 2; i < bytes.size(); ++i)
        {
            // Varied filler, cut to a byte, so that the sum depends on more than the version
            // fields.
            bytes[i] = static_cast<u8>(i * 7);
        }
        bytes[11] = 1;
        bytes[12] = 3;
        bytes[13] = 1;
        bytes[14] = 0;
        bytes[15] = 1;
        // Summed after the version bytes are set, as they count too. Here the sum is 6744, 0x1A58,
        // and its complement 0xE5A7 is stored high byte first: 0xE5 then 0xA7.
        u32 sum = 0;
        for (std::size_t i = 2; i < bytes.size(); ++i)
        {
            sum += bytes[i];
        }
        const u16 checksum = static_cast<u16>(~sum);
        bytes[0] = static_cast<u8>(checksum >> 8);
        bytes[1] = static_cast<u8>(checksum);
        return bytes;
    }

    /// A text with its conversions replaced in order.
    static std::string Filled(unsigned id,
                              const std::vector<std::pair<std::string, std::string>>& by)
    {
        std::string text = Text(id);
        for (const auto& [conversion, value] : by)
        {
            // The search restarts at the beginning each time. Earlier conversions are already
            // gone, so a repeated "%s" is filled from left to right; one that the text lacks is
            // passed over.
            const std::size_t at = text.find(conversion);
            if (at != std::string::npos)
            {
                text.replace(at, conversion.size(), value);
            }
        }
        return text;
    }

    std::vector<u8> file;
    CFakeReadBackHost host{catalogue, transfer};
    CFakeLinkContext context{catalogue};
    CIhmLinkCommands link{context};
    CIhmSoftwareUpdateCommands commands{link, host};
};

TEST_F(SoftwareUpdateTest, AStoppedControllerIsAskedAboutThenWrittenInTheSimulatorsLanguage)
{
    // Must come back as the first byte of the language write checked below.
    host.simulatorLanguage = 1;
    // Two questions are expected, the notice of a newer version and the confirmation, so two
    // replies are queued.
    sink.PushAnswer(IDYES);
    sink.PushAnswer(IDYES);
    EXPECT_TRUE(commands.UpdateControllerSoftware(true));

    // The controller runs 1.02 in French (code 0 is the first accepted); the file is 1.03 for
    // English, of the same mode 2: newer, then the replacement is confirmed.
    const std::vector<std::string> expected = {
        Text(kTextNewer),
        Filled(kTextReplace,
               {{"%d.%02d", "1.02"}, {"%s", "Français"}, {"%d.%02d", "1.03"}, {"%s", "Anglais"}})};
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(host.firmwareModes, std::vector<u16>{2});
    const std::vector<SFakeChargeurCall> writes = CallsOf(CHARGEUR_ECRIT_FIRMWARE);
    ASSERT_EQ(writes.size(), 1u);
    ASSERT_NE(writes[0].firmware, nullptr);
    const std::vector<SFakeChargeurCall> languages = CallsOf(CHARGEUR_ECRIT_LANGUE);
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0].bufferOnEntry[0], 1);
    EXPECT_EQ(CallsOf(CHARGEUR_COMMANDE_EFFACEMENT).size(), 1u);
    ASSERT_EQ(sink.GetSplashes().size(), 1u);
    EXPECT_EQ(sink.GetSplashes()[0].text, IhmLoadString(kTextDone));
}

TEST_F(SoftwareUpdateTest, ARunningControllerIsRefusedAndNothingWritten)
{
    answers[CHARGEUR_LIT_ETAT] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_EN_MARCHE); };
    EXPECT_FALSE(commands.UpdateControllerSoftware(true));
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextRunning)});
    // The refusal comes before a firmware file is even asked for.
    EXPECT_TRUE(host.firmwareModes.empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_FIRMWARE).empty());
}

// The probe finds no code, so no model or state can be read from the controller. The user picks
// the model from the list, the file is asked for with mode 0, and a single yes is enough to reach
// the write.
TEST_F(SoftwareUpdateTest, AnUnidentifiedControllerIsChosenFromTheListAndWrittenUnasked)
{
    answers[CHARGEUR_SONDE] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_CODE); };
    answers[CHARGEUR_LIT_VERSION_BOOT] = [](SFakeChargeurCall& call)
    {
        // Boot version 1.3, the one the catalogue describes.
        call.buffer[0] = 1;
        call.buffer[1] = 3;
        return static_cast<int>(CHARGEUR_OK);
    };
    host.listChoice = static_cast<const CDevJ9*>(catalogue.GetHead());
    sink.PushAnswer(IDYES);
    EXPECT_TRUE(commands.UpdateControllerSoftware(true));
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextChooseController)});
    EXPECT_EQ(host.listsShown, 1);
    EXPECT_EQ(host.firmwareModes, std::vector<u16>{0});
    EXPECT_TRUE(CallsOf(CHARGEUR_LIT_ETAT).empty());
    EXPECT_EQ(CallsOf(CHARGEUR_ECRIT_FIRMWARE).size(), 1u);
}

TEST_F(SoftwareUpdateTest, AnUnidentifiedControllerNotChosenEndsTheCommand)
{
    answers[CHARGEUR_SONDE] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_CODE); };
    // Refusing the first question must end the command before the list is shown.
    sink.PushAnswer(IDNO);
    EXPECT_FALSE(commands.UpdateControllerSoftware(true));
    EXPECT_EQ(host.listsShown, 0);
    EXPECT_TRUE(host.firmwareModes.empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_FIRMWARE).empty());
}

TEST_F(SoftwareUpdateTest, AFileWithAWrongChecksumIsCorruptAndNotWritten)
{
    // Turns byte 40 from 24 into 231, so the sum no longer fits the checksum kept in bytes 0 and
    // 1.
    file[40] ^= 0xFF;
    WriteFileBytes(host.firmwarePath, file);
    // Both questions are answered yes, so that only the checksum can stop the write.
    sink.PushAnswer(IDYES);
    sink.PushAnswer(IDYES);
    EXPECT_FALSE(commands.UpdateControllerSoftware(true));
    ASSERT_FALSE(Messages().empty());
    // The message names the file alone, without its folder.
    EXPECT_EQ(Messages().back(), Filled(kTextCorrupt, {{"%s", kFileName}}));
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_FIRMWARE).empty());
}

TEST_F(SoftwareUpdateTest, AFailedWriteAsksForAPowerCycle)
{
    answers[CHARGEUR_ECRIT_FIRMWARE] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_ERR_PAS_DE_REPONSE); };
    sink.PushAnswer(IDYES);
    sink.PushAnswer(IDYES);
    EXPECT_FALSE(commands.UpdateControllerSoftware(true));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), Text(kTextFailed));
    // After a failed write nothing more is sent: no language and no splash saying it is done.
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_LANGUE).empty());
    EXPECT_TRUE(sink.GetSplashes().empty());
}

// ReadFirmware reads the file twice and compares, which catches a file that changes or reads
// unreliably even when one of the reads has a good checksum.
TEST_F(SoftwareUpdateTest, AFileThatReadsBackOtherwiseIsCorrupt)
{
    const std::vector<u8> good = Firmware();
    int reads = 0;
    const auto read = [&](std::span<u8> buffer)
    {
        const std::size_t count = std::min(buffer.size(), good.size());
        std::copy_n(good.begin(), count, buffer.begin());
        // Only the second read differs, by one bit.
        if (++reads == 2)
        {
            buffer[20] ^= 1;
        }
        return count;
    };
    auto firmware = std::make_unique<SFirmware>();
    EXPECT_FALSE(CIhmSoftwareUpdateCommands::ReadFirmware(64, read, kFileName, *firmware));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{Filled(kTextCorrupt, {{"%s", kFileName}})});

    // Read the same twice, the file passes; one that grew between the reads does not.
    sink.Clear();
    reads = 0;
    const auto same = [&](std::span<u8> buffer)
    {
        const std::size_t count = std::min(buffer.size(), good.size());
        std::copy_n(good.begin(), count, buffer.begin());
        return count;
    };
    EXPECT_TRUE(CIhmSoftwareUpdateCommands::ReadFirmware(64, same, kFileName, *firmware));
    EXPECT_EQ(firmware->byteCount, 64u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(CIhmSoftwareUpdateCommands::ReadFirmware(63, same, kFileName, *firmware));
}

// Codes 0 to 5 map to consecutive texts, 34181 to 34186. Both ends are checked, and the values
// just outside share one text for unknown.
TEST_F(SoftwareUpdateTest, LanguageCodesZeroToFiveAreNamedOthersUnknown)
{
    EXPECT_EQ(CIhmSoftwareUpdateCommands::LanguageName(0), IhmLoadString(34181));
    EXPECT_EQ(CIhmSoftwareUpdateCommands::LanguageName(5), IhmLoadString(34186));
    EXPECT_EQ(CIhmSoftwareUpdateCommands::LanguageName(6), IhmLoadString(34275));
    EXPECT_EQ(CIhmSoftwareUpdateCommands::LanguageName(-1), IhmLoadString(34275));
}

TEST_F(SoftwareUpdateTest, ABootVersionTheCatalogueDoesNotDescribeEndsBeforeAnyChoice)
{
    answers[CHARGEUR_LIT_IDENTITE] = [this](SFakeChargeurCall& call)
    {
        std::vector<u8> identity = Identity(2);
        identity[50] = 2; // boot 2.3 where the catalogue describes 1.3
        std::memcpy(call.buffer, identity.data(), identity.size());
        return static_cast<int>(CHARGEUR_OK);
    };
    EXPECT_FALSE(commands.UpdateControllerSoftware(true));
    ASSERT_EQ(Messages().size(), 1u);
    // Only the first 40 characters are compared, which leaves out whatever is filled in further
    // along.
    EXPECT_EQ(Messages()[0].substr(0, 40), Text(37541).substr(0, 40));
    EXPECT_TRUE(host.firmwareModes.empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_FIRMWARE).empty());
}

TEST_F(SoftwareUpdateTest, TheModuleUpdateRefusedOpensNoSession)
{
    sink.PushAnswer(IDNO);
    EXPECT_FALSE(commands.UpdateModuleSoftware());
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(37638)});
    // The question comes before any contact, so the loader must not have been called at all.
    EXPECT_TRUE(loader->Calls().empty());
}

} // namespace
