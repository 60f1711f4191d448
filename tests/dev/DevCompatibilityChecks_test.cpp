// Guards the compatibility checks: each verdict and message, edge versions included.
#include "dev/DevCompatibilityChecks.h"

#include "DevDeviceBuilders.h"
#include "DevMessagesFixture.h"
#include "dev/CDevCatalogue.h"
#include "shared/SVersionDll.h"

namespace
{

using Texts = std::vector<std::string>;

// Runs the compatibility checks against a small catalogue of one controller and one extension, and
// compares verdicts, out parameters and boxes with tables of cases. The project under test starts
// as a copy of the catalogue's controller, so it agrees with its record until a test changes the
// bytes it is about. Connected hardware is played by CFakeIdentity: part 0 is the controller,
// parts 2 and 3 the two extension positions. The sink collects boxes across calls, so loops that
// compare messages row by row clear it first. googletest builds a new fixture per test, so changes
// to the catalogue do not reach the next one.
class DevCompatibilityChecksTest : public DevMessagesFixture
{
protected:
    void SetUp() override
    {
        // The override hides the base SetUp from googletest, so the base part has to be called
        // explicitly.
        DevMessagesFixture::SetUp();
        // A controller with a ladder mode 1 (software 2.4, firmware 2.3.0) and an FBD mode 2
        // (software 3.2, firmware 3.2.0); hardware 2.1.0, boot 2.0.3.
        m_catalogue.Add(DevMakeController("FJ9A", 33, {2, 1, 0}, {2, 0, 3},
                                          {{1, {2, 4}, {2, 3, 0}}, {2, {3, 2}, {3, 2, 0}}})
                            .release());
        // Equivalent number 7 at position 1, hardware 1.2, software 3.4, boot 1.0. After release()
        // no unique_ptr in the test deletes the device any more.
        m_catalogue.Add(DevMakeExtension("FJ9X1", 7, 1, {1, 2}, {3, 4}, {1, 0}).release());
    }

    // Gives the catalogue's own record, not a copy: a mode selected or a version set through it is
    // what the next check on m_catalogue sees. The cast result is dereferenced at once, so the
    // reference must be one that SetUp registered as a CDevJ9.
    CDevJ9& CatalogueController() const
    {
        return *dynamic_cast<CDevJ9*>(m_catalogue.FindDevice("FJ9A", CDevJ9::kTypeCode));
    }

    /// The project's controller: a copy of the catalogue's, in its FBD mode.
    std::unique_ptr<CDevJ9> Project() const
    {
        auto project = std::make_unique<CDevJ9>();
        project->CopyFrom(CatalogueController());
        // Mode 2 brings software 3.2 and firmware 3.2 into the model. Tests that need other
        // versions write them through GetModel() after this point.
        project->SelectMode(2);
        return project;
    }

    CDevCatalogue m_catalogue;
};

} // namespace

// File versions up to 32 open silently and 33 is refused with a box. The rows 32 and 33 sit on
// both sides of the limit, so both have to move when the file version is raised.
TEST_F(DevCompatibilityChecksTest, FileVersion)
{
    struct Case
    {
        const char* name;
        u8 version;
        bool verdict;
        Texts messages;
    } const cases[] = {
        {"the oldest", 0, true, {}},
        {"today's", 32, true, {}},
        {"a newer one",
         33,
         false,
         {"Le programme que vous allez ouvrir a été produit avec une version plus récente de "
          "VQN J9.\nContacter le service client pour obtenir une nouvelle version de VQN J9."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        EXPECT_EQ(DevCheckFileVersion(c.version), c.verdict);
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(DevCompatibilityChecksTest, ControllerAndExtensionInTheCatalogue)
{
    struct Case
    {
        const char* name;
        const char* reference;
        u8 hardwareMajor;
        u8 softwareMajor;
        // Expected flag, where 0 means accepted; the expected verdict is derived from it below.
        // The record has hardware 2 and, in mode 2, software 3, so hardware 3 or software 4 counts
        // as newer while 1 and 2 pass as older.
        u32 flags;
    } const cases[] = {
        {"same versions", "FJ9A", 2, 3, 0},
        {"older than the catalogue", "FJ9A", 1, 2, 0},
        {"newer hardware", "FJ9A", 3, 3, kDevControllerNewerThanCatalogue},
        {"newer software", "FJ9A", 2, 4, kDevControllerNewerThanCatalogue},
        {"unknown reference", "FJ9Z", 2, 3, kDevControllerNotInCatalogue},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto project = Project();
        // Everything else in the model stays as copied, so a refusal can only come from the
        // reference or from one of the two majors.
        DevStringToRef(c.reference, project->GetModel().reference);
        project->GetModel().hardwareVersion[0] = c.hardwareMajor;
        project->GetModel().softwareVersion[0] = c.softwareMajor;
        // 99 is no expected result, so an accepted row passes only if the check itself writes 0.
        u32 flags = 99;
        EXPECT_EQ(DevCheckControllerInCatalogue(m_catalogue, project.get(), flags, 2),
                  c.flags == 0);
        EXPECT_EQ(flags, c.flags);
    }
    // The catalogue's controller is compared in the mode asked for.
    auto project = Project();
    // Software 3 equals the major of mode 2 and would pass there; against the 2.4 of mode 1 it is
    // newer, since 3 is above 2.
    project->GetModel().softwareVersion[0] = 3;
    u32 flags = 0;
    EXPECT_FALSE(DevCheckControllerInCatalogue(m_catalogue, project.get(), flags, 1));
    EXPECT_EQ(flags, kDevControllerNewerThanCatalogue) << "mode 1 has software 2.4";
    // The check leaves mode 1 selected on the catalogue's own record, a side effect that code
    // using this record afterwards has to expect.
    EXPECT_EQ(CatalogueController().GetCurrentModeId(), 1);
    flags = 99;
    // Without a controller the check refuses and leaves flags alone: the 99 survives, so a caller
    // cannot read a reason from it.
    EXPECT_FALSE(DevCheckControllerInCatalogue(m_catalogue, nullptr, flags, 2));
    EXPECT_EQ(flags, 99u);

    struct ExtensionCase
    {
        const char* name;
        const char* reference;
        u8 hardwareMajor;
        u8 softwareMajor;
        u32 flags;
    } const extensionCases[] = {
        {"same versions", "FJ9X1", 1, 3, 0},
        {"newer hardware", "FJ9X1", 2, 3, kDevExtensionNewerThanCatalogue},
        {"newer software", "FJ9X1", 1, 4, kDevExtensionNewerThanCatalogue},
        {"unknown reference", "FJ9X9", 1, 3, kDevExtensionNotInCatalogue},
        {"a controller's reference", "FJ9A", 1, 3, kDevExtensionNotInCatalogue},
    };
    // The last row uses a reference that the catalogue does hold, but for a controller; the search
    // for an extension must not find it.
    for (const ExtensionCase& c : extensionCases)
    {
        SCOPED_TRACE(c.name);
        // The minors are 0 against 1.2 and 3.4 in the record, so even the accepted row is slightly
        // older than the catalogue.
        auto extension =
            DevMakeExtension(c.reference, 7, 1, {c.hardwareMajor, 0}, {c.softwareMajor, 0}, {1, 0});
        u32 extensionFlags = 99;
        EXPECT_EQ(DevCheckExtensionInCatalogue(m_catalogue, extension.get(), extensionFlags),
                  c.flags == 0);
        EXPECT_EQ(extensionFlags, c.flags);
    }
    // Both catalogue checks report through their flags alone and show no box.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DevCompatibilityChecksTest, ProgramVersion)
{
    const std::string newer = "Le programme ne peut pas être ouvert car il a été produit avec "
                              "une version plus récente de VQN J9. Contacter le service client "
                              "pour obtenir une nouvelle version de VQN J9.";
    const std::string older = "Le programme que vous allez ouvrir a été produit pour une "
                              "ancienne version du logiciel du contrôleur.";
    // Expected in mode 1 for a program below firmware 2.2: 2.1 gets this notice and 2.2 does not.
    // In mode 2 even 2.1 stays silent, and the notice never turns the verdict to false.
    const std::string password =
        "Avec la version du logiciel du contrôleur LD utilisée par le programme que vous allez "
        "ouvrir, tous les paramètres du programme étaient protégés par le mot de passe. Avec "
        "cette version, seuls les paramètres verrouillés seront protégés.";
    struct Case
    {
        const char* name;
        u16 mode;
        u8 catalogue[2]; ///< firmware of the mode in the catalogue
        u8 project[2];   ///< firmware the program was made for
        // False suppresses the box but not the verdict: in the last row 3.1 against 2.9 is still
        // refused.
        bool messages;
        bool verdict;
        Texts shown;
    } const cases[] = {
        {"catalogue 3.2, program 3.1", 2, {3, 2}, {3, 1}, true, true, {}},
        {"catalogue 2.9, program 3.1", 2, {2, 9}, {3, 1}, true, false, {newer}},
        {"catalogue 4.0, program 3.1", 2, {4, 0}, {3, 1}, true, true, {older}},
        {"equal", 2, {3, 1}, {3, 1}, true, true, {}},
        {"newer minor", 2, {3, 1}, {3, 2}, true, false, {newer}},
        {"ladder program below 2.2", 1, {2, 3}, {2, 1}, true, true, {password}},
        {"ladder program at 2.2", 1, {2, 3}, {2, 2}, true, true, {}},
        {"FBD program below 2.2", 2, {2, 3}, {2, 1}, true, true, {}},
        {"refused without messages", 2, {2, 9}, {3, 1}, false, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // This writes into the catalogue's record, where the version lasts into later rows; it
        // works because each row sets the mode it asks for before checking.
        auto* mode = CatalogueController().GetModeById(c.mode, false);
        mode->SetFirmwareVersion(c.catalogue[0], c.catalogue[1], 0);
        auto project = Project();
        // Replaces the firmware that Project() has just copied from the catalogue. Without this
        // step the rows for mode 2 would compare equal versions.
        project->GetModel().firmwareVersion[0] = c.project[0];
        project->GetModel().firmwareVersion[1] = c.project[1];
        EXPECT_EQ(DevCheckProgramVersion(m_catalogue, project.get(), c.mode, c.messages),
                  c.verdict);
        EXPECT_EQ(Messages(), c.shown);
    }
    m_sink.Clear();
    auto unknown = Project();
    DevStringToRef("FJ9Z", unknown->GetModel().reference);
    // Boxes are allowed here, yet an unknown reference and a null controller are refused silently,
    // so a false verdict does not mean that the user was told why.
    EXPECT_FALSE(DevCheckProgramVersion(m_catalogue, unknown.get(), 2, true));
    EXPECT_FALSE(DevCheckProgramVersion(m_catalogue, nullptr, 2, true));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DevCompatibilityChecksTest, MissingCatalogueInformation)
{
    auto project = Project();
    auto extension = DevMakeExtension("FJ9X1", 7, 1, {1, 2}, {3, 4}, {1, 0});
    CFakeIdentity identity;
    // For the controller the hardware minor is packed at bit 8: 5.6 gives 0x0605 in the first
    // value.
    identity.parts[0].versions = CFakeIdentity::Versions(5, 6, 0, 0, 0, 7, 8, 0, 0);
    // The final false selects the layout of an extension, with the hardware minor at bit 16: 9.10
    // gives 0x000A0009. With the default layout the 10 would land in another byte.
    identity.parts[2].versions = CFakeIdentity::Versions(9, 10, 0, 0, 0, 11, 12, 0, 0, false);
    const std::string controllerText = "Le fichier catalogue ne contient pas les informations "
                                       "concernant le contrôleur ";
    const std::string extensionText = "Le fichier catalogue ne contient pas les informations "
                                      "concernant l'extension ";
    const std::string update = ".\nVeuillez mettre à jour votre fichier catalogue.";

    // Without an identity the versions come from the record's own model; with one they come from
    // the identity's part. So the same controller prints 2.1 and 3.2 here, and 5.6 and 7.8 two
    // calls later.
    DevShowMissingCatalogueInfo(*project, nullptr, 0, 0);
    DevShowMissingCatalogueInfo(*extension, nullptr, 2, 0);
    DevShowMissingCatalogueInfo(*project, &identity, 0, kDevMissingControllerInfo);
    DevShowMissingCatalogueInfo(*extension, &identity, 2, kDevMissingExtensionInfo);
    // Without a display name the record's name stands in.
    project->SetName("");
    std::strcpy(project->GetModel().name, "RECORD NAME");
    DevShowMissingCatalogueInfo(*project, nullptr, 0, 0);

    // One box per call, in call order. The controller's text shows XX in place of the third
    // hardware number, while the extension's text stops after the minor.
    EXPECT_EQ(
        Messages(),
        (Texts{
            controllerText + "CONTROLLER FJ9A (version hard 2.1.XX version logiciel 3.2)" + update,
            extensionText + "EXTENSION FJ9X1 (version hard 1.2 version logiciel 3.4)" + update,
            controllerText + "CONTROLLER FJ9A (version hard 5.6.XX version logiciel 7.8)" + update,
            extensionText + "EXTENSION FJ9X1 (version hard 9.10 version logiciel 11.12)" + update,
            controllerText + "RECORD NAME (version hard 2.1.XX version logiciel 3.2)" + update}));
}

// The device code must equal the model key 33, the hardware and boot majors must equal the
// record's, and the boot minor must be at least the record's. A wrong code gives the incompatible
// text, the other refusals the missing catalogue text. Boot 1.9 fails although 9 is above 1,
// because the majors differ. A connected firmware 2.0 passes regardless of boot and hardware, here
// 7.0 and 7.7.
TEST_F(DevCompatibilityChecksTest, ConnectedController)
{
    const std::string incompatible =
        "Type de contrôleur connecté incompatible avec le contrôleur défini dans le programme";
    const std::string missing = "Le fichier catalogue ne contient pas les informations "
                                "concernant le contrôleur CONTROLLER FJ9A";
    struct Case
    {
        const char* name;
        u8 code;
        SDevIdentityVersions versions;
        bool verdict;
        const char* messageStart; ///< null: no message
    } const cases[] = {
        {"the record's versions", 33, CFakeIdentity::Versions(2, 1, 2, 1, 0, 3, 2, 3, 2), true,
         nullptr},
        {"a newer boot minor", 33, CFakeIdentity::Versions(2, 1, 2, 5, 0, 3, 2, 3, 2), true,
         nullptr},
        {"an older boot minor", 33, CFakeIdentity::Versions(2, 1, 2, 0, 0, 3, 2, 3, 2), false,
         missing.c_str()},
        {"another model", 34, CFakeIdentity::Versions(2, 1, 2, 1, 0, 3, 2, 3, 2), false,
         incompatible.c_str()},
        {"another hardware major", 33, CFakeIdentity::Versions(3, 1, 2, 1, 0, 3, 2, 3, 2), false,
         missing.c_str()},
        {"another boot major", 33, CFakeIdentity::Versions(2, 1, 1, 9, 0, 3, 2, 3, 2), false,
         missing.c_str()},
        {"firmware 2.0 passes whatever its boot and hardware", 33,
         CFakeIdentity::Versions(7, 7, 7, 0, 0, 3, 2, 2, 0), true, nullptr},
    };
    auto project = Project();
    // Raised from 0 so that a lower minor exists at all: boot 2.0 can then be refused while 2.1
    // and 2.5 are accepted.
    project->GetModel().bootVersion[1] = 1; // boot 2.1 expected at least
    CFakeIdentityReader reader;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        CFakeIdentity identity;
        identity.parts[0] = {c.code, c.versions, "FJ9A"};
        EXPECT_EQ(DevCheckConnectedController(project.get(), &identity, reader), c.verdict);
        if (c.messageStart == nullptr)
        {
            EXPECT_TRUE(Messages().empty());
        }
        else
        {
            ASSERT_EQ(Messages().size(), 1u);
            // rfind from position 0 tests for a prefix, which leaves out the version numbers at
            // the end of the text.
            EXPECT_EQ(Messages()[0].rfind(c.messageStart, 0), 0u) << Messages()[0];
        }
    }
    // An identity was passed in each row, so the check had no reason to read one from the
    // controller.
    EXPECT_EQ(reader.reads, 0);

    // Without a record the identity is read through the loader.
    m_sink.Clear();
    // The reader holds no identity yet and returns null, as a failed read would.
    EXPECT_FALSE(DevCheckConnectedController(project.get(), nullptr, reader));
    EXPECT_EQ(reader.reads, 1);
    EXPECT_TRUE(Messages().empty()) << "the loader reports its own failure";
    reader.identity = std::make_unique<CFakeIdentity>();
    reader.identity->parts[0] = {33, CFakeIdentity::Versions(2, 1, 2, 1, 0, 3, 2, 3, 2), "FJ9A"};
    EXPECT_TRUE(DevCheckConnectedController(project.get(), nullptr, reader));
    // The count rises again, so an identity is read anew for each call that passes none.
    EXPECT_EQ(reader.reads, 2);
}

// A connected extension counts as missing from the catalogue only when both majors are above the
// program's 1 and 3: hardware 2 with software 4 fails, while 2 with 3 or 1 with 4 passes.
// DevCheckExtensionInCatalogue is stricter, as one newer major is enough there.
TEST_F(DevCompatibilityChecksTest, ConnectedExtensions)
{
    const std::string notConnected =
        "L'extension XT1 utilisée dans le programme n'est pas connectée au contrôleur.";
    const std::string other = "L'extension XT1 connectée au contrôleur est incompatible avec "
                              "l'extension utilisée dans le programme.";
    const std::string missing = "Le fichier catalogue ne contient pas les informations "
                                "concernant l'extension EXTENSION FJ9X1 (version hard 2.0 "
                                "version logiciel 4.0).\nVeuillez mettre à jour votre fichier "
                                "catalogue.";
    struct Case
    {
        const char* name;
        bool inProgram;
        // Compared with the extension's equivalent number 7; 0 stands for an empty position.
        u8 code;
        u8 hardwareMajor;
        u8 softwareMajor;
        bool verdict;
        Texts shown;
    } const cases[] = {
        {"none in the program, one connected", false, 7, 1, 3, true, {}},
        {"none in the program, none connected", false, 0, 0, 0, true, {}},
        {"the program's, same versions", true, 7, 1, 3, true, {}},
        {"the program's, newer software only", true, 7, 1, 4, true, {}},
        {"the program's, newer hardware only", true, 7, 2, 3, true, {}},
        {"the program's, newer in both", true, 7, 2, 4, false, {missing}},
        {"nothing connected", true, 0, 0, 0, false, {notConnected}},
        {"another extension", true, 8, 1, 3, false, {other}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        auto extension = DevMakeExtension("FJ9X1", 7, 1, {1, 0}, {3, 0}, {1, 0}, "XT1");
        CFakeIdentity identity;
        identity.parts[2] = {
            c.code,
            CFakeIdentity::Versions(c.hardwareMajor, 0, 0, 0, 0, c.softwareMajor, 0, 0, 0, false),
            "FJ9X1"};
        // A null extension means that the program uses none at this position, which passes
        // whatever is connected there.
        EXPECT_EQ(DevCheckConnectedExtension(c.inProgram ? extension.get() : nullptr, identity, 2),
                  c.verdict);
        EXPECT_EQ(Messages(), c.shown);
    }

    // Both positions in turn; the second is not looked at once the first failed.
    m_sink.Clear();
    auto project = Project();
    project->Add(DevMakeExtension("FJ9X1", 7, 1, {1, 0}, {3, 0}, {1, 0}, "XT1").release());
    project->Add(DevMakeExtension("FJ9X2", 9, 2, {1, 0}, {3, 0}, {1, 0}, "XT2").release());
    CFakeIdentity identity;
    // Part 2 answers for the extension at position 1 and part 3 for the one at position 2, so the
    // codes have to be 7 and 9 in this order.
    identity.parts[2].code = 7;
    identity.parts[3].code = 9;
    EXPECT_TRUE(DevCheckConnectedExtensions(project.get(), &identity));
    identity.parts[3].code = 0;
    EXPECT_FALSE(DevCheckConnectedExtensions(project.get(), &identity));
    // Both positions are empty now, yet only XT1 is reported, because the check stops at its first
    // failure.
    identity.parts[2].code = 0;
    EXPECT_FALSE(DevCheckConnectedExtensions(project.get(), &identity));
    // A missing identity is refused without a box, which is why three refusals leave only two
    // texts.
    EXPECT_FALSE(DevCheckConnectedExtensions(project.get(), nullptr));
    EXPECT_EQ(Messages(),
              (Texts{"L'extension XT2 utilisée dans le programme n'est pas connectée au "
                     "contrôleur.",
                     notConnected}));
}

TEST_F(DevCompatibilityChecksTest, FirmwareVersionsCompareByMajorMiddleMinor)
{
    const std::string older = "Le logiciel du contrôleur que vous allez charger est d'une "
                              "version plus ancienne que celle contenue dans le contrôleur. "
                              "Voulez-vous continuer ?";
    const std::string newer = "Le logiciel du contrôleur que vous allez charger est d'une "
                              "version plus récente que celle contenue dans le contrôleur. "
                              "Voulez-vous continuer ?";
    const std::string newerForProgram =
        "Le logiciel du contrôleur qui va être chargé pour faire fonctionner le programme est "
        "d'une version plus récente que celle contenue dans le contrôleur. Voulez-vous "
        "continuer ?";
    struct Case
    {
        const char* name;
        u8 fresh[3];   ///< major, minor, middle
        u8 current[3]; ///< major, minor, middle
        bool forProgram;
        bool verdict;
        Texts shown;
    } const cases[] = {
        {"equal", {3, 4, 2}, {3, 4, 2}, false, true, {}},
        {"3.5.1 against 3.4.2: the middle is older", {3, 5, 1}, {3, 4, 2}, false, false, {older}},
        {"older major", {2, 9, 9}, {3, 0, 0}, false, false, {older}},
        {"older minor", {3, 3, 2}, {3, 4, 2}, false, false, {older}},
        {"newer major with a smaller middle", {4, 0, 1}, {3, 0, 5}, false, false, {newer}},
        {"older major with a greater middle", {2, 0, 9}, {3, 0, 1}, false, false, {older}},
        {"newer middle", {3, 0, 3}, {3, 9, 2}, false, false, {newer}},
        {"newer minor", {3, 5, 2}, {3, 4, 2}, false, false, {newer}},
        {"newer, for a program", {3, 5, 2}, {3, 4, 2}, true, false, {newerForProgram}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        m_sink.PushAnswer(IDNO);
        int answer = 0;
        EXPECT_EQ(DevCompareFirmwareVersions(c.fresh[0], c.fresh[1], c.fresh[2], c.current[0],
                                             c.current[1], c.current[2], answer, c.forProgram),
                  c.verdict);
        EXPECT_EQ(Messages(), c.shown);
        // The verdict is true only for equal versions, and answer then keeps its 0. For any
        // difference the user is asked, the verdict is false and answer holds the reply, so a
        // caller has to look at both.
        EXPECT_EQ(answer, c.verdict ? 0 : IDNO);
    }

    // The project's selected mode is the new version: firmware 3.2, software major 3.
    m_sink.Clear();
    auto project = Project();
    int answer = 0;
    // The software major 3 serves as the middle number, so the new version equals the connected 3,
    // 2, 3 and nothing is asked.
    EXPECT_TRUE(DevCheckControllerFirmware(project.get(), 3, 2, 3, answer, true));
    m_sink.PushAnswer(IDYES);
    // Minor 2 is newer than the connected 1. The verdict stays false even though the reply is yes;
    // only answer tells that the user agreed.
    EXPECT_FALSE(DevCheckControllerFirmware(project.get(), 3, 1, 3, answer, true));
    EXPECT_EQ(answer, IDYES);
    // A null controller is refused without a question, so the expected list holds just the one
    // from the call before.
    EXPECT_FALSE(DevCheckControllerFirmware(nullptr, 3, 2, 3, answer, true));
    EXPECT_EQ(Messages(), Texts{newerForProgram});
}

// An older major is refused here, whereas DevCheckProgramVersion accepts it with a notice: own
// version 3.2 takes a program of 3.1 but not of 2.9. A newer program is refused on the minor too,
// as 3.3 shows.
TEST_F(DevCompatibilityChecksTest, ReadProgramVersion)
{
    const std::string older =
        "Le programme que vous voulez lire dans le contrôleur utilise une version plus ancienne "
        "du logiciel d'automate que celle de VQN J9. Contacter le service client pour "
        "réinstaller l'ancienne version de VQN J9 si vous ne l'avez pas conservée.";
    const std::string newer =
        "Le programme que vous voulez lire dans le contrôleur utilise une version plus récente "
        "du logiciel d'automate que celle de VQN J9. Contacter le service client pour obtenir "
        "une nouvelle version de VQN J9.";
    struct Case
    {
        const char* name;
        u8 own[2];
        u8 program[2];
        bool verdict;
        Texts shown;
    } const cases[] = {
        {"equal", {3, 2}, {3, 2}, true, {}},
        {"older program minor", {3, 2}, {3, 1}, true, {}},
        {"older program major", {3, 2}, {2, 9}, false, {older}},
        {"newer program major", {3, 2}, {4, 0}, false, {newer}},
        {"newer program minor", {3, 2}, {3, 3}, false, {newer}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        EXPECT_EQ(DevCheckReadProgramVersion(c.own[0], c.own[1], c.program[0], c.program[1]),
                  c.verdict);
        EXPECT_EQ(Messages(), c.shown);
    }
}

TEST_F(DevCompatibilityChecksTest, BootVersions)
{
    struct Case
    {
        const char* name;
        // The third number is printed but does not decide: 2.0.7 passes against the controller's
        // 2.0.3.
        u8 boot[3]; ///< connected major, minor, third
        bool verdict;
    } const cases[] = {
        {"the record's", {2, 0, 7}, true},
        {"a newer minor", {2, 4, 0}, true},
        {"an older minor", {1, 9, 0}, false},
        {"another major", {3, 0, 0}, false},
    };
    auto project = Project();
    auto module = DevMakeExtension("FJ9XCM", 5, 3, {1, 0}, {1, 0}, {2, 0});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // Hardware, software and firmware are left at 0, unlike the records, so the accepted rows
        // also show that these checks do not compare them.
        const SDevIdentityVersions versions =
            CFakeIdentity::Versions(0, 0, c.boot[0], c.boot[1], c.boot[2], 0, 0, 0, 0);
        // Both checks get the same versions, the controller first; the expected texts follow this
        // order.
        EXPECT_EQ(DevCheckControllerBoot(versions, *project, 37541), c.verdict);
        EXPECT_EQ(DevCheckModuleBoot(versions, *module, 37641), c.verdict);
        const std::string boot = std::to_string(c.boot[0]) + "." + std::to_string(c.boot[1]);
        // Built for each row but expected only on refusal. The controller's text prints the third
        // number as it is, the module's with a leading zero: 3.0.0 and 3.0.00. The literal zero
        // fits only third numbers below 10.
        const Texts shown = {
            "Le fichier catalogue ne contient pas les informations concernant le contrôleur "
            "connecté (version boot " +
                boot + "." + std::to_string(c.boot[2]) +
                ").\nVeuillez mettre à jour votre fichier catalogue.",
            "Le fichier catalogue ne contient pas les informations concernant le module de "
            "communication connecté (version boot " +
                boot + ".0" + std::to_string(c.boot[2]) +
                ").\nVeuillez mettre à jour votre fichier catalogue."};
        EXPECT_EQ(Messages(), c.verdict ? Texts{} : shown);
    }
}

// The hardware major must equal the record's 2 and the software major its 3, with a minor of at
// most 4. So 2.9 is lower despite its minor, 3.5 is higher, and 3.1 passes.
TEST_F(DevCompatibilityChecksTest, CommunicationModuleVersion)
{
    struct Case
    {
        const char* name;
        u8 hardwareMajor;
        u8 softwareMajor;
        u8 softwareMinor;
        const char* shownStart; ///< null: accepted
    } const cases[] = {
        {"the record's versions", 2, 3, 4, nullptr},
        {"a lower software minor", 2, 3, 1, nullptr},
        {"lower hardware", 1, 3, 4, "La version hardware du module J9MOD connecté est inférieure"},
        {"higher hardware", 3, 3, 4, "La version hardware du module J9MOD connecté est supérieure"},
        {"lower software", 2, 2, 9, "La version logiciel du module J9MOD connecté est inférieure"},
        {"higher software", 2, 4, 0, "La version logiciel du module J9MOD connecté est supérieure"},
        {"higher software minor", 2, 3, 5,
         "La version logiciel du module J9MOD connecté est supérieure"},
    };
    auto module = DevMakeExtension("FJ9XCM", 5, 3, {2, 0}, {3, 4}, {1, 0});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // The software major travels in byte 2 of its value, among other bytes.
        const u32 softwareValue = 0xAB00CDEFu | (u32{c.softwareMajor} << 16);
        // For major 3 the value is 0xAB03CDEF, so a check that used the whole value or another
        // byte would not find the 3.
        EXPECT_EQ(
            DevCheckCommModuleVersion(*module, c.hardwareMajor, softwareValue, c.softwareMinor),
            c.shownStart == nullptr);
        if (c.shownStart == nullptr)
        {
            EXPECT_TRUE(Messages().empty());
        }
        else
        {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].rfind(c.shownStart, 0), 0u);
        }
    }
}

TEST_F(DevCompatibilityChecksTest, BlockLibraries)
{
    // Against controller software 3.2 a library fits with the same major and a minor of at most 2:
    // 3.0 passes, while 3.3 and 2.0 end up in the list.
    const std::vector<SDevLibraryVersion> libraries = {
        {"SAME", 3, 2}, {"OLDER MINOR", 3, 0}, {"NEWER MINOR", 3, 3}, {"OTHER MAJOR", 2, 0}};
    CRecordingListDialog dialog;
    EXPECT_FALSE(DevCheckLibraryBinaries(libraries, 3, 2, dialog));
    ASSERT_EQ(dialog.lists.size(), 1u);
    // Title and text reach the dialog in Windows-1252 and are converted to compare with the UTF-8
    // literals.
    EXPECT_EQ(Cp1252ToUtf8(dialog.lists[0].title), "Fonctions métiers incompatibles");
    EXPECT_EQ(Cp1252ToUtf8(dialog.lists[0].text),
              "Les binaires des fonctions métiers suivantes ne sont pas compatibles avec le "
              "logiciel d'automate du contrôleur.\nContactez le service client Orvanel.");
    EXPECT_EQ(dialog.lists[0].items, (Texts{"NEWER MINOR", "OTHER MAJOR"}));
    // The empty question goes with a verdict that stays false although the fake dialog answers
    // true: the reply cannot overrule the refusal.
    EXPECT_TRUE(dialog.lists[0].question.empty());

    dialog.lists.clear();
    EXPECT_TRUE(DevCheckLibraryBinaries({{"SAME", 3, 2}, {"OLDER MINOR", 3, 0}}, 3, 2, dialog));
    // A program without libraries passes, and no empty list is shown.
    EXPECT_TRUE(DevCheckLibraryBinaries({}, 3, 2, dialog));
    EXPECT_TRUE(dialog.lists.empty());

    struct Case
    {
        const char* name;
        u8 major;
        u8 minor;
        bool compatible;
    } const cases[] = {
        {"same", 1, 4, true},
        {"older minor", 1, 0, true},
        {"newer minor", 1, 5, false},
        {"other major", 2, 0, false},
    };
    // The same rule as above, now against 1.4: 1.0 passes, 1.5 and 2.0 do not.
    const SVersionDll slots{44, 1, 4};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DevIsLibraryCompatible(c.major, c.minor, slots), c.compatible);
    }
}
