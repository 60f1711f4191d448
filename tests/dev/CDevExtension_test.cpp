// Guards the project's extensions: settings printed by kind, refresh that keeps settings.
#include "dev/CDevExtension.h"

#include "DevDeviceBuilders.h"
#include "DevMessagesFixture.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtensionKinds.h"

namespace
{

using Settings = std::array<u8, CDevExtension::kSettingsSize>;

// Loads the table of extension kinds around each test, so that an extension built from a bare
// reference prints and refreshes as its kind. Installed() gives access to one shared table, which
// is why it is loaded before each test and cleared after it.
class CDevExtensionTest : public DevMessagesFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so the table lives inside the
        // base fixture's lifetime. If the load fails, GoogleTest skips the test body, as for any
        // fatal failure in SetUp.
        DevMessagesFixture::SetUp();
        ASSERT_TRUE(CDevExtensionKinds::Installed().Load(DevInstalledCatalogueFolder() +
                                                         CDevExtensionKinds::kFileName));
    }
    void TearDown() override
    {
        // Without this the loaded kinds would carry over to the next test in the same process.
        CDevExtensionKinds::Installed().Clear();
        DevMessagesFixture::TearDown();
    }

    /// The printed settings of an extension of that reference.
    static std::string Printed(const char* reference, const Settings& settings)
    {
        // Only the reference and the settings vary between cases. The text comes back in
        // Windows-1252 and is converted, because the expected strings are UTF-8.
        auto extension = DevMakeExtension(reference, 1, 1, {}, {}, {});
        extension->SetCommSettings(settings, 0);
        return Cp1252ToUtf8(extension->GetParameterText());
    }
};

} // namespace

TEST_F(CDevExtensionTest, ParameterTextsByKind)
{
    struct Case
    {
        const char* name;
        const char* reference;
        // Bytes left out of the braces are zero, so {} is a block of zeros. In the Modbus cases
        // the third byte prints as a plain number: 1, 247, 9.
        Settings settings;
        // A code without a known text leaves its label empty instead of failing. A PWM output
        // prints its ramp as not applicable although 5 and 6 are stored; once OG is analogue, the
        // stored 6 shows as 6 s. With a fixed Ethernet address, the sixth byte is the timeout, 30,
        // and four addresses of four bytes follow: IP, mask, gateway, reserved.
        const char* text;
    } const cases[] = {
        {"Modbus, four wires ASCII at 19200",
         "FJ9XMB24",
         {0x11, 17, 1, 2},
         "Nombre de fils et format : 4 fils, ASCII\nVitesse en bauds : 19200\nParité : Impaire\n"
         "Adresse Modbus de l'esclave : 1"},
        {"Modbus, two wires RTU at 57600",
         "FJ9XMB12",
         {0x00, 1, 247, 0},
         "Nombre de fils et format : 2 fils, RTU\nVitesse en bauds : 57600\nParité : Aucune\n"
         "Adresse Modbus de l'esclave : 247"},
        {"Modbus, unknown codes",
         "FJ9XMB24",
         {0x05, 3, 9, 7},
         "Nombre de fils et format : \nVitesse en bauds : \nParité : \n"
         "Adresse Modbus de l'esclave : 9"},
        {"analogue, both outputs PWM",
         "FJ9XA22",
         {0x24, 5, 6, 2, 3},
         "Type des Entrées :\nEntrée IP : 0-10 V\nEntrée IQ : PT100\n\n"
         "Type des Sorties :\nSortie OF : PWM\nSortie OG : PWM\n\n"
         "Rampe des sorties analogiques :\nSortie OF : Non Applicable\n"
         "Sortie OG : Non Applicable\n\nFréquence des sorties PWM : 312.5 Hz\n\n"},
        {"analogue, OF PWM",
         "FJ9XA22",
         {0x11, 5, 6, 0, 1},
         "Type des Entrées :\nEntrée IP : 0-20 mA\nEntrée IQ : 0-20 mA\n\n"
         "Type des Sorties :\nSortie OF : PWM\nSortie OG : Analogique\n\n"
         "Rampe des sorties analogiques :\nSortie OF : Non Applicable\nSortie OG : 6 s\n\n"
         "Fréquence des sorties PWM : Non Applicable\n\n"},
        {"analogue, unknown codes",
         "FJ9XA22",
         {0x33, 5, 6, 9, 4},
         "Type des Entrées :\nEntrée IP\nEntrée IQ\n\n"
         "Type des Sorties :\nSortie OF\nSortie OG\n\n"
         "Rampe des sorties analogiques :\nSortie OF : \nSortie OG : \n\n"
         "Fréquence des sorties PWM : \n\n"},
        {"Ethernet, dynamic address",
         "FJ9XET24",
         {0, 0, 0, 0, 0xFE, 10},
         "Adresse dynamique\nTimeout : 10"},
        {"Ethernet, fixed and reserved addresses",
         "FJ9XET24",
         {0, 0, 0, 0, 1, 30, 192, 168, 1, 10, 255, 255, 255, 0, 192, 168, 1, 1, 192, 168, 1, 99},
         "Adresse IP : \n192.168.1.10\nMasque sous réseaux : \n255.255.255.0\n"
         "Adresse de la passerelle : \n192.168.1.1\nAdresse réservée : \n192.168.1.99\n"
         "Timeout : 30"},
        {"communication module", "FJ9XCM24", {}, "Voir détails plus loin"},
        {"any other extension", "FJ9X1", {}, "Pas de paramètres"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Printed(c.reference, c.settings), c.text);
    }

    // The Modbus defaults print as they are meant.
    auto modbus = DevMakeExtension("FJ9XMB24", 1, 1, {}, {}, {});
    modbus->ResetCommSettings();
    EXPECT_EQ(Cp1252ToUtf8(modbus->GetParameterText()),
              "Nombre de fils et format : 2 fils, RTU\nVitesse en bauds : 19200\nParité : Paire\n"
              "Adresse Modbus de l'esclave : 1");
}

TEST_F(CDevExtensionTest, RefreshTakesTheCatalogueAndKeepsTheSettings)
{
    CDevCatalogue catalogue;
    auto listed = DevMakeExtension("FJ9X1", 7, 1, {1, 2}, {3, 4}, {1, 0}, "XT1 LABEL");
    listed->SetSummary("SUMMARY");
    listed->GetModel().unavailableCycle = 1200;
    // release() hands the extension over to the catalogue, so listed must not be used after this
    // line.
    catalogue.Add(listed.release());

    CDevExtension read;
    DevStringToRef("FJ9X1", read.GetModel().reference);
    // Differs from the 1200 listed above, so that the check below can tell which side won.
    read.GetModel().unavailableCycle = 5;
    Settings settings{};
    settings[0] = 0x10;
    // These exist only on the read side: the refresh must leave both alone while it takes name,
    // summary, label, key and cycle from the entry with the same reference.
    read.SetCommSettings(settings, 3);
    read.RefreshFromCatalogue(catalogue);
    EXPECT_EQ(read.GetName(), "EXTENSION FJ9X1");
    EXPECT_EQ(read.GetSummary(), "SUMMARY");
    EXPECT_EQ(read.GetLabel(), "XT1 LABEL");
    EXPECT_EQ(read.GetModel().unavailableCycle, 1200);
    EXPECT_EQ(read.GetKey(), 7);
    EXPECT_EQ(read.GetCommSettings(), settings);
    EXPECT_EQ(read.GetCommSettingsExtra(), 3);

    // An extension the catalogue lacks names itself and its connections from its record.
    CDevExtension unknown;
    DevStringToRef("FJ9QQ", unknown.GetModel().reference);
    std::strcpy(unknown.GetModel().name, "OLD MODULE");
    unknown.GetModel().inputCount = 2;
    std::strcpy(unknown.GetModel().inputs[0].name, "IA");
    std::strcpy(unknown.GetModel().inputs[1].name, "IB");
    unknown.GetModel().outputCount = 1;
    std::strcpy(unknown.GetModel().outputs[0].name, "QA");
    unknown.RefreshFromCatalogue(catalogue);
    EXPECT_EQ(unknown.GetName(), "OLD MODULE");
    EXPECT_EQ(unknown.GetInputsText(), "IA\nIB\n");
    EXPECT_EQ(unknown.GetOutputsText(), "QA\n");
    // The index counts from 0, so 1 is the second input; true asks for inputs rather than outputs.
    EXPECT_EQ(unknown.GetIoLine(1, true), "IB");
    EXPECT_EQ(unknown.GetModel().inputCount, 2) << "the record stays as read";
}
