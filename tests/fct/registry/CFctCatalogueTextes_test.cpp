// Guards the block-name text catalogue: the three texts each type gets (name and description
// with the picture choices, the pin-name lists), the entries a type's pins call for, the errors
// that stop a reading (version, bare or unknown type numbers, bad choice lines, a truncated
// file) while the types read before keep their texts, and the installed French and English
// files, which name every built-in type of the palettes and every pin of their descriptions.
#include "../FctTestBlock.h"

#include "../../platform/TemporaryFolder.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dev/CBaseCatalogException.h"
#include "dev/CBaseCatalogue.h"
#include "dll/CDllDC41.h"
#include "fct/registry/CFctCatalogueTextes.h"
#include "fct/core/FctLabels.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{

// Sets up four small blocks (counter, digital input, constant, ladder grid), each with its own
// model, and offers them to the catalogue through a fake prototype table. The tests load a fixture
// file with that table, then read the texts back from the blocks and the errors back from the
// recording sink.
class FctCatalogueTexts : public ::testing::Test
{
protected:
    // The counter's O2R pin is given apart from its outputs, in the setpoint list, and the
    // constant has a setpoint and no output at all. Both are expected back in the output names, so
    // these two blocks cover the merging of setpoints into that list.
    FctCatalogueTexts()
        : counterModel(MakeModel(5, "COUNTER",
                                 {{"I1L_COMPTAGE"}, {"I2L_DECOMPTAGE"}, {"I3L_REMISE A ZERO"}},
                                 {{"O1R_SORTIE"}, {"O3R_VALEUR"}, {"O4R_TEMPS"}},
                                 {{"O2R_PRESELECTION", kTypeWord}}, {})),
          inputModel(MakeModel(35, "IN_TOR", {}, {{"O1R_ENTREE TOR"}}, {}, {})),
          constantModel(MakeModel(49, "IN_CONST", {}, {}, {{"O1R_CONSTANTE", kTypeWord}}, {})),
          gridModel(MakeModel(159, "LD_DISPATCHEUR", {}, {}, {}, {})),
          counter(5, counterModel.get()), input(35, inputModel.get(), kKindFbdInput),
          constant(49, constantModel.get(), kKindFbdInput), grid(159, gridModel.get(), 0)
    {
        for (CTestBlock* block : {&counter, &input, &constant, &grid})
        {
            // The table keeps plain addresses of the fixture's own members, so the blocks must not
            // be copied or moved once they are entered.
            prototypes.byType[block->GetType()] = block;
        }
    }

    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        // Messages shown from here on land in the fixture's sink instead of on screen, which lets
        // the tests count them.
        IhmSetMessageSink(&sink);
    }
    void TearDown() override
    {
        // The sink dies with the fixture, so the global pointer to it has to be taken back first.
        // The program folder is global too, and a test may have pointed it at a temporary folder
        // that no longer exists.
        IhmSetMessageSink(nullptr);
        ProgramFolders::SetProgramFolder({});
    }

    // The application's texts are in code page 1252 while the literals here are UTF-8, so accented
    // messages compare equal only after this conversion.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : sink.GetMessages())
        {
            texts.push_back(Cp1252ToUtf8(message.text));
        }
        return texts;
    }

    CRecordingMessageSink sink;
    // The models must stay declared before the blocks: members are built in declaration order,
    // whatever the initialiser list says, and each block takes the raw pointer of its model.
    // Destruction runs the other way, so the blocks go first.
    std::unique_ptr<SModeleLogique> counterModel;
    std::unique_ptr<SModeleLogique> inputModel;
    std::unique_ptr<SModeleLogique> constantModel;
    std::unique_ptr<SModeleLogique> gridModel;
    CTestBlock counter;
    CTestBlock input;
    CTestBlock constant;
    CTestBlock grid;
    CFakePrototypes prototypes;
};

TEST_F(FctCatalogueTexts, EachTypeGetsItsNameChoicesAndPinNames)
{
    // The arguments after the prototypes are the major version, the minor version and the
    // language: 0.7 and language 0 here.
    CFctCatalogueTextes catalogue(prototypes, 0, 7, 0);
    ASSERT_TRUE(catalogue.Load(FctFixture("names_valid.tj9").c_str()));
    EXPECT_TRUE(sink.GetMessages().empty());
    struct Case
    {
        const CTestBlock* block;
        const char* text;
        const char* inputs;
        const char* outputs;
    };
    // The first line of a text is "name;description" and each further line is one picture choice,
    // so the input with its two choices holds two line breaks. In the pin lists the entries are
    // joined by semicolons and spaces are written as underscores. A type without pins gets empty
    // lists.
    const Case cases[] = {
        {&counter, "Compteur;Compteur avec présélection",
         "I1L_Comptage;I2L_Décomptage;I3L_Remise_à_zéro",
         "O1R_Sortie;O2R_Présélection;O3R_Valeur;O4R_Temps"},
        {&input,
         "Entrée TOR;Entrée tout ou rien\nContact;Contact à fermeture\nPoussoir;Bouton poussoir",
         "", "O1R_Entrée"},
        {&constant, "Constante;Valeur constante", "", "O1R_Constante"},
        {&grid, "Grille;Grille ladder", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.block->GetType());
        EXPECT_EQ(c.block->catalogueTextsSet, 1);
        EXPECT_EQ(Cp1252ToUtf8(c.block->catalogueText), c.text);
        EXPECT_EQ(Cp1252ToUtf8(c.block->inputNames), c.inputs);
        EXPECT_EQ(Cp1252ToUtf8(c.block->outputNames), c.outputs);
    }
    std::string label;
    // The label comes from the catalogue and not from the model's own name. Input index 2 is the
    // pin I3L_REMISE A ZERO: its entry I3L_Remise_à_zéro loses the code and its underscores become
    // spaces, giving "Remise à zéro".
    counter.GetSetpointLabel(0, label);
    EXPECT_EQ(Cp1252ToUtf8(label), "Présélection");
    counter.GetInputLabel(2, label);
    EXPECT_EQ(Cp1252ToUtf8(label), "Remise à zéro");
}

TEST_F(FctCatalogueTexts, ATypeDescribedWithoutBlockClassIsReadPastByItsPinCounts)
{
    // Type 1 has a description (two inputs, one output) but no prototype here: its two name
    // lines and its choices are skipped and the counter after it still gets its texts.
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
    CFctCatalogueTextes catalogue(prototypes, 0, 7, 0);
    // The result is kept and checked only after Unload, because a failing ASSERT leaves the test
    // at once and would leave the global library loaded for the tests that follow.
    const bool loaded = catalogue.Load(FctFixture("names_type_without_class.tj9").c_str());
    g_DllModLog.Unload();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sink.GetMessages().empty());
    EXPECT_EQ(counter.catalogueTextsSet, 1);
    EXPECT_EQ(Cp1252ToUtf8(counter.catalogueText), "Compteur;Compteur avec présélection");
    // Correct counter names show that exactly the right number of lines was skipped for type 1;
    // one too many or too few would shift the reading of this entry.
    EXPECT_EQ(Cp1252ToUtf8(counter.inputNames), "I1L_Comptage;I2L_Décomptage;I3L_Remise_à_zéro");
}

TEST_F(FctCatalogueTexts, ErrorsStopTheReadingAndTheTypesReadBeforeKeepTheirTexts)
{
    struct Case
    {
        const char* fixture;
        int kind;
        bool gridRead; ///< the ladder grid's entry precedes the error
        // Text the message must contain besides the file name, such as the offending number or
        // word; null when only the file name is checked.
        const char* message;
    };
    const Case cases[] = {
        {"names_minor_differs.tj9", CBaseCatalogException::CATALOGUE_ERR_VERSION_TEXTE, false,
         nullptr},
        {"names_number_only.tj9", CBaseCatalogException::CATALOGUE_ERR_CHAINE, true, "49"},
        {"names_type_zero.tj9", CBaseCatalogException::CATALOGUE_ERR_CHAINE, false, "0"},
        {"names_unknown_type.tj9", CBaseCatalogException::CATALOGUE_ERR_CHAINE, false, "77"},
        {"names_choice_three_tokens.tj9", CBaseCatalogException::CATALOGUE_ERR_CHAINE, false,
         "Contact"},
        {"names_truncated.tj9", CBaseCatalogException::CATALOGUE_ERR_ATTENDU, true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        sink.Clear();
        // The grid is shared by all cases, so its mark is cleared by hand. Otherwise
        // names_number_only, which sets it to 1, would make names_type_zero fail, as that case
        // expects 0.
        grid.catalogueTextsSet = 0;
        CFctCatalogueTextes catalogue(prototypes, 0, 7, 0);
        EXPECT_FALSE(catalogue.Load(FctFixture(c.fixture).c_str()));
        EXPECT_EQ(catalogue.GetLastErrorKind(), c.kind);
        EXPECT_EQ(grid.catalogueTextsSet, c.gridRead ? 1 : 0);
        // This has to be an ASSERT, since the next line takes the first message without checking
        // that there is one.
        ASSERT_EQ(sink.GetMessages().size(), 1u);
        const std::string shown = Cp1252ToUtf8(sink.GetMessages()[0].text);
        EXPECT_NE(shown.find(c.fixture), std::string::npos) << shown;
        if (c.message != nullptr)
        {
            EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        }
        EXPECT_FALSE(catalogue.IsOpen());
    }
}

TEST_F(FctCatalogueTexts, TheDefaultFileIsTheLanguagesInTheCatalogueFolder)
{
    TemporaryFolder program;
    std::filesystem::create_directories(program / "J9Ctlg");
    // Installed names are found whatever their case.
    std::filesystem::copy_file(FctFixture("names_valid.tj9"), program / "J9Ctlg/J9TXTVQN_1.TJ9");
    ProgramFolders::SetProgramFolder(program.Path());
    CFctCatalogueTextes english(prototypes, 0, 7, 1);
    // A null path asks for the default file, whose name is built from the language number:
    // language 1 gives J9TxtVqn_1.tj9.
    EXPECT_TRUE(english.Load(nullptr));
    EXPECT_EQ(grid.catalogueTextsSet, 1);

    CFctCatalogueTextes german(prototypes, 0, 7, 2);
    EXPECT_FALSE(german.Load(nullptr));
    // A file that cannot be opened is not one of the catalogue errors, so the kind stays at -1 and
    // the general file access message is shown. The whole message list is compared, which also
    // proves that the English load before it showed nothing.
    EXPECT_EQ(german.GetLastErrorKind(), -1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Erreur lors de l'accès au fichier : " +
                                                    program.Path() + "J9Ctlg/J9TxtVqn_2.tj9"}));
}

/// Every built-in type of the palettes, as the block-type registry holds them.
const u16 kRegisteredTypes[] = {
    35, 33, 36,  34,  39,  40,  49,  50,  51,  52,  54,  57,  56,  55,  59,  60,  88,
    99, 38, 53,  37,  61,  89,  1,   28,  3,   5,   30,  10,  29,  9,   4,   27,  58,
    32, 80, 81,  98,  7,   87,  95,  96,  83,  97,  82,  85,  86,  62,  6,   24,  26,
    8,  90, 91,  92,  93,  94,  2,   25,  21,  22,  31,  23,  42,  43,  44,  45,  46,
    47, 48, 159, 151, 152, 175, 154, 155, 156, 157, 174, 161, 162, 166, 167, 168, 173};

/// Picture choices of the input and output types that offer them, and the five function names
/// of the ladder timer (its parameter dialog's caption and its list's "Function" column).
int ExpectedChoices(u16 type)
{
    // Types without choices fall to 0, so a choice added to another type in the installed files
    // fails the count until it is listed here.
    switch (type)
    {
    case 175:
        return 5;
    case 35:
        return 9;
    case 33:
        return 4;
    case 38:
        return 15;
    default:
        return 0;
    }
}

TEST_F(FctCatalogueTexts, TheInstalledFilesNameEveryBuiltInTypeAndPin)
{
    // The version the installed device catalogue carries.
    CBaseCatalogue device;
    ASSERT_TRUE(device.Open(std::string(J9_SOURCE_DIR) + "/data/J9Ctlg/J9dc15_ctlg.tj9"));
    u16 major = 0;
    u16 minor = 0;
    // The version is read from the device catalogue rather than written here, so the text files
    // must agree with it; a different minor number alone stops the reading, as names_minor_differs
    // shows.
    device.ReadHeader(&major, &minor);

    const std::vector<SModeleLogique> descriptions = BuildBuiltinDescriptions();
    for (unsigned language : {0u, 1u})
    {
        SCOPED_TRACE(language);
        // New blocks are made for each language, so texts left by the French file cannot satisfy
        // the checks on the English one.
        std::vector<std::unique_ptr<CTestBlock>> blocks;
        CFakePrototypes registry;
        for (u16 type : kRegisteredTypes)
        {
            const auto model =
                std::find_if(descriptions.begin(), descriptions.end(),
                             [type](const SModeleLogique& m) { return m.type == type; });
            ASSERT_NE(model, descriptions.end());
            // The block points into the descriptions vector, which is declared outside the loop
            // and never changed afterwards. The blocks are held by pointer so that the addresses
            // given to the registry survive the growth of this vector.
            blocks.push_back(std::make_unique<CTestBlock>(type, &*model));
            registry.byType[type] = blocks.back().get();
        }
        CFctCatalogueTextes catalogue(registry, major, minor, language);
        ASSERT_TRUE(catalogue.Load((std::string(J9_SOURCE_DIR) + "/data/J9Ctlg/J9TxtVqn_" +
                                    std::to_string(language) + ".tj9")
                                       .c_str()));
        EXPECT_TRUE(sink.GetMessages().empty());
        for (const auto& block : blocks)
        {
            SCOPED_TRACE(block->GetType());
            EXPECT_EQ(block->catalogueTextsSet, 1);
            EXPECT_FALSE(block->GetName().empty());
            EXPECT_FALSE(block->GetDescription(0).empty());
            // Each choice line is preceded by one line break, so the number of breaks is the
            // number of choices: type 35 has nine choices on ten lines.
            EXPECT_EQ(std::count(block->catalogueText.begin(), block->catalogueText.end(), '\n'),
                      ExpectedChoices(block->GetType()));
            // Each pin finds its own entry of the name lists, never the whole list.
            auto hasEntry = [](const std::string& list, const std::string& key)
            {
                const std::string code(FctPinCode(key));
                // Semicolons at both ends let the first and last entries match like the others.
                // For the code O2R the search is ";O2R_" for an entry with text or ";O2R;" for a
                // bare code, so a code inside another entry's text does not count.
                std::string entries = ";" + list + ";";
                return entries.find(";" + code + "_") != std::string::npos ||
                       entries.find(";" + code + ";") != std::string::npos;
            };
            for (int i = 0; i < block->GetInputCount(); ++i)
            {
                EXPECT_TRUE(hasEntry(block->inputNames, block->GetInputName(i)))
                    << block->GetInputName(i);
            }
            for (int i = 0; i < block->GetOutputCount(); ++i)
            {
                EXPECT_TRUE(hasEntry(block->outputNames, block->GetOutputName(i)))
                    << block->GetOutputName(i);
            }
            // Setpoints have no list of their own: their entries are looked up among the output
            // names.
            for (int i = 0; i < block->GetSetpointCount(); ++i)
            {
                EXPECT_TRUE(hasEntry(block->outputNames, block->GetSetpointName(i)))
                    << block->GetSetpointName(i);
            }
        }
    }
}

} // namespace
