// Guards the control entry of the block libraries: which commands each variant answers, the
// pointer checks before anything is done, the performance category, the initialisation steps
// and their results (pictures, page, the simulator's functions, the marked languages checked on
// copies, the live texts), the slot record naming the routine by its id, the working record and
// the face and summary commands.
#include "blocklibs/framework/CMetierEntry.h"

#include "CRecordingSurface.h"
#include "MetierTestLibrary.h"
#include "platform/DynamicLibrary.h"
#include "shared/SParamPageList.h"
#include "shared/SimuEntries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// Key and text pairs, one per line: 1 names the block, 101 its first input, 201 its first output
// and 1001 the label of its first numeric parameter. Both languages have the same keys, so a test
// makes a text missing by writing a file without one of them.
constexpr const char* kFrench = "1=HORLOGE\n101=I1L_ENTREE\n201=O1R_SORTIE\n1001=Seuil\n";
constexpr const char* kEnglish = "1=CLOCK\n101=I1L_INPUT\n201=O1R_OUTPUT\n1001=Threshold\n";

// Gives each test a folder of its own with complete files for languages 0 and 1, and the two
// simulator modules opened. The static helpers each build one SMetierCall and take the entry as an
// argument, because many tests compare several entries.
class CMetierEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string;
        // afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "j9entryXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Language(0, kFrench);
        Language(1, kEnglish);
        // Initialisation takes the handle of an opened module, so a module that does not open
        // stops the test here, with the loader's own message, and not later as a puzzling result
        // code.
        ASSERT_TRUE(m_fbd.Open(Module(kSimuFbdFileFormat))) << m_fbd.LastError();
        ASSERT_TRUE(m_ladder.Open(Module(kSimuLdFileFormat))) << m_ladder.LastError();
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static std::string Module(const char* format)
    {
        char name[64];
        std::snprintf(name, sizeof name, format, 0);
        return std::string(J9_PROGRAM_DIR) + "/" + name;
    }
    // Only the path matters: no module is written there. The entry finds the language files beside
    // it, under the same stem followed by _0.ini, _1.ini and so on.
    std::string ModulePath() const { return m_folder + "/J9DC1A09001.so"; }
    // Opening the stream truncates the file, so a second call for a language replaces all its
    // entries. The temporary stream closes at the end of the statement, which puts the text on
    // disk before an entry reads it.
    void Language(int language, const std::string& entries)
    {
        std::ofstream(m_folder + "/J9DC1A09001_" + std::to_string(language) + ".ini")
            << "[CHAINES]\n"
            << entries;
    }

    static int Init(CMetierEntry& entry, uint32_t language, void* simulator)
    {
        // This record is local and its contents are dropped on return; tests that look at the
        // words an entry hands back use SAllArguments and METIER_LIT_SLOT.
        SInitMetier init{language, 0, 0};
        SMetierCall call;
        call.command = METIER_INIT;
        call.init = &init;
        call.simulatorModule = simulator;
        return entry.Command(call);
    }
    // Reads the model record as it stands now. The command also succeeds before initialisation and
    // after a failed one, which lets tests see which texts are live at that point.
    static std::unique_ptr<SModeleLogique> Model(CMetierEntry& entry)
    {
        auto model = std::make_unique<SModeleLogique>();
        SMetierCall call;
        call.command = METIER_LIT_MODELE;
        call.model = model.get();
        EXPECT_EQ(entry.Command(call), METIER_OK);
        return model;
    }
    // Reads the picture table: the first set starts at index 0, the second at 16, and the face
    // picture is at 32.
    static std::array<MetierPicture, kMetierPictureCount> Pictures(CMetierEntry& entry)
    {
        std::array<MetierPicture, kMetierPictureCount> pictures{};
        SMetierCall call;
        call.command = METIER_LIT_BITMAPS;
        call.pictures = pictures.data();
        EXPECT_EQ(entry.Command(call), METIER_OK);
        return pictures;
    }
    // For a command that takes no argument, such as METIER_LIBERE; the pointers of the call keep
    // their defaults.
    static int Simple(CMetierEntry& entry, uint32_t command)
    {
        SMetierCall call;
        call.command = command;
        return entry.Command(call);
    }

    std::string m_folder;
    // Entries use functions of these modules. They are locals of the test bodies, so they are gone
    // before the fixture destroys the modules.
    DynamicLibrary m_fbd;
    DynamicLibrary m_ladder;
};

/// Every pointer a command may read, valid.
struct SAllArguments
{
    // The call points at members of this same object, so a copy would still point into the
    // original; make a new one for each case. A test then nulls a single pointer or changes a
    // single field.
    SAllArguments()
    {
        call.version = &version;
        call.pages = &pages;
        call.drawing = &drawing;
        call.parameters = parameters.get();
        call.pictures = pictures;
        // Category 1 is the one with a performance record, so METIER_LIT_FONCTION cannot fail on
        // its index when a test is about something else.
        call.recordIndex = 1;
        call.function = &function;
        call.model = model.get();
        call.parameterDescription = description.get();
        call.init = &init;
        call.slot = &slot;
    }
    SVersionDll version{};
    SParamPageList pages{};
    CRecordingSurface surface;
    RECT rect{};
    char text[kMetierTextSize] = {};
    // Surface, rectangle and text are reached through this record, so a test can null one of its
    // pointers while the buffer behind it stays readable.
    SDessinMetier drawing{&surface, &rect, text};
    std::unique_ptr<FCTMET_DES_PARAM> parameters = std::make_unique<FCTMET_DES_PARAM>();
    MetierPicture pictures[kMetierPictureCount] = {};
    SFonctionMetier function{};
    std::unique_ptr<SModeleLogique> model = std::make_unique<SModeleLogique>();
    std::unique_ptr<SDescParamMetier> description = std::make_unique<SDescParamMetier>();
    SInitMetier init{};
    SSlotMetier slot{};
    SMetierCall call;
};
} // namespace

TEST_F(CMetierEntryTest, EachVariantRefusesTheCommandsItDoesNotAnswer)
{
    CMetierTestLibrary plain;
    CMetierEntry plainEntry(plain, ModulePath());
    CMetierTestPageLibrary page;
    CMetierEntry pageEntry(page, ModulePath());
    // With its page in place, the page entry cannot refuse a command for want of initialisation.
    // The plain entry is left uninitialised: it must refuse these commands all the same.
    ASSERT_EQ(Init(pageEntry, 0, m_fbd.Handle()), METIER_OK);
    struct Case
    {
        const char* name;
        CMetierEntry& entry;
        uint32_t command;
    };
    // 14 is unknown to both variants. 0x80000000 is negative when read as a signed 32-bit number,
    // so a signed comparison with the highest command would let it through.
    const Case cases[] = {
        {"4 on a page library", pageEntry, METIER_LIT_DESC_PARAMETRES},
        {"5 on a plain library", plainEntry, METIER_CREE_PAGE},
        {"6 on a plain library", plainEntry, METIER_LIT_PARAMETRES},
        {"7 on a plain library", plainEntry, METIER_ECRIT_PARAMETRES},
        {"11 on a plain library", plainEntry, METIER_DESSINE},
        {"12 on a plain library", plainEntry, METIER_DESSINE_RECT},
        {"13 on a plain library", plainEntry, METIER_TEXTE},
        {"14 on a plain library", plainEntry, 14},
        {"14 on a page library", pageEntry, 14},
        {"a number far above", pageEntry, 0x80000000u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All pointers are valid here, so a pointer error cannot stand in for the command error,
        // and fresh buffers show whether this row wrote anything.
        SAllArguments arguments;
        arguments.call.command = c.command;
        EXPECT_EQ(c.entry.Command(arguments.call), METIER_ERR_COMMANDE);
        // Nothing was handed out.
        EXPECT_EQ(arguments.pages.count, 0u);
        EXPECT_EQ(arguments.text[0], '\0');
        EXPECT_EQ(arguments.rect, RECT{});
    }
}

TEST_F(CMetierEntryTest, ANullPointerIsRefusedBeforeAnythingIsDone)
{
    CMetierTestLibrary plain;
    CMetierEntry plainEntry(plain, ModulePath());
    CMetierTestPageLibrary page;
    CMetierEntry pageEntry(page, ModulePath());
    // Without this the page commands could fail with METIER_ERR_PAGE, which would hide the pointer
    // check.
    ASSERT_EQ(Init(pageEntry, 1, m_fbd.Handle()), METIER_OK);
    struct Case
    {
        const char* name;
        CMetierEntry& entry;
        uint32_t command;
        // Lambdas without captures convert to this plain function pointer. Each nulls one pointer
        // and leaves the others valid, so the error can come from that pointer alone.
        void (*clear)(SMetierCall&);
    };
    const Case cases[] = {
        {"0", plainEntry, METIER_VERSION, [](SMetierCall& c) { c.version = nullptr; }},
        {"1", plainEntry, METIER_INIT, [](SMetierCall& c) { c.init = nullptr; }},
        {"2", plainEntry, METIER_LIT_MODELE, [](SMetierCall& c) { c.model = nullptr; }},
        {"3", plainEntry, METIER_LIT_FONCTION, [](SMetierCall& c) { c.function = nullptr; }},
        {"4", plainEntry, METIER_LIT_DESC_PARAMETRES,
         [](SMetierCall& c) { c.parameterDescription = nullptr; }},
        {"5", pageEntry, METIER_CREE_PAGE, [](SMetierCall& c) { c.pages = nullptr; }},
        {"6", pageEntry, METIER_LIT_PARAMETRES, [](SMetierCall& c) { c.parameters = nullptr; }},
        {"7", pageEntry, METIER_ECRIT_PARAMETRES, [](SMetierCall& c) { c.parameters = nullptr; }},
        {"8", plainEntry, METIER_LIT_BITMAPS, [](SMetierCall& c) { c.pictures = nullptr; }},
        {"10 without init words", plainEntry, METIER_LIT_SLOT,
         [](SMetierCall& c) { c.init = nullptr; }},
        {"10 without a slot record", plainEntry, METIER_LIT_SLOT,
         [](SMetierCall& c) { c.slot = nullptr; }},
        {"11 without a record", pageEntry, METIER_DESSINE,
         [](SMetierCall& c) { c.drawing = nullptr; }},
        {"11 without a rectangle", pageEntry, METIER_DESSINE,
         [](SMetierCall& c) { c.drawing->rectangle = nullptr; }},
        {"12 without a surface", pageEntry, METIER_DESSINE_RECT,
         [](SMetierCall& c) { c.drawing->context = nullptr; }},
        {"13 without a buffer", pageEntry, METIER_TEXTE,
         [](SMetierCall& c) { c.drawing->text = nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAllArguments arguments;
        arguments.call.command = c.command;
        c.clear(arguments.call);
        EXPECT_EQ(c.entry.Command(arguments.call), METIER_ERR_POINTEUR);
        EXPECT_EQ(arguments.version.module, 0);
        // In the row without init words the slot record is still valid, and a successful call
        // would set this length to 10. Finding 0 shows that both pointers are checked before the
        // slot is filled.
        EXPECT_EQ(arguments.slot.operandLength, 0);
        EXPECT_EQ(arguments.init.hasOwnPage, 0u);
    }
}

TEST_F(CMetierEntryTest, OnlyCategoryOneHasAPerformanceRecord)
{
    CMetierTestLibrary library;
    // Init is not called in this test: the performance record and the version are answered without
    // it.
    CMetierEntry entry(library, ModulePath());
    for (uint32_t category : {0u, 2u, 0xFFu})
    {
        SAllArguments arguments;
        arguments.call.command = METIER_LIT_FONCTION;
        arguments.call.recordIndex = category;
        EXPECT_EQ(entry.Command(arguments.call), METIER_ERR_INDEX) << category;
        // A refused category leaves the caller's record untouched, still zero from its
        // initialisation.
        EXPECT_EQ(arguments.function.key, 0);
    }
    SAllArguments arguments;
    arguments.call.command = METIER_LIT_FONCTION;
    arguments.call.recordIndex = 0x301; // the low byte counts
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    EXPECT_EQ(arguments.function.key, 9001);
    EXPECT_STREQ(arguments.function.name, "J9DC51");
    EXPECT_EQ(arguments.function.versionMinor, 3);
    EXPECT_EQ(arguments.function.zero39, 2);
    EXPECT_EQ(arguments.function.value, 77);
    // Interface 1.2.7 is written first, second, third at bytes 36, 38, 37.
    EXPECT_EQ(arguments.function.tripleX, 1);
    EXPECT_EQ(arguments.function.tripleY, 2);
    EXPECT_EQ(arguments.function.tripleZ, 7);

    arguments.call.command = METIER_VERSION;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    EXPECT_EQ(arguments.version.module, 26);
    EXPECT_EQ(arguments.version.major, 1);
    EXPECT_EQ(arguments.version.minor, 3);
}

TEST_F(CMetierEntryTest, InitialisationNeedsEveryFunctionOfTheFbdSimulator)
{
    CMetierTestLibrary library;
    struct Case
    {
        const char* name;
        void* module;
        int result;
    };
    // The ladder module is a valid handle, yet it gives the same error as no handle: one missing
    // function is enough to fail.
    const Case cases[] = {
        {"no handle", nullptr, METIER_ERR_API_SIMU},
        {"the ladder simulator lacks the arithmetic", m_ladder.Handle(), METIER_ERR_API_SIMU},
        {"the FBD simulator", m_fbd.Handle(), METIER_OK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMetierEntry entry(library, ModulePath());
        EXPECT_EQ(Init(entry, 1, c.module), c.result);
    }
}

TEST_F(CMetierEntryTest, TheLiveTextsAreThoseOfTheLanguageAndTheSlotNamesTheRoutineById)
{
    CMetierTestLibrary plain;
    CMetierEntry entry(plain, ModulePath());
    // Until initialisation the name field holds its key as digits; loading the texts replaces key
    // 1 by the text stored under it.
    EXPECT_STREQ(Model(entry)->name, "1");
    ASSERT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_OK);
    const auto model = Model(entry);
    EXPECT_STREQ(model->name, "CLOCK");
    EXPECT_STREQ(model->inputs[0].name, "I1L_INPUT");
    // Neither file has a text for this second input, yet initialisation succeeded: the name NULL
    // does not count as a key without text.
    EXPECT_STREQ(model->inputs[1].name, "NULL");
    EXPECT_EQ(model->type, 9001);
    SAllArguments arguments;
    arguments.call.command = METIER_LIT_DESC_PARAMETRES;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    EXPECT_STREQ(arguments.description->numerics[0].label, "Threshold");

    // A plain library gives language 0 whatever it was told; the routine is named by its id.
    arguments.slot.unused7 = 0xAB;
    arguments.call.command = METIER_LIT_SLOT;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    EXPECT_EQ(arguments.init.language, 0u);
    EXPECT_EQ(arguments.init.hasOwnPage, 0u);
    EXPECT_EQ(arguments.init.longSummary, 0u);
    // The test library's operands take 2 + 4 + 4 = 10 bytes.
    EXPECT_EQ(arguments.slot.operandLength, 2 + 4 + 4);
    EXPECT_EQ(arguments.slot.versionMajor, 1);
    EXPECT_EQ(arguments.slot.versionMinor, 3);
    // The mark set before the call survives, so the command fills the record field by field and
    // does not clear it first.
    EXPECT_EQ(arguments.slot.unused7, 0xAB);
    // Routine ids count from 1 and the table from 0. The check has to stop the test on id 0, since
    // 0 - 1 would index outside the table.
    ASSERT_GT(arguments.slot.routine, 0u);
    EXPECT_EQ(J9DC4c_Variables.MetierRoutines[arguments.slot.routine - 1], &MetierTestRoutine);

    // The page variant echoes its language.
    CMetierTestPageLibrary page;
    CMetierEntry pageEntry(page, ModulePath());
    ASSERT_EQ(Init(pageEntry, 1, m_fbd.Handle()), METIER_OK);
    SAllArguments pageArguments;
    pageArguments.call.command = METIER_LIT_SLOT;
    ASSERT_EQ(pageEntry.Command(pageArguments.call), METIER_OK);
    // This init record started at zero and is not the one Init used, so the 1 comes from the
    // language the entry remembered.
    EXPECT_EQ(pageArguments.init.language, 1u);
    EXPECT_EQ(pageArguments.init.hasOwnPage, 1u);
    EXPECT_EQ(pageArguments.init.longSummary, 1u);
}

TEST_F(CMetierEntryTest, AKeyWithoutTextFailsInitialisationWithEveryOtherFieldReplaced)
{
    // Rewrites the English file without key 101, the name of the first input.
    Language(1, "1=CLOCK\n201=O1R_OUTPUT\n1001=Threshold\n");
    CMetierTestLibrary library;
    CMetierEntry entry(library, ModulePath());
    EXPECT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_ERR_TEXTES);
    const auto model = Model(entry);
    EXPECT_STREQ(model->name, "CLOCK");
    // The field without a text keeps its key, and loading goes on past it: the output, which comes
    // later, still gets its name.
    EXPECT_STREQ(model->inputs[0].name, "101");
    EXPECT_STREQ(model->outputs[0].name, "O1R_OUTPUT");
    // A language without its file fails too.
    CMetierEntry other(library, ModulePath());
    // Only languages 0 and 1 have files in the folder.
    EXPECT_EQ(Init(other, 4, m_fbd.Handle()), METIER_ERR_TEXTES);
}

TEST_F(CMetierEntryTest, MarkedLanguagesAreCheckedOnCopies)
{
    CMetierTestLibrary library;
    // The initialiser is shorter than the table, so the remaining markers are 0; the copy below
    // replaces the whole table.
    const uint8_t markers[kMetierLanguageMarkers] = {0, 1};
    std::memcpy(library.data->languageMarkers, markers, sizeof markers);
    {
        CMetierEntry entry(library, ModulePath());
        ASSERT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_OK);
        // Language 0 was checked on copies: the live records hold language 1's texts.
        EXPECT_STREQ(Model(entry)->name, "CLOCK");
    }
    // Language 0 loses key 101 while language 1 stays complete, so initialising in language 1 can
    // fail only through the check of the marked language.
    Language(0, "1=HORLOGE\n201=O1R_SORTIE\n1001=Seuil\n");
    {
        // A new entry on the same library starts from the keys again: the name read below is 1,
        // not the CLOCK that the previous entry loaded.
        CMetierEntry entry(library, ModulePath());
        EXPECT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_ERR_TEXTES);
        // The check failed before the live texts were loaded.
        EXPECT_STREQ(Model(entry)->name, "1");
    }
    // With the stored markers 1, 0, 0, .. no file is checked.
    CMetierTestLibrary unmarked;
    // The incomplete file of language 0 is still in the folder, so success here shows that it was
    // not looked at.
    CMetierEntry entry(unmarked, ModulePath());
    EXPECT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_OK);
}

TEST_F(CMetierEntryTest, AMissingPictureFailsWithFour)
{
    CMetierTestLibrary plain;
    CMetierEntry plainEntry(plain, ModulePath());
    ASSERT_EQ(Init(plainEntry, 1, m_fbd.Handle()), METIER_OK);
    const auto loaded = Pictures(plainEntry);
    ASSERT_NE(loaded[0], nullptr);
    // The table holds untyped pointers; the test library's pictures carry their number, which
    // tells which one landed at which index.
    EXPECT_EQ(static_cast<const SMetierPicture*>(loaded[0])->number, 7000u);
    EXPECT_EQ(static_cast<const SMetierPicture*>(loaded[16])->number, 7001u);
    EXPECT_EQ(static_cast<const SMetierPicture*>(loaded[32])->number, 7005u);
    EXPECT_EQ(loaded[1], nullptr);
    // Released, the plain library holds none.
    EXPECT_EQ(Simple(plainEntry, METIER_LIBERE), METIER_OK);
    for (MetierPicture picture : Pictures(plainEntry))
        EXPECT_EQ(picture, nullptr);

    // The second set's picture is missing: the first stays loaded in the page variant only.
    plain.pictures.erase(plain.pictures.begin() + 1);
    // The picture list is changed before this entry initialises, as the pictures are looked up
    // during METIER_INIT.
    CMetierEntry failing(plain, ModulePath());
    EXPECT_EQ(Init(failing, 1, m_fbd.Handle()), METIER_ERR_BITMAPS);
    for (MetierPicture picture : Pictures(failing))
        EXPECT_EQ(picture, nullptr);

    CMetierTestPageLibrary page;
    // Drops the same picture as in the plain library above, so the two variants are compared on
    // the same failure.
    page.pictures.erase(page.pictures.begin() + 1);
    CMetierEntry pageEntry(page, ModulePath());
    EXPECT_EQ(Init(pageEntry, 1, m_fbd.Handle()), METIER_ERR_BITMAPS);
    const auto kept = Pictures(pageEntry);
    EXPECT_NE(kept[0], nullptr);
    EXPECT_EQ(kept[16], nullptr);
    EXPECT_NE(kept[32], nullptr); // the face picture is loaded whatever happened before

    // A first-set number 0 skips its entry of both sets.
    CMetierTestLibrary skipping;
    skipping.data->pictureNumbers[0] = 0;
    CMetierEntry skipped(skipping, ModulePath());
    // A number 0 is not a missing picture: initialisation succeeds. This library still has picture
    // 7001, so the null at index 16 comes from the skipped entry.
    ASSERT_EQ(Init(skipped, 1, m_fbd.Handle()), METIER_OK);
    EXPECT_EQ(Pictures(skipped)[16], nullptr);
}

TEST_F(CMetierEntryTest, ThePageExistsFromInitialisationToRelease)
{
    CMetierTestPageLibrary library;
    CMetierEntry entry(library, ModulePath());
    SParamPageList pages{};
    SMetierCall create;
    create.command = METIER_CREE_PAGE;
    create.pages = &pages;
    EXPECT_EQ(entry.Command(create), METIER_ERR_PAGE); // before METIER_INIT
    ASSERT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_OK);
    EXPECT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_ERR_PAGE); // a second METIER_INIT
    pages.pages[3] = reinterpret_cast<IParamPage*>(&pages);     // not the library's to touch
    ASSERT_EQ(entry.Command(create), METIER_OK);
    EXPECT_NE(pages.pages[0], nullptr);
    EXPECT_EQ(pages.pages[3], reinterpret_cast<IParamPage*>(&pages));
    // The count is 1 although entry 3 is also filled: it tells how many pages the library handed
    // out, not how many entries are in use.
    EXPECT_EQ(pages.count, 1u);

    // A page that can make no widget (no display) is not handed out.
    static_cast<CMetierTestPage*>(pages.pages[0])->makes = false;
    // A fresh list is needed because the first already holds a page and a count of 1, which would
    // hide whether this call wrote anything.
    SParamPageList none{};
    create.pages = &none;
    EXPECT_EQ(entry.Command(create), METIER_ERR_PAGE);
    EXPECT_EQ(none.count, 0u);

    // Releasing ends the life of the page, so the pointer kept in the first list must not be used
    // from here on.
    EXPECT_EQ(Simple(entry, METIER_LIBERE), METIER_OK);
    EXPECT_EQ(entry.Command(create), METIER_ERR_PAGE);
    EXPECT_EQ(Simple(entry, METIER_LIBERE), METIER_OK); // also without a page
    // The same call was refused above while a page existed; after a release the entry can be
    // initialised again.
    EXPECT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_OK);
}

TEST_F(CMetierEntryTest, TheWorkingRecordFeedsTheFaceAndTheSummary)
{
    CMetierTestPageLibrary library;
    // Longer than the caller's text buffer, so that METIER_TEXTE at the end has to cut it.
    library.summary = std::string(2000, 's');
    CMetierEntry entry(library, ModulePath());
    ASSERT_EQ(Init(entry, 1, m_fbd.Handle()), METIER_OK);
    SAllArguments arguments;
    arguments.parameters->params[0].value = 42;
    arguments.call.command = METIER_ECRIT_PARAMETRES;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    // A second, zeroed record receives the values, so the 42 read back can only come from the
    // entry's working record and not from the one just written.
    auto back = std::make_unique<FCTMET_DES_PARAM>();
    arguments.call.parameters = back.get();
    arguments.call.command = METIER_LIT_PARAMETRES;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    EXPECT_EQ(back->params[0].value, 42);

    // "Threshold\t42\n": cells 54 and 12 wide, margins 1.
    arguments.call.command = METIER_DESSINE;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    // Width 69 is both cells plus three margins of 1: left, between and right. Height 12 is a line
    // of 10 with a margin above and below. The cells are 6 wide per character: 9 x 6 = 54 and 2 x
    // 6 = 12.
    EXPECT_EQ(arguments.rect, (RECT{0, 0, 3 + 54 + 12, 12}));
    // The same 69 by 12 size moved to 100, 200, which shows that the drawing starts from the
    // rectangle's corner and not from 0, 0.
    arguments.rect = RECT{100, 200, 169, 212};
    arguments.call.command = METIER_DESSINE_RECT;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    const auto texts = arguments.surface.Of(CRecordingSurface::Kind::Text);
    // The METIER_DESSINE call before used this same surface. Two texts in all mean that it only
    // measured and that the drawing was done by METIER_DESSINE_RECT.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Threshold");
    // Left is 100 + 1 and right 101 + 54 = 155; top is 200 + 1 and bottom 201 + 10 = 211.
    EXPECT_EQ(texts[0].rect, (RECT{101, 201, 155, 211}));
    EXPECT_EQ(texts[1].text, "42");

    // With the buffer full of x, the string ends in the right place only if the command writes the
    // terminator itself.
    std::memset(arguments.text, 'x', sizeof arguments.text);
    arguments.call.command = METIER_TEXTE;
    ASSERT_EQ(entry.Command(arguments.call), METIER_OK);
    // The 2000 characters are cut to 1023, which leaves one byte of a 1024-byte buffer for the
    // terminator.
    EXPECT_EQ(std::string(arguments.text), std::string(1023, 's'));
}
