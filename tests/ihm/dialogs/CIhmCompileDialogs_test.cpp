// Guards the compile dialogs as a person meets them: the progress box that Enter and Escape
// leave open, its Cancel and its slow-compile question, the question's three answers, and the
// results dialog of an FBD and of a ladder program.

#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/dialogs/CIhmDlgCompilation.h"
#include "ihm/dialogs/CIhmDlgCompilationLente.h"

#include "DialogWidgetTest.h"
#include "app/IhmMessages.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "shared/SCompilRapport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace
{

// Replaces the running compile and the document with recorders, so that the dialogs can be tested
// without compiling anything. CIhmCompileWait joins the two: the progress box asks it at each tick
// whether the compile has ended or a slow-compile question is pending, and the answer goes back to
// both recorders. The tests call OnTick themselves instead of waiting for the timer. The results
// dialogs need none of this and are built from a summary filled by hand.
class Compile : public IIhmCompileControl
{
public:
    void RequestInterrupt() override { ++interrupts; }
    void AnswerSlowCompile(bool goOn) override { answers.push_back(goOn); }
    bool HasEnded() override { return ended; }
    bool ended = false;
    int interrupts = 0;
    std::vector<bool> answers;
};

// Remembers the last option chosen: 1 for normal, 2 for accelerated, and 0 as long as neither was
// called.
class Document : public IIhmCompileOptionTarget
{
public:
    void ChooseNormalCompile() override { option = 1; }
    void ChooseAcceleratedCompile() override { option = 2; }
    int option = 0;
};

class CompileDialogsTest : public DialogWidgetTest
{
protected:
    // Builds a summary whose output bits exceed their limit, 70 against 64, so that the results
    // contain a row shown in red. Tests add the fields that trigger warnings or components
    // themselves.
    static SIhmCompileSummary Summary(bool ladder)
    {
        // Value-initialisation sets every field not assigned below to zero, which the expected
        // texts depend on.
        SCompilRapport report{};
        report.setpointStatus = 1;
        report.setpointBytes = 120;
        report.setpointLimit = 2048;
        report.bitStatus = 3;
        report.outputBits = 70;
        report.outputBitLimit = 64;
        report.cycleCost = 1350;
        report.cycleAvailable = 8000;
        report.baseCycleMs = 10;
        SIhmCompileSummary summary;
        // The summary carries the report as raw bytes, so the structure is copied in whole. Its
        // buffer must be at least as large as SCompilRapport.
        std::memcpy(summary.report.data(), &report, sizeof report);
        summary.ladder = ladder;
        return summary;
    }

    Compile m_compile;
    Document m_document;
    // Must stay declared after m_compile and m_document: members are initialised in declaration
    // order, and this one is built from both.
    CIhmCompileWait m_wait{m_compile, m_document};
};

TEST_F(CompileDialogsTest, ProgressBoxIgnoresEnterAndEscapeAndClosesAtTheEnd)
{
    // The second argument decides whether Cancel is shown; the next test passes false and finds it
    // hidden.
    CIhmDlgAnim box(nullptr, true, m_wait);
    box.OnInitDialog();
    box.show();
    EXPECT_EQ(box.Text()->text(), QString("Travail en cours... Veuillez patientez."));
    EXPECT_TRUE(box.CancelButton()->isVisible());
    EXPECT_TRUE(box.Timer()->isActive());
    EXPECT_EQ(box.Timer()->interval(), 300);
    Screenshot(box, "compile_progress");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(&box, key);
    // A direct reject() covers closing requests that do not come from the keyboard.
    box.reject();
    EXPECT_TRUE(box.isVisible());
    box.OnTick();
    EXPECT_TRUE(box.isVisible()) << "the compile runs";
    // Cancel merely requests the interruption. The box stays until a tick finds that the compile
    // has ended, because the compile may need time to stop.
    QTest::mouseClick(box.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(m_compile.interrupts, 1);
    EXPECT_TRUE(box.isVisible()) << "until the compile has ended";
    m_compile.ended = true;
    box.OnTick();
    EXPECT_FALSE(box.isVisible());
    // The earlier Cancel is remembered: the same closing tick gives Accepted in the next test,
    // where nobody cancelled.
    EXPECT_EQ(box.result(), QDialog::Rejected);
}

TEST_F(CompileDialogsTest, ProgressBoxAsksTheSlowCompileQuestionAtItsTick)
{
    CIhmDlgAnim box(nullptr, false, m_wait);
    // The hexadecimal escape ends at the "r", which is not a hexadecimal digit, so it yields the
    // single byte E9. The label must show it as é.
    box.SetText("V\xE9rification de la macro"); // Windows-1252, as the model texts are
    int asked = 0;
    // This hook takes the place of the real question, so the test can look at the box at the very
    // moment the question would be open.
    box.askSlowCompile = [&]
    {
        ++asked;
        EXPECT_FALSE(box.Timer()->isActive()) << "no tick while the question is shown";
        EXPECT_FALSE(box.CancelButton()->isEnabled());
        return CIhmDlgCompilationLente::kNo;
    };
    box.OnInitDialog();
    box.show();
    EXPECT_FALSE(box.CancelButton()->isVisible());
    EXPECT_EQ(box.Text()->text(), QString("Vérification de la macro"));
    // Posting just leaves a request; the question is asked when the next tick picks it up.
    m_wait.PostSlowCompile();
    box.OnTick();
    EXPECT_EQ(asked, 1);
    // "No" refuses the accelerated compile, not the compile itself: the document gets the normal
    // option and the compile is told to go on. Comparing the whole vector also proves that it was
    // answered exactly once.
    EXPECT_EQ(m_document.option, 1);
    EXPECT_EQ(m_compile.answers, std::vector<bool>{true});
    EXPECT_TRUE(box.Timer()->isActive()) << "the tick starts again";
    m_compile.ended = true;
    box.OnTick();
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(CompileDialogsTest, SlowCompileQuestionAnswers)
{
    struct Case
    {
        const char* name;
        // The name serves as trace text and, for the three buttons, as the expected caption.
        // "Escape" is the exception: it stands for a key and must give the same result as Annuler.
        int expected;
    } cases[] = {{"Oui", CIhmDlgCompilationLente::kYes},
                 {"Non", CIhmDlgCompilationLente::kNo},
                 {"Annuler", CIhmDlgCompilationLente::kCancel},
                 {"Escape", CIhmDlgCompilationLente::kCancel}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new dialog for each case keeps the result of one answer from leaking into the next.
        CIhmDlgCompilationLente question;
        question.show();
        if (std::string(c.name) == "Escape")
            QTest::keyClick(&question, Qt::Key_Escape);
        else
        {
            QPushButton* button = c.expected == CIhmDlgCompilationLente::kYes ? question.YesButton()
                                  : c.expected == CIhmDlgCompilationLente::kNo
                                      ? question.NoButton()
                                      : question.CancelButton();
            EXPECT_EQ(button->text().toStdString(), c.name);
            if (c.expected == CIhmDlgCompilationLente::kYes)
                Screenshot(question, "compile_slow_question");
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_FALSE(question.isVisible());
        EXPECT_EQ(question.result(), c.expected);
    }
}

TEST_F(CompileDialogsTest, FbdResultsWithoutWarningsAreShorter)
{
    const CIhmCompilationReport quiet(Summary(false), "");
    SIhmCompileSummary busy = Summary(false);
    // This single field makes the difference between the two reports, and is enough to bring up
    // the warnings.
    busy.cycleFactor = 6;
    const CIhmCompilationReport warned(busy, "");
    CIhmDlgCompilation shortOne(quiet, false);
    CIhmDlgCompilation longOne(warned, true);
    shortOne.show();
    longOne.show();
    EXPECT_LT(shortOne.height(), longOne.height());
    EXPECT_FALSE(shortOne.Components()->isVisible());
    EXPECT_FALSE(shortOne.Warnings()->isVisible());
    EXPECT_TRUE(longOne.Warnings()->isVisible());
    // An FBD program has no components to list, so its warnings use that very place.
    EXPECT_EQ(longOne.Warnings()->geometry(), longOne.Components()->geometry());
    // The 70 is the outputBits of Summary(); the second term is 0 because its source was left at
    // zero. With a limit of 64 the row does not conform, hence the red below.
    EXPECT_EQ(shortOne.Results()->item(1, 1)->text(), QString("70 (70 + 0)"));
    EXPECT_EQ(shortOne.Results()->item(1, 1)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(shortOne.Results()->item(5, 1)->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(shortOne.Note()->text().toStdString(),
              "Les résultats affichés en rouge sont non conformes. ");
    EXPECT_TRUE(longOne.DoNotShow()->isChecked());
    Screenshot(shortOne, "compile_results_fbd");
    Screenshot(longOne, "compile_results_fbd_warnings");
    // The box started ticked through the constructor's second argument, so one click clears it,
    // and the getter must report that after OK.
    QTest::mouseClick(longOne.DoNotShow(), Qt::LeftButton);
    QTest::mouseClick(longOne.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(longOne.GetDoNotShow());
}

TEST_F(CompileDialogsTest, EveryRowAndEveryColumnOfTheResultsShowsWhole)
{
    // The grids are laid out before the dialog shows: a grid too short for its rows once
    // scrolled its last row away, and its scroll bar then cut the last column.
    SIhmCompileSummary ladder = Summary(true);
    // The two entries in the list give the components grid two rows, so the ladder case checks
    // both grids.
    ladder.ladderStatistics = SIhmLadderStatistics{12, 120, {{'I', 3, 20}, {'Z', 1, 8}}};
    const struct
    {
        const char* name;
        SIhmCompileSummary summary;
    } cases[] = {{"FBD", Summary(false)}, {"ladder", ladder}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmDlgCompilation dialog(CIhmCompilationReport(c.summary, ""), false);
        dialog.show();
        for (CIhmCtrlGrid* grid : {dialog.Results(), dialog.Components()})
        {
            // The FBD case hides the components grid, and a hidden grid has no layout worth
            // measuring.
            if (!grid->isVisible())
                continue;
            EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
            const int lastRow = grid->rowCount() - 1;
            ASSERT_GE(lastRow, 0);
            // The bottom edge of the last row, its position plus its height, must lie within the
            // viewport. The same sum is done below for the right edge of the last column.
            EXPECT_LE(grid->rowViewportPosition(lastRow) + grid->rowHeight(lastRow),
                      grid->viewport()->height())
                << "the last row is not shown";
            const int lastColumn = grid->columnCount() - 1;
            EXPECT_LE(grid->columnViewportPosition(lastColumn) + grid->columnWidth(lastColumn),
                      grid->viewport()->width())
                << "the last column is cut";
            const QFontMetrics metrics(grid->font());
            for (int row = 0; row <= lastRow; ++row)
                for (int column = 0; column <= lastColumn; ++column)
                    if (const QTableWidgetItem* item = grid->item(row, column))
                        EXPECT_LE(metrics.horizontalAdvance(item->text()),
                                  grid->columnWidth(column))
                            << item->text().toStdString();
        }
    }
}

TEST_F(CompileDialogsTest, LadderResultsWithComponents)
{
    SIhmCompileSummary summary = Summary(true);
    summary.ladderStatistics = SIhmLadderStatistics{12, 120, {{'I', 3, 20}, {'Z', 1, 8}}};
    summary.hasTimeSwitch = true;
    summary.timeSwitchName = "TIME PROG";
    const CIhmCompilationReport report(summary, "");
    // Serves as the height reference: a ladder summary without statistics or time switch. It is
    // never shown; its height is read directly.
    CIhmDlgCompilation plain(CIhmCompilationReport(Summary(true), ""), false);
    CIhmDlgCompilation dialog(report, false);
    dialog.show();
    EXPECT_TRUE(dialog.Components()->isVisible());
    EXPECT_EQ(dialog.Components()->rowCount(), 2);
    EXPECT_EQ(dialog.Components()->item(1, 0)->text(), QString("Composant A/B"));
    EXPECT_TRUE(dialog.Warnings()->isVisible());
    // Here the components keep their place, so the warnings add their full height, whereas in an
    // FBD program they take over the components' area.
    EXPECT_EQ(dialog.height(), plain.height() + dialog.Warnings()->height())
        << "a ladder program's warnings make the dialog taller";
    Screenshot(dialog, "compile_results_ladder");
}

} // namespace
