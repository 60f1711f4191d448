// Guards the loading of the folder wizards: a folder missing its icon, its data file or its text
// file is reported with 37556 and left out, a TYPE that is not exactly "FBD", "SFC" or "LOGIC"
// fails with 37687, ids are given in load order from 1001, the texts' escapes, and a data file
// that is not a payload of this program, or is cut short, is refused with a message and leaves
// nothing in the document.
#include "../FctTestBlock.h"

#include "../../platform/TemporaryFolder.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "fct/wizard/CFctWizardTimer.h"
#include "fct/diagram/FctPayloadHeader.h"
#include "fct/wizard/FctWizardText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

// Creates the missing folders first, since a stream does not create them. An existing file is
// replaced, which lets one test write the same path again and again.
void Write(const std::string& path, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps each line end as the single byte given. The temporary stream is closed at
    // the end of the statement, so the content can be read as soon as Write returns.
    std::ofstream(path, std::ios::binary) << content;
}

std::string TextFile(const std::string& type)
{
    // The doubled backslash puts a backslash and an n into the file, left for the reader of the
    // texts to turn into a line break. MACRO1 names only input 1 and output 2, so any other pin of
    // it is absent.
    return "[COMMUN]\nTITLE=Titre\nTOOLTIP=Aide\\nsur deux lignes\nTYPE=" + type +
           "\n[MACRO1]\nMACRO_NAME=Pompe\nE01=Marche\nS02=Alarme\n";
}

// Gives each test an empty program folder and a sink that collects the messages instead of showing
// them.
class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
    }
    // The sink is a member of the fixture, so it has to be detached before it is destroyed.
    void TearDown() override { IhmSetMessageSink(nullptr); }

    /// A wizard folder under the program folder with the files asked for.
    std::string MakeFolder(const std::string& name, bool icon, const char* dataFile,
                           const char* type)
    {
        // The path keeps its final slash, because file names are appended to it directly and
        // GetFolder is compared with it as it stands.
        const std::string folder = program / ("J9Wizard/" + name + "/");
        std::filesystem::create_directories(folder);
        if (icon)
        {
            Write(folder + "icone.bmp", "BM");
        }
        if (dataFile != nullptr)
        {
            // An empty data file is enough, since loading the folders checks that it exists and
            // leaves its content alone.
            Write(folder + dataFile, "");
        }
        if (type != nullptr)
        {
            Write(folder + "text_0.ini", TextFile(type));
        }
        return folder;
    }

    // Keeps the texts alone, in the order they were reported, so that a whole run is compared at
    // once.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : sink.GetMessages())
        {
            texts.push_back(message.text);
        }
        return texts;
    }

    TemporaryFolder program;
    CRecordingMessageSink sink;
};

TEST_F(WizardTest, FoldersAreCheckedAndLoadedInOrder)
{
    const std::string complete = MakeFolder("J9WizardA", true, "data.dat", "FBD");
    const std::string bare = MakeFolder("J9WizardB", false, nullptr, nullptr);
    // Differs from a valid type in case only. The folder has all its files and still fails, which
    // gives the last message expected below.
    MakeFolder("J9WizardC", true, "data.dat", "fbd");
    const std::string language = MakeFolder("J9WizardD", true, "data_0.dat", "LOGIC");
    MakeFolder("Autre", true, "data.dat", "FBD"); // not a wizard folder

    CFctGestWizard wizards;
    wizards.LoadWizards(program.Path());

    // Every missing file of the bare folder is reported, not just the first one. The space after
    // \xE0 ends the escape, so the letter that follows is not read as part of it.
    const std::vector<std::string> expected = {
        "Le fichier " + bare + "icone.bmp n'existe pas.",
        "Le fichier " + bare + "data.dat n'existe pas.",
        "Le fichier " + bare + "text_0.ini n'existe pas.",
        "Erreur \xE0 l'initialisation du wizard",
    };
    EXPECT_EQ(Messages(), expected);
    ASSERT_EQ(wizards.GetCount(), 2u);
    CFctWizardMacro* first = wizards.FindWizard(1001);
    // Folders B and C were refused without using up an id, so D follows A directly with 1002.
    CFctWizardMacro* second = wizards.FindWizard(1002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetFolder(), complete);
    EXPECT_EQ(first->GetKind(), CFctBaseWizard::kKindFbd);
    EXPECT_EQ(second->GetKind(), CFctBaseWizard::kKindLogic);
    EXPECT_EQ(second->GetDataPath(), language + "data_0.dat") << "the language's data file";
    EXPECT_EQ(first->GetDataPath(), complete + "data.dat");
    EXPECT_EQ(wizards.AllocWizardId(), 1003);
}

TEST_F(WizardTest, TextsOfTheTextFile)
{
    CFctWizardMacro wizard(1001);
    ASSERT_TRUE(wizard.Load(MakeFolder("J9WizardA", true, "data.dat", "SFC")));
    EXPECT_EQ(wizard.GetKind(), CFctBaseWizard::kKindSfc);
    EXPECT_EQ(wizard.GetTooltip(), "Aide\nsur deux lignes");
    std::string text;
    EXPECT_TRUE(wizard.GetTitle(text));
    EXPECT_EQ(text, "Titre");
    EXPECT_TRUE(wizard.GetMacroName("MACRO1", text));
    EXPECT_EQ(text, "Pompe");
    // Pin numbers are written with two digits in the file: input 1 is read from E01 and output 2
    // from S02.
    EXPECT_TRUE(wizard.GetInputName("MACRO1", 1, text));
    EXPECT_EQ(text, "Marche");
    EXPECT_TRUE(wizard.GetOutputName("MACRO1", 2, text));
    EXPECT_EQ(text, "Alarme");
    // Filled beforehand to show that a missing name empties the text as well as returning false.
    text = "kept?";
    EXPECT_FALSE(wizard.GetInputName("MACRO1", 2, text));
    EXPECT_EQ(text, "");
}

TEST_F(WizardTest, EscapesOfAText)
{
    struct Case
    {
        const char* name;
        std::string value;
        bool present;
        std::string expected;
    };
    // The values are C++ literals, so each backslash of the file is written twice. The doubled one
    // stands in the file as a, two backslashes, b and is read with one.
    const Case cases[] = {
        {"a line break", "un\\ndeux", true, "un\ndeux"},
        {"an upper-case N", "un\\Ndeux", true, "un\ndeux"},
        {"a tab", "a\\tb", true, "a\tb"},
        {"a doubled backslash gives one", "a\\\\b", true, "a\\b"},
        {"another character after a backslash is dropped", "a\\qb", true, "a\\b"},
        {"a backslash at the end stays", "fin\\", true, "fin\\"},
        {"NULL means absent", "NULL", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Write(program / "text.ini", "[S]\nK=" + c.value + "\n");
        // Starts non-empty, so the NULL case proves that the text is cleared.
        std::string out = "x";
        EXPECT_EQ(FctReadWizardText(program / "text.ini", "S", "K", out), c.present);
        EXPECT_EQ(out, c.expected);
    }
    std::string out;
    EXPECT_FALSE(FctReadWizardText(program / "text.ini", "S", "MISSING", out));
}

/// A payload header with that module value and no object record.
std::vector<u8> Header(u32 module)
{
    // Three words of 4 bytes, 7 single bytes, two more words and a last byte make 28 bytes.
    CStreamBytes bytes;
    bytes.U32(0x10000002).U32(module).U32(0);
    for (u8 b : {2, 1, 3, 3, 32, 0, 0})
    {
        bytes.U8(b);
    }
    bytes.U32(0).U32(0).U8(0);
    return bytes.Get();
}

TEST_F(WizardTest, BadDataIsRefusedWithAMessage)
{
    struct Case
    {
        const char* name;
        std::vector<u8> bytes;
    };
    std::vector<u8> cut = Header(kFctPayloadModuleValue);
    // Ten bytes end in the middle of the third word. The module value before it is complete and
    // correct, so only the length is wrong.
    cut.resize(10);
    std::vector<u8> unknownRecord = Header(kFctPayloadModuleValue);
    // Read low byte first, these are 0xDEADBEEF and 1, placed where the first object record would
    // begin.
    for (u8 b : {0xEF, 0xBE, 0xAD, 0xDE, 1, 0, 0, 0})
    {
        unknownRecord.push_back(b);
    }
    const Case cases[] = {
        {"another program's module value", Header(0x12345678)},
        {"a header cut short", cut},
        {"a record of no known type", unknownRecord},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the single message counted below belongs to this one.
        sink.Clear();
        // The map of objects is global and may already hold some, so the count is compared with
        // its earlier value and not with 0.
        const std::size_t before = g_ObjectsById.GetCount();
        std::vector<u8> bytes = c.bytes;
        EXPECT_EQ(CFctWizardMacro::LoadPayload(bytes, nullptr), nullptr);
        EXPECT_EQ(sink.GetMessages().size(), 1u) << "the refusal is said";
        EXPECT_EQ(g_ObjectsById.GetCount(), before) << "nothing of the file stays";
    }
}

// This wizard needs no folder, so the test does without the fixture. Its id 1 stays below the 1001
// where the folder wizards begin.
TEST(WizardTimer, IdKindAndTooltip)
{
    FctUseInstalledFrenchTexts();
    CFctWizardTimer timer;
    EXPECT_EQ(timer.GetId(), 1u);
    EXPECT_EQ(timer.GetKind(), 4097u);
    EXPECT_EQ(timer.GetTooltip(), "Temporisateurs");
    EXPECT_EQ(timer.Run(nullptr, nullptr), 0) << "no dialog registered";
}

} // namespace
