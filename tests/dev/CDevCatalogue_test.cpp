// Guards the catalogue grammar and its model records: a catalogue read into the exact bytes the
// libraries read, equivalents that share everything but their identity, operating modes that
// never accumulate, and every error reported with its text, file and line.
#include "dev/CDevCatalogue.h"

#include "../platform/TemporaryFolder.h"
#include "DevCatalogueFixture.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevText.h"
#include "platform/Cp1252.h"
#include "platform/FileContent.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// The tests load a catalogue into m_catalogue, then look at the devices it built, at the copies
// the fake registry received and at the messages in the sink.
class CDevCatalogueTest : public DevCatalogueFixture
{
protected:
    // Load gets the path of the catalogue alone and takes the texts from the J9Txtctl_0.tj9 file
    // in the same folder. With registerModels false the devices are built but the registry stays
    // empty.
    bool LoadSmall(bool registerModels = true)
    {
        return m_catalogue.Load(DevFixture("small/J9dc15_ctlg.tj9"), registerModels);
    }

    // A function that returns a reference cannot use ASSERT_NE, which needs a void return. The
    // exception ends the test with the missing reference in its text instead of a null access.
    CDevJ9& Controller(const char* reference)
    {
        auto* controller = dynamic_cast<CDevJ9*>(m_catalogue.FindDevice(reference));
        if (controller == nullptr)
        {
            throw std::runtime_error(std::string("no controller ") + reference);
        }
        return *controller;
    }

    CDevExtension& Extension(const char* reference)
    {
        // The cast gives null both for an unknown reference and for a device of another type, so a
        // controller's reference ends in the exception too.
        auto* extension = dynamic_cast<CDevExtension*>(m_catalogue.FindDevice(reference));
        if (extension == nullptr)
        {
            throw std::runtime_error(std::string("no extension ") + reference);
        }
        return *extension;
    }
};

// Reads just the first typeCount names of the entry; what lies behind them in the table is not
// looked at.
std::vector<std::string> Types(const SConnectionEntry& entry)
{
    std::vector<std::string> types;
    for (int i = 0; i < entry.typeCount; ++i)
    {
        types.push_back(DevFieldText(entry.typeNames[i]));
    }
    return types;
}

/// The bytes of two records that differ, by offset.
template <typename Record> std::vector<std::size_t> DifferingBytes(const Record& a, const Record& b)
{
    std::vector<std::size_t> offsets;
    const auto* left = reinterpret_cast<const unsigned char*>(&a);
    const auto* right = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof(Record); ++i)
    {
        if (left[i] != right[i])
        {
            offsets.push_back(i);
        }
    }
    return offsets;
}

} // namespace

// The golden dump pins the layout as well as the values: a field moved, resized or filled
// differently changes the text, even where the field tests below still pass.
TEST_F(CDevCatalogueTest, ASmallCatalogueGivesTheGoldenControllerRecord)
{
    ASSERT_TRUE(LoadSmall());
    EXPECT_TRUE(Messages().empty());
    std::string golden;
    ASSERT_TRUE(ReadWholeFile(DevFixture("small/FJ9T20A_record.dump"), golden));
    const CDevJ9& controller = Controller("FJ9T20A");
    EXPECT_EQ(DevDumpRecord(&controller.GetModel(), sizeof(SModeleControleur)), golden);
    // What the library received is the same record.
    ASSERT_EQ(m_registry.controllers.count(0x21), 1u);
    EXPECT_EQ(DifferingBytes(*m_registry.controllers[0x21], controller.GetModel()),
              std::vector<std::size_t>{});
}

// The expected values follow from the small catalogue and its text file, so an edit to either
// fixture has to be matched here.
TEST_F(CDevCatalogueTest, ReadsEveryFieldOfTheSmallCatalogue)
{
    ASSERT_TRUE(LoadSmall());
    const CDevJ9& controller = Controller("FJ9T20A");
    const SModeleControleur& model = controller.GetModel();
    EXPECT_EQ(model.modelKey, 33);
    EXPECT_EQ(model.hardwareFamily, 3);
    EXPECT_TRUE(controller.HasClock());
    EXPECT_TRUE(controller.HasFrontPanel());
    EXPECT_EQ(std::vector<u8>(model.hardwareVersion, model.hardwareVersion + 3),
              (std::vector<u8>{2, 1, 0}));
    EXPECT_EQ(std::vector<u8>(model.bootVersion, model.bootVersion + 3),
              (std::vector<u8>{2, 0, 3}));
    // Twenty inputs fill the table; the outputs still start at their own offset.
    EXPECT_EQ(model.inputCount, 20);
    EXPECT_EQ(model.inputWiring, 1);
    // Index 19 is the last place of the input table; a twenty-first input is an error, as the
    // catalogue_21_inputs case shows.
    EXPECT_EQ(DevFieldText(model.inputs[19].name), "IL");
    EXPECT_EQ(Types(model.inputs[19]), (std::vector<std::string>{"TOR", "S16"}));
    EXPECT_EQ(model.outputCount, 2);
    EXPECT_EQ(model.outputWiring, 0);
    EXPECT_EQ(DevFieldText(model.outputs[1].name), "Sortie 2");
    EXPECT_EQ(model.parallelExtensions, 3);
    EXPECT_EQ(model.parallelExtensionsJ9, 2);
    EXPECT_EQ(controller.GetCompatibleReferences(), std::vector<std::string>{"FJ9TX1"});
    EXPECT_EQ(model.librarySlotCount, 9) << "a keyword given twice keeps its last value";
    EXPECT_EQ(model.byteVariables.elementSize, 4);
    EXPECT_EQ(model.flashSize, 128);
    EXPECT_EQ(model.littleEndian, 0);
    // The default mode is the last of the list: FBD.
    EXPECT_EQ(controller.GetCurrentModeId(), 2);
    EXPECT_EQ(std::string(model.modeText), "FBD");
    EXPECT_EQ(model.firmwareVersion[1], 2);
    u8 index = 0;
    // The index is that of the first S16 input: IK at 18, followed by IL at 19. CollectS16Inputs
    // lists both by name in that order.
    EXPECT_TRUE(controller.HasS16Input(index));
    EXPECT_EQ(index, 18);
    std::vector<std::string> s16;
    controller.CollectS16Inputs(s16);
    EXPECT_EQ(s16, (std::vector<std::string>{"IK", "IL"}));
    EXPECT_TRUE(controller.HasPwmOutput());

    // Texts: each controller its own name, the last one of the block gives the others the rest.
    EXPECT_EQ(controller.GetName(), "FJ9-T20 A");
    EXPECT_EQ(Controller("FJ9T20B").GetName(), "FJ9-T20 B");
    EXPECT_EQ(Cp1252ToUtf8(controller.GetDesignation()), "Contrôleur d'essai");
    EXPECT_EQ(controller.GetCharacteristics(true), "24V");
    EXPECT_EQ(Cp1252ToUtf8(controller.GetSummary()), "20 ENTRÉES, 2 SORTIES");
    // The two spaces after "ligne" are part of the text: inner spacing is kept, and each comment
    // line ends with a line break.
    EXPECT_EQ(Cp1252ToUtf8(controller.GetComment()),
              "Première ligne  du commentaire\nSeconde ligne\n");
    EXPECT_EQ(Cp1252ToUtf8(controller.GetIoLine(2, true)), "IK-Entrée analogique");
    EXPECT_EQ(Cp1252ToUtf8(controller.GetModeById(1, false)->GetDisplayText().GetText()),
              "Langage à contacts");
    EXPECT_EQ(Controller("FJ9T20B").GetModeById(2, false)->GetDisplayText().GetText(),
              "Blocs fonctions");
    EXPECT_EQ(std::string(model.name), "FJ9-T20 A") << "the registered record carries its name";

    const CDevGroupe* controllers = m_catalogue.FindCategory(1);
    ASSERT_NE(controllers, nullptr);
    EXPECT_EQ(controllers->GetReferences(), (std::vector<std::string>{"FJ9T20A", "FJ9T20B"}));
    EXPECT_EQ(controllers->GetFirstPicture(), "CATEG_CTRL.BMP");
    EXPECT_EQ(Cp1252ToUtf8(controllers->GetName()), "Contrôleurs");
    const CDevGroupe* extensions = m_catalogue.FindCategory(2);
    ASSERT_NE(extensions, nullptr);
    EXPECT_EQ(extensions->GetFirstPicture(), "CATEG_EXT.BMP");
    EXPECT_EQ(extensions->GetSecondPicture(), "");
    // The small catalogue has categories 1 and 2; an unknown number gives null instead of a new,
    // empty group.
    EXPECT_EQ(m_catalogue.FindCategory(3), nullptr);

    const CDevExtension& extension = Extension("FJ9TX1");
    const SModeleExtension& extensionModel = extension.GetModel();
    EXPECT_EQ(extension.GetPosition(), 1);
    EXPECT_EQ(extension.GetKey(), 11);
    EXPECT_EQ(extensionModel.outputCount, 2);
    EXPECT_EQ(extensionModel.unavailableCycle, 250);
    EXPECT_EQ(extension.GetName(), "FJ9-TX 1");
    EXPECT_EQ(extension.GetDesignation(), "EXT_TOR") << "an extension designation keeps its '_'";
    EXPECT_EQ(std::string(extensionModel.name), "FJ9-TX 1");
    // With a type code the search is limited to devices of that type, so the reference of an
    // extension finds no controller.
    EXPECT_EQ(m_catalogue.FindDevice("FJ9TX1", CDevJ9::kTypeCode), nullptr);
    // References are compared with their case, unlike firmware file names.
    EXPECT_EQ(m_catalogue.FindDevice("fj9tx1"), nullptr);
}

TEST_F(CDevCatalogueTest, RegistersEveryModelAndTable)
{
    ASSERT_TRUE(LoadSmall());
    EXPECT_EQ(m_registry.controllers.size(), 2u);
    EXPECT_EQ(m_registry.controllers.count(0x21), 1u);
    EXPECT_EQ(m_registry.controllers.count(0x22), 1u);
    // Extensions are registered under their position and reference together, so FJ9TX1 and FJ9TX2
    // can share position 1.
    EXPECT_EQ(m_registry.extensions.count({1, "FJ9TX1"}), 1u);
    EXPECT_EQ(m_registry.extensions.count({1, "FJ9TX2"}), 1u);
    ASSERT_EQ(m_registry.tables.size(), 2u);
    // The libraries are asked once for each table, in table order, and can add entries of their
    // own.
    EXPECT_EQ(m_libraries.tablesSeen, (std::vector<int>{0, 1}));
    // Table 0 has no entry of its own: only the libraries' one.
    EXPECT_EQ(m_registry.tables[0]->entryCount, 1);
    const SModelePerf& table = *m_registry.tables[1];
    // Two entries come from the catalogue and one from the libraries, which is added behind them
    // at index 2.
    ASSERT_EQ(table.entryCount, 3);
    const SModelePerfEntry& first = table.entries[0];
    EXPECT_EQ(first.key, 2);
    EXPECT_EQ(DevFieldText(first.name), "ET");
    // The triple 1.2.3 is stored 1, 3, 2.
    EXPECT_EQ(std::vector<u8>({first.tripleX, first.tripleZ, first.tripleY}),
              (std::vector<u8>{1, 3, 2}));
    EXPECT_EQ(first.value, 15);
    EXPECT_EQ(table.entries[1].versionMinor, 1);
    EXPECT_EQ(table.entries[2].key, CFakePerformanceSource::kLibraryKey);
}

TEST_F(CDevCatalogueTest, EquivalentsDifferOnlyByTheirIdentity)
{
    // Without registration the records carry no name, so only key and reference may differ.
    ASSERT_TRUE(LoadSmall(false));
    EXPECT_TRUE(m_registry.controllers.empty());
    EXPECT_TRUE(m_registry.tables.empty());
    const CDevJ9& a = Controller("FJ9T20A");
    const CDevJ9& b = Controller("FJ9T20B");
    EXPECT_EQ(b.GetKey(), 34);
    // The keys 33 and 34 differ in their low byte only.
    EXPECT_EQ(DifferingBytes(a.GetModel(), b.GetModel()), (std::vector<std::size_t>{256, 264}));
    // The untouched catalogue copy has to match as well, since each change of mode starts again
    // from it.
    EXPECT_EQ(DifferingBytes(a.GetPristineModel(), b.GetPristineModel()),
              (std::vector<std::size_t>{256, 264}));
    EXPECT_EQ(a.GetModes().GetCount(), b.GetModes().GetCount());
    EXPECT_EQ(b.GetCompatibleReferences(), a.GetCompatibleReferences());
    EXPECT_EQ(b.HasClock(), a.HasClock());

    // Extension equivalents share their boot version and cycle cost too.
    const CDevExtension& x1 = Extension("FJ9TX1");
    const CDevExtension& x2 = Extension("FJ9TX2");
    // Again one byte of the key and the last character of the reference, 1 against 2.
    EXPECT_EQ(DifferingBytes(x1.GetModel(), x2.GetModel()), (std::vector<std::size_t>{260, 269}));
    EXPECT_EQ(x2.GetModel().bootVersion[1], 4);
    EXPECT_EQ(x2.GetCommSettings(), x1.GetCommSettings());
}

TEST_F(CDevCatalogueTest, AModeAppliedThenAnotherBringsBackTheCatalogueValues)
{
    ASSERT_TRUE(LoadSmall());
    CDevJ9& controller = Controller("FJ9T20A");
    // This has to be a copy: GetModel returns the live record, which SelectMode rewrites in place.
    const SModeleControleur fbd = controller.GetModel();
    const int adds = m_registry.controllerAdds;

    controller.SelectMode(1);
    // A reference this time, so ld shows the LD values only until the next SelectMode.
    const SModeleControleur& ld = controller.GetModel();
    EXPECT_EQ(std::string(ld.modeText), "LD");
    EXPECT_EQ(std::vector<u8>(ld.softwareVersion, ld.softwareVersion + 2), (std::vector<u8>{2, 4}));
    EXPECT_EQ(std::vector<u8>(ld.firmwareVersion, ld.firmwareVersion + 3),
              (std::vector<u8>{2, 4, 1}));
    EXPECT_EQ(ld.parameters.count, 500);
    EXPECT_EQ(ld.parameters.elementSize, 2);
    // A limit of 0 is applied like any other value: the 9 slots of the FBD record must not show
    // through.
    EXPECT_EQ(ld.librarySlotCount, 0);
    EXPECT_EQ(ld.maxCycleFactor, 60);
    EXPECT_EQ(ld.perfTableNumber, 0);
    // These three limits are applied too (the page size, the cycle factor bounds).
    EXPECT_EQ(ld.flashSize, 64);
    EXPECT_EQ(ld.minCycleFactor, 2);
    EXPECT_EQ(ld.defaultCycleFactor, 5);
    EXPECT_EQ(Types(ld.outputs[0]), (std::vector<std::string>{"TOR", "BOOL"}));
    EXPECT_EQ(DevFieldText(ld.outputs[0].name), "O1");
    EXPECT_EQ(controller.GetModeById(1, false)->GetFirmwarePrefix(), "J9DC27");
    // The library's copy follows the mode.
    EXPECT_EQ(m_registry.controllerAdds, adds + 1);
    EXPECT_EQ(m_registry.controllers[0x21]->parameters.count, 500);

    controller.SelectMode(2);
    // Equality down to the byte proves that nothing of LD is left. Applying FBD on top of the LD
    // record would leave behind each value that LD sets and FBD does not.
    EXPECT_EQ(DifferingBytes(controller.GetModel(), fbd), std::vector<std::size_t>{});
    // The catalogue copy still holds 4096 parameters, although LD had set the live record to 500.
    EXPECT_EQ(controller.GetPristineModel().parameters.count, 4096);
    // An id that no mode has leaves the catalogue values alone.
    controller.SelectMode(9);
    EXPECT_EQ(controller.GetModel().modeText[0], '\0');
    EXPECT_EQ(DifferingBytes(controller.GetModel(), controller.GetPristineModel()),
              std::vector<std::size_t>{});
}

// The rule differs between limits that give a count (2) and those that forbid (1). A limit written
// without a count gets its own type number in that place: 168 gives 168 and 23 gives 23.
TEST_F(CDevCatalogueTest, ReadsTheLimitsOfAMode)
{
    ASSERT_TRUE(LoadSmall());
    CDevJ9& controller = Controller("FJ9T20A");
    const CDevModeFonc* ld = controller.GetModeById(1, false);
    ASSERT_NE(ld, nullptr);
    EXPECT_TRUE(ld->IsExtensionForbidden("FJ9TX2"));
    EXPECT_FALSE(ld->IsExtensionForbidden("FJ9TX1"));

    struct Case
    {
        const char* name;
        u16 type;
        s32 rule;
        s16 count;
        // Key 5 is the ordinal and runs from 1 to 5 through the five limits. A connection letter
        // is stored as its character code, and a property with an unknown key is kept under key 0
        // with its value, here 7.
        std::vector<std::pair<s32, s32>> properties;
    } const cases[] = {
        {"grid rows", 159, 2, 1, {{1, 120}, {5, 1}}},
        {"controller inputs", 161, 2, 20, {{3, 'I'}, {2, 0}, {5, 2}}},
        {"extension outputs", 166, 2, 4, {{3, 'O'}, {2, 10}, {4, 1}, {5, 3}}},
        {"forbidden without count", 168, 1, 168, {{5, 4}}},
        {"unknown property key", 23, 1, 23, {{0, 7}, {5, 5}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CDevRemarqBloc* limit = ld->FindBlockLimit(c.type);
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(limit->GetRule(), c.rule);
        EXPECT_EQ(limit->GetCount(), c.count);
        std::vector<std::pair<s32, s32>> properties;
        // Copying key and value into pairs gives a type that can be compared and printed; the
        // order of the properties counts too.
        for (const SPropVal& property : limit->GetProperties())
        {
            properties.emplace_back(property.key, property.value);
        }
        EXPECT_EQ(properties, c.properties);
    }
    const CDevRemarqBloc* forbidden = ld->FindBlockLimit(168);
    s32 value = -1;
    EXPECT_TRUE(forbidden->FindProperty(CDevRemarqBloc::kPropOrdinal, value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(forbidden->FindProperty(CDevRemarqBloc::kPropMaxLadderLine, value));
    // A failed search sets the output to 0. It does not keep the 4 of the call before, so a caller
    // cannot rely on a default it put there.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ld->FindBlockLimit(84), nullptr);
    std::size_t position = 0;
    int count = 0;
    // NextBlockLimit moves the position on by itself and returns null at the end. Five steps for
    // the five cases above show that no other limit was read.
    while (ld->NextBlockLimit(position) != nullptr)
    {
        ++count;
    }
    EXPECT_EQ(count, 5);

    // A mode that forbids a fitted extension is not offered with it.
    auto* fitted = new CDevExtension;
    fitted->CopyFrom(Extension("FJ9TX2"));
    // Add makes the controller the owner, so the test does not delete the extension itself.
    controller.Add(fitted);
    EXPECT_EQ(fitted->GetOwner(), &controller);
    // The second argument asks for the fitted extensions to be checked. LD forbids FJ9TX2 and is
    // refused, while FBD accepts it; with false, LD was found above.
    EXPECT_EQ(controller.GetModeById(1, true), nullptr);
    EXPECT_NE(controller.GetModeById(2, true), nullptr);
    // FJ9TX2 has position 1, and position 1 is slot 2.
    EXPECT_EQ(controller.GetExtensionBySlot(2), fitted);
    EXPECT_EQ(controller.GetExtensionBySlot(3), nullptr);
}

// Each fixture breaks one rule, often just past its limit: names of 32 characters where 31 fit, a
// ninth type, a family of 256. The key 290 shows why a byte is the limit: its low byte is 34, the
// key that FJ9T20B has in the small catalogue.
TEST_F(CDevCatalogueTest, ReportsEachErrorWithItsTextFileAndLine)
{
    struct Case
    {
        // The name without its extension; the loop adds ".tj9".
        const char* fixture;
        // The kind the parser keeps after the failure. It goes with the form of the message: 0 for
        // a wrong string, 1 for another word than the expected one, 6 for a text that is too long.
        int kind;
        // Errors found inside a file start with its name without the folder. The incompatible
        // version names no file, and the missing file is given with its full path.
        const char* message;
    } const cases[] = {
        {"catalogue_version_1_0", 4,
         "La version actuelle est incompatible avec le nouveau catalogue. Veuillez contacter le "
         "service commercial Orvanel pour obtenir une nouvelle version de VQN J9"},
        {"catalogue_reference_of_nine_characters", 0,
         "catalogue_reference_of_nine_characters.tj9 : Erreur ligne 15, chaîne incorrecte : "
         "FJ9T20BXX"},
        {"catalogue_equivalent_without_key", 0,
         "catalogue_equivalent_without_key.tj9 : Erreur ligne 15, chaîne incorrecte : FJ9T20B"},
        {"catalogue_empty_equivalents", -1, "catalogue_empty_equivalents.tj9 : Erreur inconnue"},
        {"catalogue_duplicate_key_byte", 2,
         "catalogue_duplicate_key_byte.tj9 : Erreur lors de la lecture du contrôleur FJ9T20A."},
        {"catalogue_family_above_a_byte", 0,
         "catalogue_family_above_a_byte.tj9 : Erreur ligne 19, chaîne incorrecte : 256"},
        {"catalogue_unknown_clock_word", 0,
         "catalogue_unknown_clock_word.tj9 : Erreur ligne 19, chaîne incorrecte : CLOCK"},
        {"catalogue_21_inputs", 0,
         "catalogue_21_inputs.tj9 : Erreur ligne 42, chaîne incorrecte : IM"},
        {"catalogue_output_without_type", 0,
         "catalogue_output_without_type.tj9 : Erreur ligne 45, chaîne incorrecte : Sortie_2"},
        {"catalogue_nine_types", 0,
         "catalogue_nine_types.tj9 : Erreur ligne 44, chaîne incorrecte : T9"},
        {"catalogue_connection_name_too_long", 6,
         "catalogue_connection_name_too_long.tj9 : La chaîne 'SORTIE_AU_NOM_BIEN_TROP_LONG_032' "
         "est trop longue (taille maximum : 31)."},
        {"catalogue_type_name_too_long", 6,
         "catalogue_type_name_too_long.tj9 : La chaîne 'TYPE_AU_NOM_BIEN_TROP_LONG_00032' est "
         "trop longue (taille maximum : 31)."},
        {"catalogue_missing_taille_flash", 1,
         "catalogue_missing_taille_flash.tj9 : Erreur ligne 65, chaîne lue : "
         "FIN_CONTRAINTES_MEMOIRES, chaîne attendue : TAILLE_FLASH"},
        {"catalogue_little_endian_oui", 0,
         "catalogue_little_endian_oui.tj9 : Erreur ligne 64, chaîne incorrecte : OUI"},
        {"catalogue_area_size_u64", 0,
         "catalogue_area_size_u64.tj9 : Erreur ligne 59, chaîne incorrecte : U64"},
        {"catalogue_slot_count_not_a_number", 0,
         "catalogue_slot_count_not_a_number.tj9 : Erreur ligne 63, chaîne incorrecte : HUIT"},
        {"catalogue_cycle_factor_above_a_byte", 0,
         "catalogue_cycle_factor_above_a_byte.tj9 : Erreur ligne 69, chaîne incorrecte : 300"},
        {"catalogue_mode_text_too_long", 6,
         "catalogue_mode_text_too_long.tj9 : La chaîne 'TEXTE_DE_MODE_BIEN_TROP_LONG_032' est "
         "trop longue (taille maximum : 31)."},
        {"catalogue_unknown_limit_connection", 0,
         "catalogue_unknown_limit_connection.tj9 : Erreur ligne 79, chaîne incorrecte : O9"},
        {"catalogue_first_number_of_no_element", 0,
         "catalogue_first_number_of_no_element.tj9 : Erreur ligne 97, chaîne incorrecte : "
         "DEBUT_NUMERO:M"},
        {"catalogue_block_rule_unknown", 0,
         "catalogue_block_rule_unknown.tj9 : Erreur ligne 99, chaîne incorrecte : PERMISE"},
        {"catalogue_perf_name_too_long", 6,
         "catalogue_perf_name_too_long.tj9 : La chaîne 'NOM_D_ENTREE_BIEN_TROP_LONG_A_32' est "
         "trop longue (taille maximum : 31)."},
        {"catalogue_perf_tables_without_closing_line", 1,
         "catalogue_perf_tables_without_closing_line.tj9 : Erreur ligne 141, chaîne lue : "
         "FBD_002, chaîne attendue : CATEGORIE_PERFORMANCE"},
        // The logic model library finds controllers by their key's byte.
        {"catalogue_key_above_a_byte", 0,
         "catalogue_key_above_a_byte.tj9 : Erreur ligne 15, chaîne incorrecte : 290"},
        // Every lookup, the text catalogue's included, would take the first of the two.
        {"catalogue_repeated_controller_reference", 0,
         "catalogue_repeated_controller_reference.tj9 : Erreur ligne 16, chaîne incorrecte : "
         "FJ9T20B"},
        {"catalogue_repeated_extension_reference", 0,
         "catalogue_repeated_extension_reference.tj9 : Erreur ligne 122, chaîne incorrecte : "
         "FJ9TX2"},
        // Values that the compiler's cycle computation cannot take.
        {"catalogue_base_cycle_zero", 0,
         "catalogue_base_cycle_zero.tj9 : Erreur ligne 74, chaîne incorrecte : CYCLE_TOTAL"},
        {"catalogue_cycle_factors_crossed", 0,
         "catalogue_cycle_factors_crossed.tj9 : Erreur ligne 74, chaîne incorrecte : COEF_MIN"},
        {"catalogue_default_factor_outside", 0,
         "catalogue_default_factor_outside.tj9 : Erreur ligne 74, chaîne incorrecte : "
         "COEF_DEFAULT"},
        {"catalogue_mode_cycle_factors_crossed", 0,
         "catalogue_mode_cycle_factors_crossed.tj9 : Erreur ligne 94, chaîne incorrecte : "
         "COEF_MIN"},
        {"catalogue_unclosed_comment", 0,
         "catalogue_unclosed_comment.tj9 : Erreur ligne 3, chaîne incorrecte : $"},
        {"missing_file", -1,
         "Erreur lors de l'accès au fichier : " J9_TEST_DATA_DIR "/dev/missing_file.tj9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        m_sink.Clear();
        // Each case starts with an empty registry, so a refusal cannot come from a key that an
        // earlier case registered.
        m_registry = CFakeModelRegistry{};
        // No case expects 99, so a kind left over from the case before cannot pass for the right
        // one.
        m_catalogue.GetParser().SetLastErrorKind(99);
        EXPECT_FALSE(m_catalogue.Load(DevFixture(std::string(c.fixture) + ".tj9"), true));
        // Comparing the whole list also proves that an error is reported once, with no follow-up
        // messages.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
        // For the missing file the kind is not compared; its message and the closed parser are
        // what counts.
        if (std::string(c.fixture) != "missing_file")
        {
            EXPECT_EQ(m_catalogue.GetParser().GetLastErrorKind(), c.kind);
        }
        // The parser has to be closed on the error path too, since the next case loads through the
        // same catalogue object.
        EXPECT_FALSE(m_catalogue.GetParser().IsOpen());
    }
}

// LoadCatalogue and LoadTexts are called one by one here because they let the exception through.
// Load, used above, turns it into a message and a false result.
TEST_F(CDevCatalogueTest, ReportsTextCatalogueErrors)
{
    struct Case
    {
        const char* fixture;
        int kind; ///< -2: the completeness check, which keeps the last kind
        // The references of all devices without texts are listed, each followed by a space, which
        // explains the double space before "sont".
        const char* message;
    } const cases[] = {
        {"texts_version_0_8", 7,
         "texts_version_0_8.tj9 : La version de ce fichier ne correpond pas à la version du "
         "catalogue."},
        {"texts_unknown_controller", 5,
         "texts_unknown_controller.tj9 : L'élément de référence catalogue Contrôleur FJ9T99 "
         "n'existe pas dans le fichier catalogue."},
        {"texts_unknown_category", 5,
         "texts_unknown_category.tj9 : L'élément de référence catalogue CATEGORIE_DE_CHOIX 9 "
         "n'existe pas dans le fichier catalogue."},
        {"texts_without_extension_texts", -2,
         "Les textes du contrôleur ou de l'extension de référence FJ9TX2 FJ9TX1  sont absents ou "
         "incomplets."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        m_sink.Clear();
        // The small catalogue is read again for each case, and a repeated reference is an error,
        // so the devices of the last case have to go first.
        m_catalogue.Clear();
        m_catalogue.GetParser().SetLastErrorKind(99);
        bool loaded = false;
        try
        {
            ASSERT_TRUE(m_catalogue.LoadCatalogue(DevFixture("small/J9dc15_ctlg.tj9")));
            m_catalogue.Close();
            loaded = m_catalogue.LoadTexts(DevFixture(std::string(c.fixture) + ".tj9"));
        }
        catch (const CBaseCatalogException& error)
        {
            // Errors inside the text file arrive here as exceptions with a kind and a message
            // still in code page 1252. The checks after the try block do not apply to them, hence
            // the continue.
            EXPECT_EQ(error.GetKind(), c.kind);
            EXPECT_EQ(Cp1252ToUtf8(error.GetMessage()), c.message);
            continue;
        }
        EXPECT_FALSE(loaded);
        // Just one case may get this far without an exception. If another one does, because its
        // error was missed, its kind differs from -2 and the test fails.
        EXPECT_EQ(c.kind, -2);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        // The completeness check puts its message in the sink and returns false, but does not
        // touch the parser's kind, so the 99 set above is still there.
        EXPECT_EQ(m_catalogue.GetParser().GetLastErrorKind(), 99);
    }
}

// Both cases stop at table 0, so the tables are registered before any model. The file name in the
// message shows that the catalogue is still open at that point.
TEST_F(CDevCatalogueTest, RefusedRegistrationsAreReported)
{
    struct Case
    {
        const char* name;
        bool refuseAll;
        bool withRegistry;
        const char* message;
        int kind;
    } const cases[] = {
        {"performance table refused", true, true,
         "J9dc15_ctlg.tj9 : Erreur lors de la lecture du modèle de performances N°0", 3},
        {"no registry at all", false, false,
         "J9dc15_ctlg.tj9 : Erreur lors de la lecture du modèle de performances N°0", 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // The catalogue works through a pointer to this local object, so every case sets its own
        // registry before it loads.
        CFakeModelRegistry registry;
        registry.refuseAll = c.refuseAll;
        // In the second case refuseAll is false and the null pointer alone causes the failure:
        // having no registry counts as a refusal.
        m_catalogue.SetModelRegistry(c.withRegistry ? &registry : nullptr);
        EXPECT_FALSE(LoadSmall());
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(m_catalogue.GetParser().GetLastErrorKind(), c.kind);
    }

    // A controller that the library refuses (its key taken already) is named without a file:
    // the files are closed when the models are registered.
    m_sink.Clear();
    CFakeModelRegistry registry;
    m_catalogue.SetModelRegistry(&registry);
    // This load has to succeed with the registry still accepting models; it fills the catalogue
    // that RegisterModels goes through again below.
    ASSERT_TRUE(LoadSmall());
    // With the earlier entries gone, refuseAll is the one reason left for a refusal.
    registry.controllers.clear();
    registry.extensions.clear();
    registry.refuseAll = true;
    try
    {
        m_catalogue.RegisterModels();
        // Without this line the test would pass if RegisterModels returned normally, as the
        // expectations stand in the catch block.
        ADD_FAILURE() << "no error";
    }
    catch (const CBaseCatalogException& error)
    {
        EXPECT_EQ(error.GetKind(), 2);
        // The error names FJ9T20B, although FJ9T20A comes first in the category's list. The order
        // of registration is therefore not that of the references.
        EXPECT_EQ(Cp1252ToUtf8(error.GetMessage()),
                  "Erreur lors de la lecture du contrôleur FJ9T20B.");
    }
}

// XCS1 gives position 1. In lower case the word is not recognised, yet this is no error: the
// catalogue loads and the extension gets position 0.
TEST_F(CDevCatalogueTest, APositionWordIsComparedAsWritten)
{
    ASSERT_TRUE(LoadSmall());
    // The first load has taken the keys 0x21 and 0x22, and the second catalogue registers the same
    // ones, so the registry has to be emptied in between.
    m_registry = CFakeModelRegistry{};
    CDevCatalogue catalogue;
    // The same catalogue, but for the position word of the extension, written in lower case.
    std::string text;
    ASSERT_TRUE(ReadWholeFile(DevFixture("small/J9dc15_ctlg.tj9"), text));
    // The longer search text picks out the line of the extension, and the assertion stops the test
    // if the fixture no longer contains it.
    const std::size_t at = text.find("XCS1 0 1.2");
    ASSERT_NE(at, std::string::npos);
    // Four characters replace four, so the rest of the line and the line numbers stay as they
    // were.
    text.replace(at, 4, "xcs1");
    const TemporaryFolder temporary;
    const std::string& folder = temporary.Path();
    ASSERT_TRUE(SaveFileAtomically(folder + "J9dc15_ctlg.tj9", text));
    std::string texts;
    ASSERT_TRUE(ReadWholeFile(DevFixture("small/J9Txtctl_0.tj9"), texts));
    // The text catalogue has to lie beside the changed copy, because Load looks for it in the
    // folder of the catalogue.
    ASSERT_TRUE(SaveFileAtomically(folder + "J9Txtctl_0.tj9", texts));
    catalogue.SetModelRegistry(&m_registry);
    ASSERT_TRUE(catalogue.Load(folder + "J9dc15_ctlg.tj9", true));
    const auto* extension = dynamic_cast<CDevExtension*>(catalogue.FindDevice("FJ9TX1"));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetPosition(), 0);
    // The registry key follows the position, so the extension is no longer found under {1,
    // "FJ9TX1"} as in the unchanged catalogue.
    EXPECT_EQ(m_registry.extensions.count({0, "FJ9TX1"}), 1u) << "registered under key 0";
}
