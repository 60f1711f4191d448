// Guards the project's controller: byte-exact read back, re-binding, registration, texts.
#include "dev/CDevJ9.h"

#include "DevDeviceBuilders.h"
#include "DevMessagesFixture.h"
#include "DevStreamBytes.h"
#include "dev/CDevCatalogue.h"
#include "dev/DevFindConnectedController.h"
#include "dev/IDevControllerChooser.h"
#include "dev/SDevProgramSettings.h"

namespace
{

using Bytes = std::vector<u8>;
using Texts = std::vector<std::string>;

// Stands in for the dialog that asks the user for a controller. It hands back whatever the test
// put in choice and counts how often it was asked; a null choice plays the user who cancels.
class CFakeChooser : public IDevControllerChooser
{
public:
    CDevJ9* ChooseController(const CDevCatalogue&) override
    {
        ++calls;
        return choice;
    }

    CDevJ9* choice = nullptr;
    int calls = 0;
};

// Builds a catalogue with two controllers, FJ9A (key 33) and FJ9B (key 40), and one extension,
// FJ9X1. Both controllers report to the same fake registry, so a test can see whose record was
// registered last under a key.
class CDevJ9Test : public DevMessagesFixture
{
protected:
    void SetUp() override
    {
        DevMessagesFixture::SetUp();
        // Mode 1 puts 2 in firmwareVersion[0] and mode 2 puts 3 there. The tests read that number
        // to tell which mode a record was built for, so the two must stay different.
        auto controller = DevMakeController("FJ9A", 33, {2, 1, 0}, {2, 0, 3},
                                            {{1, {2, 4}, {2, 3, 0}}, {2, {3, 2}, {3, 2, 0}}});
        controller->AddCompatibleReference("FJ9X1");
        // FJ9X2 is declared compatible but is never added to the catalogue. The count of
        // compatible extensions relies on that gap.
        controller->AddCompatibleReference("FJ9X2");
        controller->SetClock(true);
        controller->SetSummary("SUMMARY");
        controller->GetModeById(1, false)->GetDisplayText().SetText("Ladder");
        // The raw pointer is taken before release() empties the unique_ptr, because the tests go
        // on changing the listed controller once the catalogue holds it.
        m_listed = controller.get();
        m_catalogue.Add(controller.release());
        auto other = DevMakeController("FJ9B", 40, {3, 0, 0}, {3, 0, 0}, {{2, {3, 5}, {3, 5, 0}}});
        m_other = other.get();
        m_catalogue.Add(other.release());
        m_catalogue.Add(DevMakeExtension("FJ9X1", 7, 1, {1, 2}, {3, 4}, {1, 0}).release());
        m_listed->SetModelRegistry(&m_registry);
        m_other->SetModelRegistry(&m_registry);
    }

    /// A project controller in the ladder mode, fitted with two extensions.
    std::unique_ptr<CDevJ9> Project()
    {
        auto project = std::make_unique<CDevJ9>();
        // The copy also takes over the registry of the listed controller: nothing here calls
        // SetModelRegistry, yet SelectMode(1) below registers the project's model.
        project->CopyFrom(*m_listed);
        project->SelectMode(1);
        auto first = DevMakeExtension("FJ9X1", 7, 1, {1, 2}, {3, 4}, {1, 0}, "XT1");
        std::array<u8, CDevExtension::kSettingsSize> settings{};
        settings[0] = 0x11;
        // The marker at index 35 shows up a read or copy of the settings that stops too early; the
        // round-trip test looks for it by index.
        settings[35] = 0x99;
        first->SetCommSettings(settings, 0x42);
        // The slot is set apart from the position given to the builder: positions 1 and 2 go with
        // slots 2 and 3 here.
        first->SetSlot(2);
        project->Add(first.release());
        auto second = DevMakeExtension("FJ9X2", 9, 2, {1, 0}, {1, 0}, {1, 0}, "XT2");
        second->GetModel().inputCount = 2;
        std::strcpy(second->GetModel().inputs[1].name, "IB");
        second->SetSlot(3);
        project->Add(second.release());
        return project;
    }

    /// The project as a file holds it, read back into a new controller.
    std::unique_ptr<CDevJ9> ReadBack(CDevJ9& project)
    {
        CReadStream read(WrittenBytes(project), 3, 32);
        auto loaded = std::make_unique<CDevJ9>();
        loaded->Serialize(read.Stream());
        // A byte left over would mean that reading and writing disagree on the layout. EXPECT is
        // used because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(read.Stream().IsAtEnd());
        return loaded;
    }

    // Declared before the catalogue, so it is destroyed after it and the registry pointers held by
    // the listed controllers stay valid for as long as those controllers exist.
    CFakeModelRegistry m_registry;
    CDevCatalogue m_catalogue;
    CDevJ9* m_listed = nullptr;
    CDevJ9* m_other = nullptr;
};

// Gives the record registered under a key. at() throws when the key is absent, so a missing
// registration fails the test instead of creating an empty entry as operator[] would.
SModeleControleur& Registered(CFakeModelRegistry& registry, u8 key)
{
    return *registry.controllers.at(key);
}

} // namespace

TEST_F(CDevJ9Test, AControllerAndItsExtensionsReadBackByteForByte)
{
    auto project = Project();
    const Bytes written = WrittenBytes(*project);
    auto loaded = ReadBack(*project);
    // Writing the loaded controller again compares the whole state at once, including fields that
    // have no check of their own below.
    EXPECT_EQ(WrittenBytes(*loaded), written);

    // The record starts with its class code, version pair and model size; the extensions
    // follow with theirs.
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 12),
              (Bytes{0x0b, 0, 0, 0x20, 0xFF, 0, 0xFF, 0, 0x9C, 0x6C, 0, 0}));
    // Offset of the extension list. The size bytes 9C 6C 00 00 above are little-endian 0x6C9C,
    // which is 27804; with the 12 bytes before the model and 4 after it, the list starts at 27820.
    const std::size_t extensions = 12 + 27804 + 4;
    // The list opens with a two-byte count of 2, then the first extension's class code, one more
    // byte and its record size, 54 2E, which is 0x2E54 or 11860.
    EXPECT_EQ(Bytes(written.begin() + extensions, written.begin() + extensions + 9),
              (Bytes{2, 0, 0x0c, 0, 0, 0x20, 2, 0x54, 0x2E}));
    // Each extension takes 4 + 1 + 2 + 11860 + 2 + 37 = 11906 bytes, so the file holds 27820 + 2 +
    // 2 * 11906 = 51634 bytes. A change to either record's size breaks this sum and the reading of
    // saved projects with it.
    EXPECT_EQ(written.size(), extensions + 2 + 2 * (4 + 1 + 2 + 11860 + 2 + 37));

    EXPECT_EQ(loaded->GetCurrentModeId(), 1);
    EXPECT_EQ(loaded->GetLibrarySlots(), loaded->GetModel().librarySlotCount);
    ASSERT_EQ(loaded->GetCount(), 2u);
    const CDevExtension* first = loaded->GetExtensionBySlot(2);
    ASSERT_NE(first, nullptr);
    // The owner must be the new controller, not the project the bytes came from.
    EXPECT_EQ(first->GetOwner(), loaded.get());
    EXPECT_EQ(first->GetCommSettings()[35], 0x99);
    EXPECT_EQ(first->GetCommSettingsExtra(), 0x42);
    EXPECT_EQ(loaded->GetExtensionBySlot(3)->GetReference(), "FJ9X2");
    // Slots on either side of the two fitted ones answer null rather than a neighbouring
    // extension.
    EXPECT_EQ(loaded->GetExtensionBySlot(1), nullptr);
    EXPECT_EQ(loaded->GetExtensionBySlot(4), nullptr);
}

TEST_F(CDevJ9Test, ReBindingTakesTheCatalogueDescription)
{
    auto project = Project();
    // The project is read back before the catalogue is changed below, so it still carries the old
    // library slot count.
    auto loaded = ReadBack(*project);
    EXPECT_TRUE(loaded->GetModes().IsEmpty()) << "reading leaves the catalogue alone";
    m_listed->SelectMode(2); // the library holds the catalogue's FBD mode now
    // The catalogue grew two library slots since the project was saved.
    m_listed->GetModel().librarySlotCount = 6;
    // Selecting a mode rebuilds the record from the pristine copy, so the new count must be stored
    // there or the next SelectMode would lose it.
    m_listed->StorePristineModel();
    const u32 slotsBefore = loaded->GetLibrarySlots();

    CFakeChooser chooser;
    EXPECT_TRUE(loaded->RebindToCatalogue(m_catalogue, chooser));

    // The reference FJ9A is in the catalogue, so the user is neither asked nor told anything.
    EXPECT_EQ(chooser.calls, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(loaded->GetModes().GetCount(), 2u);
    // The mode comes from the project, not from the listed controller, which was left in mode 2
    // above.
    EXPECT_EQ(loaded->GetCurrentModeId(), 1);
    EXPECT_EQ(loaded->GetModel().firmwareVersion[0], 2) << "the ladder mode is applied";
    EXPECT_EQ(loaded->GetName(), "CONTROLLER FJ9A");
    EXPECT_EQ(loaded->GetSummary(), "SUMMARY");
    EXPECT_EQ(loaded->GetModeById(1, false)->GetDisplayText().GetText(), "Ladder");
    EXPECT_EQ(loaded->GetCompatibleReferences(), (Texts{"FJ9X1", "FJ9X2"}));
    EXPECT_TRUE(loaded->HasClock());
    // The project gains only the growth of the catalogue: it was saved with 4 slots, the catalogue
    // now has 6, so 2 are added.
    EXPECT_EQ(loaded->GetLibrarySlots(), slotsBefore + 2);
    EXPECT_EQ(loaded->GetModel().librarySlotCount, 6);
    EXPECT_EQ(Registered(m_registry, 33).firmwareVersion[0], 2)
        << "the project's model is registered in its mode";
}

TEST_F(CDevJ9Test, AControllerTheCatalogueLacksIsChosenByTheUser)
{
    const std::string lacking = "Le fichier catalogue ne contient pas les informations "
                                "concernant le contrôleur spécifié au sein du programme. "
                                "Veuillez choisir un contrôleur au sein de la liste suivante.";
    auto project = Project();
    // The reference is changed in the record before it is written, so the file names a controller
    // that the catalogue does not list.
    DevStringToRef("FJ9Z", project->GetModel().reference);
    auto loaded = ReadBack(*project);
    const Bytes asRead = WrittenBytes(*loaded);
    const u32 slots = loaded->GetLibrarySlots();

    // With choice left null the chooser acts as a cancelled dialog: the message has been shown,
    // the call answers false and the controller must be left untouched.
    CFakeChooser cancelled;
    EXPECT_FALSE(loaded->RebindToCatalogue(m_catalogue, cancelled));
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(Messages(), Texts{lacking});
    EXPECT_EQ(WrittenBytes(*loaded), asRead) << "the model stays as read";
    EXPECT_EQ(loaded->GetLibrarySlots(), slots) << "the library slots do not grow";

    // The controller chosen gives its identity with its description; the mode is kept when the
    // chosen controller has it.
    m_sink.Clear();
    // A fresh read keeps this half independent of the cancelled attempt.
    loaded = ReadBack(*project);
    CFakeChooser chosen;
    // FJ9B has only mode 2 while the project was saved in mode 1, so this is the case where the
    // mode cannot be kept.
    chosen.choice = m_other;
    m_other->SetClock(false);
    EXPECT_TRUE(loaded->RebindToCatalogue(m_catalogue, chosen));
    EXPECT_EQ(Messages(), Texts{lacking});
    EXPECT_EQ(loaded->GetName(), "CONTROLLER FJ9B");
    EXPECT_FALSE(loaded->HasClock());
    // The pristine copy must be FJ9B's too, since later mode changes rebuild the record from it;
    // with the old one they would bring back the former model.
    EXPECT_EQ(loaded->GetPristineModel().modelKey, 40);
}

TEST_F(CDevJ9Test, TheProjectsModelIsRegisteredAgainInItsMode)
{
    // A mode change registers the model even when the library did not have it.
    m_listed->SelectMode(2);
    // Stops the test here if nothing was registered, before the lookups below throw.
    ASSERT_EQ(m_registry.controllers.count(33), 1u);
    EXPECT_EQ(Registered(m_registry, 33).firmwareVersion[0], 3);
    EXPECT_EQ(std::string(Registered(m_registry, 33).name), "CONTROLLER FJ9A");

    // The catalogue's controller and the project's share the key: a check that selects a mode
    // on the catalogue's replaces the project's record, and registering the project's model
    // before a compile puts it back.
    auto project = Project();
    // Creating the project was enough to replace the record, because Project() selects mode 1 on a
    // copy that shares the registry and key 33.
    EXPECT_EQ(Registered(m_registry, 33).firmwareVersion[0], 2);
    m_listed->SelectMode(2);
    EXPECT_EQ(Registered(m_registry, 33).firmwareVersion[0], 3);
    // Registers the record as it stands, with no mode change: the project has been in mode 1 all
    // along, and only the library's copy was overwritten.
    EXPECT_TRUE(project->RegisterModel());
    EXPECT_EQ(Registered(m_registry, 33).firmwareVersion[0], 2);

    // A refused registration is answered false; without a registry nothing is registered.
    m_registry.refuseAll = true;
    EXPECT_FALSE(project->RegisterModel());
    // A controller built on its own has no registry until SetModelRegistry or CopyFrom gives it
    // one.
    CDevJ9 alone;
    EXPECT_FALSE(alone.RegisterModel());
}

TEST_F(CDevJ9Test, ExtensionsAgainstACatalogueAndAChoice)
{
    auto project = Project();
    // Two references are compatible, FJ9X1 and FJ9X2, but only the first can be found in the
    // catalogue, hence 1.
    EXPECT_EQ(project->CountCompatibleExtensions(m_catalogue), 1) << "FJ9X2 is not listed";

    struct Case
    {
        const char* name;
        std::vector<const char*> fitted; ///< references at positions 1 and 2
        std::vector<const char*> chosen;
        bool same;
    } const cases[] = {
        {"none fitted, none chosen", {}, {}, true},
        {"the same two", {"FJ9X1", "FJ9X2"}, {"FJ9X2", "FJ9X1"}, true},
        {"one fitted, two chosen", {"FJ9X1"}, {"FJ9X1", "FJ9X2"}, false},
        {"two fitted, one chosen", {"FJ9X1", "FJ9X2"}, {"FJ9X1"}, false},
        {"another one", {"FJ9X1"}, {"FJ9X3"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDevJ9 controller;
        // Fitted extensions get positions 1, 2 and so on, while the chosen ones below all get
        // position 1. The reversed pair still counts as the same, so the comparison goes by
        // reference and ignores both order and position.
        s32 position = 1;
        for (const char* reference : c.fitted)
        {
            controller.Add(DevMakeExtension(reference, 1, position++, {}, {}, {}).release());
        }
        CBaseGestObjet chosen(true);
        for (const char* reference : c.chosen)
        {
            chosen.Add(DevMakeExtension(reference, 1, 1, {}, {}, {}).release());
        }
        EXPECT_EQ(controller.HasSameExtensions(chosen), c.same);
    }
}

TEST_F(CDevJ9Test, ParameterTexts)
{
    CDevJ9& controller = *m_listed;
    auto* model = &controller.GetModel();
    model->outputCount = 1;
    std::strcpy(model->outputs[0].name, "O1");
    model->outputs[0].typeCount = 2;
    std::strcpy(model->outputs[0].typeNames[0], "TOR");
    // The second type name makes this a PWM output, which is what brings the frequency line into
    // the text.
    std::strcpy(model->outputs[0].typeNames[1], "PWM");
    SDevProgramSettings settings;
    settings.cycleFactor = 3;
    settings.watchdogAction = 1;
    settings.pwmFrequency = 2;
    settings.inputFilter = 1;
    settings.dateFormat = 0;
    // The last four numbers are month and Sunday for summer time, then for winter time: 3, 5 reads
    // as the last Sunday of March and 10, 5 as the last Sunday of October. These four together
    // also give the zone Europe.
    settings.summerTime = {0, 1, 3, 5, 10, 5};

    // Part 0 joins parts 1, 2 and 3 with line breaks. The blank line before the date comes from
    // part 2, whose text starts with a break. The text is built in code page 1252 and converted
    // here to match the UTF-8 literals.
    EXPECT_EQ(Cp1252ToUtf8(controller.BuildParameterText(0, &settings)),
              "Durée du cycle de base du contrôleur : 3 x 10 ms\n"
              "Action du WATCHDOG : Alarme\n"
              "Type de Filtrage Matériel des Entrées : Rapide (0,3 ms)\n"
              "Fréquence de tous les PWM du contrôleur : 225.80 Hz\n"
              "\n"
              "Format de la date : dd/mm/yyyy\n"
              "Zone : Europe\n"
              "Passage en heure d'été : Mars, dernier dimanche\n"
              "Passage en heure d'hiver : Octobre, dernier dimanche");
    EXPECT_EQ(controller.BuildParameterText(0, nullptr), "");

    struct Case
    {
        const char* name;
        int part;
        // Filled by position in the cases: cycle factor, watchdog action, PWM frequency, input
        // filter, date format, summer time. Thus {2, 7, 6, 3, 0, {}} has cycle factor 2, and its
        // other three codes for part 1 are out of range: two leave their value blank and the PWM
        // index prints ERROR.
        SDevProgramSettings settings;
        const char* text;
    } const cases[] = {
        {"USA",
         3,
         {0, 0, 0, 0, 0, {0, 1, 4, 1, 10, 5}},
         "Zone : USA\nPassage en heure d'été : Avril, 1er dimanche\n"
         "Passage en heure d'hiver : Octobre, dernier dimanche"},
        {"another zone",
         3,
         {0, 0, 0, 0, 0, {0, 1, 3, 2, 11, 1}},
         "Zone : Autres\nPassage en heure d'été : Mars, 2ème dimanche\n"
         "Passage en heure d'hiver : Novembre, 1er dimanche"},
        {"months and Sundays out of range",
         3,
         {0, 0, 0, 0, 0, {0, 1, 13, 0, 0, 6}},
         "Zone : Autres\nPassage en heure d'été : , \nPassage en heure d'hiver : , "},
        {"a PWM index of 6 and unknown codes",
         1,
         {2, 7, 6, 3, 0, {}},
         "Durée du cycle de base du contrôleur : 2 x 10 ms\nAction du WATCHDOG : \n"
         "Type de Filtrage Matériel des Entrées : \n"
         "Fréquence de tous les PWM du contrôleur : ERROR"},
        {"slow filter, watchdog error",
         1,
         {1, 2, 5, 2, 0, {}},
         "Durée du cycle de base du contrôleur : 1 x 10 ms\nAction du WATCHDOG : Erreur\n"
         "Type de Filtrage Matériel des Entrées : Lent (3ms)\n"
         "Fréquence de tous les PWM du contrôleur : 14.11 Hz"},
        {"date, year first", 2, {0, 0, 0, 0, 2, {}}, "\nFormat de la date : yyyy/mm/dd"},
        {"date, month first", 2, {0, 0, 0, 0, 1, {}}, "\nFormat de la date : mm/dd/yyyy"},
        {"date, unknown", 2, {0, 0, 0, 0, 3, {}}, "\nFormat de la date : "},
    };
    // These cases need the clock and the PWM output set up earlier, so they must run before both
    // are removed below.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp1252ToUtf8(controller.BuildParameterText(c.part, &c.settings)), c.text);
    }

    // Without a clock there is no summer-time group; without PWM output no frequency line.
    controller.SetClock(false);
    // Only the count is cleared; the PWM name stays in outputs[0] and must be ignored because it
    // lies past the count.
    model->outputCount = 0;
    EXPECT_EQ(controller.BuildParameterText(3, &settings), "");
    // Without the frequency line three breaks precede the date: the one ending the filter line,
    // the one joining parts 1 and 2, and the one that opens part 2. The empty part 3 still leaves
    // its joining break at the end.
    EXPECT_EQ(Cp1252ToUtf8(controller.BuildParameterText(0, &settings)),
              "Durée du cycle de base du contrôleur : 3 x 10 ms\n"
              "Action du WATCHDOG : Alarme\n"
              "Type de Filtrage Matériel des Entrées : Rapide (0,3 ms)\n"
              "\n"
              "\n"
              "Format de la date : dd/mm/yyyy\n");
}

TEST_F(CDevJ9Test, TheConnectedControllerIsFoundByItsReferenceInItsMode)
{
    CFakeIdentityReader reader;
    // No identity has been given to the reader yet, which plays a failed connection.
    EXPECT_EQ(DevFindConnectedController(m_catalogue, reader), nullptr);
    EXPECT_TRUE(Messages().empty()) << "the loader reports its own failure";

    reader.identity = std::make_unique<CFakeIdentity>();
    reader.identity->parts[0].reference = "FJ9A";
    reader.identity->modeId = 1;
    EXPECT_EQ(DevFindConnectedController(m_catalogue, reader), m_listed);
    // The search also selects the mode read from the device, so it changes the catalogue's own
    // controller.
    EXPECT_EQ(m_listed->GetCurrentModeId(), 1);

    reader.identity->parts[0].reference = "FJ9Z";
    EXPECT_EQ(DevFindConnectedController(m_catalogue, reader), nullptr);
    // This reference is in the catalogue, but under an extension, so the search for a controller
    // treats it like an unknown one.
    reader.identity->parts[0].reference = "FJ9X1"; // an extension's reference
    EXPECT_EQ(DevFindConnectedController(m_catalogue, reader), nullptr);
    EXPECT_EQ(Messages(), (Texts{"Modèle de contrôleur inconnu", "Modèle de contrôleur inconnu"}));
}

TEST_F(CDevJ9Test, TheConnectedExtensionsAreFoundByTheReferenceOfTheirSlot)
{
    CFakeIdentity identity;
    identity.parts[0].reference = "FJ9A";
    identity.parts[2].reference = "FJ9X1";
    // A reference that the catalogue does hold is placed here on purpose: the null expected for
    // part 1 can then come only from the part number.
    identity.parts[1].reference = "FJ9X1"; // no extension slot
    struct Case
    {
        const char* name;
        int part;
        const char* reference; ///< of the device found, null for none
    } const cases[] = {
        {"controller", 0, "FJ9A"},
        {"first slot", 2, "FJ9X1"},
        {"second slot, empty", 3, nullptr},
        {"not a slot", 1, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CDevBase* found = m_catalogue.FindByReference(identity, c.part);
        if (c.reference == nullptr)
        {
            EXPECT_EQ(found, nullptr);
        }
        else
        {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->GetReference(), c.reference);
        }
    }
    // A slot holding a controller's reference finds no extension.
    identity.parts[3].reference = "FJ9A";
    EXPECT_EQ(m_catalogue.FindByReference(identity, 3), nullptr);
    // The lookup itself stays silent; the message for an unknown model appears only in the search
    // for the connected controller.
    EXPECT_TRUE(Messages().empty());
}
