// The read back against the recording fake of the loader: which project file is opened, asked
// about or rebuilt for each answer of the compare, and the project rebuilt in the connected
// controller's language.

#include "CompilGoldenImage.h"
#include "FakeLinkContext.h"
#include "FakeReadBackHost.h"
#include "TransferFixture.h"

#include "app/IhmMessageTypes.h"
#include "dll/CDllDC45.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/IFctLayoutView.h"
#include "fct/macro/CFctMacroDef.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/doc/CBaseComImage.h"
#include "ihm/doc/SIhmCommSettings.h"
#include "ihm/frame/logic/CIhmControllerProgramTarget.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmReadBackCommands.h"
#include "ihm/frame/logic/CIhmSoftwareUpdateCommands.h"
#include "shared/ChargeurEntry.h"
#include "shared/DecompilateurEntry.h"
#include "shared/SImageModuleComm.h"
#include "shared/SProgImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using ERebuild = IIhmReadBackHost::ERebuild;

// Message texts are named by id and looked up through Text(id), so a test holds whatever the
// wording is. kTextMatchingFile is expected with a newline and the path after it, while WithPath
// puts the path in place of the %s of the others.
constexpr unsigned kTextMatchingFile = 38101;
constexpr unsigned kTextFileNotFound = 36118;
constexpr unsigned kTextFileDiffers = 36117;
constexpr unsigned kTextOverwriteLadder = 38204;
constexpr unsigned kTextOverwriteParameters = 38056;
constexpr unsigned kTextUnknownController = 37105;

/// How the header read back compares with the document's.
enum class EHeader
{
    kSame,
    kOtherTitle,     ///< a text: other parameters
    kOtherExtension, ///< an extension's key: another program
};

// Fixture for the read back. The loader's answers are scripted per call code in `answers`, the
// user's replies are queued in `sink`, and the fake host records what the commands open, ask or
// create. A test scripts first, runs one command, then compares those records.
class ReadBackTest : public TransferTest
{
protected:
    // The base set-up must come first, since the folder and the catalogue used here belong to it.
    void SetUp() override
    {
        TransferTest::SetUp();
        // g_DllLoader is global and outlives a single test, so what an earlier test left in it
        // about the module is cleared.
        g_DllLoader.ClearModuleAnswered();
        host.userFolder = folder.string() + "/";
        path = TempPath("prog.pj9");
        // One byte is enough for the file to exist. The size also serves as a marker: a project
        // saved over it is longer than one byte, which is how OpensAsksOrRebuilds detects an
        // overwrite.
        WriteFileBytes(path, {1});
        image = std::make_unique<SProgImage>();
        std::memset(image.get(), 0, sizeof *image);
        // The cast is unchecked, so the first entry of the catalogue has to be a CDevJ9.
        model = static_cast<CDevJ9*>(catalogue.GetHead());
        model->SelectMode(2);
    }
    void TearDown() override
    {
        // The open project is released while everything the base fixture set up still stands.
        host.open.reset();
        TransferTest::TearDown();
    }

    /// The controller answers the compare with `compare` and the header with the open
    /// document's, changed as said.
    void Script(int compare, EHeader header)
    {
        // `compare` is captured by value because the lambda runs during the command, long after
        // Script has returned.
        answers[CHARGEUR_COMPARE_DERNIERE_LECTURE] = [compare](SFakeChargeurCall&)
        { return compare; };
        answers[CHARGEUR_LIT_ENTETE] = [this, header](SFakeChargeurCall& call)
        {
            // The document is looked up when the header is read, not when the script is made: the
            // command opens the project in between, so at script time there is usually none.
            CIhmProjetDoc* document = host.GetActiveDocument();
            if (document == nullptr || call.image == nullptr)
            {
                // With no project open or no image to fill there is nothing to copy, and the read
                // fails with a conversion error.
                return static_cast<int>(CHARGEUR_ERR_CONVERSION);
            }
            // Copying the start of the document's own diagram makes the header match by
            // construction. A difference the command then finds can only come from the single byte
            // altered below.
            std::memcpy(&call.image->header, document->GetGraphe()->GetDiagramme(), 357);
            auto* bytes = reinterpret_cast<u8*>(&call.image->header);
            if (header == EHeader::kOtherTitle)
            {
                // One changed character in a text is enough to count as other parameters, even
                // when the compare says the code is identical. It relies on the document not
                // holding 'Z' there already.
                bytes[160] = 'Z';
            }
            else if (header == EHeader::kOtherExtension)
            {
                // XOR with a non-zero value changes the byte whatever it held.
                bytes[258] ^= 0x5A;
            }
            return static_cast<int>(CHARGEUR_OK);
        };
    }

    /// A text of the catalogue with its %s replaced by the path.
    std::string WithPath(unsigned id) const
    {
        std::string text = Text(id);
        const std::size_t at = text.find("%s");
        // Only the first %s is replaced, and a text without one comes back unchanged.
        return at == std::string::npos ? text : text.replace(at, 2, path);
    }

    std::string path;
    std::unique_ptr<SProgImage> image;
    CDevJ9* model = nullptr;
    // Members are built in declaration order, so `host`, `context` and `link` must stay above
    // `commands`, which is given two of them.
    CFakeReadBackHost host{catalogue, transfer};
    CFakeLinkContext context{catalogue};
    CIhmLinkCommands link{context};
    CIhmReadBackCommands commands{link, host};
};

/// One decision of OpenMatchingProjectFile.
struct SOpenCase
{
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool named = true; ///< the path names the existing project file, else none
    // As the cases show, a named file is asked about at depth 0 and opened unasked at 1 and 2. At
    // depth 2 a missing or different file ends with a message instead of the rebuild dialog, which
    // stops the search from going round for ever.
    int depth = 0;
    // The user's replies to the message boxes, used in this order.
    std::vector<int> answers = {};
    int compare = CHARGEUR_IDENTIQUE;
    EHeader header = EHeader::kSame;
    // Makes the host treat the project files as ladder ones, which changes the overwrite question.
    bool ladder = false;
    std::deque<std::pair<ERebuild, bool>> rebuild = {}; ///< answer, the project file chosen
    // What must happen.
    std::vector<unsigned> texts = {};      ///< the messages, in order
    std::vector<bool> opens = {};          ///< the file opened, read-back flag of each opening
    std::vector<bool> rebuildDialogs = {}; ///< whether each rebuild dialog was given the path
    // One language per project asked for, 1 for ladder and 2 for FBD. It is filled even when no
    // project results.
    std::vector<int> newProjects = {};     ///< projects made to rebuild into
    bool saved = false;                    ///< the file overwritten
    // How often the project was saved under another name.
    int savesAs = 0;
    // What the command returns, and also whether a project is still open afterwards.
    bool result = false;
};

// Joins the fixture to the case table, so each row runs with a fresh host, sink and file.
class ReadBackOpen : public ReadBackTest, public ::testing::WithParamInterface<SOpenCase>
{
};

// Each row goes through the same three steps: load its answers into the fakes, make one call, then
// compare every record of the host and the sink. A row that expects nothing in a field therefore
// proves that the thing did not happen.
TEST_P(ReadBackOpen, OpensAsksOrRebuilds)
{
    const SOpenCase& c = GetParam();
    Script(c.compare, c.header);
    host.ladderFiles = c.ladder;
    for (const int answer : c.answers)
    {
        sink.PushAnswer(answer);
    }
    for (const auto& [answer, chooses] : c.rebuild)
    {
        // When the user picks a file in the dialog it is the fixture's own project file, so a
        // further round compares the same file again.
        host.rebuildAnswers.emplace_back(answer, chooses ? path : std::string());
    }

    // An empty path stands for a controller whose program has no file here.
    const bool result =
        commands.OpenMatchingProjectFile(c.named ? path : std::string(), *image, *model, c.depth);

    EXPECT_EQ(result, c.result);
    std::vector<std::string> texts;
    for (const unsigned id : c.texts)
    {
        // Ids become full texts in the order of the row, so the comparison below checks the order
        // of the messages as well as their content.
        texts.push_back(id == kTextMatchingFile ? Text(id) + "\n" + path : WithPath(id));
    }
    EXPECT_EQ(Messages(), texts);
    std::vector<std::pair<std::string, bool>> opens;
    for (const bool readBack : c.opens)
    {
        // The path is the same in all openings; what differs is the flag, true while the file is
        // opened for the compare and false when it is reopened as an ordinary project.
        opens.emplace_back(path, readBack);
    }
    EXPECT_EQ(host.opened, opens);
    std::vector<std::string> rebuildPaths;
    for (const bool withPath : c.rebuildDialogs)
    {
        rebuildPaths.push_back(withPath ? path : std::string());
    }
    EXPECT_EQ(host.rebuildPaths, rebuildPaths);
    EXPECT_EQ(host.newProjects, c.newProjects);
    // SetUp wrote a single byte, so any larger size means the project was saved over the file.
    EXPECT_EQ(FileBytes(path).size() > 1, c.saved);
    EXPECT_EQ(host.savesAs, c.savesAs);
    // A project stays open only when one results.
    EXPECT_EQ(host.GetActiveDocument() != nullptr, c.result);
}

// Fields left out take the defaults of SOpenCase, and designated initialisers must follow its
// member order. A case traced: ADifferentProgramOffersTheRebuildWithItsPathThenTheChosenFileAgain
// starts at depth 1, opens the file and finds another program, so the dialog comes up with the
// path. The user picks the file, it is opened again at depth 2 and differs again, and now the
// message ends the search. That gives two openings flagged true, one dialog and one text.
const SOpenCase kOpenCases[] = {
    {.name = "TheControllersNameIsAskedAboutAndAnIdenticalFileReopened",
     .answers = {IDYES},
     .texts = {kTextMatchingFile},
     .opens = {true, false},
     .result = true},
    {.name = "TheControllersNameRefusedGivesTheRebuildDialogWithoutAFile",
     .answers = {IDNO},
     .rebuild = {{ERebuild::kCancel, false}},
     .texts = {kTextMatchingFile},
     .rebuildDialogs = {false}},
    {.name = "NoFileAtDepthTwoIsNotFound",
     .named = false,
     .depth = 2,
     .texts = {kTextFileNotFound}},
    {.name = "NoFileAndAnAutomaticRebuildMakesAnFbdProject",
     .named = false,
     .rebuild = {{ERebuild::kAutomatic, false}},
     .rebuildDialogs = {false},
     .newProjects = {2}},
    {.name = "AFileChosenInTheRebuildDialogIsComparedAtTheNextDepth",
     .named = false,
     .depth = 1,
     .rebuild = {{ERebuild::kFromFile, true}},
     .opens = {true, false},
     .rebuildDialogs = {false},
     .result = true},
    {.name = "ADifferentProgramAtDepthTwoIsSaidDifferent",
     .depth = 2,
     .compare = CHARGEUR_PROGRAMMES_DIFFERENTS,
     .texts = {kTextFileDiffers},
     .opens = {true}},
    {.name = "ADifferentProgramOffersTheRebuildWithItsPathThenTheChosenFileAgain",
     .depth = 1,
     .compare = CHARGEUR_PROGRAMMES_DIFFERENTS,
     .rebuild = {{ERebuild::kFromFile, true}},
     .texts = {kTextFileDiffers},
     .opens = {true, true},
     .rebuildDialogs = {true}},
    {.name = "ADifferentProgramRebuiltAutomatically",
     .depth = 1,
     .compare = CHARGEUR_PROGRAMMES_DIFFERENTS,
     .rebuild = {{ERebuild::kAutomatic, false}},
     .opens = {true},
     .rebuildDialogs = {true},
     .newProjects = {2}},
    {.name = "OtherParametersOverwriteTheFileWhenTheUserAgrees",
     .depth = 1,
     .answers = {IDYES},
     .compare = CHARGEUR_PARAMETRES_DIFFERENTS,
     .texts = {kTextOverwriteParameters},
     .opens = {true, false},
     .saved = true,
     .result = true},
    {.name = "OtherParametersRefusedSaveUnderAnotherName",
     .depth = 1,
     .answers = {IDNO},
     .compare = CHARGEUR_PARAMETRES_DIFFERENTS,
     .texts = {kTextOverwriteParameters},
     .opens = {true, false},
     .savesAs = 1,
     .result = true},
    {.name = "ALadderProgramWithOtherParametersAsksAboutTheProgramToo",
     .depth = 1,
     .answers = {IDNO},
     .compare = CHARGEUR_PARAMETRES_DIFFERENTS,
     .ladder = true,
     .texts = {kTextOverwriteLadder},
     .opens = {true, false},
     .savesAs = 1,
     .result = true},
    {.name = "AnIdenticalCodeWithAnotherTitleHasOtherParameters",
     .depth = 1,
     .answers = {IDNO},
     .header = EHeader::kOtherTitle,
     .texts = {kTextOverwriteParameters},
     .opens = {true, false},
     .savesAs = 1,
     .result = true},
    {.name = "AnIdenticalCodeWithOtherExtensionsIsAnotherProgram",
     .depth = 2,
     .header = EHeader::kOtherExtension,
     .texts = {kTextFileDiffers},
     .opens = {true}},
};

// The generator takes the test name from the row; without it gtest would number the cases and a
// failure would not tell which decision broke.
INSTANTIATE_TEST_SUITE_P(Cases, ReadBackOpen, ::testing::ValuesIn(kOpenCases),
                         [](const ::testing::TestParamInfo<SOpenCase>& info)
                         { return std::string(info.param.name); });

// Runs the whole command from the name stored in the controller, where the table above starts with
// a path already found.
TEST_F(ReadBackTest, TheNameTheControllerGivesIsOfferedWithItsFullPathInTheUserFolder)
{
    // The controller upper-cases the name; the file in the user folder is lower case.
    answers[CHARGEUR_LIT_PROGRAMME] = [](SFakeChargeurCall& call)
    {
        // Eight characters are copied without a terminator; the rest of the header stays as the
        // caller passed it.
        std::memcpy(call.header, "PROG.PJ9", 8);
        return static_cast<int>(CHARGEUR_OK);
    };
    // Refusing stops the command before the file is opened, so the list of openings must be empty
    // although the file exists.
    sink.PushAnswer(IDNO);
    commands.ReadBack();
    ASSERT_FALSE(Messages().empty());
    // The message must show the lower-case path on disk, not the name as the controller spelt it,
    // which proves that the name was matched to the real file.
    EXPECT_EQ(Messages()[0], Text(kTextMatchingFile) + "\n" + path);
    EXPECT_TRUE(host.opened.empty()) << "nothing is opened unasked";
    EXPECT_EQ(host.passwordChecks, std::vector<u32>{6});
    EXPECT_EQ(host.waitCursors, 0);
}

TEST_F(ReadBackTest, ANameClimbingOutOfTheUserFolderIsNotOffered)
{
    // The file really exists beside the user folder. If it did not, the test would pass for the
    // wrong reason, a file not found.
    const std::string outside = (folder.parent_path() / "outside.pj9").string();
    WriteFileBytes(outside, {1});
    answers[CHARGEUR_LIT_PROGRAMME] = [](SFakeChargeurCall& call)
    {
        // The name has both a parent step with a backslash and upper case, the form in which a
        // controller could give it.
        std::memcpy(call.header, "..\\OUTSIDE.PJ9", 14);
        return static_cast<int>(CHARGEUR_OK);
    };
    commands.ReadBack();
    // It lies outside the test's folder, so the test deletes it itself.
    std::remove(outside.c_str());
    EXPECT_FALSE(Shown(kTextMatchingFile));
    EXPECT_TRUE(host.opened.empty());
    // The command goes on as if the controller had given no name: one rebuild dialog, without a
    // path.
    EXPECT_EQ(host.rebuildPaths, std::vector<std::string>{""});
}

/// The identity's program language and what the rebuild makes of it.
struct SLanguageCase
{
    const char* name;
    int language;
    // Empty when the language leads to no project being asked for.
    std::vector<int> newProjects = {};
};

class ReadBackLanguage : public ReadBackTest, public ::testing::WithParamInterface<SLanguageCase>
{
};

// The rebuild returns false in all four cases, as the host is not told here to make projects;
// ReadBackModule does that. What counts is which language was asked for before it stopped.
TEST_P(ReadBackLanguage, TheIdentityChoosesTheNewProjectsLanguage)
{
    connectedLanguage = GetParam().language;
    EXPECT_FALSE(commands.RebuildProjectFromController(*image));
    EXPECT_EQ(host.newProjects, GetParam().newProjects);
    EXPECT_EQ(host.waitCursors, 0);
}

// Languages 1 and 2 are passed on unchanged to the new project. The values 0 and 3, on either side
// of them, ask for none.
INSTANTIATE_TEST_SUITE_P(Cases, ReadBackLanguage,
                         ::testing::Values(SLanguageCase{"Ladder", 1, {1}},
                                           SLanguageCase{"Fbd", 2, {2}},
                                           SLanguageCase{"Other", 3, {}},
                                           SLanguageCase{"None", 0, {}}),
                         [](const ::testing::TestParamInfo<SLanguageCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ReadBackTest, AControllerUnknownToTheCatalogueBuildsNothing)
{
    answers[CHARGEUR_LIT_IDENTITE] = [this](SFakeChargeurCall& call)
    {
        // Starts from a valid identity and replaces only the seven characters from byte 12, so
        // that the unknown model is the sole reason for the refusal.
        std::vector<u8> identity = Identity(2);
        std::memcpy(identity.data() + 12, "J9XXXXX", 7);
        std::memcpy(call.buffer, identity.data(), identity.size());
        return static_cast<int>(CHARGEUR_OK);
    };
    EXPECT_FALSE(commands.RebuildProjectFromController(*image));
    // Comparing the whole list also proves that no second message follows.
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextUnknownController)});
    EXPECT_TRUE(host.newProjects.empty());
}

// The name is the key of the merge. Dupont is in both books and must not be doubled: the entry
// keeps its place and its empty address but gains the stronger right. Martin is new and is
// appended with his own right.
TEST_F(ReadBackTest, MergingKeepsOneRecipientPerNameAndTheRightToModify)
{
    CBaseAnnuaireDestinataire book;
    auto known = std::make_unique<CBaseDestinataire>();
    known->name = "Dupont";
    known->accessRight = CBaseDestinataire::kAccessNone;
    // Ownership passes to the book, so `known` is empty from here on and has to be filled before.
    book.Add(std::move(known));
    CBaseAnnuaireDestinataire source;
    for (const auto& [name, right] : {std::pair<const char*, u32>{"Dupont", 3}, {"Martin", 2}})
    {
        auto recipient = std::make_unique<CBaseDestinataire>();
        recipient->name = name;
        recipient->address = "0600000000";
        recipient->accessRight = right;
        source.Add(std::move(recipient));
    }
    // The source comes first and the book that receives the entries second.
    CIhmReadBackCommands::MergeRecipients(source, book);
    ASSERT_EQ(book.GetCount(), 2);
    EXPECT_EQ(book.GetAt(0).accessRight, CBaseDestinataire::kAccessModify);
    EXPECT_TRUE(book.GetAt(0).address.empty()) << "the book's entry stays its own";
    EXPECT_EQ(book.GetAt(1).name, "Martin");
    EXPECT_EQ(book.GetAt(1).accessRight, CBaseDestinataire::kAccessRead);
}

// Builds a module image by hand, byte by byte, and checks what the decoder makes of it. The
// alarms' recipients enter the program book first and the stations after them, so a station
// bearing a known name updates that entry instead of adding one.
TEST_F(ReadBackTest, TheModulesAlarmsComeFromSlots28And31AndItsStationsJoinTheProgramBook)
{
    std::vector<u8> bytes(CBaseComImage::kImageSize, 0);
    // Slots are 896 bytes long and start at 626, so slot 28 is at 626 + 25088 = 25714 and slot 31
    // at 626 + 27776 = 28402.
    const auto slot = [&bytes](int index) { return bytes.data() + 626 + 896 * index; };
    // Writes one alarm slot: its number, a text area of 160 blanks from byte 11 with the text 24
    // bytes into it, then the start and length of the subject, and one recipient entry from byte
    // 186. The number is the index plus one.
    const auto alarm =
        [&](int index, u8 number, const std::string& text, u8 subject, const std::string& recipient)
    {
        u8* s = slot(index);
        s[0] = number;
        // Unused characters are blanks, not zeros, which is why the decoded texts below come out
        // padded.
        std::memset(s + 11, ' ', 160);
        std::memcpy(s + 11 + 24, text.data(), text.size());
        // The subject starts 24 bytes into the text area and is `subject` characters long. With 7,
        // "Secteur" is cut from "Secteur Retour tension", and the body starts after the blank, at
        // 24 + 7 + 1 = 32.
        s[171] = 24;
        s[172] = subject;
        u8* entry = s + 186;
        std::memset(entry, ' ', 71);
        entry[0] = 3;
        std::memcpy(entry + 2, "0612345678", 10);
        // The name sits 56 bytes into the entry and is the key under which the recipient joins the
        // books.
        std::memcpy(entry + 56, recipient.data(), recipient.size());
    };
    // Slot 28: "Secteur" and its body; slot 31: "Liaison"; the slots between stay empty.
    alarm(28, 29, "Secteur Retour tension", 7, "Dupont");
    alarm(31, 32, "Liaison Perdue", 7, "Martin");
    // The position counts from the start of the text area: 39 less 24, less the 7 characters of
    // the subject and the blank, leaves the 7 expected in alarm1ErrorPosition. Slot 31 keeps zero
    // here, which decodes to -1.
    slot(28)[174] = 24 + 7 + 7 + 1; // the code at 7 in the body
    // Stations are records of 37 bytes from byte 256, with the address at 2 and the name at 22.
    // Byte 0 comes back as the control right, 5 here and 4 for the second one.
    u8* station = bytes.data() + 256;
    std::memset(station, ' ', 37);
    station[0] = 5;
    station[1] = 1;
    std::memcpy(station + 2, "112", 3);
    std::memcpy(station + 22, "Poste A", 7);
    // This station shares its name with the first alarm's recipient, to prove that the two are
    // merged.
    u8* second = station + 37;
    std::memset(second, ' ', 37);
    second[0] = 4;
    std::memcpy(second + 22, "Dupont", 6);

    // The decoder writes into an open project, so the host has to own one first.
    host.open = host.MakeProject(2);
    CIhmProjetDoc& document = *host.GetActiveDocument();
    CIhmReadBackCommands::DecodeModuleImage(CBaseComImage(bytes), document);

    const SIhmCommSettings& comm = document.GetCommSettings();
    // Subjects are padded to 30 characters, 7 + 23, and bodies to 120, 14 + 106.
    EXPECT_EQ(comm.alarm1Subject, "Secteur" + std::string(23, ' '));
    EXPECT_EQ(comm.alarm1Body, "Retour tension" + std::string(106, ' '));
    EXPECT_EQ(comm.alarm1ErrorPosition, 7);
    EXPECT_EQ(comm.alarm2Subject, "Liaison" + std::string(23, ' '));
    EXPECT_EQ(comm.alarm2ErrorPosition, -1);
    ASSERT_EQ(comm.alarm1Recipients.GetCount(), 1);
    EXPECT_EQ(comm.alarm1Recipients.GetAt(0).name, "Dupont");
    ASSERT_EQ(comm.alarm2Recipients.GetCount(), 1);
    EXPECT_EQ(comm.alarm2Recipients.GetAt(0).name, "Martin");
    const CBaseAnnuaireDestinataire& book = comm.programRecipients;
    // Three entries from two alarm recipients and two stations, since Dupont counts once.
    ASSERT_EQ(book.GetCount(), 3);
    EXPECT_EQ(book.GetAt(0).name, "Dupont");
    // The station's control right went to the entry that the alarm had created.
    EXPECT_EQ(book.GetAt(0).controlRight, 4u);
    EXPECT_EQ(book.GetAt(1).name, "Martin");
    EXPECT_EQ(book.GetAt(2).name, "Poste A");
    EXPECT_EQ(book.GetAt(2).address, "112");
    EXPECT_EQ(book.GetAt(2).recipientType, CBaseDestinataire::kTypeAlarmUnit);
    EXPECT_EQ(book.GetAt(2).controlRight, 5u);
}

TEST_F(ReadBackTest, TheCommandsAreEnabledWithoutAProjectOrInEditionOnly)
{
    CIhmSoftwareUpdateCommands updates{link, host};
    CIhmControllerProgramTarget target{commands, updates};
    struct SCase
    {
        const char* name;
        bool document;
        uint32_t mode;
        bool import;
        bool frontPanel;
        bool enabled;
    };
    // The import and front panel rows use the edition mode, so it is their flag alone that
    // disables the commands.
    const SCase cases[] = {
        {"NoProject", false, 0, false, false, true},  {"Edition", true, 3, false, false, true},
        {"Monitoring", true, 1, false, false, false}, {"Simulation", true, 2, false, false, false},
        {"Import", true, 3, true, false, false},      {"FrontPanel", true, 3, false, true, false},
    };
    for (const SCase& c : cases)
    {
        // Names the row in a failure, since all rows share one test body.
        SCOPED_TRACE(c.name);
        SFrameSituation situation;
        situation.hasDocument = c.document;
        situation.mode = c.mode;
        situation.importDocument = c.import;
        situation.frontPanelDocument = c.frontPanel;
        for (const uint32_t command : {32843u, 32922u, 33117u})
        {
            const std::optional<SCommandUi> ui = target.OnUpdateCommand(command, situation);
            // Must be fatal: the next line reads the optional.
            ASSERT_TRUE(ui.has_value());
            EXPECT_EQ(ui->enabled, c.enabled);
        }
        // An empty answer means the target does not know the command, which is not the same as a
        // disabled one.
        EXPECT_FALSE(target.OnUpdateCommand(32842, situation).has_value());
    }
    EXPECT_FALSE(target.OnCommand(32842));
}

/// The FBD view's layout without graphics: every record placed, no compile of its own.
class CPlacingView : public IFctLayoutView
{
public:
    void SetBusy(bool) override {}
    // With a result of 0 and no result counted as blocking, the compile step cannot stop a
    // rebuild.
    int CompileQuietly() override { return 0; }
    bool IsBlockingResult(int) const override { return false; }
    s32 GetSnapStep() const override { return 12; }
    RECT GetSheetRect() const override { return RECT{0, 0, 2000, 1400}; }
    POINT GetBlockSize(u16) const override { return POINT{48, 48}; }
    bool AcceptsExtent(s32, s32) override { return true; }
    s32 GetLargestSheetRight() const override { return 21000; }
    // The only call that is recorded; the tests compare the count with the number of blocks.
    void PlaceBlock(CFctBase&, POINT) override { ++placed; }
    void CreateLinkGraphics() override {}
    void BuildMacro(u8, const std::vector<CFctBase*>&) override {}
    bool IsColumnOccupied(s32) override { return true; }
    std::vector<SFctPlacedBlock> GetPlacedBlocks() override { return {}; }
    bool IsPhysicalOutput(const CFctBase&) const override { return false; }
    void MoveBlockLeft(CFctBase&, s32) override {}
    void Finish(s32) override {}

    int placed = 0;
};

constexpr unsigned kTextModuleMismatch = 37639;

/// A program using the communication module rebuilt, the module's configuration read after.
class ReadBackModule : public ReadBackTest
{
protected:
    void SetUp() override
    {
        ReadBackTest::SetUp();
        ASSERT_TRUE(
            g_DllDecompiler.Load(std::string(J9_PROGRAM_DIR) + "/" + kDecompilateurFileName));
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex",
                                    *image, error))
            << error;
        // Set after the golden image is read, which fills the header. The flag makes the rebuild
        // read the module too, and version 3.7 is what the module's copy is compared with.
        image->header.usesCommModule = 1;
        image->header.versionMajor = 3;
        image->header.versionMinor = 7;
        // Unlike in the plain fixture, the host now really makes the project asked for, so a
        // rebuild can run to its end.
        host.makesNewProjects = true;
        host.layoutView = &view;
    }
    void TearDown() override
    {
        host.open.reset();
        g_DllDecompiler.Unload();
        ReadBackTest::TearDown();
    }

    /// The module holds the configuration of a program of that version, with a first alarm.
    void ModuleOfVersion(u8 minor)
    {
        // The module keeps the program's header bytes 199 and 200 as the write gave them.
        const auto* header = reinterpret_cast<const u8*>(&image->header);
        // The bytes are read now and captured by value, so the image must be complete before this
        // is called and later changes to its header do not reach the answer.
        const u8 byte199 = header[199];
        const u8 byte200 = header[200];
        answers[CHARGEUR_LIT_PROGRAMME] = [minor, byte199, byte200](SFakeChargeurCall& call)
        {
            // One call code serves the controller and the module. A read aimed at the controller
            // succeeds without any data.
            if (call.target != CHARGEUR_CIBLE_MODULE || call.moduleImage == nullptr)
            {
                return static_cast<int>(CHARGEUR_OK);
            }
            u8* bytes = call.moduleImage->bytes;
            // Version 3.minor, to be held against the program's 3.7. Bytes 199 and 200 are given
            // the program's own values, so the minor version alone decides whether the two belong
            // together.
            bytes[184] = 3;
            bytes[185] = minor;
            bytes[199] = byte199;
            bytes[200] = byte200;
            // Slot 28, the first alarm, laid out as in the decoder's test above.
            u8* slot = bytes + 626 + 896 * 28;
            slot[0] = 29;
            std::memset(slot + 11, ' ', 160);
            std::memcpy(slot + 11 + 24, "Secteur", 7);
            slot[171] = 24;
            slot[172] = 7;
            return static_cast<int>(CHARGEUR_OK);
        };
    }

    CPlacingView view;
};

// The mismatch, 3.9 against 3.7, costs only the messages: the rebuild still succeeds with its
// three blocks, each placed once.
TEST_F(ReadBackModule, AModuleOfAnotherProgramIsSaidSoAndItsMessagesLeftOut)
{
    ModuleOfVersion(9);
    EXPECT_TRUE(commands.RebuildProjectFromController(*image));
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextModuleMismatch)});
    CIhmProjetDoc* document = host.GetActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetGraphe()->GetBlocks().size(), 3u);
    EXPECT_EQ(view.placed, 3);
    EXPECT_TRUE(document->GetCommSettings().alarm1Subject.empty());
}

TEST_F(ReadBackModule, TheModuleOfTheSameProgramGivesItsAlarms)
{
    // The same minor version as the program's header, so the module is accepted without a message.
    ModuleOfVersion(7);
    EXPECT_TRUE(commands.RebuildProjectFromController(*image));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    CIhmProjetDoc* document = host.GetActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetCommSettings().alarm1Subject, "Secteur" + std::string(23, ' '));
    EXPECT_EQ(host.progressTexts.size() <= 1u, true);
}

// The project is created before the absence of a view is noticed, so the command has to close it
// again; the test checks both the creation and the closing.
TEST_F(ReadBackModule, AnFbdProgramIsNotRebuiltWithoutAViewToLayItOut)
{
    host.layoutView = nullptr;
    EXPECT_FALSE(commands.RebuildProjectFromController(*image));
    EXPECT_EQ(host.newProjects, std::vector<int>{2});
    EXPECT_EQ(host.GetActiveDocument(), nullptr) << "the half-built project is closed";
}

TEST_F(ReadBackTest, AMacroWithoutIdentifierIsNamedAfterItsNumber)
{
    answers[CHARGEUR_LIT_PROGRAMME] = [](SFakeChargeurCall& call)
    {
        std::memcpy(call.header, "PROG.PJ9", 8);
        return static_cast<int>(CHARGEUR_OK);
    };
    // An identical compare with an unchanged header leads straight to reopening the file, with no
    // question about overwriting.
    Script(CHARGEUR_IDENTIQUE, EHeader::kSame);
    CFctMacroDef* unnamed = nullptr;
    CFctMacroDef* named = nullptr;
    // The pointers are set again each time the callback runs, so after the command they refer to
    // the macros added last.
    host.onOpen = [&](CIhmProjetDoc& document)
    {
        unnamed = new CFctMacroDef(5);
        named = new CFctMacroDef(6);
        named->SetIdentifier("POMPE");
        document.GetGraphe()->GetMacroDefs().Add(unnamed);
        document.GetGraphe()->GetMacroDefs().Add(named);
    };
    sink.PushAnswer(IDYES);
    commands.ReadBack();
    // Both assertions guard the pointers read below: with nothing opened they would still be null.
    ASSERT_EQ(host.opened.size(), 2u) << ::testing::PrintToString(Messages());
    ASSERT_NE(host.GetActiveDocument(), nullptr);
    // 0xFB05 less 0xFB00.
    EXPECT_EQ(unnamed->GetIdentifier(), "ID005");
    EXPECT_EQ(unnamed->GetIconMode(), 0u);
    EXPECT_EQ(named->GetIdentifier(), "POMPE");
    // Once for the command, although the file was opened twice.
    EXPECT_EQ(host.titleBlocks, 1);
}

TEST_F(ReadBackModule, ALadderProgramIsRebuiltIntoTheGraphAndItsPanesRefreshed)
{
    std::string error;
    ASSERT_TRUE(
        ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/ld_contacts.hex", *image, error))
        << error;
    connectedLanguage = 1;
    EXPECT_TRUE(commands.RebuildProjectFromController(*image))
        << ::testing::PrintToString(Messages());
    EXPECT_EQ(host.newProjects, std::vector<int>{1});
    CIhmProjetDoc* document = host.GetActiveDocument();
    ASSERT_NE(document, nullptr);
    // Every record the decompiler made went to a block of its number.
    const SBlocDiagramme* const* table = document->GetGraphe()->GetDiagrammeBlocks();
    ASSERT_NE(table, nullptr);
    int records = 0;
    // The table ends at the first null or when full. The bound is tested first so that the index
    // never passes the end.
    while (records < kDiagrammeMaxBlocks && table[records] != nullptr)
    {
        ++records;
    }
    // Without this an empty table would let the loop below pass without checking anything.
    EXPECT_GT(records, 0);
    for (int i = 0; i < records; ++i)
    {
        EXPECT_NE(FctFindBlockOfRecord(table[i]), nullptr) << i;
    }
    EXPECT_EQ(host.ladderRefreshes, 1);
    EXPECT_EQ(view.placed, 0) << "a ladder program has no FBD sheet";
}

} // namespace
