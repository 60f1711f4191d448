// Guards what the diagnostics pages show from the records read: a version or an address taken
// from the wrong byte, an Ethernet status read without its mask, addresses shown while the
// extension has none, a controller in error shown as stopped, a memory row summed from the
// wrong words, or a maintenance key that opens the PIN when it should not.
#include "ihm/doc/IhmDiagnosticPages.h"

#include "DevDeviceBuilders.h"
#include "base/BaseByteOrder.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtensionKinds.h"
#include "platform/Cp1252.h"
#include "shared/ChargeurEntry.h"

#include "../dialogs/logic/DialogTexts.h"

#include <cstring>

namespace
{

// Exactly eight characters, the length copied into the identity's extension field, and also the
// reference of the extension in the catalogue.
constexpr const char* kEthernet = "FJ9XET24";

/// The page's Windows-1252 texts as the UTF-8 of this file.
std::string U(const std::string& text)
{
    return Cp1252ToUtf8(text);
}
// Takes the array by value, so the page's own texts stay unconverted.
template <std::size_t N> std::array<std::string, N> U(std::array<std::string, N> texts)
{
    for (std::string& text : texts)
        text = Cp1252ToUtf8(text);
    return texts;
}

// Describes one readable, stopped controller with an Ethernet extension. The tests change a byte
// or flag of it and build the page again, so an expectation depends on that change alone.
class DiagnosticPagesTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        ASSERT_TRUE(
            CDevExtensionKinds::Installed().Load(J9_SOURCE_DIR "/data/J9Ctlg/J9ExtKinds.ini"));
        auto device = DevMakeController("FJ9C2412", 12, {3, 1, 0}, {2, 0, 7},
                                        {{1, {3, 0}, {1, 5, 0}}, {2, {3, 0}, {1, 5, 0}}});
        // The name is given to mode 2 alone; the page puts it before the software version, as in
        // "FBD / 1.2.03".
        device->GetModeById(2, false)->GetDisplayText().SetText("FBD");
        device->SetCharacteristics("16 entrées", "10 sorties");
        device->AddCompatibleReference(kEthernet);
        SModeleControleur& model = device->GetModel();
        // The memory rows use the first figure of each pair: 256 + 64 = 320 for the bits and 512 +
        // 128 = 640 for the bytes. The second figure is not multiplied in.
        model.parameters = {300, 2};
        model.bitVariables = {256, 1};
        model.bitOutputs = {64, 1};
        model.byteVariables = {512, 2};
        model.byteOutputs = {128, 2};
        model.programSize = 0x1000;
        model.initProgramSize = 0x1800;
        model.librarySlotCount = 16;
        // The plain pointer must be taken before release empties the unique_ptr. The catalogue
        // holds the controller from then on, and m_device lets the tests alter that same object.
        m_device = device.get();
        m_catalogue.Add(device.release());
        m_catalogue.Add(DevMakeExtension(kEthernet, 9, 1, {1, 0}, {2, 0}, {1, 0}).release());

        m_controller.identityRead = m_controller.stateRead = true;
        m_controller.device = m_device;
        m_controller.state = CHARGEUR_A_L_ARRET;
        u8* id = m_controller.identity.data();
        // The reference fills bytes 12 to 19 with no terminating zero, and byte 20 already belongs
        // to the hardware version, so a reader has to stop after eight characters.
        std::memcpy(id + 12, "FJ9C2412", 8);
        id[20] = 3, id[21] = 1;
        id[50] = 2, id[51] = 0, id[52] = 7;
        id[54] = 1, id[55] = 5;
        id[58] = 2;
        id[59] = 1, id[60] = 2, id[61] = 3;
        std::memcpy(id + 85, kEthernet, 8);
        // The two versions are stored in the opposite order to the page: bytes 95 and 96 give
        // "2.01", shown first, and bytes 93 and 94 give "1.04".
        id[93] = 1, id[94] = 4, id[95] = 2, id[96] = 1;
        // Eighteen bytes in a row from offset 146: three groups of four shown as decimal numbers,
        // then six shown in hexadecimal. The status that governs them is the byte just before,
        // 145.
        const u8 addresses[] = {192, 168, 1, 10,   255,  255,  255,  0,    192,
                                168, 1,   1, 0x00, 0x1A, 0x2B, 0xFF, 0x0C, 0x01};
        std::memcpy(id + 146, addresses, sizeof addresses);
    }

    // Builds the page anew on each call, so a change made to the fixture shows in the next result.
    SIhmHardwarePage Hardware() const
    {
        return IhmDiagnosticHardwarePage(m_controller, m_catalogue);
    }

    CDevCatalogue m_catalogue;
    CDevJ9* m_device = nullptr;
    SIhmControllerDiagnostics m_controller;
};

TEST_F(DiagnosticPagesTest, HardwarePageShowsTheVersionsOfTheIdentity)
{
    const SIhmHardwarePage page = Hardware();
    EXPECT_EQ(page.model, "CONTROLLER FJ9C2412");
    // Compared without conversion, because the characteristics were set from this file's own UTF-8
    // text and come back unchanged. The page's built-in texts, such as the state, need U.
    EXPECT_EQ(page.inputs, "16 entrées");
    EXPECT_EQ(page.outputs, "10 sorties");
    // The third hardware figure is shown as XX, while the boot's third figure is padded to two
    // digits, so 7 becomes 07.
    EXPECT_EQ(page.hardware, "3.1.XX");
    EXPECT_EQ(page.boot, "2.0.07");
    EXPECT_EQ(page.firmware, "1.05");
    EXPECT_EQ(page.programming, "FBD / 1.2.03");
    EXPECT_EQ(U(page.state), "Arrêt");
    EXPECT_EQ(page.errorCode, "Pas d'erreur");
    EXPECT_FALSE(page.errorHighlighted);
    EXPECT_FALSE(page.noModelChosen);
    ASSERT_TRUE(page.extensionsShown);
    EXPECT_EQ(page.extensions[0],
              (std::array<std::string, 3>{"EXTENSION FJ9XET24", "2.01", "1.04"}));
    // Set-up writes only one extension reference, so the second row has to say that there is none.
    EXPECT_EQ(page.extensions[1][0], "Aucune");
}

TEST_F(DiagnosticPagesTest, AModeTheCatalogueLacksIsUnknownWithItsVersion)
{
    // The catalogue's controller has modes 1 and 2 only. The name falls back to a fixed text, but
    // the version still comes from bytes 59 to 61.
    m_controller.identity[58] = 7;
    EXPECT_EQ(Hardware().programming, "Mode de fonctionnement inconnu / 1.2.03");
}

TEST_F(DiagnosticPagesTest, StateAndErrorCode)
{
    struct Case
    {
        const char* name;
        int state;
        u8 error;
        const char* stateText;
        const char* errorText;
    };
    const Case cases[] = {
        {"running", CHARGEUR_EN_MARCHE, 0, "Marche", "Pas d'erreur"},
        {"stopped", CHARGEUR_A_L_ARRET, 0, "Arrêt", "Pas d'erreur"},
        {"in error", CHARGEUR_ERR_CIBLE_EN_ERREUR, 43, "Bloqué en erreur", "43"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The state text follows the loader's state and the error text follows the status byte, so
        // both have to be set for a controller in error.
        m_controller.state = c.state;
        m_controller.status[0] = c.error;
        const SIhmHardwarePage page = Hardware();
        EXPECT_EQ(U(page.state), c.stateText);
        EXPECT_EQ(page.errorCode, c.errorText);
        EXPECT_EQ(page.errorHighlighted, c.error != 0);
    }
}

TEST_F(DiagnosticPagesTest, EthernetStatusAndAddresses)
{
    struct Case
    {
        u8 status;
        const char* text;
        bool addresses;
    };
    // 0xF3 has to read like 3, so the upper four bits must not count. In these rows the addresses
    // appear exactly when the bit of value 2 is set: 3, 7 and 2 have it, 0, 1 and 5 do not. Status
    // 2 shows that a failure text and addresses can occur together.
    const Case cases[] = {
        {0, "Echec lors de l'initialisation", false},
        {1, "Recherche de l'adresse en cours", false},
        {5, "Recherche de l'adresse en cours", false},
        {3, "Opérationelle", true},
        {7, "Mode de repli", true},
        {0xF3, "Opérationelle", true},
        {2, "Echec lors de l'initialisation", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.status));
        m_controller.identity[145] = c.status;
        const SIhmHardwarePage page = Hardware();
        ASSERT_TRUE(page.ethernetShown);
        EXPECT_EQ(U(page.ethernet[0]), c.text);
        if (c.addresses)
            EXPECT_EQ(U(page.ethernet),
                      (std::array<std::string, 5>{c.text, "192.168.1.10", "255.255.255.0",
                                                  "192.168.1.1", "00-1A-2B-FF-0C-01"}));
        else
            EXPECT_EQ(U(page.ethernet), (std::array<std::string, 5>{
                                            c.text, "???.???.???.???", "???.???.???.???",
                                            "???.???.???.???", "?? - ?? - ?? - ?? - ?? - ??"}));
    }
}

TEST_F(DiagnosticPagesTest, NoEthernetGridWithoutAnEthernetExtensionInXt1)
{
    // The trailing blank makes eight characters, so nothing of the earlier reference remains in
    // the field.
    std::memcpy(m_controller.identity.data() + 85, "FJ9XA22 ", 8);
    EXPECT_FALSE(Hardware().ethernetShown);
}

TEST_F(DiagnosticPagesTest, EveryValueIsUnknownWhenTheStateWasNotRead)
{
    // The identity is still marked as read and its bytes are still in place, so the question marks
    // prove that the missing state alone hides everything.
    m_controller.stateRead = false;
    const SIhmHardwarePage page = Hardware();
    for (const std::string* value :
         {&page.model, &page.inputs, &page.outputs, &page.programming, &page.hardware, &page.boot,
          &page.firmware, &page.state, &page.errorCode})
        EXPECT_EQ(*value, "?");
    EXPECT_FALSE(page.extensionsShown);
    EXPECT_FALSE(page.ethernetShown);
}

TEST_F(DiagnosticPagesTest, AControllerWithoutModelKeyAsksForTheMessage)
{
    // Changes the catalogue's own controller, which is also the one the page is given.
    m_device->GetModel().modelKey = 0;
    EXPECT_TRUE(Hardware().noModelChosen);
}

// Adds a program header to the controller of the base fixture. A page needs both: the header
// supplies the amounts used, the controller's model the amounts available.
class ApplicationPageTest : public DiagnosticPagesTest
{
protected:
    void SetUp() override
    {
        DiagnosticPagesTest::SetUp();
        m_program.read = true;
        u8* h = m_program.header.data();
        std::memcpy(h + 160, "Pompe de relevage", 17);
        std::memcpy(h + 128, "J. Martin", 9);
        h[184] = 2, h[185] = 7;
        // The low bit alone decides the front panel: 0x21 and 0x01 count as enabled, 0x10 and 0x02
        // as disabled.
        h[204] = 0x21;
        WriteLittleEndian16(h + 206, 1234);
        WriteLittleEndian16(h + 210, 5);
        h[212] = 1;
        h[214] = 2;
        // The seven words are chosen so that a wrong pairing shows: only 100 + 20 gives 120, only
        // 7 + 3 gives 10 and only 30 + 12 gives 42.
        WriteLittleEndian16(h + 216, 100);
        WriteLittleEndian16(h + 218, 20);
        WriteLittleEndian16(h + 220, 44);
        WriteLittleEndian16(h + 222, 7);
        WriteLittleEndian16(h + 224, 30);
        WriteLittleEndian16(h + 226, 3);
        WriteLittleEndian16(h + 228, 12);
        // The library slots in use are not taken from the header but from this separate count,
        // shown against the model's 16.
        m_program.librarySlotsUsed = 6;
    }
    SIhmApplicationPage Application() const
    {
        return IhmDiagnosticApplicationPage(m_controller, m_program);
    }

    SIhmProgramDiagnostics m_program;
};

TEST_F(ApplicationPageTest, FbdProgramShowsItsHeaderAndFiveMemoryRows)
{
    const SIhmApplicationPage page = Application();
    EXPECT_EQ(page.title, "Pompe de relevage");
    EXPECT_EQ(page.author, "J. Martin");
    EXPECT_EQ(page.version, "2.7");
    // The 5 is the header's word at 210, while the 10 depends on the controller; without a device
    // the text becomes "5 x ? ms".
    EXPECT_EQ(page.cycle, "5 x 10 ms");
    EXPECT_EQ(U(page.frontPanel), "Activé");
    EXPECT_EQ(page.watchdog, "Alarme");
    EXPECT_EQ(page.inputFilter, "Lent (3ms)");
    EXPECT_EQ(page.password, "Oui");
    EXPECT_EQ(page.memoryHeaderId, 36026u);
    // Parameters 220; booleans 222 + 226 against 256 + 64; other data 224 + 228 against
    // 512 + 128; program 216 + 218 against 0x1000 + 0x1800; library slots.
    const std::vector<std::array<std::string, 2>> memory = {
        {"44", "300"}, {"10", "320"}, {"42", "640"}, {"120", "10240"}, {"6", "16"}};
    EXPECT_EQ(page.memory, memory);
    EXPECT_FALSE(page.ladderShown);
    // An FBD program has no rungs, so the numbers are left blank at the same width as the ladder
    // text "  3 /  50".
    EXPECT_EQ(page.rungs, "    /    ");
}

TEST_F(ApplicationPageTest, HeaderChoices)
{
    struct Case
    {
        u8 frontPanel, watchdog, filter;
        u16 password;
        const char *frontPanelText, *watchdogText, *filterText, *passwordText;
    };
    // The last row has a watchdog and a filter value with no text of their own, which must give
    // "?" and not a neighbouring choice. For the password only zero means none; the number itself
    // is not shown.
    const Case cases[] = {
        {0x10, 0, 1, 0, "Désactivé", "Inactif", "Rapide (0,3 ms)", "Non"},
        {0x01, 2, 2, 1, "Activé", "Erreur", "Lent (3ms)", "Oui"},
        {0x02, 3, 0, 9999, "Désactivé", "?", "?", "Oui"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.watchdogText);
        u8* h = m_program.header.data();
        h[204] = c.frontPanel;
        h[212] = c.watchdog;
        h[214] = c.filter;
        WriteLittleEndian16(h + 206, c.password);
        const SIhmApplicationPage page = Application();
        EXPECT_EQ(U(page.frontPanel), c.frontPanelText);
        EXPECT_EQ(page.watchdog, c.watchdogText);
        EXPECT_EQ(page.inputFilter, c.filterText);
        EXPECT_EQ(page.password, c.passwordText);
    }
}

TEST_F(ApplicationPageTest, LadderProgramShowsFourRowsAndItsComponents)
{
    // The language byte of the identity, not the presence of ladder statistics, makes the page a
    // ladder page, so it has to change along with them.
    m_controller.identity[58] = 1;
    // 'Z' and 'z' are separate components, so the letter's case must survive into the text.
    m_program.ladder = SIhmLadderStatistics{3, 50, {{'I', 4, 16}, {'Z', 1, 4}, {'z', 0, 4}}};
    const SIhmApplicationPage page = Application();
    EXPECT_EQ(page.memoryHeaderId, 36305u);
    EXPECT_EQ(page.memory.size(), 4u);
    EXPECT_TRUE(page.ladderShown);
    EXPECT_EQ(page.rungs, "  3 /  50");
    const std::vector<std::array<std::string, 3>> components = {
        {"Composant I", "4", "16"}, {"Composant Z", "1", "4"}, {"Composant z", "0", "4"}};
    EXPECT_EQ(page.components, components);
}

TEST_F(ApplicationPageTest, LadderProgramWithoutCountShowsUnknownRungs)
{
    // The statistics are left unset: the ladder part still appears, with an unknown rung count and
    // no components.
    m_controller.identity[58] = 1;
    const SIhmApplicationPage page = Application();
    EXPECT_TRUE(page.ladderShown);
    EXPECT_EQ(page.rungs, "?");
    EXPECT_TRUE(page.components.empty());
}

TEST_F(ApplicationPageTest, UnreadProgramOrDeviceShowsUnknownParts)
{
    // The header keeps its bytes, so the question marks come from the flag. Each half is then
    // missing in turn: without the program the used amount is unknown, without the device the
    // available amount.
    m_program.read = false;
    SIhmApplicationPage page = Application();
    EXPECT_EQ(page.title, "?");
    EXPECT_EQ(page.version, "?");
    EXPECT_EQ(page.author, "?");
    EXPECT_EQ(page.cycle, "? x 10 ms");
    EXPECT_EQ(page.memory[0], (std::array<std::string, 2>{"?", "300"}));
    m_program.read = true;
    m_controller.device = nullptr;
    page = Application();
    EXPECT_EQ(page.cycle, "5 x ? ms");
    EXPECT_EQ(page.memory[0], (std::array<std::string, 2>{"44", "?"}));
}

// Fills the three byte blocks a module page is made from: identity, identification and device
// block. Each has its own read flag, so a test can take parts away separately.
class ModulePageTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        m_module.read = m_module.versionsRead = m_module.deviceBlockRead = true;
        u8* id = m_module.identity.data();
        id[20] = 1, id[21] = 2, id[22] = 3;
        id[46] = 4, id[47] = 5, id[48] = 6;
        // The software version is not stored in display order: bytes 50, 51 and 52 hold 3, 7 and
        // 1, and the page shows "3.1.07", with byte 52 in the middle.
        id[50] = 3, id[51] = 7, id[52] = 1;
        // The access code takes bytes 203 to 210 and the maintenance key starts right after it at
        // 211, so the code has no terminating zero and must be read by its length.
        std::memcpy(m_module.identification.data() + 203, "DEST0001", 8);
        std::memcpy(m_module.identification.data() + 211, "Maint42", 7);
        u8* block = m_module.deviceBlock.data();
        // Blanks go in before the text, so the 128-byte field reads "AT&F" followed by padding,
        // which the page has to trim.
        std::memset(block, ' ', 128);
        std::memcpy(block, "AT&F", 4);
        block[128] = 2;
        std::memcpy(block + 129, "1234", 4);
        block[133] = 1;
        // The fields follow each other without gaps: 30 bytes from 135, then 20 from 165 and 20
        // from 185, up to the modem name at 205. Blanks fill each one out.
        std::memcpy(block + 135, "STATION NORD                  ", 30);
        std::memcpy(block + 165, "0611223344          ", 20);
        std::memcpy(block + 185, "0655667788          ", 20);
        std::memcpy(block + 205, "Modem GSM", 9);
    }

    SIhmModuleDiagnostics m_module;
};

TEST_F(ModulePageTest, ShowsVersionsModemAndNumbers)
{
    const SIhmModulePage page = IhmDiagnosticModulePage(m_module);
    EXPECT_EQ(page.hardware, "1.2.3");
    EXPECT_EQ(page.boot, "4.5.6");
    EXPECT_EQ(page.software, "3.1.07");
    EXPECT_EQ(page.station, "STATION NORD");
    EXPECT_EQ(page.modemType, "GSM");
    EXPECT_EQ(page.modemName, "Modem GSM");
    EXPECT_EQ(page.initString, "AT&F");
    EXPECT_EQ(page.emailBySms, "0611223344");
    EXPECT_EQ(page.smsServer, "0655667788");
    EXPECT_EQ(page.errorCode, "Pas d'erreur");
    EXPECT_FALSE(page.clearFaultEnabled);
}

TEST_F(ModulePageTest, ModemTypes)
{
    struct Case
    {
        u8 type, notAuto;
        const char* text;
    };
    // The type counts only while byte 133 is not zero: type 2 gives "GSM" with 1 and "Auto" with
    // 0. Types without a name, here 0 and 9, mean no modem.
    const Case cases[] = {{1, 1, "RTC"},  {2, 1, "GSM"},          {3, 1, "GPRS"},
                          {4, 1, "UMTS"}, {0, 1, "Pas de modem"}, {9, 1, "Pas de modem"},
                          {2, 0, "Auto"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        m_module.deviceBlock[128] = c.type;
        m_module.deviceBlock[133] = c.notAuto;
        EXPECT_EQ(IhmDiagnosticModulePage(m_module).modemType, c.text);
    }
}

TEST_F(ModulePageTest, AModuleErrorEnablesTheClearFault)
{
    m_module.status[0] = 12;
    const SIhmModulePage page = IhmDiagnosticModulePage(m_module);
    EXPECT_EQ(page.errorCode, "12");
    EXPECT_TRUE(page.errorHighlighted);
    EXPECT_TRUE(page.clearFaultEnabled);
}

TEST_F(ModulePageTest, UnreadPartsShowUnknown)
{
    // The bytes from set-up remain, so the page must go by these two flags and not by the
    // contents.
    m_module.versionsRead = m_module.deviceBlockRead = false;
    const SIhmModulePage page = IhmDiagnosticModulePage(m_module);
    EXPECT_EQ(page.hardware, "?");
    EXPECT_EQ(page.software, "?");
    EXPECT_EQ(page.station, "?");
    EXPECT_EQ(page.modemType, "?");
}

TEST_F(ModulePageTest, OnlyTheExactMaintenanceKeyOpensTheAccessCodeAndPin)
{
    // The wrong keys differ in case, stop early, run on too long, repeat the access code or are
    // empty. None may be accepted, and a refusal must return empty texts, not the stored values.
    for (const char* wrong : {"maint42", "Maint4", "Maint42 x", "DEST0001", ""})
    {
        SCOPED_TRACE(wrong);
        const SIhmModuleKeyAccess access = IhmDiagnosticValidateKey(m_module, wrong);
        EXPECT_FALSE(access.granted);
        EXPECT_EQ(access.accessCode, "");
        EXPECT_EQ(access.pin, "");
    }
    const SIhmModuleKeyAccess access = IhmDiagnosticValidateKey(m_module, "Maint42");
    EXPECT_TRUE(access.granted);
    EXPECT_EQ(access.accessCode, "DEST0001");
    EXPECT_EQ(access.pin, "1234");
}

TEST_F(ModulePageTest, EmptyAccessCodeAndPinShowNone)
{
    // Both fields are cleared over their full length. With the right key the answer is "Aucun",
    // which keeps a missing value distinct from the empty text of a refusal.
    std::memset(m_module.identification.data() + 203, 0, 8);
    std::memset(m_module.deviceBlock.data() + 129, 0, 4);
    const SIhmModuleKeyAccess access = IhmDiagnosticValidateKey(m_module, "Maint42");
    EXPECT_TRUE(access.granted);
    EXPECT_EQ(access.accessCode, "Aucun");
    EXPECT_EQ(access.pin, "Aucun");
}

} // namespace
