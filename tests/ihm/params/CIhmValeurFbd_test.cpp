// Guards the values dialog of simulation over a real document: a block with bit outputs only
// opens none, the page has no tab strip, an unticked row follows the live value, starting an
// edit ticks, "-5" is accepted in a signed range, "12a" (37077) and 40000 (37657) keep the dialog
// open, an unticked row is never written; the ladder counter stops refreshing once its field has
// the focus and writes nothing unticked; the forcing dialogs (a permanent forcing left unset is
// ON) and their screenshots.

#include "ParamDialogFixture.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/templates/FctTypeTable.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/params/CIhmDlgForcageAnal.h"
#include "ihm/params/CIhmDlgForcagePermanent.h"
#include "ihm/params/CIhmForcingDialogs.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/CIhmValeurFbd.h"
#include "ihm/params/CIhmValeurLdCounter.h"
#include "platform/Cp1252.h"
#include "shared/SModeleLogique.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace
{

constexpr int kSimulation = IActiveDocument::kModeSimulation;

class ValuesTest : public ParamDialogTest
{
protected:
    explicit ValuesTest(bool ladder = false) : ParamDialogTest(ladder) {}
    void SetUp() override
    {
        ParamDialogTest::SetUp();
        doc().SetMode(kSimulation);
    }
    void TearDown() override
    {
        doc().SetMode(IActiveDocument::kModeEdition);
        ParamDialogTest::TearDown();
    }

    /// The first FBD block whose outputs the predicate accepts; its first listed output.
    CFctBase* FindBlock(bool wantsListed, int& listed)
    {
        // Tries the types in table order and adds a real block for each candidate, since the
        // outputs are read from the block itself. Candidates that do not fit stay in the document,
        // so a call may leave several blocks behind.
        for (const SFctTypeRow& row : FctTypeTable())
        {
            if (row.className == nullptr || row.type == 0 || row.layer != FctLayer::Fbd)
            {
                continue;
            }
            CFctBase* block = AddBlock(doc(), row.type);
            // A block without outputs has to be left out here: the test for bit outputs only would
            // otherwise accept it, having found nothing against it.
            if (block == nullptr || block->GetOutputCount() == 0)
            {
                continue;
            }
            // Reset for each candidate, so that an index found on a rejected block is not handed
            // back with a later one. Only word outputs count as listed, and the first one wins.
            listed = -1;
            for (int i = 0; i < block->GetOutputCount() && listed < 0; ++i)
            {
                if (block->GetOutputDataType(i) == kTypeWord)
                {
                    listed = i;
                }
            }
            bool allBits = true;
            for (int i = 0; i < block->GetOutputCount(); ++i)
            {
                allBits = allBits && block->GetOutputDataType(i) == kTypeBit;
            }
            // A block with both bit and word outputs suits only the search for a listed output.
            // One that has neither a word output nor bits alone is refused by both searches.
            if (wantsListed ? listed >= 0 : allBits)
            {
                return block;
            }
        }
        return nullptr;
    }

    /// The row of the page that shows that output.
    static int RowOf(const CIhmValeurFbd& page, int output)
    {
        // Row numbers and output numbers may differ, so the row is looked up by the output it
        // carries. The result is -1 when the page does not list that output.
        for (int r = 0; r < page.Rows().GetRowCount(); ++r)
        {
            if (page.Rows().GetRow(r).output.output == output)
            {
                return r;
            }
        }
        return -1;
    }

    static CIhmValeurFbd& Page(CIhmDlgParam& dialog)
    {
        return *dynamic_cast<CIhmValeurFbd*>(dialog.GetSheet().widget(0));
    }

    /// Types the text into the value cell of the row, as the user does.
    static void TypeValue(CIhmValeurFbd& page, int row, const char* text)
    {
        CIhmCtrlGrid* grid = page.Grid();
        // Column 2 holds the value and column 0 the tick. Opening the editor creates a line edit
        // below the grid, which is how it is found afterwards. No Enter is sent: the text is still
        // in the open editor when the caller goes on to click OK.
        grid->setCurrentCell(row, 2);
        grid->editItem(grid->item(row, 2));
        auto* editor = grid->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The old value is selected so that typing replaces it: "-5" over "11" must not become a
        // mix of both.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

TEST_F(ValuesTest, BitOutputsOnlyOpenNoDialog)
{
    int listed = -1;
    CFctBase* block = FindBlock(false, listed);
    ASSERT_NE(block, nullptr);
    bool shown = false;
    WhenShown([&shown](CIhmDlgParam&) { shown = true; });
    block->OpenValues(0);
    // With no dialog, the action queued by WhenShown is still waiting and would report a missing
    // dialog as a failure. It is disarmed before the check. Had a dialog opened, its own event
    // loop would already have run the action and set shown.
    Disarm();
    EXPECT_FALSE(shown);
}

// One run of the values dialog: what is typed, what the program does meanwhile, and what must be
// left on the output once the dialog is gone.
struct SValueCase
{
    const char* name;
    const char* typed; ///< null: the row is left alone
    s32 liveMeanwhile; ///< the program's value while the dialog is open
    bool closes;       ///< OK closes the dialog
    unsigned message;  ///< the text shown, 0 none
    s32 after;         ///< the output after the dialog
    bool written;      ///< the output was written from the workbench
};

// Each row starts from an output at 11. In the last one the program moves to 99 while the dialog
// still shows 11. OK must leave 99, because writing the unticked row would bring the old 11 back.
const SValueCase kValueCases[] = {
    {"a minus sign in a signed range", "-5", 11, true, 0, -5, true},
    {"a typed number", "123", 11, true, 0, 123, true},
    {"letters", "12a", 11, false, CIhmValueRows::kTextNotInteger, 11, false},
    {"out of range", "40000", 11, false, CIhmValueRows::kTextRange, 11, false},
    {"an unticked row writes nothing over a newer value", nullptr, 99, true, 0, 99, false},
};

TEST_F(ValuesTest, TypedValuesAndWhatReachesTheProgram)
{
    for (const SValueCase& c : kValueCases)
    {
        SCOPED_TRACE(c.name);
        // Messages of the previous case are dropped, as the checks below count exactly one message
        // or none.
        sink.Clear();
        int output = -1;
        // Each case searches again and so gets a newly added block, whose force state carries
        // nothing over from the case before.
        CFctBase* block = FindBlock(true, output);
        ASSERT_NE(block, nullptr);
        block->SetPinValue(output, kPinOutput, 11, false);
        bool closed = false;
        // The action runs inside OpenValues, in the event loop of the modal dialog, so the locals
        // it captures by reference are still alive.
        WhenShown(
            [&](CIhmDlgParam& dialog)
            {
                EXPECT_FALSE(dialog.GetSheet().tabBar()->isVisible());
                CIhmValeurFbd& page = Page(dialog);
                const int row = RowOf(page, output);
                ASSERT_GE(row, 0);
                EXPECT_EQ(page.Grid()->item(row, 2)->text(), QString("11"));
                // The live value changes only after the row has been filled, which sets what the
                // dialog shows apart from what the program holds.
                block->SetPinValue(output, kPinOutput, c.liveMeanwhile, false);
                if (c.typed != nullptr)
                {
                    TypeValue(page, row, c.typed);
                    EXPECT_TRUE(page.Rows().GetRow(row).ticked);
                }
                QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
                // This has to be read inside the action: WhenShown cancels a dialog that is still
                // open when the action returns, so after OpenValues it would look closed in every
                // case.
                closed = !dialog.isVisible();
            });
        block->OpenValues(0);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(block->GetPinValue(output, kPinOutput), c.after);
        // The force state tells who wrote last. The test's own writes do not set kForceChanged,
        // while a value sent by the dialog does.
        EXPECT_EQ(block->GetPinForceState(output, kPinOutput) == kForceChanged, c.written);
        if (c.message == 0)
        {
            EXPECT_TRUE(Messages().empty());
        }
        else
        {
            ASSERT_EQ(Messages().size(), 1u);
            // The range message has the two limits filled in, here those of a signed 16-bit word,
            // and is converted to UTF-8 to match the recorded text. The other message takes no
            // values.
            const std::string expected = c.message == CIhmValueRows::kTextRange
                                             ? Cp1252ToUtf8(IhmFormat(c.message, {-32768, 32767}))
                                             : Text(c.message);
            EXPECT_EQ(Messages()[0], expected);
        }
    }
}

TEST_F(ValuesTest, UntickedRowFollowsTheLiveValue)
{
    int output = -1;
    CFctBase* block = FindBlock(true, output);
    ASSERT_NE(block, nullptr);
    WhenShown(
        [&](CIhmDlgParam& dialog)
        {
            CIhmValeurFbd& page = Page(dialog);
            const int row = RowOf(page, output);
            EXPECT_TRUE(page.RefreshTimer()->isActive());
            block->SetPinValue(output, kPinOutput, 321, false);
            // Refresh is called directly, so the test does not have to wait for the timer. That
            // the timer runs is checked on its own just above.
            page.Refresh();
            EXPECT_EQ(page.Grid()->item(row, 2)->text(), QString("321"));
            Screenshot(dialog, "values_page");
            // A click on the tick marks the row: its value no longer follows.
            QTest::mouseClick(page.Grid()->viewport(), Qt::LeftButton, {},
                              page.Grid()->visualItemRect(page.Grid()->item(row, 0)).center());
            EXPECT_TRUE(page.Rows().GetRow(row).ticked);
            block->SetPinValue(output, kPinOutput, 7, false);
            page.Refresh();
            // The live value is now 7, but the ticked row keeps 321, so a refresh cannot overwrite
            // what the user is about to send.
            EXPECT_EQ(page.Grid()->item(row, 2)->text(), QString("321"));
            dialog.reject();
        });
    block->OpenValues(0);
}

// The same set-up over a ladder project, for the counter's own values page.
class LadderValuesTest : public ValuesTest
{
protected:
    LadderValuesTest() : ValuesTest(true) {}
    CFctBase* Counter()
    {
        for (const SFctTypeRow& row : FctTypeTable())
        {
            // The counter is found by its class name, not by a type number. Rows without a class
            // have a null name, which must be ruled out before a string is built from it.
            if (row.className != nullptr && std::string(row.className) == "CFctLdCounter")
            {
                return AddBlock(doc(), row.type);
            }
        }
        return nullptr;
    }
};

TEST_F(LadderValuesTest, CounterStopsRefreshingOnFocusAndWritesNothingUnticked)
{
    CFctBase* counter = Counter();
    ASSERT_NE(counter, nullptr);
    constexpr int kOutput = CIhmValeurLdCounter::kCounterOutput;
    counter->SetPinValue(kOutput, kPinOutput, 5, false);
    WhenShown(
        [&](CIhmDlgParam& dialog)
        {
            auto* page = dynamic_cast<CIhmValeurLdCounter*>(dialog.GetSheet().widget(0));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->ValueField()->value(), 5);
            counter->SetPinValue(kOutput, kPinOutput, 6, false);
            page->Refresh();
            EXPECT_EQ(page->ValueField()->value(), 6);
            // The focus event is sent straight to the field, so the test does not depend on the
            // window system making the dialog active. sendEvent returns once the event is handled,
            // so the tick can be checked at once.
            QFocusEvent focus(QEvent::FocusIn);
            QApplication::sendEvent(page->ValueField(), &focus);
            EXPECT_TRUE(page->ModifiedBox()->isChecked());
            counter->SetPinValue(kOutput, kPinOutput, 7, false);
            page->Refresh();
            EXPECT_EQ(page->ValueField()->value(), 6);
            // Unticked again: the value follows, and OK writes nothing.
            QTest::mouseClick(page->ModifiedBox(), Qt::LeftButton);
            page->Refresh();
            EXPECT_EQ(page->ValueField()->value(), 7);
            // The output moves to 8 with no Refresh call after it, so the field was last seen at
            // 7. If OK wrote the unticked field, the output would drop back to 7 and the check
            // after the dialog would fail.
            counter->SetPinValue(kOutput, kPinOutput, 8, false);
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
    counter->OpenValues(0);
    EXPECT_EQ(counter->GetPinValue(kOutput, kPinOutput), 8);
    EXPECT_NE(counter->GetPinForceState(kOutput, kPinOutput), kForceChanged);
}

TEST_F(ValuesTest, PermanentForcingLeftUnsetIsOn)
{
    CIhmDlgForcagePermanent dialog;
    // -1 means that nothing is chosen yet. Accepting turns only that into 1 (ON); the second
    // dialog shows that an explicit 0 (OFF) is kept.
    EXPECT_EQ(dialog.GetChoice(), -1);
    EXPECT_FALSE(dialog.OnRadio()->isChecked());
    EXPECT_FALSE(dialog.OffRadio()->isChecked());
    dialog.accept();
    EXPECT_EQ(dialog.GetChoice(), 1);

    CIhmDlgForcagePermanent off;
    off.SetChoice(0);
    off.accept();
    EXPECT_EQ(off.GetChoice(), 0);
}

TEST_F(ValuesTest, ForcingDialogsThroughTheGraphicsInterface)
{
    IGfxForcingDialogs* forcing = GfxGetForcingDialogs();
    ASSERT_NE(forcing, nullptr);
    // WhenShown accepts block dialogs only, so the action is queued by hand. It must be queued
    // before the call below, which does not return until the dialog is closed.
    QTimer::singleShot(0,
                       []
                       {
                           auto* dialog = dynamic_cast<CIhmDlgForcagePermanent*>(
                               QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           EXPECT_TRUE(dialog->OffRadio()->isChecked());
                           Screenshot(*dialog, "forcing_permanent");
                           dialog->accept();
                       });
    // Starting from -1 proves that the 0 checked below was written by the call and is not just the
    // initial value.
    int chosen = -1;
    RECT area{};
    EXPECT_TRUE(forcing->AskPermanentForcing(nullptr, 0, chosen, area));
    EXPECT_EQ(chosen, 0);
    // The call also fills in a rectangle; the check asks only that it has some width.
    EXPECT_GT(area.right, area.left);

    QTimer::singleShot(0,
                       []
                       {
                           auto* dialog =
                               dynamic_cast<CIhmDlgForcageAnal*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           EXPECT_EQ(dialog->ValueField()->value(), 40);
                           EXPECT_EQ(dialog->ValueField()->minimum(), -10);
                           EXPECT_EQ(dialog->ValueField()->maximum(), 1000);
                           Screenshot(*dialog, "forcing_analogue");
                           dialog->ValueField()->setValue(500);
                           dialog->accept();
                       });
    s16 value = 0;
    // The arguments are the lower limit, the upper limit and the value shown first, as the action
    // checks on the field. The 500 set there comes back through value, which starts at 0.
    EXPECT_TRUE(forcing->AskAnalogueForcing(nullptr, -10, 1000, 40, value, area));
    EXPECT_EQ(value, 500);
}

} // namespace
