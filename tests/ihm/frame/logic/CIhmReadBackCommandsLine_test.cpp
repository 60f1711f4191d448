// The read back end to end: a small FBD project compiled and written through the real loader
// and serial link to the virtual controller on a pseudo-terminal, then read back into a new
// project rebuilt by the decompiler. A read or a rebuild that loses a block, a link or a
// parameter shows as a rebuilt project that compiles to another image.
#include "ControllerLineFixture.h"
#include "FakeLinkContext.h"
#include "FakeReadBackHost.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC46.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/IFctLayoutView.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/SIhmWriteOptions.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmReadBackCommands.h"
#include "shared/SProgImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace
{

constexpr unsigned kTextWriteDone = 38031;
/// The compile without questions: no cycle adjustment (7, no).
constexpr int kAnswerNo = 7;

/// The FBD view's layout, without graphics: the quiet compile of the document's records.
class CHeadlessLayoutView : public IFctLayoutView
{
public:
    // Keeps a reference to the host, so the host must outlive the view; the fixture declares it
    // first.
    explicit CHeadlessLayoutView(CFakeReadBackHost& host) : m_host(host) {}

    void SetBusy(bool) override {}
    // The document is fetched from the host at each call, so the project compiled is whichever is
    // active then: the rebuilt one, once the read back has opened it.
    int CompileQuietly() override
    {
        int result = 0;
        m_host.GetActiveDocument()->Compile(&result, false, 0, false, kAnswerNo, 0);
        ++compiles;
        return result;
    }
    bool IsBlockingResult(int result) const override { return CDllDC42::IsBlockingResult(result); }
    s32 GetSnapStep() const override { return 12; }
    RECT GetSheetRect() const override { return RECT{0, 0, 2000, 1400}; }
    POINT GetBlockSize(u16) const override { return POINT{48, 48}; }
    bool AcceptsExtent(s32, s32) override { return true; }
    s32 GetLargestSheetRight() const override { return 21000; }
    // Only the type is kept, which is enough to count the blocks that the rebuild places.
    void PlaceBlock(CFctBase& block, POINT) override { placed.push_back(block.GetType()); }
    void CreateLinkGraphics() override {}
    void BuildMacro(u8, const std::vector<CFctBase*>&) override {}
    bool IsColumnOccupied(s32) override { return true; }
    std::vector<SFctPlacedBlock> GetPlacedBlocks() override { return {}; }
    bool IsPhysicalOutput(const CFctBase&) const override { return false; }
    void MoveBlockLeft(CFctBase&, s32) override {}
    void Finish(s32) override {}

    int compiles = 0;
    std::vector<u16> placed;

private:
    CFakeReadBackHost& m_host;
};

// Holds both ends of the round trip: the project written to the virtual controller and the host
// into which the read back opens its own. The device's program memory is the only route from one
// to the other.
class ReadBackLine : public ControllerLineTest
{
protected:
    ReadBackLine() : ControllerLineTest(kCompiler | kDecompiler) {}

    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function; this check ends the
        // set-up here too, before the device is used.
        ASSERT_NO_FATAL_FAILURE(ControllerLineTest::SetUp());
        g_DllLoader.ClearModuleAnswered();
        auto controller = MakeController();
        SetProgramMemory(*controller, false);
        controller->SelectMode(2);
        // The catalogue takes over the controller, so its memory and mode are set before it is
        // released.
        catalogue.Add(controller.release());
        PokeIdentity(device.Controller());
    }
    void TearDown() override
    {
        // Fixture members are destroyed only after TearDown, so both projects are dropped by hand
        // while the base fixture's environment is still up.
        host.open.reset();
        written.reset();
        ControllerLineTest::TearDown();
    }

    /// IN_TOR -> DELAY -> OUT_TOR, the delay's setpoint changed from its default.
    void WriteOnDelay()
    {
        written = host.MakeProject(2);
        CIhmProjetDoc& document = *written->document;
        // The rebuilt project is compiled with the same option before the images are compared; a
        // different one could change the image by itself.
        document.SetCompileOption(1);
        CFctBase* delay = BuildOnDelay(document);
        ASSERT_NE(delay, nullptr);
        // Shifts the setpoint by 7 from its default, so a read back that loses the value and falls
        // back on the default is caught.
        delay->SetParam(0, delay->GetParamValue(0)->programmed + 7);

        written->dialogs.writeOptions =
            [](SIhmWriteOptions& options, const SIhmWriteOptionsContext&)
        {
            // Accepts the write dialog without saving, so the project needs no file.
            options.saveFirst = false;
            return true;
        };
        transfer.readsPasswordState = true;
        document.OnWriteToController();
        ASSERT_FALSE(sink.GetSplashes().empty()) << ::testing::PrintToString(Messages());
        ASSERT_EQ(sink.GetSplashes()[0].text, IhmLoadString(kTextWriteDone));
        // Leaves the sink empty, so the messages printed with later failures come from the read
        // back alone.
        sink.Clear();
    }

    // Declared in order of need: the transfer host goes into the read back host, which the view
    // and the commands use, and the link needs its context first.
    CIhmHeadlessTransferHost transfer;
    CFakeReadBackHost host{catalogue, transfer};
    std::unique_ptr<SDocHarness> written;
    CHeadlessLayoutView view{host};
    CFakeLinkContext context{catalogue};
    CIhmLinkCommands link{context};
    CIhmReadBackCommands commands{link, host};
};

TEST_F(ReadBackLine, AnFbdProgramWrittenIsRebuiltIntoAProjectOfTheSameImage)
{
    WriteOnDelay();
    // A reference into the written project, which stays alive to the end of the test as the
    // yardstick for the rebuilt one.
    const SProgImage& original = *written->document->GetProgramImage();
    // This check and the next rule out an empty image, with which the comparisons at the end would
    // prove nothing.
    ASSERT_GT(original.params.count, 0u);
    ASSERT_TRUE(std::any_of(std::begin(original.cyclic), std::end(original.cyclic),
                            [](u32 slot) { return slot != 0; }));
    const CFctBase* writtenDelay = written->document->GetGraphe()->GetBlocks()[1];

    host.makesNewProjects = true;
    host.layoutView = &view;
    // Queued before the read back, which asks how to rebuild while it runs.
    host.rebuildAnswers.emplace_back(IIhmReadBackHost::ERebuild::kAutomatic, "");
    commands.ReadBack();

    ASSERT_EQ(host.newProjects, std::vector<int>{2}) << ::testing::PrintToString(Messages());
    CIhmProjetDoc* rebuilt = host.GetActiveDocument();
    ASSERT_NE(rebuilt, nullptr) << ::testing::PrintToString(Messages());
    EXPECT_EQ(host.passwordChecks, std::vector<u32>{6});
    EXPECT_EQ(host.progressTexts.size() <= 1u, true);
    EXPECT_TRUE(rebuilt->IsModified());
    std::vector<u16> types;
    for (const CFctBase* block : rebuilt->GetGraphe()->GetBlocks())
    {
        types.push_back(block->GetType());
    }
    // The rebuild may create the blocks in another order, so the types are sorted and compared as
    // a set: one of each of the three.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<u16>{6, 35, 38}));
    for (const CFctBase* block : rebuilt->GetGraphe()->GetBlocks())
    {
        if (block->GetType() == 6)
        {
            EXPECT_EQ(block->GetParamValue(0)->programmed,
                      writtenDelay->GetParamValue(0)->programmed);
        }
    }
    EXPECT_EQ(view.placed.size(), 3u);

    int result = 0;
    // Compiled again from the rebuilt diagram, so the image below comes from its blocks, links and
    // parameters and not from the bytes read back.
    rebuilt->SetCompileOption(1);
    ASSERT_TRUE(rebuilt->Compile(&result, true, 0, false, kAnswerNo, 0)) << result;
    const SProgImage& again = *rebuilt->GetProgramImage();
    EXPECT_TRUE(std::equal(std::begin(original.cyclic), std::end(original.cyclic),
                           std::begin(again.cyclic)));
    EXPECT_TRUE(
        std::equal(std::begin(original.init), std::end(original.init), std::begin(again.init)));
    // Must stop the test on a mismatch: the byte comparison that follows reads that many entries
    // from both tables.
    ASSERT_EQ(again.params.count, original.params.count);
    EXPECT_EQ(std::memcmp(again.params.entries, original.params.entries,
                          sizeof(SProgParamEntry) * original.params.count),
              0);
    const auto lock = device.Lock();
    // The read back must also leave the controller out of session.
    EXPECT_FALSE(device.Controller().InSession());
}

} // namespace
