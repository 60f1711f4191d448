// Guards monitoring end to end: the document, the program folder's loader, link and monitoring
// library against a virtual controller whose memory the FBD simulator kernel serves. A
// monitoring that starts on a program the controller does not hold, or whose live values do
// not follow the controller's inputs, or that goes on talking over a link that failed, shows
// here.
#include "CVirtualKernelSlave.h"
#include "ControllerLineFixture.h"
#include "MonitorThreadFakes.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "dll/DllLinkContext.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/SIhmWriteOptions.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SLienComm.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr u32 kCommandMonitoring = 32813;
constexpr u32 kCommandEdition = 32811;
constexpr unsigned kTextDifferent = 38033;

/// The controller's memory as the simulator kernel serves it: little-endian, the output and
/// internal words where the FBD kernel keeps them.
SVirtualControllerSetup KernelSetup()
{
    SVirtualControllerSetup setup;
    setup.littleEndian = true;
    setup.outputWordBase = 0x0400;
    setup.internalWordBase = 0x0600;
    return setup;
}

class DocMonitorLine : public ControllerLineTest
{
protected:
    DocMonitorLine() : ControllerLineTest(kCompiler | kMonitor, KernelSetup()) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ControllerLineTest::SetUp());
        auto controller = MakeController();
        SetProgramMemory(*controller, true);
        controller->SelectMode(2);
        slave = std::make_shared<CVirtualKernelSlave>(KernelSetup(), controller->GetModel());
        device.SetSlave(1, slave);
        PokeIdentity(*slave);
        catalogue.Add(controller.release());

        transfer.tickTimer = &timer;
        harness.host.catalogue = &catalogue;
        transfer.readsPasswordState = true;
        harness.document->AttachTransfer(transfer);
        ASSERT_TRUE(harness.document->OnNewDocument());
        ASSERT_TRUE(harness.document->ApplyControllerChoice(
            *static_cast<CDevJ9*>(catalogue.GetHead()), false));
        harness.document->SetCompileOption(1);
        BuildInputToOutput();
    }
    void TearDown() override
    {
        // A run still on is left as the user leaves it, which gives the monitoring's line back.
        if (harness.document->GetMode() != CIhmProjetDoc::kModeEdition)
        {
            sink.PushAnswer(IDNO);
            harness.document->OnModeCommand(kCommandEdition);
        }
        harness.document->GetMonitorThread().Stop();
        harness.document.reset();
        ControllerLineTest::TearDown();
    }

    /// Input 1 straight to output 1.
    void BuildInputToOutput()
    {
        CIhmProjetDoc& document = *harness.document;
        input = AddBlock(document, 35);
        CFctBase* output = AddBlock(document, 38);
        ASSERT_TRUE(input != nullptr && output != nullptr);
        input->SetParam(0, 1);
        output->SetParam(0, 1);
        CBaseGestObjet links;
        links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
        document.GetGraphe()->ApplyLinkRecords(links, true, 3);
        links.DeleteAll();
    }
    /// The program written and the controller run.
    void WriteAndRun()
    {
        harness.dialogs.writeOptions = [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
        {
            options.saveFirst = false;
            options.runAfter = true;
            return true;
        };
        harness.document->OnWriteToController();
        ASSERT_FALSE(sink.GetSplashes().empty()) << ::testing::PrintToString(Messages());
        const auto lock = device.Lock();
        ASSERT_TRUE(slave->ProgramLoaded());
    }
    /// One kernel step with those inputs, one polling tick, the snapshot consumed.
    void Poll(u8 inputs)
    {
        {
            const auto lock = device.Lock();
            slave->SetInputs(inputs);
            slave->Tick(3);
        }
        CIhmProjetDoc& document = *harness.document;
        timer.RunTicks(document.GetMonitorThread());
        CIhmMonitorThread& thread = document.GetMonitorThread();
        ASSERT_TRUE(document.CheckPollResults(true) && document.TrackRunState(true) &&
                    document.RefreshFrontPanel(true))
            << thread.GetRunStateFlag() << thread.GetRunState() << " panel "
            << thread.GetFrontPanelFlag() << thread.GetFrontPanelCode() << " values "
            << thread.GetValuesFlag() << thread.GetValuesCode() << " "
            << ::testing::PrintToString(Messages());
        document.RefreshLiveValues();
    }
    /// The input block's output as the live values show it.
    s32 InputValue() const { return input->GetBlocDiagramme()->outputs[0].links->value; }

    std::shared_ptr<CVirtualKernelSlave> slave;
    CSteppedTickTimer timer;
    SDocHarness harness;
    CIhmHeadlessTransferHost transfer;
    CFctBase* input = nullptr;
};

TEST_F(DocMonitorLine, TheLiveValuesFollowTheControllersInputs)
{
    ASSERT_NO_FATAL_FAILURE(WriteAndRun());
    sink.Clear();
    timer.Allow(1);
    harness.document->OnModeCommand(kCommandMonitoring);
    timer.WaitUntilIdle(harness.document->GetMonitorThread());
    ASSERT_EQ(harness.document->GetMode(), CIhmProjetDoc::kModeMonitoring)
        << ::testing::PrintToString(Messages());
    // The first refresh sets the values the later ones are compared with.
    ASSERT_NO_FATAL_FAILURE(Poll(0));
    EXPECT_EQ(InputValue(), 0);
    for (const u8 inputs : {1, 0, 1})
    {
        SCOPED_TRACE(static_cast<int>(inputs));
        ASSERT_NO_FATAL_FAILURE(Poll(inputs));
        EXPECT_EQ(InputValue(), inputs);
        const auto lock = device.Lock();
        EXPECT_EQ(slave->Outputs() & 1, inputs) << "the program runs in the controller";
    }
    harness.document->OnModeCommand(kCommandEdition);
    EXPECT_EQ(harness.document->GetMode(), CIhmProjetDoc::kModeEdition);
}

TEST_F(DocMonitorLine, AnotherProgramInTheControllerKeepsTheProjectInEdition)
{
    ASSERT_NO_FATAL_FAILURE(WriteAndRun());
    // The project changes after the write: a second output on the input.
    CFctBase* output = AddBlock(*harness.document, 38);
    ASSERT_NE(output, nullptr);
    sink.Clear();
    harness.document->OnModeCommand(kCommandMonitoring);
    EXPECT_EQ(harness.document->GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_FALSE(harness.document->GetMonitorThread().IsWorkerAlive());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].find(Text(kTextDifferent)), 0u) << ::testing::PrintToString(Messages());
}

TEST_F(DocMonitorLine, ALineThatFallsSilentDuringTheStartStartsNoRun)
{
    ASSERT_NO_FATAL_FAILURE(WriteAndRun());
    CIhmProjetDoc& document = *harness.document;
    // A first start tells how many requests it makes.
    device.ClearTranscript();
    timer.Allow(1);
    document.OnModeCommand(kCommandMonitoring);
    timer.WaitUntilIdle(document.GetMonitorThread());
    ASSERT_EQ(document.GetMode(), CIhmProjetDoc::kModeMonitoring);
    // Left before any refresh: no live value was read, so none is offered as initial value
    // (38096), and the program keeps its own.
    sink.Clear();
    document.OnModeCommand(kCommandEdition);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(input->GetParamValue(0)->programmed, 1);
    const int requests = static_cast<int>(device.Transcript().size());
    ASSERT_GT(requests, 4);

    sink.Clear();
    timer.Reset();
    device.InjectFault({VirtualFault::Delay, requests / 2, 0});
    device.InjectFault({VirtualFault::Silence, -1, 0});
    timer.Allow(1);
    document.OnModeCommand(kCommandMonitoring);
    EXPECT_EQ(document.GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_FALSE(document.GetMonitorThread().IsWorkerAlive());
    EXPECT_FALSE(transfer.timerView.has_value());
    EXPECT_EQ(transfer.openSessions, 0);
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("DC46_"), std::string::npos)
        << ::testing::PrintToString(Messages());

    device.ClearFaults();
    sink.Clear();
    timer.Reset();
    timer.Allow(1);
    document.OnModeCommand(kCommandMonitoring);
    timer.WaitUntilIdle(document.GetMonitorThread());
    EXPECT_EQ(document.GetMode(), CIhmProjetDoc::kModeMonitoring)
        << ::testing::PrintToString(Messages());
}

TEST_F(DocMonitorLine, AMonitoringWhoseLinkFailedEndsWithNothingMoreSentOverIt)
{
    ASSERT_NO_FATAL_FAILURE(WriteAndRun());
    CIhmProjetDoc& document = *harness.document;
    timer.Allow(1);
    document.OnModeCommand(kCommandMonitoring);
    timer.WaitUntilIdle(document.GetMonitorThread());
    ASSERT_EQ(document.GetMode(), CIhmProjetDoc::kModeMonitoring)
        << ::testing::PrintToString(Messages());
    ASSERT_NO_FATAL_FAILURE(Poll(1));

    // The line falls silent: a poll fails, and the refresh ends the run with the message of
    // the library whose call failed.
    device.InjectFault({VirtualFault::Silence, -1, 0});
    CIhmMonitorThread& thread = document.GetMonitorThread();
    for (int tick = 0; tick < 50 && thread.AllFlags(); ++tick)
    {
        timer.RunTicks(thread);
    }
    ASSERT_FALSE(thread.AllFlags());
    sink.Clear();
    EXPECT_FALSE(document.CheckPollResults(true));
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_NE(Messages()[0].find("(erreur n° DC4"), std::string::npos) << Messages()[0];

    // Leaving it sends no request at all (no monitoring stop, no release of forcings), and
    // lets go of the port the monitoring held.
    device.ClearTranscript();
    sink.Clear();
    document.OnModeCommand(kCommandEdition);
    EXPECT_EQ(document.GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_TRUE(device.Transcript().empty()) << device.Transcript().size() << " requests";
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(g_LienComm.port, nullptr) << "the monitoring still holds the port";
    EXPECT_EQ(g_LienComm.keepOpenMark, 0u);

    // The line back, monitoring starts again.
    device.ClearFaults();
    timer.Reset();
    timer.Allow(1);
    document.OnModeCommand(kCommandMonitoring);
    timer.WaitUntilIdle(document.GetMonitorThread());
    EXPECT_EQ(document.GetMode(), CIhmProjetDoc::kModeMonitoring)
        << ::testing::PrintToString(Messages());
}

} // namespace
