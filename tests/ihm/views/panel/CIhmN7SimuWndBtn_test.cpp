// Guards the ladder panes' simulation button: a click that writes the value it shows instead of
// the other one, a write made while the polling thread may exchange values, and a face that
// does not show the block's state. The screenshot shows a raised and a sunken button.
#include "ViewFixture.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctEditingDocument.h"
#include "ihm/views/panel/CIhmN7SimuWndBtn.h"
#include "ihm/views/panel/IIhmFrontPanelRun.h"
#include "shared/SBlocDiagramme.h"

#include <QDir>
#include <QHBoxLayout>
#include <QtTest/QTest>

#include <string>
#include <vector>

namespace
{

/// A simulation run that records the polling thread's holds.
class CHoldingRun : public IIhmFrontPanelRun
{
public:
    int GetMode() const override { return kModeSimulation; }
    int GetSimulationState() const override { return 4; }
    bool IsFrontPanelDocument() const override { return false; }
    bool IsLadderPanelActive() const override { return false; }
    bool HasRunStarted() const override { return true; }
    bool GetKeyFlag() const override { return true; }
    bool SendKey(u8*) override { return true; }
    void GetReportFlags(bool& loader, bool& monitor) const override { loader = monitor = true; }
    void SetReportFlags(bool, bool) override {}
    // Holds and refreshes go into one list, so a test checks their order as well as their number.
    void SetHold(bool hold) override { events.push_back(hold ? "hold" : "release"); }
    void RefreshLiveValues() override { events.push_back("refresh"); }
    bool StartLadderPanelRun() override { return true; }
    bool StopLadderPanelRun() override { return true; }

    std::vector<std::string> events;
};

/// The active document as the block operations see it: in simulation.
struct CSimulationDocument : IActiveDocument, IActiveDocumentSource
{
    int GetMode() const override { return kModeSimulation; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    // The object is both the source and the document it hands out, so one registration is enough.
    const IActiveDocument* GetActiveDocument() const override { return this; }
};

class SimuButtonTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(harness.NewProject());
        // Both registrations keep pointing at members of this fixture, which is why TearDown sets
        // them back to null before the members are destroyed.
        IhmSetActiveDocumentSource(&active);
        FctSetEditingDocument(harness.document.get());
        block = AddBlock(*harness.document, 35);
        ASSERT_NE(block, nullptr);
        button.SetBlock(block);
        button.SetRun(&run);
    }
    void TearDown() override
    {
        FctSetEditingDocument(nullptr);
        IhmSetActiveDocumentSource(nullptr);
        ViewTest::TearDown();
    }

    SViewHarness harness;
    CSimulationDocument active;
    CHoldingRun run;
    CFctBase* block = nullptr;
    // Declared last and so destroyed first, while the run and the document holding its block still
    // exist.
    CIhmN7SimuWndBtn button;
};

// The click compares with 1 and does not negate: 1 becomes 0, while 0 and 5 both become 1.
TEST_F(SimuButtonTest, AClickWritesZeroOverOneAndOneOverAnythingElse)
{
    struct Case
    {
        const char* name;
        s32 before;
        s32 after;
    } cases[] = {{"one", 1, 0}, {"zero", 0, 1}, {"a word value", 5, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        block->SetPinValue(0, kPinOutput, c.before, false);
        // The value and the force state are both set again, so a case does not depend on what the
        // previous click left.
        block->SetPinForceState(0, kPinOutput, 0);
        run.events.clear();
        QTest::mouseClick(&button, Qt::RightButton);
        EXPECT_EQ(block->GetPinValue(0, kPinOutput), c.after);
        // The refresh must fall inside the hold, and the hold must be released, or the polling
        // thread would stay stopped.
        EXPECT_EQ(run.events, (std::vector<std::string>{"hold", "refresh", "release"}));
    }
}

// Not even a hold may be requested when there is no block to write to.
TEST_F(SimuButtonTest, WithoutABlockNothingIsWritten)
{
    CIhmN7SimuWndBtn empty;
    empty.SetRun(&run);
    QTest::mouseClick(&empty, Qt::LeftButton);
    EXPECT_TRUE(run.events.empty());
}

TEST_F(SimuButtonTest, ScreenshotRaisedAndSunken)
{
    QWidget pane;
    auto* layout = new QHBoxLayout(&pane);
    auto* raised = new CIhmN7SimuWndBtn;
    CFctBase* other = AddBlock(*harness.document, 35);
    ASSERT_NE(other, nullptr);
    raised->SetBlock(other);
    raised->SetRun(&run);
    raised->setFixedSize(30, 30);
    button.setFixedSize(30, 30);
    // Only this block's output is set to 1, so its button is the sunken one; the other block keeps
    // the value it was created with.
    block->SetPinValue(0, kPinOutput, 1, false);
    layout->addWidget(raised);
    // Adding the button to the layout makes it a child of the pane.
    layout->addWidget(&button);
    pane.show();
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(pane.grab().save(QString(J9_SCREENSHOT_DIR "/simulation_buttons.png"), "PNG"));
    layout->removeWidget(&button);
    // removeWidget leaves the parent as it is. The button is a member of the fixture, so it must
    // be detached here, or the pane's destructor would delete an object that was not allocated
    // with new.
    button.setParent(nullptr);
}

} // namespace
