// Guards the compile worker: the arguments the compiler gets (image zeroed and blocks sorted
// first), the slow-compile question asked once from the worker and answered from the
// user-interface thread, an interrupt that ends the compile with 53 and is waited for before
// anything the compile uses is released or its library is unloaded or reloaded, a second
// compile refused while one runs, and the result texts and blocking rule.
#include "dll/CDllDC41.h"
#include "dll/CDllDC42.h"
#include "dll/IDllCompileWaitSink.h"

#include "DllTestFixture.h"
#include "fakes/FakeEntries.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace
{

/// The slow-compile question, as the progress dialog would queue it.
class RecordingWaitSink : public IDllCompileWaitSink
{
public:
    void PostSlowCompile() override
    {
        // The thread id is a plain member, so it must be written before the atomic counter goes
        // up. A reader that has seen the counter through WaitPosted can then read the id without a
        // race.
        m_thread = std::this_thread::get_id();
        ++m_posted;
    }
    int Posted() const { return m_posted.load(); }
    std::thread::id Thread() const { return m_thread; }
    /// Waits until the question was posted (at most 5 s).
    bool WaitPosted() const
    {
        for (int i = 0; i < 5000 && m_posted.load() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Reads the counter once more, so a question posted during the last sleep still counts.
        return m_posted.load() != 0;
    }

private:
    std::atomic<int> m_posted{0};
    std::thread::id m_thread;
};

/// Whether the block sort ran.
std::atomic<bool> s_sorted{false};
// Leaves its argument untouched, which lets a test pass a made-up diagram address through the
// sort.
void RecordSort(SDiagramme*)
{
    s_sorted.store(true);
}

/// A block sort that fails, as a sort of a malformed diagram may.
void ThrowingSort(SDiagramme*)
{
    throw std::runtime_error("malformed diagram");
}

class DllDC42Test : public DllWrapperTest
{
protected:
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        // The flag is shared by the whole test file and would otherwise keep the value left by an
        // earlier test.
        s_sorted.store(false);
        // The compiler is handed the module handle of this global wrapper with each job, so the
        // logic model library has to be loaded before a compile starts.
        ASSERT_TRUE(g_DllModLog.Load(ProgramFolder() + kModLogFileName));
        ASSERT_TRUE(m_compiler.Load(kCompilateurFileName));
        // The control block belongs to the loaded library: the pointer is good only until that
        // library is unloaded, and has to be fetched again after a reload.
        m_control = FakeControl<FakeCompilControl>(m_compiler.GetModule(), kFakeCompilControl);
        ASSERT_NE(m_control, nullptr);
        // The job only points at the buffer owned by m_image, which must therefore stay alive
        // until the compile has ended.
        m_job.image = reinterpret_cast<SProgImage*>(m_image->data());
    }
    void TearDown() override
    {
        // The compiler goes first, because its Unload ends a compile that may still be using the
        // logic model library.
        m_compiler.Unload();
        g_DllModLog.Unload();
        DllWrapperTest::TearDown();
    }

    /// Polls the interrupt flag as the compiler does, then ends with 53.
    static int RunUntilInterrupted(SFakeCompilCall& call)
    {
        // Has no time limit: a test that uses it must cancel the compile, or unload or reload the
        // library, or the worker never ends.
        while (call.interruptFlag->load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return COMPIL_INTERROMPU;
    }

    CDllDC42 m_compiler;
    FakeCompilControl* m_control = nullptr;
    // Filled with 0xAA so that the zeroing done before the compile can be seen; a buffer that
    // started at zero would prove nothing.
    std::unique_ptr<std::vector<uint8_t>> m_image =
        std::make_unique<std::vector<uint8_t>>(kProgImageSize, 0xAA);
    CDllDC42::SCompileJob m_job;
};

} // namespace

TEST_F(DllDC42Test, TheCompilerGetsTheJobWithTheImageZeroedAndTheBlocksSorted)
{
    auto controller = std::make_unique<SModeleControleur>();
    auto extension = std::make_unique<SModeleExtension>();
    SCompilIndexChars indexChars{};
    m_job.command = COMPIL_LD;
    // This address and the report's below are made up. They are only passed along and compared, so
    // nothing in the test may read through them.
    m_job.diagram = reinterpret_cast<SDiagramme*>(0x1000);
    m_job.controller = controller.get();
    // Only the middle slot is filled, which shows that positions are kept: the compiler must see
    // null, the extension, null, and not a list closed up to the front.
    m_job.extensions[1] = extension.get();
    m_job.report = reinterpret_cast<SCompilRapport*>(0x2000);
    m_job.indexChars = &indexChars;
    m_job.sortBlocks = RecordSort;

    bool zeroedAndSorted = false;
    // Runs on the worker, inside the compiler call, so it sees the image and the sort flag as the
    // compiler would find them. It writes to a local of the test, which is read only after
    // WaitForCompile has returned.
    m_control->SetRespond(
        [&](SFakeCompilCall& call)
        {
            const auto* image = reinterpret_cast<const uint8_t*>(call.image);
            zeroedAndSorted = s_sorted.load() && std::all_of(image, image + kProgImageSize,
                                                             [](uint8_t b) { return b == 0; });
            return 72;
        });
    ASSERT_TRUE(m_compiler.StartCompile(m_job));
    int result = -1;
    ASSERT_TRUE(m_compiler.WaitForCompile(Event::kWaitForever, &result));
    EXPECT_EQ(result, 72);
    EXPECT_TRUE(zeroedAndSorted);

    const auto calls = m_control->Calls();
    ASSERT_EQ(calls.size(), 1u);
    const SFakeCompilCall& call = calls[0];
    EXPECT_EQ(call.command, COMPIL_LD);
    EXPECT_EQ(call.version, nullptr);
    EXPECT_EQ(call.diagram, m_job.diagram);
    EXPECT_EQ(call.controller, controller.get());
    EXPECT_EQ(call.extensions[0], nullptr);
    EXPECT_EQ(call.extensions[1], extension.get());
    EXPECT_EQ(call.extensions[2], nullptr);
    EXPECT_EQ(call.image, m_job.image);
    EXPECT_EQ(call.report, m_job.report);
    EXPECT_EQ(call.indexChars, &indexChars);
    // The test sets no step limit in the job, yet the compiler must receive 25000.
    EXPECT_EQ(call.stepLimit, 25000);
    // The job has no wait sink, so the compiler gets no callback and the question cannot be asked.
    EXPECT_EQ(call.waitCallback, nullptr);
    EXPECT_NE(call.interruptFlag, nullptr);
    EXPECT_EQ(call.modLogModule, g_DllModLog.GetModule());
    EXPECT_FALSE(m_compiler.IsCompiling());
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllDC42Test, ACompileThatThrowsEndsForItsWaiterWhoGetsTheException)
{
    m_job.diagram = reinterpret_cast<SDiagramme*>(0x1000);
    m_job.sortBlocks = ThrowingSort;
    ASSERT_TRUE(m_compiler.StartCompile(m_job));
    int result = -1;
    // The sort throws on the worker, where an uncaught exception would end the program. It is kept
    // and rethrown here, in the thread that waits for the result.
    EXPECT_THROW(m_compiler.WaitForCompile(Event::kWaitForever, &result), std::runtime_error);
    EXPECT_FALSE(m_compiler.IsCompiling());

    // The program's one compile slot is free again.
    m_job.sortBlocks = RecordSort;
    m_control->SetRespond([](SFakeCompilCall&) { return 72; });
    ASSERT_TRUE(m_compiler.StartCompile(m_job));
    ASSERT_TRUE(m_compiler.WaitForCompile(Event::kWaitForever, &result));
    EXPECT_EQ(result, 72);
}

TEST_F(DllDC42Test, AGivenUpCompileIsInterruptedAndWaitedForBeforeItsBuffersGo)
{
    m_control->SetRespond(
        [](SFakeCompilCall& call)
        {
            const int result = RunUntilInterrupted(call);
            // A compiler still finishing its pass after the flag: it must not outlive the
            // caller's wait, or it would write into a freed image.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            reinterpret_cast<uint8_t*>(call.image)[0] = 1;
            return result;
        });
    ASSERT_TRUE(m_compiler.StartCompile(m_job));
    int result = -1;
    EXPECT_FALSE(m_compiler.WaitForCompile(100, &result));
    EXPECT_TRUE(m_compiler.IsCompiling());
    // One compile at a time: a second start is refused and leaves the first one's job alone.
    EXPECT_FALSE(m_compiler.StartCompile(m_job));
    CDllDC42 other;
    EXPECT_FALSE(other.StartCompile(m_job));

    // Raises the interrupt flag, waits for the worker to end and hands back its result, here 53.
    m_compiler.CancelCompile(&result);
    EXPECT_EQ(result, COMPIL_INTERROMPU);
    EXPECT_FALSE(m_compiler.IsCompiling());
    // The worker writes this byte 30 ms after seeing the flag. Finding 1 and not the 0 left by the
    // zeroing proves that CancelCompile waited for the real end.
    EXPECT_EQ((*m_image)[0], 1);
    // The buffer may go only now that the worker has ended. The job still holds its old address,
    // so no compile may be started from it after this line.
    m_image.reset();

    m_sink.Clear();
    m_compiler.ReportError(result, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Compilation interrompue\n(erreur n\xB0 DC42_53)"});
    // The refused starts never reached the compiler: only the first job is recorded.
    EXPECT_EQ(m_control->Calls().size(), 1u);
}

TEST_F(DllDC42Test, UnloadOrReloadEndsACompileStillInTheLibraryFirst)
{
    struct Case
    {
        const char* name;
        // The action that takes the library away while the compile is still running in it.
        std::function<void(CDllDC42&)> leave;
        bool loadedAfter;
    } const cases[] = {
        {"unload", [](CDllDC42& compiler) { compiler.Unload(); }, false},
        {"reload", [](CDllDC42& compiler) { EXPECT_TRUE(compiler.Load(kCompilateurFileName)); },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::atomic<bool> ended{false};
        m_control->SetRespond(
            [&ended](SFakeCompilCall& call)
            {
                const int result = RunUntilInterrupted(call);
                // Still in the library a while after the flag: the library must outlive it.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                ended.store(true);
                return result;
            });
        ASSERT_TRUE(m_compiler.StartCompile(m_job));
        // Nothing cancels the compile explicitly. The worker can leave its loop only if Unload or
        // Load raises the interrupt flag itself.
        c.leave(m_compiler);
        // Set by the worker 30 ms after the flag, so it is true here only if the call waited for
        // the compile to finish. That wait also keeps the captured local alive for as long as the
        // worker uses it.
        EXPECT_TRUE(ended.load());
        EXPECT_FALSE(m_compiler.IsCompiling());
        EXPECT_EQ(m_compiler.IsLoaded(), c.loadedAfter);

        // The next case starts from a library loaded afresh.
        ASSERT_TRUE(m_compiler.Load(kCompilateurFileName));
        // The former control block went with the library that was unloaded, so the pointer must be
        // renewed before the next case sets its response.
        m_control = FakeControl<FakeCompilControl>(m_compiler.GetModule(), kFakeCompilControl);
        ASSERT_NE(m_control, nullptr);
    }
}

TEST_F(DllDC42Test, TheSlowCompileQuestionIsPostedOnceFromTheWorkerAndWaitsForTheAnswer)
{
    struct Case
    {
        const char* name;
        bool goOn;
        int result;
    } const cases[] = {
        {"the user lets it go on", true, 0},
        {"the user stops it", false, COMPIL_INTERROMPU},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case has its own sink, so the count of one post starts from zero. The sink must
        // outlive the compile, which the wait further down ensures.
        RecordingWaitSink sink;
        m_job.waitSink = &sink;
        std::atomic<bool> returned{false};
        m_control->SetRespond(
            [&returned](SFakeCompilCall& call)
            {
                // Blocks the worker until the question is answered or the compile is interrupted.
                call.waitCallback();
                returned.store(true);
                // Later calls of the same compile return at once.
                call.waitCallback();
                // The callback hands the compiler no answer; a refusal arrives through the
                // interrupt flag. Going on leaves the flag at 0 and the result is 0; stopping
                // raises it and the result is 53.
                return call.interruptFlag->load() != 0 ? COMPIL_INTERROMPU : COMPIL_OK;
            });
        ASSERT_TRUE(m_compiler.StartCompile(m_job));
        ASSERT_TRUE(sink.WaitPosted());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The question is out and 20 ms have passed, yet the callback has not returned: the worker
        // is really held until the answer comes.
        EXPECT_FALSE(returned.load());
        EXPECT_NE(sink.Thread(), std::this_thread::get_id());

        m_compiler.AnswerSlowCompile(c.goOn);
        int result = -1;
        ASSERT_TRUE(m_compiler.WaitForCompile(Event::kWaitForever, &result));
        EXPECT_EQ(result, c.result);
        // The compiler called back twice but the user is asked once.
        EXPECT_EQ(sink.Posted(), 1);
        EXPECT_NE(m_control->Calls().back().waitCallback, nullptr);
    }
}

TEST_F(DllDC42Test, AnInterruptReleasesAQuestionStillWaitingForItsAnswer)
{
    RecordingWaitSink sink;
    m_job.waitSink = &sink;
    m_control->SetRespond(
        [](SFakeCompilCall& call)
        {
            call.waitCallback();
            return call.interruptFlag->load() != 0 ? COMPIL_INTERROMPU : COMPIL_OK;
        });
    ASSERT_TRUE(m_compiler.StartCompile(m_job));
    ASSERT_TRUE(sink.WaitPosted());
    int result = -1;
    // No answer is ever given. The interrupt has to wake the worker held in the callback,
    // otherwise CancelCompile would wait for a thread that waits for the user, and neither would
    // move.
    m_compiler.CancelCompile(&result);
    EXPECT_EQ(result, COMPIL_INTERROMPU);
}

TEST_F(DllDC42Test, ACompileWithoutItsEntryOrImageStartsNothing)
{
    m_job.image = nullptr;
    // A missing image is refused without a message; the single text expected at the end comes from
    // the unloaded wrapper.
    EXPECT_FALSE(m_compiler.StartCompile(m_job));
    EXPECT_FALSE(m_compiler.IsCompiling());

    CDllDC42 unloaded;
    // The image is put back so that the missing library is the only reason left for the refusal.
    m_job.image = reinterpret_cast<SProgImage*>(m_image->data());
    EXPECT_FALSE(unloaded.StartCompile(m_job));
    // The two spaces after "Module" enclose the path, which is empty for a wrapper that never
    // loaded anything.
    EXPECT_EQ(Texts(), std::vector<std::string>{"Module  : Erreur fonction compilateur inconnue."});
    EXPECT_TRUE(m_control->Calls().empty());
}

// Text and blocking are separate rules. Code 0 has the unknown-error text but does not block,
// while 21 and 75 have the same text and do. Among the cases, only 0, 70, 74 and 90 let the
// program go on: 74 still counts as a warning and 75 no longer does.
TEST_F(DllDC42Test, ResultTextsAndWhichResultsBlock)
{
    struct Case
    {
        int result;
        // Several literals are cut right after an escape such as \xE9. A hexadecimal escape takes
        // in every hex digit that follows, so a next letter c, d or e would otherwise become part
        // of it.
        const char* text;
        bool blocking;
    } const cases[] = {
        {0, "Erreur inconnue", false},
        {1, "Commande inconnue", true},
        {10, "Mod\xE8le fonction non charg\xE9", true},
        {20, "Mod\xE8le J9 non charg\xE9", true},
        {21, "Erreur inconnue", true},
        {30, "Mod\xE8le performance non charg\xE9", true},
        {40, "Symb\xF4le FBD/SFC inconnu", true},
        {50,
         "Composant pr\xE9"
         "c\xE9"
         "dent non trouv\xE9",
         true},
        {51, "Erreur inconnue", true},
        {52,
         "La fonction m\xE9tier MODIF_TIME_PROG doit \xEAtre reli\xE9"
         "e \xE0 une fonction "
         "TIME_PROG",
         true},
        {53, "Compilation interrompue", true},
        {60,
         "Erreur(s) fatale(s) SFC d\xE9tect\xE9"
         "e(s)",
         true},
        {61,
         "Erreur(s) fatale(s) SFC d\xE9tect\xE9"
         "e(s)",
         true},
        {70, "Warning(s) SFC d\xE9tect\xE9(s)", false},
        {74, "Warning(s) SFC d\xE9tect\xE9(s)", false},
        {75, "Erreur inconnue", true},
        {80,
         "Type de donn\xE9"
         "e inconnu",
         true},
        {81, "Type impl\xE9ment\xE9 pour usage futur", true},
        {82,
         "Rang de g\xE9n\xE9ration (ordre de pr\xE9"
         "c\xE9"
         "dence) incoh\xE9rent",
         true},
        {83, "Instruction \xE0 g\xE9n\xE9rer non conforme", true},
        {84, "D\xE9passement capacit\xE9", true},
        {85, "Erreur inconnue", true},
        {88, "Erreur inconnue", true},
        {90,
         "Conflit performances n\xE9"
         "cessaires / disponibles",
         false},
        {91, "Mode d'adressage en zone m\xE9moire inconnu.", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        std::string text;
        CDllDC42::GetErrorText(c.result, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(CDllDC42::IsBlockingResult(c.result), c.blocking);
    }
}

TEST_F(DllDC42Test, ResultsAreShownWhateverTheReportFlagAndCanAskToGoOn)
{
    // Unlike the DC41 wrapper, where this flag silences ReportError, the compiler's results are
    // still shown.
    m_compiler.SetReportErrors(false);
    // The answer must be queued before the call, since ReportError returns what the message box
    // gives back.
    m_sink.PushAnswer(IDNO);
    EXPECT_EQ(m_compiler.ReportError(90, 38021), IDNO);
    m_compiler.ReportError(84, 0);
    ASSERT_EQ(m_sink.GetMessages().size(), 2u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, "Conflit performances n\xE9"
                                            "cessaires / disponibles\n\nVoulez-vous continuer "
                                            "?\n(erreur n\xB0 DC42_90)");
    // The non-zero second argument adds the question and turns the box into a yes/no choice; with
    // 0, as for result 84, it is a plain error box.
    EXPECT_EQ(m_sink.GetMessages()[0].type, MB_YESNO);
    EXPECT_EQ(m_sink.GetMessages()[1].type, MB_ICONERROR);
}
