// Guards the document's compile: the wrong check pass, a cycle adjustment offered with the wrong
// factor, asked when it must not be or not asked when it must, a cancel that loses or repeats
// the command under way, and a program image that differs from what the compiler itself makes
// of the document's diagram.
#include "DocFixture.h"
#include "FakeControl.h"
#include "FakeEntries.h"

#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC42.h"
#include "dll/IDllCompileWaitSink.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/IIhmProjectColourTarget.h"
#include "platform/DynamicLibrary.h"
#include "shared/CompilateurEntry.h"
#include "shared/SCompilRapport.h"
#include "shared/SProgImage.h"

#include <cstring>
#include <memory>
#include <thread>

namespace
{

// Passed as the answer given in advance when there is none. It is neither IDYES (6) nor IDNO (7),
// so the compile has to ask.
constexpr int kAsk = 13;

/// The slow-compile question goes nowhere.
struct SNoSlowQuestion : IDllCompileWaitSink
{
    void PostSlowCompile() override {}
};

class DocCompile : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // The transfer host is attached before the new document is made, and it is where the
        // compile reports faults and where the tests cancel it.
        harness.document->AttachTransfer(transfer);
        ASSERT_TRUE(harness.document->OnNewDocument());
        CDevJ9& controller = *harness.document->GetController();
        // A base cycle of 10 ms with factors 1 to 5 allows cycles of 10 to 50 ms. The watchdog is
        // set active below because an inactive one raises the factor without asking.
        controller.GetModel().baseCycleMs = 10;
        controller.GetModel().maxCycleFactor = 5;
        Diagram().cycleFactor = 1;
        Diagram().watchdogAction = 1;
    }
    void TearDown() override
    {
        // The transfer host is declared after the harness and so is destroyed before it. Releasing
        // the document here keeps it from outliving the host it is attached to, and also from
        // outliving the compiler library.
        harness.document.reset();
        g_DllCompiler.Unload();
        DocTest::TearDown();
    }

    /// The fake compiler of the wrapper tests, answering through `respond`.
    void LoadFakeCompiler(std::function<int(SFakeCompilCall&)> respond)
    {
        // Loads a separate library through the same global wrapper that the document uses, so the
        // document's own code runs unchanged up to the compiler's entry.
        ASSERT_TRUE(g_DllCompiler.Load(std::string(J9_DLL_FAKES_DIR) + "/J9DC42_Compilateur.so"));
        using Getter = FakeCompilControl* (*)();
        auto getter = reinterpret_cast<Getter>(
            DynamicLibrary::FindSymbol(g_DllCompiler.GetModule(), "GetFakeCompilControl"));
        ASSERT_NE(getter, nullptr);
        // The control object belongs to the loaded library. The pointer is no longer valid after
        // Unload(), which is why each load fetches it again.
        control = getter();
        control->Reset();
        control->SetRespond(std::move(respond));
    }
    std::vector<int> Commands() const
    {
        std::vector<int> commands;
        for (const SFakeCompilCall& call : control->Calls())
        {
            commands.push_back(call.command);
        }
        return commands;
    }
    // Gives the live diagram, not a copy: what a test sets here is what the next compile sees, and
    // the factor a compile chooses can be read back here.
    SDiagramme& Diagram() { return *harness.document->GetGraphe()->GetDiagramme(); }

    /// An input, an on-delay and an output in a row.
    void BuildOnDelay(CIhmProjetDoc& document)
    {
        CFctBase* input = AddBlock(document, 35);
        CFctBase* delay = AddBlock(document, 6);
        CFctBase* output = AddBlock(document, 38);
        ASSERT_TRUE(input != nullptr && delay != nullptr && output != nullptr);
        CBaseGestObjet links;
        links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, delay->GetNumber(), 0));
        links.Add(new CFctLien(delay->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
        document.GetGraphe()->ApplyLinkRecords(links, true, 3);
        // The list still holds the two records after they have been applied, so they are deleted
        // here.
        links.DeleteAll();
        // An input left open would make the compile fail for a reason that the test is not about.
        ASSERT_EQ(document.GetGraphe()->GetMissingLinkCount(), 0u);
    }

    /// A generation that first finds the program too slow by the report's times.
    static std::function<int(SFakeCompilCall&)> TooSlowOnce(u32 estimated, u32 available,
                                                            u32 resourceState = 1)
    {
        // The counter is shared because std::function copies the callable; a counter held by value
        // would also be constant inside the lambda.
        auto generations = std::make_shared<int>(0);
        return [=](SFakeCompilCall& call)
        {
            // Only generations are counted. The check pass returns 0 and leaves the counter alone,
            // the first generation fills the report and fails, and a second one returns 0.
            if (call.command != COMPIL_FBD_SANS_VERIF || (*generations)++ > 0)
            {
                return 0;
            }
            call.report->cycleCost = estimated;
            call.report->cycleAvailable = available;
            call.report->programStatus = resourceState;
            return static_cast<int>(COMPIL_ERR_PERFORMANCES);
        };
    }

    SDocHarness harness;
    CIhmHeadlessTransferHost transfer;
    FakeCompilControl* control = nullptr;
};

// Option 2 selects the extended check and option 1 the normal one. Option 0 runs the normal check
// too, but lets it ask the slow-compile question, and a compile that ends without an answer
// settles the option at 1.
TEST_F(DocCompile, TheCheckPassFollowsTheCompileOptionAndLadderOnlyGenerates)
{
    struct Case
    {
        const char* name;
        int option;
        std::vector<int> commands;
        bool slowQuestion; ///< the check pass may ask the slow-compile question
        int optionAfter;
    };
    const Case cases[] = {
        {"accelerated", 2, {COMPIL_VERIFIE_ETENDU, COMPIL_FBD_SANS_VERIF}, false, 2},
        {"normal", 1, {COMPIL_VERIFIE, COMPIL_FBD_SANS_VERIF}, false, 1},
        {"not yet chosen", 0, {COMPIL_VERIFIE, COMPIL_FBD_SANS_VERIF}, true, 1},
    };
    SNoSlowQuestion slowSink;
    // The sink is present in all three cases, so it is the option, not a missing sink, that
    // decides whether the check gets a wait callback.
    transfer.slowCompileSink = &slowSink;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadFakeCompiler([](SFakeCompilCall&) { return 0; });
        harness.document->SetCompileOption(c.option);
        int result = -1;
        EXPECT_TRUE(harness.document->Compile(&result, true, 0, false, kAsk, 1));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Commands(), c.commands);
        const auto calls = control->Calls();
        EXPECT_EQ(calls[0].waitCallback != nullptr, c.slowQuestion);
        EXPECT_EQ(calls[1].waitCallback, nullptr);
        // The pointers themselves are compared: the compiler has to work on the document's own
        // diagram and controller model, not on copies.
        EXPECT_EQ(calls[0].diagram, &Diagram());
        EXPECT_EQ(calls[0].controller, &harness.document->GetController()->GetModel());
        EXPECT_EQ(harness.document->GetCompileOption(), c.optionAfter);
        // Lets the next case load the library afresh.
        g_DllCompiler.Unload();
    }
}

TEST_F(DocCompile, ALadderProgramRunsOnlyTheLadderPass)
{
    // A second harness, made for a ladder document. It is local, so it is gone before TearDown()
    // unloads the compiler.
    SDocHarness ladder(true);
    ladder.document->AttachTransfer(transfer);
    ASSERT_TRUE(ladder.document->OnNewDocument());
    LoadFakeCompiler([](SFakeCompilCall&) { return 0; });
    // The result pointer is optional; null is accepted.
    EXPECT_TRUE(ladder.document->Compile(nullptr, true, 0, false, kAsk, 1));
    EXPECT_EQ(Commands(), std::vector<int>{COMPIL_LD});
    EXPECT_NE(control->Calls()[0].indexChars, nullptr);
}

// With the factor already at its maximum of 5 there is nothing to offer, so the compile fails with
// an error instead of a question. Its two commands are the check and the one generation.
TEST_F(DocCompile, TooSlowAtTheMaximumFactorFails)
{
    LoadFakeCompiler(TooSlowOnce(25000, 10000));
    Diagram().cycleFactor = 5;
    int result = 0;
    EXPECT_FALSE(harness.document->Compile(&result, true, 0, false, kAsk, 1));
    EXPECT_EQ(result, COMPIL_ERR_PERFORMANCES);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(Text(37036)), std::string::npos);
    EXPECT_EQ(Diagram().cycleFactor, 5);
    EXPECT_EQ(Commands().size(), 2u) << "no second generation";
}

// The report gives 25000 us of work against 10000 us. Factor 2 is too little and factor 3 is
// enough, so 3 is proposed, not the maximum. Declining is not a failure: Compile() still returns
// true, and only the result tells that the program is too slow.
TEST_F(DocCompile, TooSlowProposesTheSmallestFactorThatIsEnough)
{
    struct Case
    {
        const char* name;
        int preset;
        int answer; ///< the user's answer when asked
        bool asked;
        u16 factorAfter;
        size_t generations;
    };
    const Case cases[] = {
        {"asked, yes", kAsk, IDYES, true, 3, 2},
        {"asked, no", kAsk, IDNO, true, 1, 1},
        {"yes in advance", IDYES, 0, false, 3, 2},
        {"no in advance", IDNO, 0, false, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sink.Clear();
        // An earlier case may have raised the factor to 3, so it is put back first.
        Diagram().cycleFactor = 1;
        LoadFakeCompiler(TooSlowOnce(25000, 10000));
        if (c.asked)
        {
            // Queued only when a question is expected; an unused answer would be taken by a later
            // question.
            sink.PushAnswer(c.answer);
        }
        int result = -1;
        // Base 10 ms: factor 2 gives 20000 us, factor 3 30000 us for 25000 us.
        EXPECT_TRUE(harness.document->Compile(&result, true, 0, false, c.preset, 1));
        ASSERT_EQ(Messages().size(), c.asked ? 1u : 0u);
        if (c.asked)
        {
            EXPECT_NE(Messages()[0].find("3 * 10 ms"), std::string::npos) << Messages()[0];
        }
        EXPECT_EQ(Diagram().cycleFactor, c.factorAfter);
        // One check plus the generations: after a yes the program is generated again with the new
        // factor, but the check is not repeated.
        EXPECT_EQ(Commands().size(), 1 + c.generations);
        EXPECT_EQ(result, c.factorAfter == 3 ? 0 : COMPIL_ERR_PERFORMANCES);
        g_DllCompiler.Unload();
    }
}

TEST_F(DocCompile, WithoutAFactorBelowTheMaximumThatIsEnoughTheMaximumIsOffered)
{
    // 90000 us would need factor 9, while the maximum of 5 gives only 50000 us. The maximum is
    // offered all the same, and the fake accepts the second generation.
    LoadFakeCompiler(TooSlowOnce(90000, 10000));
    sink.PushAnswer(IDYES);
    EXPECT_TRUE(harness.document->Compile(nullptr, true, 0, false, kAsk, 1));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("5 * 10 ms"), std::string::npos) << Messages()[0];
    EXPECT_EQ(Diagram().cycleFactor, 5);
}

TEST_F(DocCompile, AnInactiveWatchdogRaisesTheFactorUnasked)
{
    Diagram().watchdogAction = 0;
    // Cleared so that the check at the end shows that raising the factor marks the document as
    // modified.
    harness.document->SetModifiedFlag(false);
    LoadFakeCompiler(TooSlowOnce(25000, 10000));
    EXPECT_TRUE(harness.document->Compile(nullptr, true, 0, false, kAsk, 1));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Diagram().cycleFactor, 3);
    EXPECT_EQ(Commands().size(), 3u) << "compiled again with the new factor";
    EXPECT_TRUE(harness.document->IsModified());
}

TEST_F(DocCompile, AnExceededResourceFailsAfterItsMessage)
{
    // The time fits, with 5000 us of 10000, so only the resource state 3 is left as the cause.
    // Unlike a declined cycle change, a No here makes Compile() return false.
    LoadFakeCompiler(TooSlowOnce(5000, 10000, 3));
    sink.PushAnswer(IDNO);
    int result = 0;
    EXPECT_FALSE(harness.document->Compile(&result, true, 38021, false, kAsk, 1));
    ASSERT_EQ(Messages().size(), 1u);
    // The text number passed to Compile() must appear in the question, which offers Yes and No.
    EXPECT_NE(Messages()[0].find(Text(38021)), std::string::npos);
    EXPECT_EQ(sink.GetMessages()[0].type & MB_YESNO, static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(Diagram().cycleFactor, 1);
}

TEST_F(DocCompile, ABlockingResultIsReportedAndFailsTheCompile)
{
    // Result 61 comes from the check pass, so the compile must stop there: one command, one fault
    // mark and one message.
    LoadFakeCompiler([](SFakeCompilCall& call) { return call.command == COMPIL_VERIFIE ? 61 : 0; });
    harness.document->SetCompileOption(1);
    int result = 0;
    EXPECT_FALSE(harness.document->Compile(&result, true, 0, false, kAsk, 1));
    EXPECT_EQ(result, 61);
    EXPECT_EQ(transfer.faultMarks, 1);
    EXPECT_EQ(Commands().size(), 1u);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(Text(37029)), std::string::npos);
}

TEST_F(DocCompile, ASequenceWarningOfTheCheckIsTheResult)
{
    // A 72 from the check does not stop the compile. It is kept as the result although the fake
    // answers the other commands with 0, and it marks the fault without showing a message.
    LoadFakeCompiler([](SFakeCompilCall& call) { return call.command == COMPIL_VERIFIE ? 72 : 0; });
    harness.document->SetCompileOption(1);
    int result = 0;
    EXPECT_TRUE(harness.document->Compile(&result, true, 0, false, kAsk, 1));
    EXPECT_EQ(result, 72);
    EXPECT_EQ(transfer.faultMarks, 1);
    EXPECT_TRUE(Messages().empty());
}

/// Polls the interrupt flag as the compiler does, then ends as interrupted.
int RunUntilInterrupted(SFakeCompilCall& call)
{
    while (call.interruptFlag->load() == 0)
    {
        std::this_thread::yield();
    }
    return COMPIL_INTERROMPU;
}

TEST_F(DocCompile, ACancelKeepsTheCommandUnlessARepostWasPending)
{
    LoadFakeCompiler(RunUntilInterrupted);
    harness.document->SetCompileOption(1);
    harness.document->SetCurrentCommand(32842);
    // Returning false from the animation is the user's cancel. The current command stays set,
    // because no repeat was asked for.
    transfer.compileAnimation = [](int) { return false; };
    EXPECT_FALSE(harness.document->Compile(nullptr, true, 0, false, kAsk, 1));
    EXPECT_EQ(harness.document->GetCurrentCommand(), 32842u);
    EXPECT_TRUE(harness.host.postedCommands.empty());

    // The slow-compile dialog's accelerated choice interrupts the compile and asks for the
    // command to run again with the new option.
    transfer.compileAnimation = [this](int)
    {
        // Called while the compile is still running. It only notes that a repeat is wanted; the
        // command is posted once the interrupted compile has ended.
        harness.document->SwitchToAcceleratedCompile();
        return false;
    };
    EXPECT_FALSE(harness.document->Compile(nullptr, true, 0, false, kAsk, 1));
    EXPECT_EQ(harness.host.postedCommands, std::vector<u32>{32842});
    // The posted command starts anew, so the interrupted one must no longer count as current.
    EXPECT_EQ(harness.document->GetCurrentCommand(), 0u);
    EXPECT_FALSE(harness.document->IsRepostPending());
    EXPECT_EQ(harness.document->GetCompileOption(), 2);

    // The re-post was consumed: a later cancel posts nothing.
    transfer.compileAnimation = [](int) { return false; };
    // The repeat left the current command at 0. It is set again so that there is something a wrong
    // second post could send.
    harness.document->SetCurrentCommand(32842);
    EXPECT_FALSE(harness.document->Compile(nullptr, true, 0, false, kAsk, 1));
    EXPECT_EQ(harness.host.postedCommands.size(), 1u) << "posted once";
}

TEST_F(DocCompile, CheckProgramShowsTheResultForced)
{
    LoadFakeCompiler(TooSlowOnce(25000, 10000));
    // Declining leaves the program too slow, and that result is what the command has to show.
    sink.PushAnswer(IDNO);
    harness.document->OnCheckProgram();
    ASSERT_EQ(transfer.compileResults.size(), 1u);
    EXPECT_EQ(transfer.compileResults[0].result, COMPIL_ERR_PERFORMANCES);
    EXPECT_TRUE(transfer.compileResultsForced[0]);
    u32 estimated = 0;
    // The report is handed over as raw bytes, and the estimated cycle time is read from the four
    // bytes at offset 88.
    std::memcpy(&estimated, transfer.compileResults[0].report.data() + 88, 4);
    EXPECT_EQ(estimated, 25000u);
}

TEST_F(DocCompile, TheDocumentGivesTheImageTheCompilerAloneGives)
{
    ASSERT_TRUE(g_DllCompiler.Load(std::string(J9_PROGRAM_DIR) + "/J9DC42_Compilateur.so"));
    CIhmProjetDoc& document = *harness.document;
    document.GetController()->GetModel().flashSize = 64;
    ASSERT_NO_FATAL_FAILURE(BuildOnDelay(document));
    // Option 1 makes the document run the same two passes as the loop below; option 2 would use
    // the extended check.
    document.SetCompileOption(1);
    int result = -1;
    ASSERT_TRUE(document.Compile(&result, true, 0, false, kAsk, 1))
        << ::testing::PrintToString(Messages());
    EXPECT_EQ(result, 0);
    // Keeps a copy of the document's image, to be compared after the compiler has been called
    // directly.
    auto fromDocument = std::make_unique<SProgImage>(*document.GetProgramImage());

    // The compiler's own two passes on the document's diagram and controller.
    auto entry = reinterpret_cast<CompilateurEntry>(
        DynamicLibrary::FindSymbol(g_DllCompiler.GetModule(), "J9DC42_COMPILATEUR"));
    ASSERT_NE(entry, nullptr);
    auto image = std::make_unique<SProgImage>();
    SCompilRapport report{};
    // Stays 0, so neither pass is interrupted.
    std::atomic<int32_t> interrupt{0};
    for (const int command : {COMPIL_VERIFIE, COMPIL_FBD_SANS_VERIF})
    {
        ASSERT_EQ(entry(command, nullptr, document.GetGraphe()->GetDiagramme(),
                        &document.GetController()->GetModel(), nullptr, nullptr, nullptr,
                        image.get(), &report, nullptr, kCompilStepLimit, nullptr, &interrupt,
                        g_DllModLog.GetModule()),
                  0);
    }
    // Compares the whole structure byte for byte, so parts that the program does not use have to
    // agree as well.
    EXPECT_EQ(std::memcmp(fromDocument.get(), image.get(), sizeof(SProgImage)), 0);
    // Two empty images would also be equal, so this makes sure that there is a program in them.
    EXPECT_NE(image->cyclic[0], 0u) << "the program was generated";
}

} // namespace

namespace
{

TEST_F(DocCompile, RenumberingTheBlocksIsOneUndoStep)
{
    CIhmProjetDoc& document = *harness.document;
    CFctBase* first = AddBlock(document, 35);
    CFctBase* second = AddBlock(document, 38);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // The numbers are set with gaps, 7 and 9, so that renumbering has to change both blocks. It
    // closes the gaps to 0 and 1 in a single undo step.
    second->SetNumber(9);
    first->SetNumber(7);
    const int depth = document.GetUndoDepth();
    document.OnRenumberBlocks();
    EXPECT_EQ(document.GetUndoDepth(), depth + 1);
    EXPECT_EQ(document.GetUndoLabel(), IhmLoadString(39023));
    EXPECT_EQ(first->GetNumber(), 0);
    EXPECT_EQ(second->GetNumber(), 1);
}

TEST_F(DocCompile, ProjectColoursChangeOnOkOnlyAsOneUndoStep)
{
    CIhmProjetDoc& document = *harness.document;
    const std::array<u32, 6> before = document.GetProjectColours();
    const int depth = document.GetUndoDepth();
    document.OnProjectColours();
    EXPECT_EQ(document.GetProjectColours(), before) << "the headless dialog cancels";
    EXPECT_EQ(document.GetUndoDepth(), depth);

    // The dialog applies its choice as the colour model does: one labelled action.
    bool editBackgroundSeen = true;
    transfer.colourDialog = [&](IIhmProjectColourTarget& target)
    {
        editBackgroundSeen = target.GetEditBackground().has_value();
        std::array<u32, 6> colours = target.GetColours();
        colours[5] = 0x123456;
        // The calls between Begin and End form one undo action. Without the pair, the project
        // colours and the edit background could end up as separate steps.
        target.BeginUndoAction(IhmLoadString(39029));
        target.SetColours(colours);
        target.SetEditBackground(0x00FF00);
        target.EndUndoAction();
        return true;
    };
    document.SetModifiedFlag(false);
    document.OnProjectColours();
    EXPECT_EQ(document.GetProjectColours()[5], 0x123456u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(editBackgroundSeen) << "the headless views have no sheet";
    EXPECT_EQ(document.GetUndoDepth(), depth + 1);
    EXPECT_EQ(document.GetUndoLabel(), IhmLoadString(39029));
    // One undo must bring back all six colours, not only the one that was changed.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.GetProjectColours(), before);
}

TEST_F(DocCompile, TheBarCommandsToggleTheirBars)
{
    harness.document->ToggleFrameBar();
    harness.document->ToggleAnalogInputBar();
    harness.document->ToggleFunctionListBar();
    // The ids must arrive in the order of the three calls, each once, so a command wired to
    // another bar shows up.
    EXPECT_EQ(transfer.barsToggled, (std::vector<u32>{59628, 59627, 59636}));
}

} // namespace
