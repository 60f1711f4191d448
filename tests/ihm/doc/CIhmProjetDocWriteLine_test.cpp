// Guards the write to a controller end to end: the document, the loader and the serial link of
// the program folder against the virtual controller on a pseudo-terminal. A write that leaves
// the controller without the very program compiled, or a refusal that still sends the program,
// shows here as a compare that fails or as write frames on the line.
#include "CVirtualController.h"
#include "DevDeviceBuilders.h"
#include "DocFixture.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevCatalogue.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/DllLinkContext.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/SIhmWriteOptions.h"
#include "shared/SLienComm.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr u16 kKey = 0x21;
constexpr const char* kReference = "J9T10AB";
constexpr unsigned kTextStopToWrite = 37066;
constexpr unsigned kTextWriteDone = 38031;
constexpr unsigned kTextIdentical = 38032;
constexpr unsigned kTextProgramDestroyed = 38029;

class DocWriteLine : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        ASSERT_TRUE(device.IsReady());
        const std::string folder = std::string(J9_PROGRAM_DIR) + "/";
        ASSERT_TRUE(g_DllCompiler.Load(folder + "J9DC42_Compilateur.so"));
        ASSERT_TRUE(g_DllComm.Load(folder + "J9DC47_Comm.so"));
        ASSERT_TRUE(g_DllLoader.Load(folder + "J9DC46_Chargeur.so"));
        ASSERT_TRUE(SetLienCommPort(g_LienComm, device.DevicePath()));

        auto controller = DevMakeController(kReference, kKey, {4, 2, 0}, {1, 3, 0},
                                            {{1, {1, 0}, {3, 1, 0}}, {2, {1, 0}, {3, 1, 0}}});
        SModeleControleur& model = controller->GetModel();
        model.flashSize = 64;
        model.littleEndian = 0;
        model.librarySlotCount = 16;
        model.parameters = {300, 2};
        model.bitOutputs = {64, 2};
        model.byteOutputs = {128, 2};
        model.bitVariables = {256, 2};
        model.byteVariables = {512, 2};
        model.programSize = 0x1000;
        model.initProgramSize = 0x1800;
        controller->StorePristineModel();
        controller->SelectMode(2);
        catalogue.Add(controller.release());
        PokeIdentity(2);

        harness.host.catalogue = &catalogue;
        transfer.readsPasswordState = true;
        harness.document->AttachTransfer(transfer);
        ASSERT_TRUE(harness.document->OnNewDocument());
        ASSERT_TRUE(harness.document->ApplyControllerChoice(
            *static_cast<CDevJ9*>(catalogue.GetHead()), false));
        harness.document->SetCompileOption(1);
        BuildOnDelay();
    }
    void TearDown() override
    {
        harness.document.reset();
        g_DllLoader.Unload();
        g_DllComm.Unload();
        g_DllCompiler.Unload();
        g_LienComm = SLienComm{};
        DocTest::TearDown();
    }

    /// The connected controller's identity: the catalogue controller's reference, key,
    /// hardware, boot and firmware versions, software of that language.
    void PokeIdentity(u8 language)
    {
        const auto lock = device.Lock();
        CVirtualControllerSlave& slave = device.Controller();
        const u32 base = CVirtualControllerSlave::kIdentity;
        slave.Poke(base + 12, std::span(reinterpret_cast<const u8*>(kReference), 8));
        slave.PokeByte(base + 29, static_cast<u8>(kKey));
        slave.PokeByte(base + 20, 4);
        slave.PokeByte(base + 50, 1);
        slave.PokeByte(base + 51, 3);
        slave.PokeByte(base + 54, 1);
        slave.PokeByte(base + 55, 0);
        slave.PokeByte(base + 58, language);
        slave.PokeByte(base + 59, 3);
        slave.PokeByte(base + 60, 1);
    }
    void BuildOnDelay()
    {
        CIhmProjetDoc& document = *harness.document;
        CFctBase* input = AddBlock(document, 35);
        CFctBase* delay = AddBlock(document, 6);
        CFctBase* output = AddBlock(document, 38);
        ASSERT_TRUE(input != nullptr && delay != nullptr && output != nullptr);
        CBaseGestObjet links;
        links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, delay->GetNumber(), 0));
        links.Add(new CFctLien(delay->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
        document.GetGraphe()->ApplyLinkRecords(links, true, 3);
        links.DeleteAll();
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

    CVirtualController device;
    CDevCatalogue catalogue;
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
