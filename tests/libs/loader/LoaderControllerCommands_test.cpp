// Guards the controller's program, monitoring, forcing, clock and language commands against the
// virtual controller: the password sequence and its lock (a count past 5 stays locked), the
// erase and firmware refused on a running controller before any command word, a firmware
// written after the program is blanked (straight away on a controller without code), the language
// table, the forcing table and one-shot bytes as the controller reads them, the list limits,
// the span of changed values (bytes no entry covers keep their values), and program writes cut,
// spoiled or stalled at every point that end with an error, never leave a valid header over
// areas it does not describe, and are followed by a write that succeeds.
#include "CompilGoldenImage.h"
#include "LoaderFixture.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "shared/SFirmware.h"
#include "shared/SModifsCible.h"

#include <array>
#include <cstring>
#include <string>

namespace
{

constexpr uint32_t kCount = 0x7A00;
constexpr uint32_t kLock = 0x7A01;
constexpr uint32_t kPassword = 0x28C0 + 13;
constexpr uint32_t kForcingTable = 0x7900;
constexpr uint32_t kOneShot = 0x7800;
constexpr uint32_t kLanguages = 0x6800;

class ControllerCommands : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        // Output words at 0x0400, so that a forcing address fits the table's 13 bits.
        const std::array<uint8_t, 2> wordBase{0x04, 0x00};
        m_device.Controller().Poke(0x6600 + 62, wordBase);
    }
    void StorePassword(uint16_t password)
    {
        const std::array<uint8_t, 2> bytes{static_cast<uint8_t>(password >> 8),
                                           static_cast<uint8_t>(password)};
        m_device.Controller().Poke(kPassword, bytes);
    }
    int Enter(uint16_t password)
    {
        std::array<uint8_t, 8> buffer{static_cast<uint8_t>(password >> 8),
                                      static_cast<uint8_t>(password)};
        return Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_SAISIE_MOT_DE_PASSE, buffer.data());
    }
    uint8_t PeekByte(uint32_t address) { return m_device.Controller().Peek(address, 1)[0]; }
    int Force(std::array<uint8_t, 6> request)
    {
        return Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FORCAGE, request.data());
    }
    /// Monitoring as its start leaves it, without reading a program.
    void Monitoring() { m_loader.State().monitoring = true; }
    std::vector<std::vector<uint8_t>> Words() { return m_device.Controller().CommandWords(); }
};

TEST_F(ControllerCommands, PasswordSequenceLocksAfterFiveAndStaysLocked)
{
    StorePassword(1234);
    std::array<uint8_t, 8> buffer{};
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ETAT_MOT_DE_PASSE, buffer.data()),
              CHARGEUR_AVEC_MOT_DE_PASSE);
    EXPECT_FALSE(m_loader.State().accessGranted);
    struct Case
    {
        uint16_t entered;
        int result;
        uint8_t count;
        uint8_t lock;
    };
    const Case cases[] = {
        {1, CHARGEUR_MOT_DE_PASSE_FAUX_1, 1, 0}, {2, CHARGEUR_MOT_DE_PASSE_FAUX_2, 2, 0},
        {3, CHARGEUR_MOT_DE_PASSE_FAUX_3, 3, 0}, {4, CHARGEUR_MOT_DE_PASSE_FAUX_4, 4, 0},
        {5, CHARGEUR_VERROUILLE, 5, 61},         {6, CHARGEUR_VERROUILLE, 5, 61},
        {1234, CHARGEUR_VERROUILLE, 5, 61},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entered);
        EXPECT_EQ(Enter(c.entered), c.result);
        EXPECT_EQ(PeekByte(kCount), c.count);
        EXPECT_EQ(PeekByte(kLock), c.lock);
        EXPECT_FALSE(m_loader.State().accessGranted);
    }
}

TEST_F(ControllerCommands, PasswordTable)
{
    struct Case
    {
        const char* what;
        uint16_t stored;
        uint8_t count;
        int command;
        uint16_t entered;
        int result;
        bool granted;
        uint8_t countAfter;
    };
    const Case cases[] = {
        {"no password", 0, 0, CHARGEUR_ETAT_MOT_DE_PASSE, 0, CHARGEUR_SANS_MOT_DE_PASSE, true, 0},
        {"above 9999 is none", 10000, 0, CHARGEUR_ETAT_MOT_DE_PASSE, 0, CHARGEUR_SANS_MOT_DE_PASSE,
         true, 0},
        {"a count of 5 is locked", 1234, 5, CHARGEUR_ETAT_MOT_DE_PASSE, 0, CHARGEUR_VERROUILLE,
         false, 5},
        {"a count past 5 is locked", 1234, 7, CHARGEUR_ETAT_MOT_DE_PASSE, 0, CHARGEUR_VERROUILLE,
         false, 7},
        {"entry past 5 is locked", 1234, 9, CHARGEUR_SAISIE_MOT_DE_PASSE, 1234, CHARGEUR_VERROUILLE,
         false, 9},
        {"right after three wrong resets the count", 1234, 3, CHARGEUR_SAISIE_MOT_DE_PASSE, 1234,
         CHARGEUR_OK, true, 0},
        {"entry without password", 0, 2, CHARGEUR_SAISIE_MOT_DE_PASSE, 77, CHARGEUR_OK, true, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StorePassword(c.stored);
        m_device.Controller().PokeByte(kCount, c.count);
        m_loader.State().accessGranted = !c.granted;
        std::array<uint8_t, 8> buffer{static_cast<uint8_t>(c.entered >> 8),
                                      static_cast<uint8_t>(c.entered)};
        EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, c.command, buffer.data()), c.result);
        EXPECT_EQ(m_loader.State().accessGranted, c.granted);
        EXPECT_EQ(PeekByte(kCount), c.countAfter);
    }
}

TEST_F(ControllerCommands, OneGrantAllowsOneTransferAndTheSessionIsClosedWithoutProgram)
{
    auto image = std::make_unique<SProgImage>();
    std::array<uint8_t, 8> buffer{};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ETAT_MOT_DE_PASSE, buffer.data()),
              CHARGEUR_SANS_MOT_DE_PASSE);
    SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_COMPARE_PROGRAMME);
    call.image = image.get();
    // No valid header: 17, and the session it opened is closed.
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_PAS_DE_PROGRAMME);
    EXPECT_FALSE(m_device.Controller().InSession());
    EXPECT_EQ(Words().back(), (std::vector<uint8_t>{15, 0}));
    call.command = CHARGEUR_LIT_PROGRAMME;
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_INTERDIT);
    call.command = CHARGEUR_LIT_ENTETE;
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_PAS_DE_PROGRAMME);
    EXPECT_FALSE(m_device.Controller().InSession());
}

TEST_F(ControllerCommands, EraseAndFirmwareOnARunningControllerSendNoCommandWord)
{
    m_device.Controller().SetRunning(true);
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_EFFACE_PROGRAMME), CHARGEUR_ERR_INTERDIT);
    EXPECT_TRUE(Words().empty());

    auto firmware = std::make_unique<SFirmware>();
    firmware->byteCount = 16;
    firmware->data[2] = 0x01; // flash address 0x010000
    SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_FIRMWARE);
    call.firmware = firmware.get();
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_INTERDIT);
    EXPECT_TRUE(Words().empty());

    // A firmware whose address would take it past the 24-bit flash is refused before anything.
    m_device.Controller().SetRunning(false);
    firmware->data[2] = 0xFF;
    firmware->data[3] = 0xFF;
    firmware->data[4] = 0xF8;
    m_device.ClearTranscript();
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_CONVERSION);
    EXPECT_TRUE(m_device.Transcript().empty());
}

TEST_F(ControllerCommands, FirmwareBlanksTheProgramUnlessThereIsNoCodeThenWritesTheFlash)
{
    // A 300-byte firmware for flash address 0x010000: written at 0x80010000, its first 158
    // bytes again at 0x80005800. With a program present (status 0, stopped) the header is
    // blanked and every library freed first; a controller without executable code (0xB2)
    // gets the firmware straight away and keeps its header, libraries and count.
    struct Case
    {
        const char* name;
        uint8_t status;
        std::vector<std::vector<uint8_t>> words; ///< without the session words
        bool blanked;
    };
    const Case cases[] = {
        {"program present", 0, {{5, 3}, {5, 2}, {5, 1}, {5, 5}, {16, 0, 16}, {6, 0}, {7, 0}}, true},
        {"no executable code", 0xB2, {{6, 0}, {7, 0}}, false},
    };
    const auto firmware = PatternFirmware(300, 0x010000, 7, 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVirtualController device;
        SLienComm link{};
        ASSERT_NO_FATAL_FAILURE(OpenLinkOn(device, link));
        CVirtualControllerSlave& controller = device.Controller();
        std::array<uint8_t, 512> header{};
        header[204] = 7;
        header[205] = 8;
        header[206] = 9;
        header[209] = 0;
        header[210] = 5;
        header[211] = 3;
        header[255] = 0x55;
        controller.Poke(0x2800, header);
        const std::array<uint8_t, 4> libraries{0x01, 0x02, 0xFF, 0xFF};
        controller.Poke(0x8000, libraries);
        controller.PokeByte(kCount, 3);
        controller.SetStatus(c.status);

        SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_FIRMWARE);
        call.link = &link;
        call.firmware = firmware.get();
        CLoader loader;
        EXPECT_EQ(loader.Execute(call), CHARGEUR_OK);

        std::vector<std::vector<uint8_t>> words;
        for (const auto& word : controller.CommandWords())
            if (word[0] != 14 && word[0] != 15)
                words.push_back(word);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(controller.Peek(0x80010000, 300),
                  std::vector<uint8_t>(firmware->data, firmware->data + 300));
        EXPECT_EQ(controller.Peek(0x80005800, 158),
                  std::vector<uint8_t>(firmware->data, firmware->data + 158));
        const std::vector<uint8_t> after = controller.Peek(0x2800, 512);
        const std::vector<uint8_t> table = controller.Peek(0x8000, 4);
        if (c.blanked)
        {
            EXPECT_EQ(after[204], 0);
            EXPECT_EQ(after[205], 0);
            EXPECT_EQ(after[206], 0);
            EXPECT_EQ(after[211], 0);
            EXPECT_EQ(after[213], 2);
            EXPECT_EQ(after[209], 0); // factor 1, most significant byte first
            EXPECT_EQ(after[210], 1);
            EXPECT_EQ(after[255], 0); // no valid program any more
            EXPECT_EQ(table, std::vector<uint8_t>(4, 0));
            EXPECT_EQ(controller.Peek(kCount, 1)[0], 0);
        }
        else
        {
            EXPECT_EQ(after, std::vector<uint8_t>(header.begin(), header.end()));
            EXPECT_EQ(table, std::vector<uint8_t>(libraries.begin(), libraries.end()));
            EXPECT_EQ(controller.Peek(kCount, 1)[0], 3);
        }
        J9DC47_COMM(1, COMM_FERME, nullptr, &link, 0, 0, 0, 0, nullptr);
    }
}

TEST_F(ControllerCommands, EraseSendsTheProgramAreaWordsInOrderAndBlanksTheHeader)
{
    std::array<uint8_t, 512> header{};
    header[205] = 0x12;
    header[255] = 0x55;
    m_device.Controller().Poke(0x2800, header);
    m_device.Controller().PokeByte(kCount, 3);
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_EFFACE_PROGRAMME), CHARGEUR_OK);
    std::vector<std::vector<uint8_t>> programWords;
    for (const auto& word : Words())
        if (word[0] == 5)
            programWords.push_back(word);
    EXPECT_EQ(programWords, (std::vector<std::vector<uint8_t>>{{5, 3}, {5, 2}, {5, 1}, {5, 5}}));
    const std::vector<uint8_t> after = m_device.Controller().Peek(0x2800, 512);
    EXPECT_EQ(after[205], 0);
    EXPECT_EQ(after[213], 2);
    EXPECT_EQ(after[209], 0); // factor 1, most significant byte first
    EXPECT_EQ(after[210], 1);
    EXPECT_EQ(after[229], 0xF0);
    EXPECT_EQ(after[230], 0x0F);
    EXPECT_EQ(after[255], 0x55); // left as read
    EXPECT_EQ(PeekByte(kCount), 0);
}

TEST_F(ControllerCommands, LanguageTable)
{
    struct Case
    {
        int command;
        uint8_t index;
        std::array<uint8_t, 10> before;
        int result;
        std::array<uint8_t, 10> after;
    };
    const Case cases[] = {
        {CHARGEUR_TESTE_LANGUE, 3, {1, 1, 1, 2}, CHARGEUR_OK, {1, 1, 1, 2}},
        {CHARGEUR_TESTE_LANGUE, 3, {2, 1, 1, 1}, CHARGEUR_LANGUE_PRESENTE, {2, 1, 1, 1}},
        {CHARGEUR_TESTE_LANGUE, 3, {2, 1, 1, 0}, CHARGEUR_LANGUE_ABSENTE, {2, 1, 1, 0}},
        {CHARGEUR_TESTE_LANGUE, 3, {2, 1, 1, 9}, CHARGEUR_ERR_CONVERSION, {2, 1, 1, 9}},
        {CHARGEUR_TESTE_LANGUE, 10, {2}, CHARGEUR_ERR_CONVERSION, {2}},
        // The languages present stay present when another becomes current.
        {CHARGEUR_ECRIT_LANGUE, 2, {2, 1, 1, 0}, CHARGEUR_OK, {1, 1, 2, 0}},
        {CHARGEUR_ECRIT_LANGUE, 10, {2, 1}, CHARGEUR_ERR_CONVERSION, {2, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.command << " index " << int(c.index));
        m_device.Controller().Poke(kLanguages, c.before);
        std::array<uint8_t, 8> buffer{c.index};
        EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, c.command, buffer.data()), c.result);
        const std::vector<uint8_t> after = m_device.Controller().Peek(kLanguages, 10);
        EXPECT_EQ(after, std::vector<uint8_t>(c.after.begin(), c.after.end()));
    }
}

TEST_F(ControllerCommands, ForcingTableAndOneShotBytes)
{
    EXPECT_EQ(Force({0, 2, 0, 5, 0, 1}), CHARGEUR_ERR_INTERDIT); // before monitoring
    Monitoring();
    ASSERT_EQ(Force({0, 2, 0, 5, 0, 1}), CHARGEUR_OK);        // bit 5 := 1
    ASSERT_EQ(Force({1, 2, 0, 3, 0, 0x7F}), CHARGEUR_OK);     // word 3 := 0x7F
    ASSERT_EQ(Force({2, 2, 0, 10, 0x12, 0x34}), CHARGEUR_OK); // words 10, 11 := 0x1234
    ASSERT_EQ(Force({0, 2, 0, 5, 0, 0}), CHARGEUR_OK);        // bit 5 again: its value changes
    // Bits 7-5 the type (111 bit, 001 word), bits 4-0 the address' bits 12-8; output words at
    // 0x0400; the double's bytes most significant first, as the controller keeps its words.
    std::vector<uint8_t> expected = {0xE0, 0x05, 0x00, 0x24, 0x03, 0x7F,
                                     0x24, 0x0A, 0x12, 0x24, 0x0B, 0x34};
    expected.resize(30, 0);
    EXPECT_EQ(m_device.Controller().Peek(kForcingTable, 30), expected);

    ASSERT_EQ(Force({2, 1, 0, 10, 0x12, 0x34}), CHARGEUR_OK);
    EXPECT_EQ(m_device.Controller().Peek(kOneShot, 4),
              (std::vector<uint8_t>{0x44, 0x0A, 0x12, 0x34}));
    ASSERT_EQ(Force({0, 1, 0, 6, 0, 1}), CHARGEUR_OK);
    EXPECT_EQ(m_device.Controller().Peek(kOneShot, 4), (std::vector<uint8_t>{0xE0, 0x06, 0, 1}));

    // Removing the double takes both its words; the last entry fills the hole.
    ASSERT_EQ(Force({2, 3, 0, 10, 0, 0}), CHARGEUR_OK);
    expected = {0xE0, 0x05, 0x00, 0x24, 0x03, 0x7F};
    expected.resize(30, 0);
    EXPECT_EQ(m_device.Controller().Peek(kForcingTable, 30), expected);
}

TEST_F(ControllerCommands, ForcingLimitsAndRefusals)
{
    Monitoring();
    struct Case
    {
        const char* what;
        std::array<uint8_t, 6> request;
        int result;
    };
    const Case refused[] = {
        {"removal from an empty list", {0, 3, 0, 1, 0, 0}, CHARGEUR_ERR_FORCAGE_ABSENT},
        {"unknown kind", {3, 2, 0, 1, 0, 0}, CHARGEUR_ERR_FORCAGE},
        {"bit past the output bits", {0, 2, 0, 64, 0, 1}, CHARGEUR_ERR_FORCAGE},
        {"word past the output words", {1, 2, 0, 128, 0, 1}, CHARGEUR_ERR_FORCAGE},
        {"double on the last word", {2, 2, 0, 127, 0, 1}, CHARGEUR_ERR_FORCAGE},
        {"unknown action", {0, 5, 0, 1, 0, 1}, CHARGEUR_ERR_FORCAGE},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.what);
        m_device.ClearTranscript();
        EXPECT_EQ(Force(c.request), c.result);
    }
    for (uint8_t bit = 0; bit < 10; ++bit)
        ASSERT_EQ(Force({0, 2, 0, bit, 0, 1}), CHARGEUR_OK);
    EXPECT_EQ(Force({0, 2, 0, 20, 0, 1}), CHARGEUR_ERR_FORCAGE_MAX);
    EXPECT_EQ(Force({2, 2, 0, 20, 0, 1}), CHARGEUR_ERR_FORCAGE_MAX);
    EXPECT_EQ(Force({0, 3, 0, 30, 0, 0}), CHARGEUR_ERR_FORCAGE_ABSENT);
    ASSERT_EQ(Force({0, 3, 0, 4, 0, 0}), CHARGEUR_OK);
    EXPECT_EQ(Force({0, 2, 0, 20, 0, 1}), CHARGEUR_OK);
    EXPECT_EQ(Force({0, 4, 0, 0, 0, 0}), CHARGEUR_OK);
    EXPECT_EQ(m_device.Controller().Peek(kForcingTable, 30), std::vector<uint8_t>(30, 0));

    // Output words based where a reference takes the address past 13 bits: the controller
    // would force another operand, so the forcing is refused and nothing is written.
    const std::array<uint8_t, 2> highBase{0x1F, 0xF0};
    m_device.Controller().Poke(0x6600 + 62, highBase);
    m_device.ClearTranscript();
    EXPECT_EQ(Force({1, 2, 0, 0x20, 0, 1}), CHARGEUR_ERR_FORCAGE);
    EXPECT_EQ(Force({1, 1, 0, 0x20, 0, 1}), CHARGEUR_ERR_FORCAGE);
    for (const SVirtualRequest& request : m_device.Transcript())
        EXPECT_FALSE(request.address == kForcingTable || request.address == kOneShot);
}

TEST_F(ControllerCommands, ChangedValuesSpan)
{
    auto changes = std::make_unique<SModifsCible>();
    SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_PARAMETRES);
    call.changes = changes.get();
    // Nothing to write: nothing sent after the descriptor.
    changes->count = 0;
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_OK);

    // 10 to 280 is 271 bytes: more than one span of 256.
    changes->count = 2;
    changes->entries[0] = {7, 10, 0, 1};
    changes->entries[1] = {7, 280, 0, 2};
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_TROP_DE_DONNEES);
    // A 2-byte value whose second byte lies past the 300-byte area.
    changes->count = 1;
    changes->entries[0] = {8, 299, 0, 1};
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_CONVERSION);

    // Bytes 12 and 13 belong to no entry: they keep the controller's values.
    const std::array<uint8_t, 2> kept{0xAA, 0xBB};
    m_device.Controller().Poke(0x2A00 + 12, kept);
    changes->count = 2;
    changes->entries[0] = {8, 10, 0, 0x1234};
    changes->entries[1] = {7, 14, 0, 0x56};
    ASSERT_EQ(m_loader.Execute(call), CHARGEUR_OK);
    EXPECT_EQ(m_device.Controller().Peek(0x2A00 + 10, 5),
              (std::vector<uint8_t>{0x12, 0x34, 0xAA, 0xBB, 0x56}));
}

TEST_F(ControllerCommands, StopMonitoringOnAHeldLinkStillClearsTheControllersForcings)
{
    Monitoring();
    ASSERT_EQ(Force({0, 2, 0, 5, 0, 1}), CHARGEUR_OK);
    std::array<uint8_t, 8> mark{3};
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_OUVRE_LIEN, mark.data()), CHARGEUR_OK);
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FIN_MONITOR), CHARGEUR_OK);
    EXPECT_EQ(m_link.keepOpenMark, 3u);
    bool stopSent = false;
    for (const auto& word : Words())
        stopSent = stopSent || word == std::vector<uint8_t>{10, 0};
    EXPECT_TRUE(stopSent);
    EXPECT_EQ(m_device.Controller().Peek(kForcingTable, 30), std::vector<uint8_t>(30, 0));
    EXPECT_TRUE(m_loader.State().forcings.empty());
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FERME_LIEN, mark.data()), CHARGEUR_OK);
}

} // namespace
