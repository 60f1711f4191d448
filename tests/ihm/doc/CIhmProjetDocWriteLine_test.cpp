// Guards the write to a controller end to end: the document, the loader and the serial link of
// the program folder against the virtual controller on a pseudo-terminal. A write that leaves
// the controller without the very program compiled, or a refusal that still sends the program,
// shows here as a compare that fails or as write frames on the line.
#include "ControllerLineFixture.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/SIhmWriteOptions.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr unsigned kTextStopToWrite = 37066;
constexpr unsigned kTextWriteDone = 38031;
constexpr unsigned kTextIdentical = 38032;
constexpr unsigned kTextProgramDestroyed = 38029;

class DocWriteLine : public ControllerLineTest
{
protected:
    DocWriteLine() : ControllerLineTest(kCompiler) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ControllerLineTest::SetUp());
        auto controller = MakeController();
        SetProgramMemory(*controller, false);
        controller->SelectMode(2);
        catalogue.Add(controller.release());
        PokeIdentity(device.Controller());

        harness.host.catalogue = &catalogue;
        transfer.readsPasswordState = true;
        harness.document->AttachTransfer(transfer);
        ASSERT_TRUE(harness.document->OnNewDocument());
        ASSERT_TRUE(harness.document->ApplyControllerChoice(
            *static_cast<CDevJ9*>(catalogue.GetHead()), false));
        harness.document->SetCompileOption(1);
        ASSERT_NE(BuildOnDelay(*harness.document), nullptr);
    }
    void TearDown() override
    {
        harness.document.reset();
        ControllerLineTest::TearDown();
    }

    /// Write frames to the controller beyond its command word.
    std::size_t ProgramWrites() const
    {
        const std::vector<SVirtualRequest> requests = device.Transcript();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(),
                          [](const SVirtualRequest& r)
                          {
                              return r.slave == 1 && r.function == 0x10 &&
                                     r.address != CVirtualControllerSlave::kCommandWord;
                          }));
    }

    SDocHarness harness;
    CIhmHeadlessTransferHost transfer;
};

TEST_F(DocWriteLine, TheControllerThenHoldsTheProgramCompiled)
{
    harness.dialogs.writeOptions = [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
    {
        options.saveFirst = false;
        return true;
    };
    harness.document->OnWriteToController();
    ASSERT_FALSE(sink.GetSplashes().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(sink.GetSplashes()[0].text, IhmLoadString(kTextWriteDone));
    EXPECT_GT(ProgramWrites(), 0u);
    EXPECT_EQ(transfer.openSessions, 0);

    // The loader compares the controller's program with the document's, byte for byte.
    sink.Clear();
    harness.document->OnCompare();
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextIdentical)});

    // Another delay is another program, or other parameters; never the same.
    CFctBase* delay = harness.document->GetGraphe()->GetBlocks()[1];
    delay->SetParam(0, delay->GetParamValue(0)->programmed + 5);
    sink.Clear();
    harness.document->OnCompare();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0], Text(kTextIdentical));
}

TEST_F(DocWriteLine, ARunningControllerLeftRunningSeesNoWriteFrame)
{
    {
        const auto lock = device.Lock();
        device.Controller().SetRunning(true);
    }
    sink.PushAnswer(IDNO);
    harness.document->OnWriteToController();
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextStopToWrite)});
    EXPECT_EQ(ProgramWrites(), 0u);
    const auto lock = device.Lock();
    EXPECT_TRUE(device.Controller().IsRunning());
}

TEST_F(DocWriteLine, ALineThatFallsSilentMidWriteEndsTheWriteAndALaterOneSucceeds)
{
    harness.dialogs.writeOptions = [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
    {
        options.saveFirst = false;
        return true;
    };
    // A first write tells how many requests come before the program's first data frame.
    harness.document->OnWriteToController();
    ASSERT_EQ(sink.GetSplashes().size(), 1u);
    const std::vector<SVirtualRequest> requests = device.Transcript();
    const auto firstData = std::find_if(
        requests.begin(), requests.end(),
        [](const SVirtualRequest& r)
        { return r.function == 0x10 && r.address != CVirtualControllerSlave::kCommandWord; });
    ASSERT_NE(firstData, requests.end());
    const int before = static_cast<int>(firstData - requests.begin());

    // The same write again, the line silent from a few frames into the program.
    sink.Clear();
    device.ClearTranscript();
    device.InjectFault({VirtualFault::Delay, before + 3, 0});
    device.InjectFault({VirtualFault::Silence, -1, 0});
    harness.document->OnWriteToController();
    EXPECT_TRUE(sink.GetSplashes().empty()) << "no 38031";
    // 38029 asked, then the wrapper's error, once.
    ASSERT_EQ(Messages().size(), 2u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Messages()[0].find(Text(kTextProgramDestroyed)), 0u);
    EXPECT_NE(Messages()[1].find("DC46_"), std::string::npos) << Messages()[1];
    EXPECT_EQ(transfer.openSessions, 0);
    EXPECT_EQ(harness.document->GetMode(), CIhmProjetDoc::kModeEdition);

    device.ClearFaults();
    sink.Clear();
    harness.document->OnWriteToController();
    ASSERT_EQ(sink.GetSplashes().size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(sink.GetSplashes()[0].text, IhmLoadString(kTextWriteDone));
}

TEST_F(DocWriteLine, ALineThatFallsSilentMidCompareIsNoIdenticalProgram)
{
    harness.dialogs.writeOptions = [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
    {
        options.saveFirst = false;
        return true;
    };
    harness.document->OnWriteToController();
    ASSERT_EQ(sink.GetSplashes().size(), 1u);
    // A first compare tells how many requests it makes.
    sink.Clear();
    device.ClearTranscript();
    harness.document->OnCompare();
    ASSERT_EQ(Messages(), std::vector<std::string>{Text(kTextIdentical)});
    const int requests = static_cast<int>(device.Transcript().size());
    ASSERT_GT(requests, 4);

    sink.Clear();
    device.InjectFault({VirtualFault::Delay, requests / 2, 0});
    device.InjectFault({VirtualFault::Silence, -1, 0});
    harness.document->OnCompare();
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_NE(Messages()[0].find("DC46_"), std::string::npos) << Messages()[0];
    EXPECT_EQ(transfer.openSessions, 0);

    device.ClearFaults();
    sink.Clear();
    harness.document->OnCompare();
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(kTextIdentical)});
}

} // namespace
