// Guards the compare with the controller and the header fields it and the read-back rely on: a
// program taken as identical when its header or its module differs or could not be read, a
// field counted in the wrong class of difference, a read-back copy that takes or misses a byte,
// and a read-back that would open anything but an existing project file.
#include "TransferFixture.h"

#include "app/IhmMessageTypes.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/IhmProgramHeaders.h"
#include "shared/ChargeurEntry.h"
#include "shared/SDiagramme.h"
#include "shared/SProgImage.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace
{

constexpr unsigned kTextIdentical = 38032;
constexpr unsigned kTextDifferent = 38033;
constexpr unsigned kTextParametersDiffer = 38034;
constexpr unsigned kTextReadOrWrite = 38035;
// The operation number that the password check has to receive for a compare.
constexpr u32 kOperationCompare = 5;
// Header byte that the parameter cases alter. A difference in it alone makes the parameters
// differ, not the program.
constexpr std::size_t kDateFormat = 215;
// First of the five identification bytes, 219 to 223, in a module's program image.
constexpr std::size_t kModuleIdentity = 219;

class DocCompare : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        NewProject();
        // The controller's header is the document's own, as the compile left it.
        answers[CHARGEUR_LIT_ENTETE] = [this](SFakeChargeurCall& call)
        {
            // The diagram is looked up when the loader is called, not when the answer is
            // installed, so the header handed out follows later changes to the document.
            const auto* diagram =
                reinterpret_cast<const u8*>(harness->document->GetGraphe()->GetDiagramme());
            std::memcpy(&call.image->header, diagram, kIhmProgramHeaderSize);
            // With 0 the XOR leaves the header equal to the document's; with 1 it flips one bit of
            // the date format and nothing else.
            reinterpret_cast<u8*>(&call.image->header)[kDateFormat] ^= headerDateChange;
            // The header has been filled in even when this result is an error, so a caller that
            // ignores the result would find a matching header.
            return headerResult;
        };
    }
    CIhmProjetDoc& Document() { return *harness->document; }
    void CompareAnswers(int result)
    {
        // The verdict is captured by value because the answer is called after this helper has
        // returned.
        answers[CHARGEUR_COMPARE_PROGRAMME] = [result](SFakeChargeurCall&) { return result; };
    }

    u8 headerDateChange = 0;
    int headerResult = CHARGEUR_OK;
};

// A verdict of "identical" from the loader is not final: the header is then read and compared, and
// a changed date format turns it into differing parameters. The other verdicts stand as they are.
TEST_F(DocCompare, TheLoadersVerdictRefinedByTheHeaderGivesTheMessage)
{
    struct Case
    {
        const char* name;
        int loaderResult;
        u8 dateChange;
        bool identical;
        unsigned text; ///< the message, with 38035 after it unless identical
    };
    const Case cases[] = {
        {"identical", CHARGEUR_IDENTIQUE, 0, true, kTextIdentical},
        {"only the date format differs", CHARGEUR_IDENTIQUE, 1, false, kTextParametersDiffer},
        {"the loader finds other parameters", CHARGEUR_PARAMETRES_DIFFERENTS, 0, false,
         kTextParametersDiffer},
        {"the loader finds another program", CHARGEUR_PROGRAMMES_DIFFERENTS, 0, false,
         kTextDifferent},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the messages and calls of the previous case must go
        // before the counts below mean anything.
        sink.Clear();
        RestartRecording();
        CompareAnswers(c.loaderResult);
        headerDateChange = c.dateChange;
        EXPECT_EQ(Document().CompareWithController(true, CHARGEUR_CIBLE_CONTROLEUR), c.identical);
        ASSERT_EQ(Messages().size(), 1u);
        // Each message of difference is followed by a blank line and text 38035; the identical
        // message stands alone.
        EXPECT_EQ(Messages()[0],
                  c.identical ? Text(c.text) : Text(c.text) + "\n\n" + Text(kTextReadOrWrite));
        EXPECT_EQ(CallsOf(CHARGEUR_COMPARE_PROGRAMME).size(), 1u);
        // The header is read only when it can still change the verdict, which spares a transfer in
        // the other cases.
        EXPECT_EQ(CallsOf(CHARGEUR_LIT_ENTETE).size(),
                  c.loaderResult == CHARGEUR_IDENTIQUE ? 1u : 0u);
    }
}

TEST_F(DocCompare, SoftwareOfTheOtherLanguageDiffersWithoutATransfer)
{
    // The project was made for the other language, so reading the identity is enough to settle the
    // answer.
    connectedLanguage = 1;
    EXPECT_FALSE(Document().CompareWithController(true, CHARGEUR_CIBLE_CONTROLEUR));
    EXPECT_TRUE(Shown(kTextDifferent));
    EXPECT_TRUE(CallsOf(CHARGEUR_COMPARE_PROGRAMME).empty());
    // The full list is compared: a header read or any other command after the identity would fail
    // here too.
    EXPECT_EQ(Commands(), std::vector<int>{CHARGEUR_LIT_IDENTITE});
}

TEST_F(DocCompare, AHeaderThatCannotBeReadIsNoIdenticalProgram)
{
    CompareAnswers(CHARGEUR_IDENTIQUE);
    // The fake still supplies the document's own header with this error, so only the result code
    // can keep the compare from reporting an identical program.
    headerResult = CHARGEUR_ERR_PAS_DE_REPONSE;
    EXPECT_FALSE(Document().CompareWithController(true, CHARGEUR_CIBLE_CONTROLEUR));
    EXPECT_FALSE(Shown(kTextIdentical));
    // Exactly one message: the compare must not add a verdict of its own to the report of the
    // failed read.
    EXPECT_EQ(Messages().size(), 1u) << "the wrapper reports the failed read";
}

TEST_F(DocCompare, TheCompareCommandChecksThePasswordAndEndsItsSession)
{
    CompareAnswers(CHARGEUR_IDENTIQUE);
    Document().OnCompare();
    // One check with the compare operation, and no second one for the same command.
    EXPECT_EQ(transfer.passwordChecks, std::vector<u32>{kOperationCompare});
    EXPECT_EQ(Document().GetCurrentCommand(), 0u);
    EXPECT_TRUE(Shown(kTextIdentical));
    // Sessions opened and closed must balance, after a completed compare as well as after the
    // refused password below.
    EXPECT_EQ(transfer.openSessions, 0);
    EXPECT_TRUE(transfer.moduleCommands.empty()) << "no module answered";

    RestartRecording();
    sink.Clear();
    transfer.passwordAccepted = false;
    Document().OnCompare();
    // A refused password has to stop the command before the program is compared, yet the session
    // still has to be closed.
    EXPECT_TRUE(CallsOf(CHARGEUR_COMPARE_PROGRAMME).empty());
    EXPECT_EQ(transfer.openSessions, 0);
}

// The loader's verdict comes first. Only when it says "same" do the five identification bytes
// decide between identical and differing parameters. "Not applicable" is neither: the compare
// returns false with a message that nothing was compared.
TEST_F(DocCompare, AModuleIsTheSameOnlyWhenItSaysSoAndItsIdentificationMatches)
{
    struct Case
    {
        const char* name;
        int loaderResult; ///< of the module compare
        u8 identityChange;
        bool identical;
        unsigned text; ///< 0: the message that nothing was compared
    };
    const Case cases[] = {
        {"same, same identification", CHARGEUR_MODULE_IDENTIQUE, 0, true, kTextIdentical},
        {"same, another identification", CHARGEUR_MODULE_IDENTIQUE, 4, false,
         kTextParametersDiffer},
        {"different", CHARGEUR_MODULE_DIFFERENT, 0, false, kTextParametersDiffer},
        {"not applicable", CHARGEUR_NON_APPLICABLE, 0, false, 0},
    };
    // Stands in for the module image on the document's side and gives it the identification 0x30
    // to 0x34. The controller's side below starts from the same five bytes.
    transfer.moduleImageBuilder = [](const std::string&, std::array<u8, 29300>& image)
    {
        for (std::size_t i = 0; i < 5; ++i)
        {
            image[kModuleIdentity + i] = static_cast<u8>(0x30 + i);
        }
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sink.Clear();
        RestartRecording();
        const u8 change = c.identityChange;
        answers[CHARGEUR_LIT_PROGRAMME] = [change](SFakeChargeurCall& call)
        {
            for (std::size_t i = 0; i < 5; ++i)
            {
                call.buffer[kModuleIdentity + i] = static_cast<u8>(0x30 + i);
            }
            // Only the last of the five bytes changes, from 0x34 to 0x30 when the change is 4, so
            // a compare that stops one byte early would wrongly report the same module.
            call.buffer[kModuleIdentity + 4] ^= change;
            return static_cast<int>(CHARGEUR_OK);
        };
        const int result = c.loaderResult;
        answers[CHARGEUR_COMPARE_DERNIERE_LECTURE] = [result](SFakeChargeurCall&)
        { return result; };

        EXPECT_EQ(Document().CompareCommModule(true), c.identical);
        ASSERT_EQ(Messages().size(), 1u);
        if (c.text == kTextIdentical)
        {
            EXPECT_EQ(Messages()[0], Text(kTextIdentical));
        }
        else if (c.text != 0)
        {
            EXPECT_EQ(Messages()[0], Text(c.text) + "\n\n" + Text(kTextReadOrWrite));
        }
        else
        {
            // Only the wrong message is ruled out here; the wording for "nothing compared" is left
            // open.
            EXPECT_NE(Messages()[0], Text(kTextIdentical));
        }
        const std::vector<SFakeChargeurCall> compares = CallsOf(CHARGEUR_COMPARE_DERNIERE_LECTURE);
        ASSERT_EQ(compares.size(), 1u);
        // The compare must be addressed to the module; sent to the controller, it would judge the
        // wrong program.
        EXPECT_EQ(compares[0].target, CHARGEUR_CIBLE_MODULE);
    }
}

// ---- The header fields ----

/// Bytes of the header in a set, by ranges.
std::set<std::size_t> Bytes(std::initializer_list<std::pair<std::size_t, std::size_t>> ranges)
{
    std::set<std::size_t> bytes;
    for (const auto& [first, last] : ranges)
    {
        for (std::size_t i = first; i <= last; ++i)
        {
            bytes.insert(i);
        }
    }
    return bytes;
}

// Flips one header byte at a time and checks the class of the result, over the whole header. Bytes
// in neither set must not count: a change at 186, for instance, still gives equal headers. The
// ranges meet without overlapping, so 269 is a program difference and 270 a parameter difference.
TEST(IhmProgramHeaders, EachFieldCountsInItsClassOfDifference)
{
    // Extension keys, names, versions and the bytes beside the versions.
    const std::set<std::size_t> program = Bytes({{257, 269}, {307, 319}});
    // Extension settings, author, title, version, 199, language, lock, cycle factor, watchdog,
    // PWM, filter, date format.
    const std::set<std::size_t> parameters = Bytes({{270, 306},
                                                    {320, 356},
                                                    {128, 183},
                                                    {184, 185},
                                                    {199, 200},
                                                    {204, 204},
                                                    {210, 211},
                                                    {212, 215}});
    std::vector<u8> document(kIhmProgramHeaderSize, 0x11);
    for (std::size_t i = 0; i < kIhmProgramHeaderSize; ++i)
    {
        SCOPED_TRACE(i);
        // A fresh copy for each byte, so that exactly one position differs.
        std::vector<u8> read = document;
        read[i] ^= 0xFF;
        const int expected = program.contains(i)      ? kIhmProgramsDiffer
                             : parameters.contains(i) ? kIhmParametersDiffer
                                                      : kIhmHeadersSame;
        EXPECT_EQ(IhmCompareProgramHeaders(read.data(), document.data()), expected);
    }
    // A program difference outweighs a parameter one.
    std::vector<u8> read = document;
    // Byte 215 belongs to the parameters and byte 319 to the program. As the lower one is the
    // parameter, a compare that returned at the first difference would give the wrong class.
    read[215] ^= 1;
    read[319] ^= 1;
    EXPECT_EQ(IhmCompareProgramHeaders(read.data(), document.data()), kIhmProgramsDiffer);
}

// The copied fields are not simply those that are compared. Bytes 267, 269, 317 and 319 count as a
// program difference but are not copied, while the bytes 186 to 193 are copied although a
// difference in them is not reported.
TEST(IhmProgramHeaders, TheReadBackOfParametersCopiesExactlyItsFields)
{
    // Settings, author, title, version, model name, key and version bytes 194-204, password,
    // module flag, cycle factor to the program sizes, byte 256, each extension's key, name and
    // two version bytes.
    const std::set<std::size_t> copied = Bytes({{270, 306},
                                                {320, 356},
                                                {128, 159},
                                                {160, 183},
                                                {184, 185},
                                                {186, 193},
                                                {194, 204},
                                                {206, 207},
                                                {208, 208},
                                                {210, 211},
                                                {212, 215},
                                                {216, 229},
                                                {256, 256},
                                                {257, 266},
                                                {268, 268},
                                                {307, 316},
                                                {318, 318}});
    // The source is all 0xA5 and the target all 0x00, so each target byte shows whether it was
    // copied. One loop thus finds both a missed byte and one taken too many.
    std::vector<u8> read(kIhmProgramHeaderSize, 0xA5);
    std::vector<u8> document(kIhmProgramHeaderSize, 0x00);
    IhmCopyHeaderFields(read.data(), document.data());
    for (std::size_t i = 0; i < kIhmProgramHeaderSize; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(document[i], copied.contains(i) ? 0xA5 : 0x00);
    }
}

TEST_F(DocCompare, TheDocumentComparesAndCopiesOnlyWithItsDiagram)
{
    std::vector<u8> read(kIhmProgramHeaderSize, 0);
    // Points into the document's live diagram, so the copy made further down can be read through
    // it.
    auto* diagram = reinterpret_cast<u8*>(Document().GetGraphe()->GetDiagramme());
    std::memcpy(read.data(), diagram, kIhmProgramHeaderSize);
    EXPECT_EQ(Document().CompareProgramHeaders(read.data()), kIhmHeadersSame);
    read[kDateFormat] ^= 1;
    // Lies in the settings range 270 to 306, so with the date format there are two parameter
    // differences and still no program difference.
    read[300] ^= 0x40; // an extension setting
    EXPECT_EQ(Document().CompareProgramHeaders(read.data()), kIhmParametersDiffer);
    Document().CopyHeaderFromReadProgram(read.data());
    EXPECT_EQ(diagram[kDateFormat], read[kDateFormat]);
    EXPECT_EQ(diagram[300], read[300]);
    EXPECT_EQ(Document().CompareProgramHeaders(read.data()), kIhmHeadersSame);

    // No project was created in this document, so it has no diagram to compare with. The answer is
    // the strongest difference, so that nothing is taken as identical by mistake.
    CIhmProjetDoc bare;
    EXPECT_EQ(bare.CompareProgramHeaders(read.data()), kIhmProgramsDiffer);
}

TEST_F(DocCompare, AReadBackOpensOnlyAnExistingProjectFile)
{
    const std::string user = TempPath("user") + "/";
    std::filesystem::create_directories(user);
    const std::string project = user + "ligne.pj9";
    // One byte of content is enough: the check goes by the name and the kind of file, not by
    // whether it holds a project.
    std::ofstream(project) << "x";
    std::ofstream(user + "LIGNE2.PJ9") << "x";
    std::ofstream(user + "notes.txt") << "x";
    std::filesystem::create_directories(user + "dossier.pj9");
    // The pipe has the right extension. Opening one for reading can block until a writer appears,
    // so its kind must be found without opening it.
    ASSERT_EQ(mkfifo((user + "tube.pj9").c_str(), 0600), 0);
    struct Case
    {
        const char* name;
        // Text placed at the start of the header, where the path field has 128 bytes. The bytes
        // after a shorter text stay 0 and end it.
        std::string field;
        std::string expected;
    };
    // A bare name is completed with the user folder, so "ligne.pj9" gives the same path as the
    // full one. The extension is matched in either case, but the path comes back as written. Every
    // refusal gives an empty string.
    const Case cases[] = {
        {"an existing project", project, project},
        {"a short name, in the user folder", "ligne.pj9", project},
        {"the extension in capitals", user + "LIGNE2.PJ9", user + "LIGNE2.PJ9"},
        {"missing", user + "absent.pj9", ""},
        {"another extension", user + "notes.txt", ""},
        {"a folder", user + "dossier.pj9", ""},
        {"a pipe", user + "tube.pj9", ""},
        {"a device", "/dev/null", ""},
        {"a control character", user + "li\ngne.pj9", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<u8> header(kIhmProgramHeaderSize, 0);
        std::memcpy(header.data(), c.field.data(), std::min<std::size_t>(c.field.size(), 128));
        EXPECT_EQ(IhmReadBackProjectPath(header.data(), user), c.expected);
    }
    // A field of 128 bytes without NUL is read as 128 characters, never beyond.
    std::vector<u8> header(kIhmProgramHeaderSize, 'a');
    // The header holds no NUL anywhere, so only the length of the field can end the text.
    EXPECT_EQ(IhmReadBackProjectPath(header.data(), user), "");
}

} // namespace
