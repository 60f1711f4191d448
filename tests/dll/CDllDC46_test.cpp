// Guards the loader wrapper: for every command, the arguments it places, the results it takes as
// success and what "not applicable" (11) becomes; the stop and probe-with-recovery sequences;
// the code-to-message tables; and the mended concurrency: every call holds the loader lock,
// values read by two threads at once are never torn, a second transfer of the same kind is
// refused, a transfer ends before its library is unloaded or reloaded, and transfer workers
// neither show messages nor touch the progress dialog themselves.
#include "dll/CDllDC46.h"
#include "dll/IDllProgressSink.h"

#include "DllTestFixture.h"
#include "fakes/FakeEntries.h"

#include "app/SAppSettings.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

constexpr int kNoAnswer = CHARGEUR_ERR_PAS_DE_REPONSE;
const std::string kNoAnswerText = "Le p\xE9riph\xE9rique cible ne r\xE9"
                                  "agit pas.\nV\xE9rifier la "
                                  "connexion.";
// Added to a failure on target 1, between the error text and the line with its number.
const std::string kModuleLine = "\n\nCommunication avec le module J9MOD";

/// The loader's fake and the buffers the methods are given.
class DllDC46Test : public DllLoadedLibrariesTest
{
protected:
    void SetUp() override
    {
        DllLoadedLibrariesTest::SetUp();
        m_control = FakeControl<FakeChargeurControl>(g_DllLoader.GetModule(), kFakeChargeurControl);
        ASSERT_NE(m_control, nullptr);
    }
    // These settings outlive the test: the progress sink is static, and the listener, the answered
    // flag and the modem option belong to globals. The sink and the listener may refer to locals
    // of the test body, which are gone by now, so they are dropped before the base fixture takes
    // the libraries down.
    void TearDown() override
    {
        CDllDC46::SetProgressSink(nullptr);
        g_DllLoader.SetForcingsRemovedListener(nullptr);
        g_DllLoader.ClearModuleAnswered();
        g_AppSettings.connectThroughModem = false;
        DllLoadedLibrariesTest::TearDown();
    }

    /// Answers each command with the given results in turn, then with 0.
    void Script(std::map<int, std::deque<int>> answers)
    {
        // The queues are moved into the lambda, which is mutable, so each call uses up one answer
        // of its command. With 0, 0 for command 27 and 21, 22 for command 1, the calls 27, 1, 27,
        // 1 get 0, 21, 0, 22. A command that is not listed, or whose queue has run out, gets 0, so
        // a script needs only the answers that matter to its test.
        m_control->SetRespond(
            [answers = std::move(answers)](SFakeChargeurCall& call) mutable
            {
                auto found = answers.find(call.command);
                if (found == answers.end() || found->second.empty())
                    return 0;
                const int result = found->second.front();
                found->second.pop_front();
                return result;
            });
    }
    void AnswerAll(int result)
    {
        m_control->SetRespond([result](SFakeChargeurCall&) { return result; });
    }

    FakeChargeurControl* m_control = nullptr;
    /// Declared before the pointer to it, so that it exists when the pointer is taken.
    const std::unique_ptr<SModeleControleur> m_modelRecord = std::make_unique<SModeleControleur>();
    SModeleControleur* const m_model = m_modelRecord.get();
    uint8_t m_buffer[256] = {};
    uint8_t m_header[256] = {};
    // Made-up addresses, one for each argument type, to be passed on and compared. No responder
    // here reads or writes through them.
    SProgImage* const m_image = reinterpret_cast<SProgImage*>(0x10000);
    SImageModuleComm* const m_moduleImage = reinterpret_cast<SImageModuleComm*>(0x20000);
    SListeMetiers* const m_libraries = reinterpret_cast<SListeMetiers*>(0x30000);
    SListeMetiersCible* const m_targetLibraries = reinterpret_cast<SListeMetiersCible*>(0x40000);
    const SFirmware* const m_firmware = reinterpret_cast<const SFirmware*>(0x50000);
    SHorlogeCible* const m_clock = reinterpret_cast<SHorlogeCible*>(0x60000);
};

/// Which of the argument positions 3 to 18 a call filled (16, the link context, always is).
std::vector<int> FilledPositions(const SFakeChargeurCall& c)
{
    // The order is that of the entry's arguments from position 3 on: index 0 is the buffer at
    // position 3, index 13 the link at 16 and index 15 the progress callback at 18. A call that
    // sets the buffer, the link and the controller model gives {3, 16, 17}. The callback is a
    // function pointer and needs the cast to be listed with the data pointers.
    const void* const positions[] = {c.buffer,     c.version,
                                     c.image,      c.moduleImage,
                                     c.libraries,  c.targetLibraries,
                                     c.firmware,   c.moduleFirmware,
                                     c.frontPanel, c.values,
                                     c.changes,    c.header,
                                     c.clock,      c.link,
                                     c.controller, reinterpret_cast<const void*>(c.progress)};
    std::vector<int> filled;
    for (int i = 0; i < 16; ++i)
    {
        if (positions[i] != nullptr)
            filled.push_back(i + 3);
    }
    return filled;
}

/// What 11 becomes for a command.
constexpr int kElevenReported = -1; ///< a failure like any other
constexpr int kElevenKept = -2;     ///< a success, kept as 11

struct MethodCase
{
    const char* name;
    // The model is a parameter and not taken from the fixture, so that one table serves both the
    // calls with a model and the ones that must be refused without it.
    std::function<bool(const SModeleControleur* model, int* result)> call;
    int target;
    int command;
    // In ascending order, as FilledPositions builds its list. The two are compared as whole
    // vectors, so an argument too many fails as well as a missing one.
    std::vector<int> filled;
    // The results returned unchanged with true. The first one is also the answer given in the
    // placement test, so the list may not be empty.
    std::vector<int> success;
    // The result the caller gets when the library answers 11, or kElevenReported. It is 22 for
    // GetState, 40 for CompareProgram and 0 for commands such as EraseProgram.
    int eleven;
    // True for the methods that pass the controller model on and refuse a null one before the
    // library is called.
    bool needsModel;
    /// A result the command refuses, reported as such.
    int failure = kNoAnswer;
};

} // namespace

// The method table: every command the wrapper sends, on the target its caller names (the module
// methods always on target 1).
class DllDC46MethodTest : public DllDC46Test
{
protected:
    // The lambdas capture the fixture for its buffers, so the table is built anew in each test and
    // must not outlive it.
    std::vector<MethodCase> Cases()
    {
        // Read the first row as: GetState on target 2 sends command 1 with the buffer, the link
        // and the model (3, 16, 17), takes 21 and 22 as success, turns 11 into 22 and needs the
        // model. A row without a last value fails with kNoAnswer; WriteLibraries gives 51 instead,
        // which CompareLibraries takes as a success while writing does not.
        return {
            {"GetState",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.GetState(2, m_buffer, r, m); },
             2,
             1,
             {3, 16, 17},
             {21, 22},
             22,
             true},
            {"ReadIdentity",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ReadIdentity(0, m_buffer, r); },
             0,
             2,
             {3, 16},
             {0},
             0,
             false},
            {"GetPasswordState",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.GetPasswordState(0, m_buffer, r, m); },
             0,
             3,
             {3, 16, 17},
             {30, 31, 32, 33},
             30,
             true},
            {"SubmitPassword",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.SubmitPassword(0, m_buffer, r, m); },
             0,
             4,
             {3, 16, 17},
             {0, 33, 34, 35, 36, 37},
             0,
             true},
            {"CompareProgram",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.CompareProgram(0, m_buffer, m_image, r, m); },
             0,
             5,
             {3, 5, 16, 17, 18},
             {40, 41, 42},
             40,
             true},
            {"ReadProgram",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadProgram(0, m_buffer, m_image, m_header, r, m); },
             0,
             6,
             {3, 5, 14, 16, 17, 18},
             {0},
             0,
             true},
            {"CompareWithLastRead",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.CompareWithLastRead(0, m_image, r, m); },
             0,
             7,
             {5, 16, 17},
             {40, 41, 42},
             40,
             true},
            {"EraseProgram",
             [](const SModeleControleur* m, int* r) { return g_DllLoader.EraseProgram(0, r, m); },
             0,
             8,
             {16, 17},
             {0},
             0,
             true},
            {"WriteProgram",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.WriteProgram(2, m_image, r, m); },
             2,
             9,
             {5, 16, 17, 18},
             {0},
             0,
             true},
            {"ReadLibraries",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadLibraries(0, m_targetLibraries, r, m); },
             0,
             10,
             {8, 16, 17},
             {0},
             0,
             true},
            {"CompareLibraries",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.CompareLibraries(0, m_libraries, r, m); },
             0,
             11,
             {7, 16, 17},
             {0, 50, 51},
             0,
             true},
            {"WriteLibraries",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.WriteLibraries(0, m_libraries, r, m); },
             0,
             12,
             {7, 16, 17},
             {0, 50},
             0,
             true,
             51},
            {"StartMonitoring",
             [](const SModeleControleur* m, int* r)
             { return g_DllLoader.StartMonitoring(0, r, m); },
             0,
             13,
             {16, 17, 18},
             {0},
             0,
             true},
            {"StopMonitoring",
             [](const SModeleControleur* m, int* r) { return g_DllLoader.StopMonitoring(0, r, m); },
             0,
             14,
             {16, 17},
             {0},
             0,
             true},
            {"ReadParameters",
             [](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadParameters(2, r, m, nullptr); },
             2,
             15,
             {3, 12, 16, 17},
             {0},
             0,
             true},
            {"WriteInputs",
             [](const SModeleControleur* m, int* r) { return g_DllLoader.WriteInputs(3, r, m); },
             3,
             17,
             {3, 16, 17},
             {0},
             0,
             true},
            {"ReadValues",
             [](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadValues(2, r, m, nullptr); },
             2,
             18,
             {3, 12, 16, 17},
             {0},
             0,
             true},
            {"ReadValuesOnly",
             [](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadValuesOnly(0, r, m, nullptr); },
             0,
             19,
             {3, 12, 16, 17},
             {0},
             0,
             true},
            {"SendForcing",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.SendForcing(0, m_buffer, r, m); },
             0,
             20,
             {3, 16, 17},
             {0},
             0,
             true},
            {"SendKey",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.SendKey(2, m_buffer, r); },
             2,
             21,
             {3, 16},
             {0},
             0,
             false},
            {"WriteFirmware",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.WriteFirmware(0, m_firmware, r, m); },
             0,
             23,
             {9, 16, 17, 18},
             {0},
             0,
             true},
            {"RunWithInit",
             [](const SModeleControleur*, int* r) { return g_DllLoader.RunWithInit(0, r); },
             0,
             24,
             {16},
             {0},
             0,
             false},
            {"RunKeepRetained",
             [](const SModeleControleur*, int* r) { return g_DllLoader.RunKeepRetained(2, r); },
             2,
             25,
             {16},
             {0},
             0,
             false},
            {"Run",
             [](const SModeleControleur*, int* r) { return g_DllLoader.Run(3, r); },
             3,
             26,
             {16},
             {0},
             0,
             false},
            {"Stop",
             [](const SModeleControleur*, int* r) { return g_DllLoader.Stop(0, r); },
             0,
             27,
             {16},
             {0},
             0,
             false},
            {"ReadClock",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadClock(2, m_clock, r, m); },
             2,
             28,
             {15, 16, 17},
             {0},
             0,
             true},
            {"WriteClock",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.WriteClock(0, m_clock, r, m); },
             0,
             29,
             {15, 16, 17},
             {0},
             0,
             true},
            {"ReadProgramHeader",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.ReadProgramHeader(0, m_image, r, m); },
             0,
             32,
             {5, 16, 17},
             {0},
             0,
             true},
            {"SetSimulationTime",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.SetSimulationTime(2, 7, r); },
             2,
             33,
             {3, 16},
             {0},
             0,
             false},
            {"SetSimulationRate",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.SetSimulationRate(3, 10, 1, r); },
             3,
             35,
             {3, 16},
             {0},
             0,
             false},
            {"EraseLibraries",
             [](const SModeleControleur* m, int* r) { return g_DllLoader.EraseLibraries(0, r, m); },
             0,
             37,
             {16, 17},
             {0},
             0,
             true},
            {"RemoveLibraries",
             [](const SModeleControleur* m, int* r)
             { return g_DllLoader.RemoveLibraries(0, 3, 2, r, m); },
             0,
             39,
             {3, 16, 17},
             {0},
             0,
             true},
            {"SetLanguage",
             [](const SModeleControleur*, int* r) { return g_DllLoader.SetLanguage(0, 2, r); },
             0,
             41,
             {3, 16},
             {0},
             0,
             false},
            {"NotifySimulationStart",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.NotifySimulationStart(2, r); },
             2,
             43,
             {16},
             {0},
             0,
             false},
            {"NotifySimulationStop",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.NotifySimulationStop(3, r); },
             3,
             44,
             {16},
             {0},
             0,
             false},
            {"Probe",
             [this](const SModeleControleur*, int* r) { return g_DllLoader.Probe(0, m_buffer, r); },
             0,
             45,
             {3, 16},
             {0},
             0,
             false},
            {"ReadBootVersion",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ReadBootVersion(0, m_buffer, r); },
             0,
             46,
             {3, 16},
             {0},
             0,
             false},
            {"WriteSummerTime",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.WriteSummerTime(2, m_clock, r, m); },
             2,
             47,
             {15, 16, 17},
             {0},
             0,
             true},
            {"WriteDrift",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.WriteDrift(0, m_clock, r, m); },
             0,
             48,
             {15, 16, 17},
             {0},
             0,
             true},
            {"SendEraseCommand",
             [](const SModeleControleur*, int* r) { return g_DllLoader.SendEraseCommand(r); },
             0,
             49,
             {16},
             {0},
             0,
             false},
            {"CheckImage",
             [this](const SModeleControleur* m, int* r)
             { return g_DllLoader.CheckImage(0, m_image, r, m); },
             0,
             52,
             {5, 16, 17},
             {0},
             0,
             true},
            {"OpenLink",
             [](const SModeleControleur*, int* r) { return g_DllLoader.OpenLink(5, r); },
             0,
             56,
             {3, 16},
             {0},
             kElevenReported,
             false},
            {"CloseLink",
             [](const SModeleControleur*, int* r) { return g_DllLoader.CloseLink(5, r); },
             0,
             57,
             {3, 16},
             {0},
             kElevenReported,
             false},
            {"ModuleGetState",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleGetState(m_buffer, r); },
             1,
             1,
             {3, 16},
             {21, 22},
             22,
             false},
            {"ModuleReadIdentity",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleReadIdentity(m_buffer, r); },
             1,
             2,
             {3, 16},
             {0},
             0,
             false},
            {"ModuleReadProgram",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleReadProgram(m_buffer, m_moduleImage, m_header, r); },
             1,
             6,
             {3, 6, 14, 16, 18},
             {0},
             0,
             false},
            {"ModuleCompareWithLastRead",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleCompareWithLastRead(m_moduleImage, r); },
             1,
             7,
             {6, 16},
             {83, 84},
             40,
             false},
            {"ModuleErase",
             [](const SModeleControleur*, int* r) { return g_DllLoader.ModuleErase(r); },
             1,
             8,
             {16},
             {0},
             0,
             false},
            {"ModuleWriteProgram",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleWriteProgram(m_image, m_moduleImage, r); },
             1,
             9,
             {3, 5, 6, 16, 18},
             {0},
             0,
             false},
            {"ModuleWriteFirmware",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleWriteFirmware(m_firmware, r); },
             1,
             23,
             {10, 16, 18},
             {0},
             0,
             false},
            {"ModuleRunWithInit",
             [](const SModeleControleur*, int* r) { return g_DllLoader.ModuleRunWithInit(r); },
             1,
             24,
             {16},
             {0},
             0,
             false},
            {"ModuleRun",
             [](const SModeleControleur*, int* r) { return g_DllLoader.ModuleRun(r); },
             1,
             26,
             {16},
             {0},
             0,
             false},
            {"ModuleStop",
             [](const SModeleControleur*, int* r) { return g_DllLoader.ModuleStop(r); },
             1,
             27,
             {16},
             {0},
             0,
             false},
            {"ModuleReadConfig",
             [](const SModeleControleur*, int* r) { return g_DllLoader.ModuleReadConfig(r); },
             1,
             30,
             {16},
             {0},
             0,
             false},
            {"ModuleWriteConfig",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleWriteConfig(nullptr, r); },
             1,
             31,
             {16},
             {0},
             0,
             false},
            {"ModuleReadHeader",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleReadHeader(m_moduleImage, r); },
             1,
             32,
             {6, 16},
             {0},
             0,
             false},
            {"ModuleProbe",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleProbe(m_buffer, r); },
             1,
             45,
             {3, 16},
             {0},
             0,
             false},
            {"ModuleReadBootVersion",
             [this](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleReadBootVersion(m_buffer, r); },
             1,
             46,
             {3, 16},
             {0},
             0,
             false},
            {"ModuleClearFault",
             [](const SModeleControleur*, int* r) { return g_DllLoader.ModuleClearFault(r); },
             1,
             53,
             {16},
             {0},
             0,
             false},
            {"ModuleSpecialCommand 1",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleSpecialCommand(1, r); },
             1,
             54,
             {16},
             {0},
             0,
             false},
            {"ModuleSpecialCommand 0",
             [](const SModeleControleur*, int* r)
             { return g_DllLoader.ModuleSpecialCommand(0, r); },
             1,
             55,
             {16},
             {0},
             0,
             false},
        };
    }
};

TEST_F(DllDC46MethodTest, EachMethodPlacesItsArgumentsOnItsTarget)
{
    // The handles passed with a loader call, by position. There are four, one fewer than the
    // monitoring wrapper passes, since the loader's own handle is not among them.
    const std::array<void*, 4> modules = {g_DllModLog.GetModule(), g_DllSimuFbd.GetModule(),
                                          g_DllSimuLd.GetModule(), g_DllComm.GetModule()};
    for (const MethodCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        m_control->Reset();
        // The answer has to be a success of the method itself: 0 would be a failure for GetState
        // or the compares, and its message would spoil the check of the empty sink at the end.
        AnswerAll(c.success.front());
        int result = -1;
        EXPECT_TRUE(c.call(m_model, &result));
        EXPECT_EQ(result, c.success.front());
        const auto calls = m_control->Calls();
        ASSERT_EQ(calls.size(), 1u);
        const SFakeChargeurCall& call = calls[0];
        EXPECT_EQ(call.target, c.target);
        EXPECT_EQ(call.command, c.command);
        EXPECT_EQ(FilledPositions(call), c.filled);
        EXPECT_EQ(call.link, &g_LienComm);
        EXPECT_EQ(call.controller, c.needsModel ? m_model : nullptr);
        EXPECT_EQ(call.modules, modules);
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

// Three kinds of answer are tried on each method in turn: its successes, then 11, then a failure
// with and without reports. The sink is emptied between them so that each check counts only its
// own messages.
TEST_F(DllDC46MethodTest, EachMethodTakesItsAnswersAsSuccessAndReportsTheRest)
{
    for (const MethodCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        for (int answer : c.success)
        {
            SCOPED_TRACE(answer);
            AnswerAll(answer);
            int result = -1;
            EXPECT_TRUE(c.call(m_model, &result));
            EXPECT_EQ(result, answer);
        }
        EXPECT_TRUE(m_sink.GetMessages().empty());

        // For a method with a replacement result 11 is not an error: StopMonitoring returns true
        // with 0 and CompareProgram true with 40. OpenLink and CloseLink have no replacement, so
        // 11 comes back unchanged with false and the unknown-error text.
        AnswerAll(CHARGEUR_NON_APPLICABLE);
        int result = -1;
        if (c.eleven == kElevenReported)
        {
            EXPECT_FALSE(c.call(m_model, &result));
            EXPECT_EQ(result, CHARGEUR_NON_APPLICABLE);
            EXPECT_EQ(Texts(), std::vector<std::string>{"Erreur inconnue\n(erreur n\xB0 DC46_11)"});
        }
        else
        {
            EXPECT_TRUE(c.call(m_model, &result));
            EXPECT_EQ(result, c.eleven);
            EXPECT_TRUE(m_sink.GetMessages().empty());
        }
        m_sink.Clear();

        AnswerAll(c.failure);
        EXPECT_FALSE(c.call(m_model, &result));
        EXPECT_EQ(result, c.failure);
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        const std::string first = c.failure == kNoAnswer ? kNoAnswerText : "Erreur inconnue";
        // The parts come in a fixed order. ModuleRun answered with 10 gives the no-answer text, a
        // blank line, the module line and then the number DC46_10; Run on target 3 gives the same
        // without the module line. The 51 of WriteLibraries has no text of its own and starts with
        // "Erreur inconnue".
        EXPECT_EQ(m_sink.GetMessages()[0].text,
                  first + (c.target == CHARGEUR_CIBLE_MODULE ? kModuleLine : "") +
                      "\n(erreur n\xB0 DC46_" + std::to_string(c.failure) + ")");
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONERROR);
        m_sink.Clear();

        g_DllLoader.SetReportErrors(false);
        EXPECT_FALSE(c.call(m_model, &result));
        EXPECT_TRUE(m_sink.GetMessages().empty());
        g_DllLoader.SetReportErrors(true);
    }
}

TEST_F(DllDC46MethodTest, MethodsThatPassTheControllerModelRefuseToRunWithoutOne)
{
    for (const MethodCase& c : Cases())
    {
        if (!c.needsModel)
            continue;
        SCOPED_TRACE(c.name);
        // Forgets the calls of the method before, so an empty list means that the refusal came
        // before the library was entered. The refusal is silent too: the sink stays empty and the
        // caller has only the false to go by.
        m_control->Reset();
        int result = -1;
        EXPECT_FALSE(c.call(nullptr, &result));
        EXPECT_TRUE(m_control->Calls().empty());
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC46Test, SmallBuffersHoldWhatTheCommandSends)
{
    AnswerAll(0);
    int result = 0;
    // One bit and one word are set so that the expected record is not all zeros and a cleared
    // buffer cannot pass for it. Code 2 gives 0x04 in the first byte, and index 1 of the first
    // extension group gives the bytes 1 and 2 from offset 28 + 2 * 1 = 30 on.
    g_DllMonitor.SetStateValue(2, 0, CDllDC43::kKindBit, 1);
    g_DllMonitor.SetStateValue(64, 1, CDllDC43::kKindWord, 0x0102);
    SSimulatedInputs inputs;
    g_DllMonitor.CopyStateRecord(inputs);
    // Zeroed beyond the record, since the whole copied length is compared: the bytes after the
    // inputs must reach the library as zeros. The record must not be larger than kFakeBufferCopy,
    // or the copy below would run over the array.
    std::array<uint8_t, kFakeBufferCopy> inputBytes{};
    std::memcpy(inputBytes.data(), &inputs, sizeof(inputs));

    struct Case
    {
        const char* name;
        std::function<bool()> call;
        // The start of the buffer as the library finds it. The rate case gives 10 as one byte,
        // then 0x01020304 with its high byte first as 1, 2, 3, 4. The 0 that ends the short lists
        // shows that nothing follows the last argument.
        std::vector<uint8_t> bytes;
    } const cases[] = {
        {"simulation step", [&] { return g_DllLoader.SetSimulationTime(2, 7, &result); }, {7, 0}},
        {"rate, acceleration big-endian",
         [&] { return g_DllLoader.SetSimulationRate(2, 10, 0x01020304, &result); },
         {10, 1, 2, 3, 4, 0}},
        {"libraries to remove",
         [&] { return g_DllLoader.RemoveLibraries(0, 3, 2, &result, m_model); },
         {3, 2, 0}},
        {"language", [&] { return g_DllLoader.SetLanguage(0, 4, &result); }, {4, 0}},
        {"language test", [&] { return g_DllLoader.TestLanguage(0, 3, &result); }, {3, 0}},
        {"link mark", [&] { return g_DllLoader.OpenLink(9, &result); }, {9, 0}},
        {"value read, buffer zeroed",
         [&] { return g_DllLoader.ReadValues(2, &result, m_model, nullptr); },
         std::vector<uint8_t>(kFakeBufferCopy, 0)},
        {"simulated inputs", [&] { return g_DllLoader.WriteInputs(2, &result, m_model); },
         std::vector<uint8_t>(inputBytes.begin(), inputBytes.end())},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_control->Reset();
        AnswerAll(0);
        EXPECT_TRUE(c.call());
        const auto calls = m_control->Calls();
        ASSERT_EQ(calls.size(), 1u);
        // Read from the fake's copy made on entry: these methods use buffers of their own, which
        // the test cannot look at afterwards. Only as many bytes as the case lists are compared.
        EXPECT_EQ(std::vector<uint8_t>(calls[0].bufferOnEntry.begin(),
                                       calls[0].bufferOnEntry.begin() + c.bytes.size()),
                  c.bytes);
    }
}

TEST_F(DllDC46Test, StartingASimulationClearsTheSimulatedInputsFirst)
{
    AnswerAll(0);
    int result = 0;
    g_DllMonitor.SetStateValue(2, 0, CDllDC43::kKindBit, 1);
    // On target 0 the inputs stay as they are. On target 2 below the bit has gone back to 0, so a
    // new simulation does not begin with the inputs set before it.
    EXPECT_TRUE(g_DllLoader.StartMonitoring(0, &result, m_model));
    int value = 0;
    g_DllMonitor.GetStateValue(2, 0, CDllDC43::kKindBit, &value);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(g_DllLoader.StartMonitoring(2, &result, m_model));
    g_DllMonitor.GetStateValue(2, 0, CDllDC43::kKindBit, &value);
    EXPECT_EQ(value, 0);
}

TEST_F(DllDC46Test, TheModuleConfigurationGoesToTheGivenRecordOrTheLinkContext)
{
    AnswerAll(0);
    int result = 0;
    SLienComm record{};
    // A record given takes the link context's place in the call, and reading without one falls
    // back on g_LienComm. The calls are told apart by the address passed. Reading takes the record
    // last and writing takes it first.
    EXPECT_TRUE(g_DllLoader.ModuleReadConfig(&result, &record));
    EXPECT_TRUE(g_DllLoader.ModuleReadConfig(&result));
    EXPECT_TRUE(g_DllLoader.ModuleWriteConfig(&record, &result));
    const auto calls = m_control->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].link, &record);
    EXPECT_EQ(calls[1].link, &g_LienComm);
    EXPECT_EQ(calls[2].link, &record);
}

TEST_F(DllDC46Test, InitAndEveryOtherCallHoldTheLoaderLock)
{
    std::vector<bool> locked;
    m_control->SetRespond(
        [&locked](SFakeChargeurCall& call)
        {
            locked.push_back(LoaderLockHeldHere());
            // Only the version command brings a place for the version. In the two other calls this
            // pointer is null and must not be written through.
            if (call.command == CHARGEUR_VERSION)
                *call.version = kChargeurVersion;
            return 0;
        });
    SVersionDll version{};
    int result = 0;
    EXPECT_TRUE(g_DllLoader.Init(&version));
    EXPECT_TRUE(g_DllLoader.SetSimulationTime(2, 5, &result));
    EXPECT_TRUE(g_DllLoader.ReadValues(2, &result, m_model, nullptr));
    EXPECT_EQ(locked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m_control->Calls()[0].target, CHARGEUR_CIBLE_SIMU_FBD);
    EXPECT_TRUE(g_DllLoader.IsVersion(1, 17));
}

TEST_F(DllDC46Test, InitTakesNotApplicableAsSuccessWithTheVersionUnknown)
{
    AnswerAll(CHARGEUR_NON_APPLICABLE);
    SVersionDll version{};
    // Answer 11 leaves the version unread, yet Init returns true. The version then counts as
    // 255.255, which is what IsVersion is asked for next. An error such as 16 gives false and a
    // message.
    EXPECT_TRUE(g_DllLoader.Init(&version));
    EXPECT_TRUE(g_DllLoader.IsVersion(255, 255));
    AnswerAll(CHARGEUR_ERR_DLL);
    EXPECT_FALSE(g_DllLoader.Init(&version));
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Erreur lors du chargement d'une DLL\n(erreur n\xB0 DC46_16)"});
}

TEST_F(DllDC46Test, LanguageTestAnswersAreReturnedWithoutAMessage)
{
    struct Case
    {
        int answer;
        bool success;
    } const cases[] = {{0, true}, {11, true}, {72, true}, {70, false}, {10, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        AnswerAll(c.answer);
        int result = -1;
        // The answer comes back unchanged, 11 included, where SetLanguage turns it into 0. The
        // method gives true for 0, 11 and 72 and false for 70 and 10, and shows nothing either
        // way, so the caller has to judge by the result.
        EXPECT_EQ(g_DllLoader.TestLanguage(0, 1, &result), c.success);
        EXPECT_EQ(result, c.answer);
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC46Test, ASessionIdentityOtherThanAKnownControllerIsRefused)
{
    struct Case
    {
        const char* name;
        int answer;
        // The first byte of the identity. Of the values tried, 2 is accepted while 0 and 1 are
        // refused, although the call itself did not fail.
        uint8_t identity;
        bool success;
        std::vector<std::string> texts;
    } const cases[] = {
        {"known controller", 0, 2, true, {}},
        {"not applicable, nothing read", 11, 0, false, {"Mod\xE8le de contr\xF4leur inconnu"}},
        {"other controller", 0, 1, false, {"Mod\xE8le de contr\xF4leur inconnu"}},
        {"no answer", kNoAnswer, 2, false, {kNoAnswerText + "\n(erreur n\xB0 DC46_10)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        m_control->Reset();
        m_control->SetRespond(
            [&c](SFakeChargeurCall& call)
            {
                // With answer 11 the buffer is left as it came. It came zeroed, as checked below,
                // so the method sees 0, which is no known controller, and refuses; leftovers in
                // the buffer could otherwise pass for an identity.
                if (c.answer == 0)
                    call.buffer[0] = c.identity;
                return c.answer;
            });
        int result = -1;
        EXPECT_EQ(g_DllLoader.ReadIdentityInSession(0, &result), c.success);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(m_control->Calls()[0].command, CHARGEUR_LIT_IDENTITE_SESSION);
        EXPECT_EQ(m_control->Calls()[0].bufferOnEntry, (std::array<uint8_t, kFakeBufferCopy>{}));
    }
}

TEST_F(DllDC46Test, OnlyARemovalOfAllForcingsTellsTheListener)
{
    int told = 0;
    // The listener keeps a reference to a local of this test. TearDown removes it, so that it is
    // not called once told is gone.
    g_DllLoader.SetForcingsRemovedListener([&told] { ++told; });
    struct Case
    {
        const char* name;
        uint8_t action;
        int answer;
        int told;
    } const cases[] = {
        {"latch", 2, 0, 0},
        {"remove all", 4, 0, 1},
        {"remove all refused", 4, CHARGEUR_ERR_INTERDIT, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        told = 0;
        AnswerAll(c.answer);
        // The action is the second byte of the forcing list, and 4 asks for the removal of all
        // forcings. The listener is told only if the library has accepted it: with 4 and
        // CHARGEUR_ERR_INTERDIT the count stays 0.
        uint8_t list[kFakeBufferCopy] = {0, c.action};
        int result = 0;
        g_DllLoader.SetReportErrors(false);
        g_DllLoader.SendForcing(0, list, &result, m_model);
        EXPECT_EQ(told, c.told);
    }
}

// StopTarget sends the stop, reads the state and starts again while the state is 21, three rounds
// at most. In the second case the states 21 and 22 give the commands 27, 1, 27, 1 and the result
// 22. A refused stop or a failed state read ends the sequence at once, and its result goes to the
// caller.
TEST_F(DllDC46Test, StopTargetReadsTheStateUntilTheTargetHasStopped)
{
    struct Case
    {
        const char* name;
        int target;
        std::deque<int> stops;
        std::deque<int> states;
        std::vector<int> commands;
        bool success;
        // The last thing learned: 22 once stopped, 21 when the rounds have run out, or the error.
        // A state answered with 11 counts as 22 here, as it does in GetState.
        int result;
        // Giving up after three rounds has its own text without a number, while a failed command
        // is reported once with its number.
        std::vector<std::string> texts;
    } const cases[] = {
        {"stopped at once", 0, {0}, {22}, {27, 1}, true, 22, {}},
        {"stopped at the second read", 0, {0, 0}, {21, 22}, {27, 1, 27, 1}, true, 22, {}},
        {"simulator: not applicable means stopped", 2, {11}, {11}, {27, 1}, true, 22, {}},
        {"still running after three reads",
         0,
         {0, 0, 0},
         {21, 21, 21},
         {27, 1, 27, 1, 27, 1},
         false,
         21,
         {"Impossible d'arr\xEAter la cible"}},
        {"state read fails",
         0,
         {0},
         {kNoAnswer},
         {27, 1},
         false,
         kNoAnswer,
         {kNoAnswerText + "\n(erreur n\xB0 DC46_10)"}},
        {"stop refused",
         0,
         {CHARGEUR_ERR_INTERDIT},
         {},
         {27},
         false,
         CHARGEUR_ERR_INTERDIT,
         {"Cette op\xE9ration est interdite ou n\xE9"
          "cessite un mot de passe.\n(erreur n\xB0 "
          "DC46_12)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        m_control->Reset();
        Script({{CHARGEUR_ARRET, c.stops}, {CHARGEUR_LIT_ETAT, c.states}});
        int result = -1;
        EXPECT_EQ(g_DllLoader.StopTarget(c.target, &result, m_model), c.success);
        EXPECT_EQ(result, c.result);
        std::vector<int> commands;
        for (const auto& call : m_control->Calls())
        {
            commands.push_back(call.command);
            EXPECT_EQ(call.target, c.target);
        }
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(Texts(), c.texts);
    }
}

// The full sequence is a probe (45), a command that wakes the device and a second probe. For the
// controller the wake command is 51, sent to target 1; for the module itself it is 50, with
// oneAttempt off. There is one recovery only: if the second probe has no answer either, the method
// returns false.
TEST_F(DllDC46Test, ProbeWithRecoveryWakesTheModuleAndTriesOnceMore)
{
    // One call to the library, in the order made. The third value is the link context's oneAttempt
    // as the library found it on entry, because the method changes it between calls and has it
    // back at 0 at the end.
    struct Step
    {
        int target;
        int command;
        uint32_t oneAttempt;
        bool operator==(const Step&) const = default;
    };
    struct Case
    {
        const char* name;
        int target;
        // On entry, 1 asks for a recovery when the probe has no answer and 0 asks for none. On
        // return it says whether a recovery brought the answer: a device that answers the first
        // probe gives 0 though 1 was passed in.
        int answeredIn;
        // Whether the second probe is a single attempt: true gives the step {0, 45, 1} and false
        // {0, 45, 0}. The first probe does not depend on it.
        bool quickRetry;
        // A modem overrides the choice: oneAttempt is 0 in all three steps, even with a quick
        // retry asked for.
        bool modem;
        std::deque<int> probes;
        std::vector<Step> steps;
        // Result 20 is a success, since a controller without code has answered. 11 is a failure
        // but not a missing answer, so no recovery is tried for it although one was asked for.
        bool success;
        int answeredOut;
        int result;
        // Set by the recovered module, and left off by the recovered controller and by the module
        // that stayed silent. The flag is kept between calls, hence the clearing before each case.
        bool moduleAnswered;
    } const cases[] = {
        {"controller answers", 0, 1, true, false, {0}, {{0, 45, 1}}, true, 0, 0, false},
        {"controller without code answers",
         0,
         0,
         true,
         false,
         {20},
         {{0, 45, 1}},
         true,
         0,
         20,
         false},
        {"simulator does not apply", 2, 1, true, false, {11}, {{2, 45, 1}}, false, 0, 11, false},
        {"no answer, no recovery asked",
         0,
         0,
         true,
         false,
         {kNoAnswer},
         {{0, 45, 1}},
         false,
         0,
         kNoAnswer,
         false},
        {"controller recovered with a quick retry",
         0,
         1,
         true,
         false,
         {kNoAnswer, 0},
         {{0, 45, 1}, {1, 51, 1}, {0, 45, 1}},
         true,
         1,
         0,
         false},
        {"controller recovered with a full retry",
         0,
         1,
         false,
         false,
         {kNoAnswer, 0},
         {{0, 45, 1}, {1, 51, 1}, {0, 45, 0}},
         true,
         1,
         0,
         false},
        {"module not recovered",
         1,
         1,
         true,
         false,
         {kNoAnswer, kNoAnswer},
         {{1, 45, 1}, {1, 50, 0}, {1, 45, 1}},
         false,
         0,
         kNoAnswer,
         false},
        {"module recovered",
         1,
         1,
         true,
         false,
         {kNoAnswer, 0},
         {{1, 45, 1}, {1, 50, 0}, {1, 45, 1}},
         true,
         1,
         0,
         true},
        {"through a modem every attempt is a full one",
         0,
         1,
         true,
         true,
         {kNoAnswer, 0},
         {{0, 45, 0}, {1, 51, 0}, {0, 45, 0}},
         true,
         1,
         0,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_control->Reset();
        g_DllLoader.ClearModuleAnswered();
        g_AppSettings.connectThroughModem = c.modem;
        // Only the probes are scripted; the wake commands 50 and 51 get the default 0.
        Script({{CHARGEUR_SONDE, c.probes}});
        int result = -1;
        int answered = c.answeredIn;
        EXPECT_EQ(g_DllLoader.ProbeWithRecovery(c.target, &result, &answered, c.quickRetry),
                  c.success);
        EXPECT_EQ(answered, c.answeredOut);
        EXPECT_EQ(result, c.result);
        std::vector<Step> steps;
        for (const auto& call : m_control->Calls())
            steps.push_back({call.target, call.command, call.oneAttemptOnEntry});
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(g_LienComm.oneAttempt, 0u);
        EXPECT_EQ(g_DllLoader.HasModuleAnswered(), c.moduleAnswered);
    }
    // Failed probes give no message either, so a caller learns of them only from the return value
    // and the result.
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC46Test, ResultTextsOfTheControllerAndTheModule)
{
    // A device that is there and may be used: the port's text has no cause of the system.
    SetLienCommPort(g_LienComm, "/dev/null");
    struct Case
    {
        int result;
        // Results may share a text: 10 and 71 both give the no-answer text, and 15, 52 and 63 all
        // give "Erreur interne." The number in the last line tells them apart. The text of 86
        // takes in the port name set above.
        std::string text;
        // Some results have a text for the controller only: 53, 63 and 86 give "Erreur inconnue"
        // here. The other texts listed are the same in both.
        std::string moduleText;
    } const cases[] = {
        {10, kNoAnswerText, kNoAnswerText},
        {71, kNoAnswerText, kNoAnswerText},
        {12,
         "Cette op\xE9ration est interdite ou n\xE9"
         "cessite un mot de passe.",
         "Cette op\xE9ration est interdite ou n\xE9"
         "cessite un mot de passe."},
        {13,
         "Fonctionnalit\xE9 non encore impl\xE9ment\xE9"
         "e.",
         "Fonctionnalit\xE9 non encore impl\xE9ment\xE9"
         "e."},
        {14,
         "L'ordre envoy\xE9 au module chargeur/d\xE9"
         "chargeur est inconnu.",
         "L'ordre envoy\xE9 au module chargeur/d\xE9"
         "chargeur est inconnu."},
        {15, "Erreur interne.", "Erreur interne."},
        {16, "Erreur lors du chargement d'une DLL", "Erreur lors du chargement d'une DLL"},
        {17, "La cible ne contient pas de programme.", "La cible ne contient pas de programme."},
        {20,
         "La cible ne contient pas de code ex\xE9"
         "cutable.",
         "La cible ne contient pas de code ex\xE9"
         "cutable."},
        {23, "La cible est en erreur.", "La cible est en erreur."},
        {52, "Erreur interne.", "Erreur interne."},
        {53, "Le programme contient une fonction m\xE9tier inconnue", "Erreur inconnue"},
        {60,
         "Les donn\xE9"
         "es de for\xE7"
         "age sont erron\xE9"
         "es.",
         "Les donn\xE9"
         "es de for\xE7"
         "age sont erron\xE9"
         "es."},
        {61,
         "Le nombre maximum de for\xE7"
         "ages est atteint.\nLe for\xE7"
         "age n'a pas \xE9t\xE9 "
         "effectu\xE9.",
         "Le nombre maximum de for\xE7"
         "ages est atteint.\nLe for\xE7"
         "age n'a pas \xE9t\xE9 "
         "effectu\xE9."},
        {62,
         "Tentative de suppression d'un for\xE7"
         "age non existant.",
         "Tentative de suppression d'un for\xE7"
         "age non existant."},
        {63, "Erreur interne.", "Erreur inconnue"},
        {86,
         "Impossible d'ouvrir le port de communication /dev/null. Veuillez v\xE9rifier "
         "qu'il n'est pas utilis\xE9 par une autre application.",
         "Erreur inconnue"},
        {99, "Erreur inconnue", "Erreur inconnue"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        m_sink.Clear();
        const std::string tail = "\n(erreur n\xB0 DC46_" + std::to_string(c.result) + ")";
        g_DllLoader.ReportError(c.result, 0);
        g_DllLoader.ModuleReportError(c.result);
        EXPECT_EQ(Texts(),
                  (std::vector<std::string>{c.text + tail, c.moduleText + kModuleLine + tail}));
    }
}

TEST_F(DllDC46Test, APortThatIsNotThereIsReportedWithItsCauseOnThisSystem)
{
    SetLienCommPort(g_LienComm, "/dev/ttyJ9-none");
    // With a port that does not exist the message gets a further paragraph with the cause, between
    // the text of 86 and the number. Both paragraphs name the port from the link context. The test
    // therefore needs a device name that is absent on the machine that runs it.
    g_DllLoader.ReportError(86, 0);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{
                  "Impossible d'ouvrir le port de communication /dev/ttyJ9-none. Veuillez "
                  "v\xE9rifier qu'il n'est pas utilis\xE9 par une autre application.\n\n"
                  "Sous Linux : le port /dev/ttyJ9-none n'existe pas. V\xE9rifiez que le c\xE2"
                  "ble est branch\xE9 et le nom du port dans les param\xE8tres de connexion.\n"
                  "(erreur n\xB0 DC46_86)"});
}

namespace
{

/// The progress the workers post, as the progress dialog's queue would receive it.
class RecordingProgressSink : public IDllProgressSink
{
public:
    // The first three fields are in the order of PostProgress, which differs from the order in
    // which the loader calls back. The thread is noted at the moment of the post, to show who made
    // it.
    struct SPost
    {
        int total;
        int done;
        int attempt;
        std::thread::id thread;
    };
    // Runs on the transfer's worker while the test may be reading, so the list is changed under
    // the lock.
    void PostProgress(int total, int done, int attempt) override
    {
        std::lock_guard lock(m_mutex);
        m_posts.push_back({total, done, attempt, std::this_thread::get_id()});
    }
    std::vector<SPost> Posts()
    {
        std::lock_guard lock(m_mutex);
        return m_posts;
    }

private:
    std::mutex m_mutex;
    std::vector<SPost> m_posts;
};

} // namespace

TEST_F(DllDC46Test, ATransferRunsOnItsWorkerPostsItsProgressAndIsReportedWhenFinished)
{
    // Must stay alive as long as a worker can post to it: the job is waited for below, and
    // TearDown removes the sink.
    RecordingProgressSink progress;
    CDllDC46::SetProgressSink(&progress);
    // Holds the worker inside the library until the test lets go, so that the job is still running
    // when the second start is tried. Only non-fatal checks stand between the successful start and
    // the release; a fatal one would leave the test with the worker still waiting on this local.
    std::atomic<bool> release{false};
    m_control->SetRespond(
        [&release](SFakeChargeurCall& call)
        {
            // The loader calls (position, total, attempt).
            call.progress(64, 1000, 1);
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return kNoAnswer;
        });
    ASSERT_TRUE(g_DllLoader.StartProgramWrite(0, m_image, m_model));
    EXPECT_FALSE(g_DllLoader.WaitForJob(CDllDC46::Job::ProgramWrite, 50));
    // A second write would take the running one's arguments: it is refused.
    EXPECT_FALSE(g_DllLoader.StartProgramWrite(0, m_image, m_model));
    release.store(true);

    // Waiting only tells that the job has ended. Its result stays with the wrapper until FinishJob
    // takes it, which also shows the message that a direct call would have shown.
    ASSERT_TRUE(g_DllLoader.WaitForJob(CDllDC46::Job::ProgramWrite, Event::kWaitForever));
    // The worker showed nothing: its failure is reported on this thread when it is finished.
    EXPECT_TRUE(m_sink.GetMessages().empty());
    int result = -1;
    EXPECT_FALSE(g_DllLoader.FinishJob(CDllDC46::Job::ProgramWrite, &result));
    EXPECT_EQ(result, kNoAnswer);
    EXPECT_EQ(Texts(), std::vector<std::string>{kNoAnswerText + "\n(erreur n\xB0 DC46_10)"});

    const auto posts = progress.Posts();
    // The loader's (64, 1000, 1) arrives as total 1000, done 64, attempt 1: the first two change
    // places. The second post, (1, 1, 0), comes from the worker at the end even though this
    // transfer failed, so a full bar does not mean success.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].total, 1000);
    EXPECT_EQ(posts[0].done, 64);
    EXPECT_EQ(posts[0].attempt, 1);
    EXPECT_EQ(posts[1].total, 1);
    EXPECT_EQ(posts[1].done, 1);
    EXPECT_EQ(posts[1].attempt, 0);
    for (const auto& post : posts)
        EXPECT_NE(post.thread, std::this_thread::get_id());
    const auto calls = m_control->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].command, CHARGEUR_ECRIT_PROGRAMME);
    EXPECT_EQ(calls[0].image, m_image);
    // The first FinishJob has taken the result, so there is nothing left to finish and this one
    // gives false.
    EXPECT_FALSE(g_DllLoader.FinishJob(CDllDC46::Job::ProgramWrite, &result));
}

// The transfers, each started with the arguments its call needs.
class DllDC46TransferTest : public DllDC46Test
{
protected:
    struct TransferCase
    {
        const char* name;
        std::function<bool()> start;
        // The key for WaitForJob and FinishJob. The module's transfers have jobs of their own:
        // command 9 belongs to ProgramWrite in one row and to ModuleProgramWrite, on target 1, in
        // another.
        CDllDC46::Job job;
        int target;
        int command;
    };
    std::vector<TransferCase> Cases()
    {
        return {
            {"firmware", [&] { return g_DllLoader.StartFirmwareWrite(0, m_firmware, m_model); },
             CDllDC46::Job::FirmwareWrite, 0, 23},
            {"program write", [&] { return g_DllLoader.StartProgramWrite(2, m_image, m_model); },
             CDllDC46::Job::ProgramWrite, 2, 9},
            {"program read",
             [&] { return g_DllLoader.StartProgramRead(0, m_buffer, m_image, m_header, m_model); },
             CDllDC46::Job::ProgramRead, 0, 6},
            {"compare", [&] { return g_DllLoader.StartCompare(0, m_buffer, m_image, m_model); },
             CDllDC46::Job::Compare, 0, 5},
            {"monitoring", [&] { return g_DllLoader.StartMonitoringThread(0, m_model); },
             CDllDC46::Job::Monitoring, 0, 13},
            {"module firmware", [&] { return g_DllLoader.StartModuleFirmwareWrite(m_firmware); },
             CDllDC46::Job::ModuleFirmwareWrite, 1, 23},
            {"module program write",
             [&] { return g_DllLoader.StartModuleProgramWrite(m_image, m_moduleImage); },
             CDllDC46::Job::ModuleProgramWrite, 1, 9},
            {"module program read",
             [&] { return g_DllLoader.StartModuleProgramRead(m_buffer, m_moduleImage, m_header); },
             CDllDC46::Job::ModuleProgramRead, 1, 6},
        };
    }
};

TEST_F(DllDC46TransferTest, EachKindOfTransferMakesItsOwnCall)
{
    AnswerAll(0);
    for (const TransferCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        m_control->Reset();
        // A compare does not take 0 as a success: it must be answered with CHARGEUR_IDENTIQUE, or
        // FinishJob would give false and a message.
        AnswerAll(c.command == CHARGEUR_COMPARE_PROGRAMME ? CHARGEUR_IDENTIQUE : 0);
        ASSERT_TRUE(c.start());
        int result = -1;
        // No wait comes first, so FinishJob itself has to wait for the worker; the list of calls
        // read next is then complete.
        EXPECT_TRUE(g_DllLoader.FinishJob(c.job, &result));
        const auto calls = m_control->Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].target, c.target);
        EXPECT_EQ(calls[0].command, c.command);
        EXPECT_NE(calls[0].progress, nullptr);
    }
    // Without the controller model nothing starts.
    EXPECT_FALSE(g_DllLoader.StartProgramWrite(0, m_image, nullptr));
    EXPECT_FALSE(g_DllLoader.StartMonitoringThread(2, nullptr));
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC46TransferTest, WithoutTheEntryNoTransferStartsAndTheCallerIsTold)
{
    // Without the library its entry is gone as well, so each start fails before a transfer begins
    // and the message can be shown right here.
    g_DllLoader.Unload();
    for (const TransferCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        EXPECT_FALSE(c.start());
        // Told here, on the calling thread, never from a worker.
        EXPECT_EQ(Texts(), std::vector<std::string>{
                               "Module J9DC46_Chargeur.so : Erreur fonction chargeur/d\xE9"
                               "chargeur inconnue."});
        // Nothing runs, so even a wait of 0 gives true at once. FinishJob tells the difference: it
        // gives false and leaves the result at -1, since there was no job.
        EXPECT_TRUE(g_DllLoader.WaitForJob(c.job, 0));
        int result = -1;
        EXPECT_FALSE(g_DllLoader.FinishJob(c.job, &result));
        EXPECT_EQ(result, -1);
    }
}

TEST_F(DllDC46Test, UnloadOrReloadWaitsForATransferStillInTheLibrary)
{
    struct Case
    {
        const char* name;
        std::function<void()> leave;
        bool loadedAfter;
    } const cases[] = {
        {"unload", [] { g_DllLoader.Unload(); }, false},
        {"reload", [] { EXPECT_TRUE(g_DllLoader.Load(kChargeurFileName)); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::atomic<bool> ended{false};
        // The fake stays inside the library for 50 ms and sets ended just before it returns. If
        // leaving did not wait, ended would still be false, and the worker would come back into
        // code that is no longer loaded.
        m_control->SetRespond(
            [&ended](SFakeChargeurCall&)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ended.store(true);
                return 0;
            });
        // The job is ended by the unload or reload and not collected with FinishJob. The second
        // case starts the same kind again, so a job that has ended without being collected must
        // not block a new start.
        ASSERT_TRUE(g_DllLoader.StartCompare(0, m_buffer, m_image, m_model));
        c.leave();
        EXPECT_TRUE(ended.load());
        EXPECT_EQ(g_DllLoader.IsLoaded(), c.loadedAfter);

        // The next case starts from a library loaded afresh.
        ASSERT_TRUE(g_DllLoader.Load(kChargeurFileName));
        // The old control was found in the library just replaced, so its pointer may not be used
        // for the next case.
        m_control = FakeControl<FakeChargeurControl>(g_DllLoader.GetModule(), kFakeChargeurControl);
        ASSERT_NE(m_control, nullptr);
    }
}

TEST_F(DllDC46Test, ValuesReadByTwoThreadsAtOnceAreNeverTorn)
{
    // Each read fills the value image with one byte that names the read, a piece at a time as a
    // transfer from the target would, so that a copy taken while a read runs cannot be whole.
    std::atomic<int> reads{0};
    m_control->SetRespond(
        [&reads](SFakeChargeurCall& call)
        {
            // The remainder is taken first, so the value runs from 1 to 250 and is never 0, which
            // isWhole takes as not filled. Read 1 gives 2, read 2 gives 3 and read 250 gives 1, so
            // two reads in a row differ.
            const auto value = static_cast<uint8_t>(1 + ++reads % 250);
            auto* bytes = reinterpret_cast<uint8_t*>(call.values);
            constexpr std::size_t kPiece = 4096;
            for (std::size_t at = 0; at < sizeof(SValeursCible); at += kPiece)
            {
                // The last piece is cut to what is left, so the write ends with the record even
                // when its size is not a multiple of 4096. The yield after each piece gives the
                // other thread its chance to come in halfway.
                std::memset(bytes + at, value, std::min(kPiece, sizeof(SValeursCible) - at));
                std::this_thread::yield();
            }
            return 0;
        });
    // A record is whole when all its bytes equal the first and that one is not 0. Bytes 5, 5, 5, 6
    // would come from two reads, and all zeros from none.
    const auto isWhole = [](const SValeursCible& values)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&values);
        return bytes[0] != 0 && std::all_of(bytes, bytes + sizeof(SValeursCible),
                                            [&](uint8_t b) { return b == bytes[0]; });
    };
    // The polling thread reads the values over and over, taking the lock the moment it is free
    // (then leaving the other reader a moment to take it in turn).
    std::atomic<bool> stop{false};
    std::thread polling(
        [&]
        {
            while (!stop.load())
            {
                // Trying instead of waiting lets the loop look at stop again while the other
                // thread has the lock. ReadValues takes the same lock a second time on this
                // thread, so the lock has to allow that, and it must be let go as often as it was
                // taken.
                if (!DllLoaderCriticalSection().try_lock())
                    continue;
                int result = 0;
                // A null destination is allowed: the values then stay in the wrapper, where
                // CopyValues finds them.
                g_DllLoader.ReadValues(2, &result, m_model, nullptr);
                DllLoaderCriticalSection().unlock();
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
    // Meanwhile the user-interface thread reads them too, and takes the last ones read.
    auto values = std::make_unique<SValeursCible>();
    int readTorn = 0;
    int lastTorn = 0;
    for (int i = 0; i < 200; ++i)
    {
        int result = 0;
        // The copy into values has to be made while the read still holds the lock; otherwise the
        // polling thread could start its own read in the middle of it.
        ASSERT_TRUE(g_DllLoader.ReadValues(2, &result, m_model, values.get()));
        readTorn += isWhole(*values) ? 0 : 1;
        // This gives the last values read by either thread, so they may differ from the ones just
        // returned. What is checked is that they come from one read.
        g_DllLoader.CopyValues(*values);
        lastTorn += isWhole(*values) ? 0 : 1;
    }
    stop.store(true);
    polling.join();
    EXPECT_EQ(readTorn, 0);
    EXPECT_EQ(lastTorn, 0);
    // The most calls the fake had inside it at one time. A 1 shows that they followed one another,
    // which the two counts alone do not prove.
    EXPECT_EQ(m_control->MaxInside(), 1);
}
