// Guards the diagnostics sheet's reads through the real loader wrapper and the fake loader: a
// controller without executable code that still opened its pages, a silent module that opened
// the sheet or said nothing, a controller in error taken as unread, a read failure shown twice,
// the module's device block left in the link context in place of the workbench's own record or
// read outside the loader lock, and a program read that a refused password or a missing
// program let through.
#include "ihm/doc/CIhmDiagnosticReader.h"

#include "DevDeviceBuilders.h"
#include "DllTestFixture.h"
#include "FakeEntries.h"
#include "dev/CDevCatalogue.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/IIhmLadderStatisticsBuilder.h"
#include "shared/ChargeurEntry.h"
#include "shared/SImageModuleComm.h"
#include "shared/SListeMetiers.h"
#include "shared/SProgImage.h"

#include <cstring>
#include <map>

namespace
{

// Runs the diagnostics reader through the real loader wrapper, with a fake loader library that
// answers each command from values set by the test. The fixture loads the library, installs Answer
// as its callback and adds one controller to the catalogue; a test then scripts return codes or
// record bytes, calls the reader and compares the pages, the records, the messages and the
// commands sent. Program reads need a controller read first, so the fixture's ReadProgram does
// both. The loader and the link context are globals shared between tests, so they are reset around
// each one.
constexpr int kController = CHARGEUR_CIBLE_CONTROLEUR;
constexpr int kModule = CHARGEUR_CIBLE_MODULE;
const std::string kModuleLine = "Communication avec le module J9MOD";

/// Counts what it is asked; gives three rungs.
class CFakeLadderBuilder : public IIhmLadderStatisticsBuilder
{
public:
    bool Build(const SProgImage&, CDevJ9&, const CIhmLoaderIdentity&,
               SIhmLadderStatistics& statistics) override
    {
        // Counted before anything else, so that a test can tell a build that was never asked for
        // from one that was.
        ++builds;
        statistics.rungsUsed = 3;
        return true;
    }
    int builds = 0;
};

class DiagnosticReaderTest : public DllWrapperTest
{
protected:
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        // The link context is global; a clean one keeps a module record left by another test out
        // of this one.
        g_LienComm = SLienComm{};
        ASSERT_TRUE(g_DllLoader.Load(kChargeurFileName));
        // The control block is looked up in the loaded library, so this has to follow the load.
        m_control = FakeControl<FakeChargeurControl>(g_DllLoader.GetModule(), kFakeChargeurControl);
        ASSERT_NE(m_control, nullptr);
        m_control->Reset();
        m_catalogue.Add(DevMakeController("FJ9C2412", 12, {3, 1, 0}, {2, 0, 7},
                                          {{1, {3, 0}, {1, 5, 0}}, {2, {3, 0}, {1, 5, 0}}})
                            .release());
        // The reference sits at byte 12 of the identity, eight characters without a terminator,
        // and must match the catalogue entry for the controller to be recognized.
        std::memcpy(m_identity.data() + 12, "FJ9C2412", 8);
        // Byte 58 gives the program's language: 2 for FBD, 1 for ladder in the outcome cases
        // below.
        m_identity[58] = 2;
        // Byte 59 takes part in the firmware check before a program read: changing it from 1 to 2
        // is enough to stop the read.
        m_identity[59] = 1, m_identity[60] = 5;
        m_control->SetRespond([this](SFakeChargeurCall& call) { return Answer(call); });
    }
    void TearDown() override
    {
        g_DllLoader.Unload();
        // The reader mutes error reports for some reads, and the wrapper keeps that setting and
        // the module-answered mark globally; both return to their defaults for the next test.
        g_DllLoader.SetReportErrors(true);
        g_DllLoader.ClearModuleAnswered();
        g_LienComm = SLienComm{};
        DllWrapperTest::TearDown();
    }

    /// The answer of the target to a command: the scripted code (0 when none) with the records
    /// the command fills.
    int Answer(SFakeChargeurCall& call)
    {
        // The wrapper's state is noted while the command runs, as it may be restored by the time
        // the reader returns. A repeated command overwrites the earlier note.
        reportsDuring[{call.target, call.command}] = g_DllLoader.GetReportErrors();
        lockHeldDuring[{call.target, call.command}] = LoaderLockHeldHere();
        // The code and the records are independent: records are filled even when the code is an
        // error. A target in error can thus return its error code and still deliver its status.
        const auto found = codes.find({call.target, call.command});
        // A state read answers stopped unless told otherwise.
        const int code = found != codes.end()                ? found->second
                         : call.command == CHARGEUR_LIT_ETAT ? CHARGEUR_A_L_ARRET
                                                             : 0;
        switch (call.command)
        {
        case CHARGEUR_LIT_IDENTITE:
            if (call.target == kController)
                std::memcpy(call.buffer, m_identity.data(), m_identity.size());
            else
                call.buffer[20] = 7;
            break;
        case CHARGEUR_LIT_ETAT:
            // The first status byte is the target's error number, with one variable per target.
            call.buffer[0] = call.target == kController ? controllerError : moduleError;
            break;
        case CHARGEUR_LIT_ENTETE:
            // Header byte 208 tells whether the program uses the communication module; the reader
            // decides from it whether to query the module.
            if (call.target == kController)
                reinterpret_cast<u8*>(&call.image->header)[208] = usesModule;
            else
                std::memcpy(call.moduleImage->bytes + 211, "Maint42", 7);
            break;
        case CHARGEUR_LIT_CONFIG_MODULE:
            // The block is written into the link context itself and not into a separate buffer, so
            // the read overwrites whatever record was there.
            std::memcpy(call.link->moduleConfig + 135, "STATION NORD", 12);
            break;
        case CHARGEUR_LIT_PROGRAMME:
            std::memcpy(call.image->header.title, "Pompe", 5);
            break;
        case CHARGEUR_LIT_METIERS:
            call.targetLibraries->count = 2;
            // Two libraries with 3 and 4 slots, so the reader's total must be 7.
            call.targetLibraries->entries[0].slotCount = 3;
            call.targetLibraries->entries[1].slotCount = 4;
            break;
        case CHARGEUR_MODULE_EFFACE_DEFAUT:
            // The fault changes only when the command arrives, so a later state read shows whether
            // the reader really asked again.
            moduleError = errorAfterClear;
            break;
        default:
            break;
        }
        return code;
    }
    /// The commands sent to a target, in order.
    std::vector<int> Commands(int target)
    {
        std::vector<int> commands;
        for (const SFakeChargeurCall& call : m_control->Calls())
            if (call.target == target)
                commands.push_back(call.command);
        return commands;
    }
    SIhmDiagnosticPages Open(bool moduleOnly)
    {
        return CIhmDiagnosticReader(m_catalogue).Open(moduleOnly, m_controllerRead, m_moduleRead);
    }
    /// The controller read as the sheet makes it, then the program read.
    bool ReadProgram(IIhmLadderStatisticsBuilder* ladder = nullptr)
    {
        const CIhmDiagnosticReader reader(m_catalogue);
        // A controller that cannot be read ends the helper here, before the program read.
        if (!reader.ReadController(m_controllerRead))
            return false;
        // The reset drops the commands of the controller read, so Commands lists only those of the
        // program read; the callback is then installed again.
        m_control->Reset();
        m_control->SetRespond([this](SFakeChargeurCall& call) { return Answer(call); });
        return reader.ReadProgram(m_controllerRead, m_host, m_dialogs, ladder, m_program);
    }

    FakeChargeurControl* m_control = nullptr;
    CDevCatalogue m_catalogue;
    std::array<u8, 196> m_identity{};
    // Return codes by target and command; a command without an entry succeeds, except the state
    // read, which answers stopped.
    std::map<std::pair<int, int>, int> codes;
    std::map<std::pair<int, int>, bool> reportsDuring;
    std::map<std::pair<int, int>, bool> lockHeldDuring;
    u8 usesModule = 0;
    u8 controllerError = 0;
    u8 moduleError = 0;
    u8 errorAfterClear = 0;
    SIhmControllerDiagnostics m_controllerRead;
    SIhmModuleDiagnostics m_moduleRead;
    SIhmProgramDiagnostics m_program;
    CIhmHeadlessTransferHost m_host;
    CIhmHeadlessDialogs m_dialogs;
};

TEST_F(DiagnosticReaderTest, AStoppedControllerOpensItsPagesWithoutTheModule)
{
    // Stopped is already the default answer; it is scripted to make the case explicit.
    codes[{kController, CHARGEUR_LIT_ETAT}] = CHARGEUR_A_L_ARRET;
    const SIhmDiagnosticPages pages = Open(false);
    EXPECT_TRUE(pages.controller);
    EXPECT_FALSE(pages.module);
    EXPECT_TRUE(m_controllerRead.identityRead);
    EXPECT_TRUE(m_controllerRead.stateRead);
    EXPECT_EQ(m_controllerRead.state, CHARGEUR_A_L_ARRET);
    ASSERT_NE(m_controllerRead.device, nullptr);
    EXPECT_EQ(m_controllerRead.device->GetReference(), "FJ9C2412");
    // The program header says the module is not used, so the module is not even probed.
    EXPECT_EQ(Commands(kModule), std::vector<int>{});
    EXPECT_EQ(Commands(kController),
              (std::vector<int>{CHARGEUR_SONDE, CHARGEUR_SONDE, CHARGEUR_LIT_IDENTITE,
                                CHARGEUR_LIT_ETAT, CHARGEUR_LIT_ENTETE}));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DiagnosticReaderTest, AProgramThatUsesTheModuleReadsItsStateToo)
{
    usesModule = 1;
    moduleError = 9;
    const SIhmDiagnosticPages pages = Open(false);
    EXPECT_TRUE(pages.controller);
    EXPECT_TRUE(pages.module);
    // Both pages exist, but the module's is not the active one when the sheet is opened for the
    // controller.
    EXPECT_FALSE(pages.moduleActive);
    EXPECT_TRUE(m_controllerRead.usesModule);
    EXPECT_EQ(m_moduleRead.status[0], 9);
    EXPECT_EQ(Commands(kModule),
              (std::vector<int>{CHARGEUR_SONDE, CHARGEUR_SONDE, CHARGEUR_LIT_ETAT}));
}

TEST_F(DiagnosticReaderTest, AControllerInErrorCountsAsRead)
{
    // This code is an error for the loader but a valid state for the sheet: the state counts as
    // read, the error number 43 is kept and no message appears.
    codes[{kController, CHARGEUR_LIT_ETAT}] = CHARGEUR_ERR_CIBLE_EN_ERREUR;
    controllerError = 43;
    EXPECT_TRUE(Open(false).controller);
    EXPECT_TRUE(m_controllerRead.stateRead);
    EXPECT_EQ(m_controllerRead.state, CHARGEUR_ERR_CIBLE_EN_ERREUR);
    EXPECT_EQ(m_controllerRead.status[0], 43);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DiagnosticReaderTest, NoExecutableCodeGivesTheModulePageAloneOnTheModuleCommand)
{
    // The failed probe ends the controller's part, but the module command goes on with the module.
    // The controller's lack of code is not reported, as it does not prevent what was asked for.
    codes[{kController, CHARGEUR_SONDE}] = CHARGEUR_ERR_PAS_DE_CODE;
    const SIhmDiagnosticPages pages = Open(true);
    EXPECT_FALSE(pages.controller);
    EXPECT_TRUE(pages.module);
    EXPECT_TRUE(pages.moduleActive);
    EXPECT_FALSE(m_controllerRead.identityRead);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DiagnosticReaderTest, NoExecutableCodeOnTheControllerCommandIsReportedOnce)
{
    codes[{kController, CHARGEUR_SONDE}] = CHARGEUR_ERR_PAS_DE_CODE;
    // Same probe answer as on the module command, but here the controller was wanted: no page
    // opens and its code is shown, just once.
    EXPECT_FALSE(Open(false).Any());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("DC46_20"), std::string::npos) << Texts()[0];
}

TEST_F(DiagnosticReaderTest, ASilentModuleOnTheModuleCommandOpensNothingAndShowsItsCode)
{
    codes[{kController, CHARGEUR_SONDE}] = CHARGEUR_ERR_PAS_DE_CODE;
    codes[{kModule, CHARGEUR_SONDE}] = CHARGEUR_ERR_PAS_DE_REPONSE;
    EXPECT_FALSE(Open(true).Any());
    // Both targets fail, yet only the module's failure is shown, with the line naming the module;
    // the controller's code stays silent.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("DC46_10"), std::string::npos) << Texts()[0];
    EXPECT_NE(Texts()[0].find(kModuleLine), std::string::npos) << Texts()[0];
}

TEST_F(DiagnosticReaderTest, AReferenceTheCatalogueLacksIsNamed)
{
    // Exactly eight characters, to replace the whole reference; the message must name it as the
    // controller gave it.
    std::memcpy(m_identity.data() + 12, "FJ9ZZZZZ", 8);
    EXPECT_FALSE(Open(false).Any());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("FJ9ZZZZZ"), std::string::npos) << Texts()[0];
    // The reading stops at the identity: without a catalogue entry, neither the state nor the
    // header is asked for.
    EXPECT_EQ(Commands(kController).back(), CHARGEUR_LIT_IDENTITE);
}

TEST_F(DiagnosticReaderTest, TheDeviceBlockIsReadUnderTheLockAndTheWorkbenchRecordPutBack)
{
    // A recognizable pattern stands in the workbench's record, so that one byte left over from the
    // module's block would be seen afterwards.
    std::memset(g_LienComm.moduleConfig, 0xAB, sizeof g_LienComm.moduleConfig);
    CIhmDiagnosticReader(m_catalogue).ReadModuleDetails(m_moduleRead);
    EXPECT_TRUE(m_moduleRead.versionsRead);
    EXPECT_EQ(m_moduleRead.identity[20], 7);
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(m_moduleRead.identification.data() + 211), 7),
        "Maint42");
    ASSERT_TRUE(m_moduleRead.deviceBlockRead);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_moduleRead.deviceBlock.data() + 135), 12),
              "STATION NORD");
    const std::pair<int, int> blockRead{kModule, CHARGEUR_LIT_CONFIG_MODULE};
    // The map gives false for a command that was never sent, so this check alone proves little;
    // the lock check after it needs a true noted during the read itself.
    EXPECT_FALSE(reportsDuring[blockRead]);
    EXPECT_TRUE(lockHeldDuring[blockRead]);
    // The fake wrote "STATION NORD" at byte 135 of this same array, so the pattern being whole
    // again shows that the record was saved and put back.
    EXPECT_TRUE(std::all_of(std::begin(g_LienComm.moduleConfig), std::end(g_LienComm.moduleConfig),
                            [](u8 byte) { return byte == 0xAB; }));
    EXPECT_TRUE(g_DllLoader.GetReportErrors());
}

TEST_F(DiagnosticReaderTest, ClearFaultSendsTheCommandAndReadsTheModuleAgain)
{
    moduleError = 5;
    // The command succeeds but the fault comes back, so the result has to depend on the state read
    // afterwards and not on the command's own code.
    errorAfterClear = 5;
    const CIhmDiagnosticReader reader(m_catalogue);
    EXPECT_FALSE(reader.ClearModuleFault(m_moduleRead));
    EXPECT_EQ(m_moduleRead.status[0], 5);
    const std::vector<int> commands = Commands(kModule);
    // Guards the index and the iterator arithmetic below, which need two commands or more.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[1], CHARGEUR_MODULE_EFFACE_DEFAUT);
    // The search starts after the clear command: a state read made before it would say nothing
    // about its effect.
    EXPECT_NE(std::find(commands.begin() + 2, commands.end(), CHARGEUR_LIT_ETAT), commands.end());
    errorAfterClear = 0;
    // The same record is used again, so its old fault number must be replaced by the new reading,
    // 0.
    EXPECT_TRUE(reader.ClearModuleFault(m_moduleRead));
    EXPECT_EQ(m_moduleRead.status[0], 0);
}

TEST_F(DiagnosticReaderTest, ProgramReadTakesTheHeaderAndTheLibrarySlots)
{
    ASSERT_TRUE(ReadProgram());
    EXPECT_TRUE(m_program.read);
    // The title is written through the image's header and found at byte 160 of the copied header
    // bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_program.header.data() + 160), 5),
              "Pompe");
    EXPECT_EQ(m_program.librarySlotsUsed, 7);
    EXPECT_FALSE(m_program.ladder.has_value());
    // The host is asked for the password check once for the read.
    EXPECT_EQ(m_host.passwordChecks, std::vector<u32>{6});
    EXPECT_EQ(Commands(kController),
              (std::vector<int>{CHARGEUR_SONDE, CHARGEUR_LIT_PROGRAMME, CHARGEUR_LIT_METIERS}));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DiagnosticReaderTest, ProgramReadOutcomes)
{
    struct Case
    {
        const char* name;
        int code;
        u8 language;
        bool read;
        int builds;
        const char* message; ///< a part of the one message shown; null: none
    };
    const Case cases[] = {
        {"FBD", 0, 2, true, 0, nullptr},
        {"ladder", 0, 1, true, 1, nullptr},
        {"ladder with an unknown library", CHARGEUR_ERR_METIER_INCONNU, 1, true, 0, nullptr},
        {"no program", CHARGEUR_ERR_PAS_DE_PROGRAMME, 2, false, 0,
         "La cible ne contient pas de programme."},
        {"refused", CHARGEUR_ERR_INTERDIT, 2, false, 0, "DC46_12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // The previous case may have left a program or ladder statistics behind, which would hide
        // a read that fills nothing.
        m_program = {};
        m_identity[58] = c.language;
        // An unknown library still counts as a program read, but the ladder statistics are not
        // built. A missing program and a refusal read nothing, the first with a sentence of its
        // own, the second with the loader's code.
        codes[{kController, CHARGEUR_LIT_PROGRAMME}] = c.code;
        CFakeLadderBuilder ladder;
        EXPECT_EQ(ReadProgram(&ladder), c.read);
        EXPECT_EQ(m_program.read, c.read);
        EXPECT_EQ(ladder.builds, c.builds);
        EXPECT_EQ(m_program.ladder.has_value(), c.builds == 1);
        if (c.message == nullptr)
        {
            EXPECT_TRUE(Texts().empty());
            continue;
        }
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_NE(Texts()[0].find(c.message), std::string::npos) << Texts()[0];
    }
}

TEST_F(DiagnosticReaderTest, ARefusedPasswordReadsNothing)
{
    m_host.passwordAccepted = false;
    EXPECT_FALSE(ReadProgram());
    // The probe comes before the password check; after the refusal no program command is sent.
    EXPECT_EQ(Commands(kController), std::vector<int>{CHARGEUR_SONDE});
}

TEST_F(DiagnosticReaderTest, AFirmwareMismatchReadsNothing)
{
    m_identity[59] = 2;
    EXPECT_FALSE(ReadProgram());
    // The lone probe shows that the controller read went through and that the program read stopped
    // before its first real command, with one message.
    EXPECT_EQ(Commands(kController), std::vector<int>{CHARGEUR_SONDE});
    EXPECT_EQ(Texts().size(), 1u);
}

} // namespace
