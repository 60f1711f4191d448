// Guards the write of a program to the controller: loader commands out of order or missing, a
// controller changed before the user's last chance to refuse (a running controller, software
// of the other language, the options cancelled, 38029 refused), a controller left without a
// program after a software update, and a path field or a clock that the controller misreads.
#include "TransferFixture.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "fct/library/CFctMetier.h"
#include "ihm/doc/IhmProgramWriteFields.h"
#include "ihm/doc/SIhmWriteOptions.h"
#include "platform/Cp1252.h"
#include "shared/ChargeurEntry.h"
#include "shared/SListeMetiers.h"
#include "shared/SProgImage.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Asked when the controller is running; No ends the write before anything on it changes.
constexpr unsigned kTextStopToWrite = 37066;
constexpr unsigned kTextSoftwareIncompatible = 41018;
// The last question before the program is replaced; it is not asked once a software update has
// already removed the program.
constexpr unsigned kTextProgramDestroyed = 38029;
constexpr unsigned kTextWriteDone = 38031;
// The operation code that the password check must receive for a write.
constexpr u32 kOperationWrite = 9;

class DocWrite : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        NewProject();
    }
    CIhmProjetDoc& Document() { return *harness->document; }
    // The end of a write is announced by a splash and not by a message, so Shown() would not find
    // it. The text is compared as loaded, among all the splashes since the last clear.
    bool Splashed(unsigned textId) const
    {
        for (const auto& splash : sink.GetSplashes())
        {
            if (splash.text == IhmLoadString(textId))
            {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DocWrite, AStoppedControllerOfTheSameLanguageGetsTheProgramInTheLoadersOrder)
{
    Document().SetPathName("/home/user/projets/ligne.pj9");
    harness->dialogs.writeOptions = [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
    {
        options.protect = true;
        options.password = 1234;
        // Keeps the write apart from saving, so that no file is written to the path set above.
        options.saveFirst = false;
        return true;
    };
    Document().OnWriteToController();

    // Identity, state, password state (the main frame's check), the language check's state and
    // identity, the image
    // check, the libraries read, the program, the summer-time rule, erase, clock. A program
    // without block libraries compares and writes none.
    EXPECT_EQ(
        Commands(),
        (std::vector<int>{CHARGEUR_LIT_IDENTITE, CHARGEUR_LIT_ETAT, CHARGEUR_ETAT_MOT_DE_PASSE,
                          CHARGEUR_LIT_ETAT, CHARGEUR_LIT_IDENTITE, CHARGEUR_VERIFIE_IMAGE,
                          CHARGEUR_LIT_METIERS, CHARGEUR_ECRIT_PROGRAMME, CHARGEUR_ECRIT_HEURE_ETE,
                          CHARGEUR_COMMANDE_EFFACEMENT, CHARGEUR_ECRIT_HORLOGE}));
    const std::vector<SFakeChargeurCall> writes = CallsOf(CHARGEUR_ECRIT_PROGRAMME);
    ASSERT_EQ(writes.size(), 1u);
    // Compares pointers: the loader is handed the document's own image, so the password and path
    // checked below are those sent.
    EXPECT_EQ(writes[0].image, Document().GetProgramImage());
    EXPECT_EQ(Document().GetProgramImage()->header.password, 1234);
    EXPECT_STREQ(Document().GetProgramImage()->header.text, "/home/user/projets/ligne.pj9");
    EXPECT_TRUE(Shown(kTextProgramDestroyed));
    EXPECT_TRUE(Splashed(kTextWriteDone));
    EXPECT_EQ(transfer.passwordChecks, std::vector<u32>{kOperationWrite});
    EXPECT_EQ(transfer.sessions.size(), 1u);
    // The one session opened must also be closed, since one left open would keep the line busy.
    EXPECT_EQ(transfer.openSessions, 0);
    EXPECT_EQ(Document().GetCurrentCommand(), 0u) << "the compile forgets the command";
}

TEST_F(DocWrite, EveryRefusalBeforeTheWriteLeavesTheControllerUntouched)
{
    struct Case
    {
        const char* name;
        int state;          ///< the controller's state
        int language;       ///< of its software
        unsigned question;  ///< answered No
        bool optionsCancel; ///< Cancel at the options
    };
    // Each row leaves the question under test as the first one asked: a stopped controller skips
    // 37066, and software of language 2 skips 41018. The single No pushed below thus reaches the
    // right question.
    const Case cases[] = {
        {"running, No to 37066", CHARGEUR_EN_MARCHE, 2, kTextStopToWrite, false},
        {"ladder software, No to 41018", CHARGEUR_A_L_ARRET, 1, kTextSoftwareIncompatible, false},
        {"No to 38029", CHARGEUR_A_L_ARRET, 2, kTextProgramDestroyed, false},
        {"options cancelled", CHARGEUR_A_L_ARRET, 2, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RestartRecording();
        sink.Clear();
        NewProject();
        connectedLanguage = c.language;
        const int state = c.state;
        // The state is copied into the answer, which stays registered after this pass of the loop
        // has ended.
        answers[CHARGEUR_LIT_ETAT] = [state](SFakeChargeurCall&) { return state; };
        if (c.question != 0)
        {
            sink.PushAnswer(IDNO);
        }
        harness->dialogs.writeOptions = [&c](SIhmWriteOptions&, const SIhmWriteOptionsContext&)
        { return !c.optionsCancel; };

        Document().OnWriteToController();

        if (c.question != 0)
        {
            EXPECT_TRUE(Shown(c.question)) << ::testing::PrintToString(Messages());
        }
        for (const int command : Commands())
        {
            // The commands allowed here only read or check. A list of allowed commands also
            // catches a changing command added later, which a list of forbidden ones would miss.
            EXPECT_TRUE(command == CHARGEUR_LIT_IDENTITE || command == CHARGEUR_LIT_ETAT ||
                        command == CHARGEUR_ETAT_MOT_DE_PASSE ||
                        command == CHARGEUR_VERIFIE_IMAGE || command == CHARGEUR_LIT_METIERS)
                << "command " << command << " changes the controller";
        }
        EXPECT_EQ(transfer.openSessions, 0) << "the session ends";
        EXPECT_TRUE(transfer.softwareUpdates.empty());
    }
}

TEST_F(DocWrite, AfterASoftwareUpdateNoQuestion38029AndCancelWritesAnEmptyProgram)
{
    // The controller holds ladder software; the user takes the update, which installs FBD
    // software, then cancels the options.
    connectedLanguage = 1;
    sink.PushAnswer(IDYES);
    // Stands in for the installation: the controller reports the new language from then on, as it
    // would after a real update.
    transfer.softwareUpdate = [this](int language)
    {
        connectedLanguage = language;
        return true;
    };
    harness->dialogs.writeOptions = [](SIhmWriteOptions&, const SIhmWriteOptionsContext&)
    { return false; };

    Document().OnWriteToController();

    EXPECT_TRUE(Shown(kTextSoftwareIncompatible));
    // Language 2 is the project's; the update must ask for that one and not for the language found
    // on the controller.
    EXPECT_EQ(transfer.softwareUpdates, std::vector<int>{2});
    EXPECT_FALSE(Shown(kTextProgramDestroyed));
    // The empty program: libraries erased, then a program that is not the project's.
    const std::vector<SFakeChargeurCall> erase = CallsOf(CHARGEUR_EFFACE_METIERS);
    const std::vector<SFakeChargeurCall> writes = CallsOf(CHARGEUR_ECRIT_PROGRAMME);
    ASSERT_EQ(erase.size(), 1u);
    ASSERT_EQ(writes.size(), 1u);
    // Another image than the document's: the user cancelled, so the project itself must not be
    // sent.
    EXPECT_NE(writes[0].image, Document().GetProgramImage());
    const std::vector<int> commands = Commands();
    // The libraries are erased first, so that the empty program does not arrive beside leftovers
    // of the old one.
    EXPECT_LT(std::find(commands.begin(), commands.end(), CHARGEUR_EFFACE_METIERS),
              std::find(commands.begin(), commands.end(), CHARGEUR_ECRIT_PROGRAMME));
    // Neither the erase command nor the clock follows, unlike in a full write.
    EXPECT_EQ(commands.back(), CHARGEUR_ECRIT_HEURE_ETE);
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_METIERS).empty());
    EXPECT_TRUE(Splashed(kTextWriteDone));
    EXPECT_EQ(transfer.openSessions, 0);
}

TEST_F(DocWrite, ThePathFieldKeepsWhatTheControllerCanShow)
{
    const std::string folder = "/home/user/J9User/";
    const std::string name128(128, 'n');
    // 126 letters and the extension make 130 characters; the table uses its first 110.
    const std::string name130 = std::string(126, 'p') + ".pj9";
    struct Case
    {
        const char* name;
        std::string path;
        std::string stored; ///< the field's bytes up to the first NUL, or all 128
        bool terminated;
    };
    // The folder has 18 characters, so the third path has 18 + 4 + 110 = 132; without the folder
    // 114 remain, which fit. A path of 3 + 121 + 4 = 128 leaves no room for the NUL, so it is cut
    // to its file name of 125.
    const Case cases[] = {
        {"empty", "", "", true},
        {"short, with its NUL", "/tmp/a.pj9", "/tmp/a.pj9", true},
        {"longer than 128 under the user folder: the folder goes",
         folder + "sub/" + name130.substr(0, 110), "sub/" + name130.substr(0, 110), true},
        {"exactly 128: its file name", "/x/" + std::string(121, 'q') + ".pj9",
         std::string(121, 'q') + ".pj9", true},
        {"a file name of 128 bytes: no NUL", "/y/" + name128, name128, false},
        {"no slash at all", std::string(140, 'r'), std::string(128, 'r'), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        char field[kIhmProjectPathField];
        // Filled with a byte other than zero, so that any byte the function leaves alone shows up
        // in the check of the tail.
        std::memset(field, 0x55, sizeof field);
        IhmStoreProjectPath(field, c.path, folder);
        // A name of 128 bytes fills the field without a NUL, so strlen would read past its end.
        const std::size_t length = strnlen(field, sizeof field);
        EXPECT_EQ(std::string(field, length), c.stored);
        EXPECT_EQ(length < sizeof field, c.terminated);
        for (std::size_t i = length; i < sizeof field; ++i)
        {
            ASSERT_EQ(field[i], 0) << "byte " << i << " cleared";
        }
    }
}

TEST_F(DocWrite, TheClockCountsWeekdaysFromMondayAndYearsFrom2000)
{
    struct Case
    {
        const char* name;
        int year, month, day, weekday; ///< weekday as the C library counts it: Sunday 0
        u8 expectedWeekday, expectedYear;
    };
    // Sunday goes from 0 to 6 and the other days down by one. The year is one byte counted from
    // 2000: 2255 gives 255, while 2256 would need 256 and 1999 would be negative, so both are sent
    // as 0.
    const Case cases[] = {
        {"Monday 2026-12-14", 2026, 12, 14, 1, 0, 26},
        {"Sunday 2026-12-20", 2026, 12, 20, 0, 6, 26},
        {"Saturday 2000-01-01", 2000, 1, 1, 6, 5, 0},
        {"2255 is the last year", 2255, 6, 1, 5, 4, 255},
        {"2256 is sent as 0", 2256, 6, 1, 0, 6, 0},
        {"1999 is sent as 0", 1999, 12, 31, 5, 4, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so December 2026 is held as 126 and
        // 11; the clock must get 26 and 12.
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_wday = c.weekday;
        local.tm_hour = 13;
        local.tm_min = 45;
        local.tm_sec = 7;
        const SHorlogeCible clock = IhmClockFromLocalTime(local);
        EXPECT_EQ(clock.weekday, c.expectedWeekday);
        EXPECT_EQ(clock.year, c.expectedYear);
        EXPECT_EQ(clock.month, c.month);
        EXPECT_EQ(clock.day, c.day);
        EXPECT_EQ(clock.hour, 13);
        EXPECT_EQ(clock.minute, 45);
        EXPECT_EQ(clock.second, 7);
    }
}

/// A library binary file: the payload length (least significant byte first), the payload,
/// then the 32-bit sum of the two length bytes and of the payload bytes.
std::vector<u8> LibraryFile(std::size_t length, u32 checksumChange = 0, std::size_t cut = 0)
{
    // The two length bytes also enter the sum, so a damaged length is caught as well as a damaged
    // payload.
    std::vector<u8> bytes = {static_cast<u8>(length), static_cast<u8>(length >> 8)};
    u32 sum = bytes[0] + bytes[1];
    for (std::size_t i = 0; i < length; ++i)
    {
        // The values vary with the position and wrap at 256, so i = 37 gives 262 and is stored as
        // 6.
        bytes.push_back(static_cast<u8>(i * 7 + 3));
        sum += bytes.back();
    }
    sum += checksumChange;
    for (int i = 0; i < 4; ++i)
    {
        bytes.push_back(static_cast<u8>(sum >> (8 * i)));
    }
    // Cuts from the end. A payload of 10 makes a file of 16 bytes; cutting 8 removes the sum and
    // four payload bytes.
    bytes.resize(bytes.size() - cut);
    return bytes;
}

TEST_F(DocWrite, ALibraryBinaryIsTakenWholeOrRefusedAsCorrupt)
{
    struct Case
    {
        const char* name;
        std::vector<u8> file;
        bool sound;
    };
    // The sizes 16384 and 16385 stand on either side of what an entry holds. The larger file has a
    // correct sum, so its length alone must get it refused.
    const Case cases[] = {
        {"ten bytes", LibraryFile(10), true},
        {"16384 bytes: the whole entry", LibraryFile(16384), true},
        {"16385 bytes: more than the entry holds", LibraryFile(16385), false},
        {"a wrong checksum", LibraryFile(10, 1), false},
        {"cut inside the payload", LibraryFile(10, 0, 8), false},
        {"no payload length", {0x0A}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sink.Clear();
        const std::string path = TempPath("J9DC1A00402_1.bj9");
        WriteFileBytes(path, c.file);
        // Kept on the heap because one entry holds 16384 bytes of binary.
        auto entry = std::make_unique<SBinaireMetier>();
        // Neither a real length nor 0, so both outcomes below prove that the field was written.
        entry->length = 0xFFFF;
        EXPECT_EQ(IhmReadLibraryBinary(path, *entry), c.sound);
        if (c.sound)
        {
            // Six bytes are not payload: two of length in front and four of checksum behind.
            const std::size_t length = c.file.size() - 6;
            EXPECT_EQ(entry->length, length);
            EXPECT_EQ(std::memcmp(entry->binary, c.file.data() + 2, length), 0);
            EXPECT_TRUE(Messages().empty());
        }
        else
        {
            // A file cut short is first a read error of its own (37163).
            EXPECT_EQ(entry->length, 0);
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(Messages().back(), IhmFormat(37185, {path.c_str()}));
        }
    }
}

/// A program with a block of library 402, whose version the controller holds differently.
class DocWriteLibraries : public DocWrite
{
protected:
    static constexpr u16 kLibrary = 402;

    void SetUp() override
    {
        DocWrite::SetUp();
        // The library stays loaded for the process, so it is loaded here only if no one else has
        // done so.
        if (!g_DllSimuFbd.IsLoaded())
        {
            ASSERT_TRUE(g_DllSimuFbd.Load("J9DC44_simuFBD_0.so"));
        }
        // The folders of the libraries this build has not made tell so; only 402 matters.
        g_GestMetier.Scan(true);
        FctRegisterLibraryBlockClass();
        sink.Clear();
        ASSERT_NE(g_GestMetier.FindByNumber(kLibrary), nullptr);
        ASSERT_NE(AddBlock(Document(), kLibrary), nullptr);
        // The controller claims library 402 in version 9.9, in one slot starting at slot 3. The
        // number is split low byte first: 402 is 0x0192, so 0x92 and then 0x01.
        answers[CHARGEUR_LIT_METIERS] = [](SFakeChargeurCall& call)
        {
            call.targetLibraries->count = 1;
            SMetierCible& entry = call.targetLibraries->entries[0];
            entry.number[0] = static_cast<u8>(kLibrary);
            entry.number[1] = static_cast<u8>(kLibrary >> 8);
            entry.firstSlot = 3;
            entry.versionA = 9;
            entry.versionB = 9;
            entry.slotCount = 1;
            return static_cast<int>(CHARGEUR_OK);
        };
        harness->dialogs.writeOptions =
            [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
        {
            options.saveFirst = false;
            // No clock command is expected in the sequence these tests compare.
            options.setClock = false;
            return true;
        };
    }
    void TearDown() override
    {
        // The document goes first because it holds a block of the library; unloading before that
        // could leave the block without the code it needs to be destroyed.
        harness.reset();
        g_GestMetier.UnloadAll();
        g_DllSimuFbd.Unload();
        DocWrite::TearDown();
    }
};

TEST_F(DocWriteLibraries, LibrariesChangeOnlyAfterTheLastQuestion)
{
    Document().OnWriteToController();
    ASSERT_EQ(transfer.differencesShown.size(), 1u);
    ASSERT_EQ(transfer.differencesShown[0].size(), 1u);
    EXPECT_EQ(transfer.differencesShown[0][0].number, kLibrary);
    EXPECT_EQ(transfer.differencesShown[0][0].controllerMajor, 9);
    // The old library is removed before the comparison, and the new one is written before the
    // program that uses it.
    EXPECT_EQ(
        Commands(),
        (std::vector<int>{CHARGEUR_LIT_IDENTITE, CHARGEUR_LIT_ETAT, CHARGEUR_ETAT_MOT_DE_PASSE,
                          CHARGEUR_LIT_ETAT, CHARGEUR_LIT_IDENTITE, CHARGEUR_VERIFIE_IMAGE,
                          CHARGEUR_LIT_METIERS, CHARGEUR_RETIRE_METIERS, CHARGEUR_COMPARE_METIERS,
                          CHARGEUR_ECRIT_METIERS, CHARGEUR_ECRIT_PROGRAMME,
                          CHARGEUR_ECRIT_HEURE_ETE, CHARGEUR_COMMANDE_EFFACEMENT}))
        << ::testing::PrintToString(Messages());
    const std::vector<SFakeChargeurCall> removals = CallsOf(CHARGEUR_RETIRE_METIERS);
    ASSERT_EQ(removals.size(), 1u);
    // The slot and the count come from the controller's own list as answered in the set-up, not
    // from the project's library.
    EXPECT_EQ(removals[0].bufferOnEntry[0], 3) << "first slot";
    EXPECT_EQ(removals[0].bufferOnEntry[1], 1) << "slot count";

    // No to 38029: the libraries stay as the controller has them.
    RestartRecording();
    sink.Clear();
    // The controller is stopped and its language matches, so this No reaches 38029.
    sink.PushAnswer(IDNO);
    Document().OnWriteToController();
    EXPECT_TRUE(Shown(kTextProgramDestroyed));
    EXPECT_TRUE(CallsOf(CHARGEUR_RETIRE_METIERS).empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_COMPARE_METIERS).empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_METIERS).empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_PROGRAMME).empty());

    // The differences refused: nothing asked after, nothing changed.
    RestartRecording();
    sink.Clear();
    transfer.libraryDifferencesAccepted = false;
    // The count so far is kept because the dialog was already shown by the two writes above; it
    // must not rise.
    const int shown = harness->dialogs.writeOptionsShown;
    Document().OnWriteToController();
    EXPECT_EQ(harness->dialogs.writeOptionsShown, shown);
    EXPECT_TRUE(CallsOf(CHARGEUR_RETIRE_METIERS).empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_PROGRAMME).empty());
}

TEST_F(DocWriteLibraries, MissingBinariesAreListedAndNothingIsWritten)
{
    answers[CHARGEUR_COMPARE_METIERS] = [](SFakeChargeurCall& call)
    {
        // Marks the first library as having no binary; the return value other than CHARGEUR_OK
        // makes the comparison fail.
        call.libraries->entries[0].missing = 1;
        return 50;
    };
    Document().OnWriteToController();
    // The line naming the library is formatted in code page 1252 and converted, because the
    // messages are compared in UTF-8.
    const std::string expected = Text(37082) + "\n" +
                                 Cp1252ToUtf8(IhmFormat(34148, {int{kLibrary}})) + "\n\n\n" +
                                 Text(37068) + "\n\n" + Text(38042);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), expected);
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_METIERS).empty());
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_PROGRAMME).empty());
    EXPECT_EQ(transfer.openSessions, 0);
}

} // namespace
