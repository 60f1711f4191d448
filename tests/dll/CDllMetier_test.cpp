// Guards the block-library wrapper: a library is used only once it loaded, answered and handed
// out a description that holds together; every failure is reported with the library's path and
// the library dropped; files that cannot be one of our libraries never run; what a library
// returns (records, counts, texts) is checked before use.
#include "DllMetierTestFixture.h"

#include "app/CAppLanguage.h"
#include "dev/CDevBinaireMetier.h"
#include "base/BaseTypes.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace
{

const std::string kLibraryFolder = "J9DC1A00422";
const std::string kFailedPrefix = "Erreur lors du chargement de la fonction m\xE9tier ";

// Gives each test its own copies of the fixture libraries, steered by a behaviour text of
// name=value lines, so that one build can play a sound library as well as many faulty ones.
class CDllMetierTest : public DllMetierTest
{
protected:
    /// A fixture library in a folder of its own of the installed folder, created from it.
    std::unique_ptr<CDllMetier> Create(const std::string& behaviour, bool registerModel = false,
                                       const std::string& build = "FakeBlockLibrary.so")
    {
        // Kept even when creation returns null: the tests need the path to build the expected
        // message and to ask whether the library's code ran.
        m_path = AddLibrary("J9DC1A", NextFolder(), behaviour, build);
        return CDllMetier::CreateFromFile(m_path, registerModel);
    }

    /// A new library folder name: every copy of a fixture is a file of its own.
    std::string NextFolder() { return "J9DC1A" + std::to_string(10000 + m_created++); }

    std::vector<u32> Commands(const CDllMetier& library)
    {
        std::vector<u32> commands;
        for (const SFakeMetierCall& call : Log(library)->calls)
            commands.push_back(call.command);
        return commands;
    }

    std::string m_path;
    // Counting from 10000 keeps the folder number at five digits, as in J9DC1A10000, and clear of
    // the fixed numbers such as 00422 and 00500 used in other tests.
    int m_created = 0;
};

} // namespace

TEST_F(CDllMetierTest, APreparedLibraryKeepsItsIdentityPicturesAndRoutine)
{
    // Done before creation, because the language travels with the initialisation command and is
    // compared with the current one below.
    g_AppLanguage.ExchangeLanguageSetting(false, 0);
    auto library = Create("number=422\nname=RAMPE\nminor=2\nmodel=1.2.7\n");
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(m_sink.GetMessages().empty());

    EXPECT_EQ(library->GetNumber(), 422);
    EXPECT_EQ(library->GetName(), "RAMPE");
    std::string version;
    library->GetVersionText(version);
    EXPECT_EQ(version, "1.2 (1.2.7)");
    EXPECT_NE(library->GetBitmap(0), nullptr);
    EXPECT_NE(library->GetBitmap2(0), nullptr);
    EXPECT_NE(library->GetFaceBitmap(), nullptr);
    EXPECT_EQ(library->GetBitmap(16), nullptr);
    EXPECT_EQ(library->GetBitmap2(-1), nullptr);
    EXPECT_NE(library->GetSimulationEntry(), nullptr);

    // Identity, initialisation, description, pictures; the FBD simulator's handle on the
    // commands that may bind its functions, the user-interface language on the initialisation.
    EXPECT_EQ(Commands(*library), (std::vector<u32>{METIER_VERSION, METIER_INIT, METIER_LIT_MODELE,
                                                    METIER_LIT_BITMAPS}));
    const auto& calls = Log(*library)->calls;
    EXPECT_EQ(calls[1].language, static_cast<u32>(g_AppLanguage.GetUiLanguage()));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(calls[i].simulator, g_DllSimuFbd.GetModule());
    EXPECT_EQ(calls[3].simulator, nullptr);

    // Unloading tells the library to free its pictures, whose handles are then forgotten.
    library->Unload();
    // The fixture leaves a file with the library's name and the extension .released, a trace that
    // can still be checked once the library is unloaded.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(m_path).replace_extension(".released")));
    EXPECT_EQ(library->GetBitmap(0), nullptr);
    EXPECT_FALSE(library->IsLoaded());
}

TEST_F(CDllMetierTest, LibrariesThatCannotBeUsedAreReportedAndDropped)
{
    const std::string noTexts = "Les textes de cette fonction n'ont pas pu \xEAtre charg\xE9s.";
    // The last e is written \x65 because a plain e is a hexadecimal digit and would be read as
    // part of the \xE9 escape before it.
    const std::string noPictures =
        "Les images de cette fonction n'ont pas pu \xEAtre charg\xE9\x65s.";
    // The first number of a fail entry selects the step that fails: 1 the texts, 2 the
    // description, 8 the pictures. Only the texts and the pictures add a sentence of their own to
    // the message.
    struct Case
    {
        const char* name;
        std::string behaviour;
        std::string build;
        std::string expectedSuffix; ///< after "<prefix><path>."
        // False only for the library without its simulation routine, which is refused before any
        // of its code runs; the other cases fail on what the library answers.
        bool codeRan;
    } const cases[] = {
        {"texts missing", "fail=1:9\n", "FakeBlockLibrary.so", "\n" + noTexts, true},
        {"pictures missing", "fail=8:4\n", "FakeBlockLibrary.so", "\n" + noPictures, true},
        {"description refused", "fail=2:3\n", "FakeBlockLibrary.so", "", true},
        {"more inputs than the description holds", "inputs=21\n", "FakeBlockLibrary.so", "", true},
        {"no simulation routine", "", "FakeBlockLibraryNoSimulation.so", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        EXPECT_EQ(Create(c.behaviour, false, c.build), nullptr);
        const std::string path = m_path;
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].text, kFailedPrefix + path + "." + c.expectedSuffix);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONWARNING);
        EXPECT_EQ(WasLoaded(path), c.codeRan);
    }
}

TEST_F(CDllMetierTest, FilesThatCannotBeBlockLibrariesNeverRun)
{
    const std::string withoutControl =
        AddLibrary("J9DC1A", "J9DC1A00500", "", "FakeBlockLibraryNoControl.so");
    EXPECT_EQ(CDllMetier::CreateFromFile(withoutControl, false), nullptr);
    EXPECT_FALSE(WasLoaded(withoutControl));

    AddFile("J9DC1A/J9DC1A00600/J9DC1A00600.so", "not a shared object");
    const std::string text = ProgramFolder() + "J9DC1A/J9DC1A00600/J9DC1A00600.so";
    EXPECT_EQ(CDllMetier::CreateFromFile(text, false), nullptr);

    const std::string absent = ProgramFolder() + "J9DC1A/J9DC1A00700/J9DC1A00700.so";
    EXPECT_EQ(CDllMetier::CreateFromFile(absent, false), nullptr);

    // Not a library's extension: refused without a word.
    EXPECT_EQ(CDllMetier::CreateFromFile(ProgramFolder() + "J9DC1A/readme.txt", false), nullptr);

    // Four refusals leave three messages, since the .txt path is silent. The library without its
    // control entry gets the "Module" wording, while the text file and the absent file share the
    // wording for a DLL that does not load.
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "Module " + withoutControl + " : Erreur module fonction m\xE9tier inconnu.",
                  "Erreur lors du chargement de la DLL " + text,
                  "Erreur lors du chargement de la DLL " + absent,
              }));
}

TEST_F(CDllMetierTest, RegistrationFollowsTheLibrary)
{
    LoadModLog();
    auto model = std::make_unique<SModeleLogique>();
    {
        auto library = Create("number=422\nname=RAMPE\n", true);
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(g_DllModLog.GetLogicModel(422, model.get()));
        EXPECT_STREQ(model->name, "RAMPE");
        library->Unload();
    }
    // Withdrawn with the library, so that a new copy registers again.
    g_DllModLog.SetReportErrors(false);
    EXPECT_FALSE(g_DllModLog.GetLogicModel(422, model.get()));
    g_DllModLog.SetReportErrors(true);

    // A library that fails after registering its block leaves no registration behind.
    EXPECT_EQ(Create("number=422\nfail=8:4\n", true), nullptr);
    // Reports are off only around the lookup, whose failure is expected here; they come back on so
    // that the next creation can report again.
    g_DllModLog.SetReportErrors(false);
    EXPECT_FALSE(g_DllModLog.GetLogicModel(422, model.get()));
    g_DllModLog.SetReportErrors(true);
    // The same number registers once more, which shows that the failed creation above left the key
    // 422 free.
    EXPECT_NE(Create("number=422\n", true), nullptr);
}

TEST_F(CDllMetierTest, RecordsTheLibraryHandsOutAreChecked)
{
    // Two wrong answers in one library: functionKey=5 does not match its number 422, and the first
    // of the three counts is 21, more than the parameter description can hold. Creation still
    // succeeds, because neither is asked for until the calls below.
    auto library = Create("number=422\nfunctionKey=5\ncounts=21.0.0\n");
    ASSERT_NE(library, nullptr);

    SFonctionMetier record{};
    // No record of that category: FALSE without a message.
    EXPECT_FALSE(library->GetFunction(2, &record));
    EXPECT_TRUE(m_sink.GetMessages().empty());
    // A record that would price block 5 instead of the library's own block is refused.
    EXPECT_FALSE(library->GetFunction(1, &record));
    auto description = std::make_unique<SDescParamMetier>();
    EXPECT_FALSE(library->GetParameterDescription(description.get()));
    EXPECT_EQ(Texts(), (std::vector<std::string>(2, kFailedPrefix + m_path + ".")));
}

TEST_F(CDllMetierTest, CommandsAPlainLibraryDoesNotAnswerAreReported)
{
    auto library = Create("");
    ASSERT_NE(library, nullptr);
    RECT face;
    EXPECT_FALSE(library->Draw(nullptr, &face));
    // The old content shows that a failed call empties the caller's text instead of leaving it as
    // it was.
    std::string text = "old";
    EXPECT_FALSE(library->GetText(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(Texts(), (std::vector<std::string>(2, kFailedPrefix + m_path + ".")));
}

TEST_F(CDllMetierTest, TheSummaryTextIsCutToItsBuffer)
{
    auto library = Create("page=1\ntext=overlong\n");
    ASSERT_NE(library, nullptr);
    std::string text;
    EXPECT_TRUE(library->GetText(text));
    // The buffer size includes the terminating zero, so one character fewer than kMetierTextSize
    // can come back.
    EXPECT_EQ(text, std::string(kMetierTextSize - 1, 'x'));
}

TEST_F(CDllMetierTest, ManyParametersFromThePageFlagOrTheDescription)
{
    // Two sources decide the answer. With page=1 the library's own long flag counts. Without it
    // the three counts of the description are added up: 1+0+2 makes 3, which is not yet many, and
    // 1+1+2 makes 4, which is.
    struct Case
    {
        const char* name;
        std::string behaviour;
        bool many;
    } const cases[] = {
        {"page, long summary", "page=1\nlong=1\n", true},
        {"page, short summary", "page=1\nlong=0\n", false},
        {"plain, three entries", "counts=1.0.2\n", false},
        {"plain, four entries", "counts=1.1.2\n", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Create(c.behaviour);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->HasManyParameters(), c.many);
        library->Unload();
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CDllMetierTest, BinariesAreFoundByLibraryNumberAndTarget)
{
    auto library =
        CDllMetier::CreateFromFile(AddLibrary("J9DC1A", kLibraryFolder, "number=422\n"), false);
    ASSERT_NE(library, nullptr);
    // A null list only asks whether there is any binary at all; the answer is no here because no
    // file has been added yet.
    EXPECT_FALSE(library->ListBinaryTargets(nullptr));

    // Only targets 3 and 7 qualify, the latter because case is ignored. The others each break one
    // rule: a target that is not a number, has a letter after it, is empty or does not fit 32 bits
    // (99999999999 is above 4294967295), the number of another library, another extension. The
    // content is no real binary, so names alone decide.
    const char* const files[] = {
        "J9DC1A00422_3.bj9",  "j9dc1a00422_7.BJ9", "J9DC1A00422_x.bj9",
        "J9DC1A00422_3x.bj9", "J9DC1A00422_.bj9",  "J9DC1A00422_99999999999.bj9",
        "J9DC1A00500_1.bj9",  "J9DC1A00422_4.bin",
    };
    for (const char* file : files)
        AddFile("J9DC1A/" + kLibraryFolder + "/" + file, "binary");
    std::filesystem::create_directories(ProgramFolder() + "J9DC1A/" + kLibraryFolder +
                                        "/J9DC1A00422_9.bj9");

    std::vector<u32> targets;
    EXPECT_TRUE(library->ListBinaryTargets(&targets));
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<u32>{3, 7}));
    EXPECT_TRUE(library->ListBinaryTargets(nullptr));

    std::string path;
    EXPECT_TRUE(library->FindBinary(7, &path));
    EXPECT_EQ(path, ProgramFolder() + "J9DC1A/" + kLibraryFolder + "/j9dc1a00422_7.BJ9");
    EXPECT_TRUE(library->FindBinary(3, nullptr));
    // Target 1 exists only under the number 00500 of another library, and target 9 is a folder,
    // not a file.
    EXPECT_FALSE(library->FindBinary(1, &path));
    EXPECT_FALSE(library->FindBinary(9, &path));
}

TEST_F(CDllMetierTest, ABinaryFoundForATargetPassesItsChecksumUnlessCorrupted)
{
    auto library =
        CDllMetier::CreateFromFile(AddLibrary("J9DC1A", kLibraryFolder, "number=422\n"), false);
    ASSERT_NE(library, nullptr);
    // Payload length 3 (LE), payload, 32-bit sum of the length bytes and the payload (LE).
    const std::string good("\x03\x00\x10\x20\x30\x63\x00\x00\x00", 9);
    std::string corrupted = good;
    // Index 3 is the second payload byte, after the two length bytes. Changing 0x20 to 0x21 raises
    // the computed sum from 0x63 to 0x64, while the stored sum stays 0x63.
    corrupted[3] = '\x21';
    AddFile("J9DC1A/" + kLibraryFolder + "/J9DC1A00422_2.bj9", good);
    AddFile("J9DC1A/" + kLibraryFolder + "/J9DC1A00422_5.bj9", corrupted);

    struct Case
    {
        const char* name;
        u32 target;
        bool valid;
    } const cases[] = {{"intact", 2, true}, {"one payload byte changed", 5, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string path;
        ASSERT_TRUE(library->FindBinary(c.target, &path));
        const CDevBinaireMetier binary(path);
        u8 payload[16] = {};
        const std::size_t length = binary.ReadPayload(payload);
        ASSERT_EQ(length, 3u);
        // Both files give the same length, so the changed byte shows up only here. The span stops
        // at the bytes read, as the rest of the buffer is not part of the sum.
        EXPECT_EQ(binary.VerifyChecksum(std::span<const u8>(payload, length)), c.valid);
    }
}
