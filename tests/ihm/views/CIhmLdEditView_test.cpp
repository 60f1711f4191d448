// Drives the ladder program view offscreen as a person would, over a headless ladder project:
// cells and rows selected with the mouse (Ctrl and Shift included), a wire drawn and removed in
// one step each, the pop-up menus of simulation and edition, typing over a comment, the cell
// cursor at the last page, the sheet laid out to narrow windows, rows inserted and deleted,
// the Delete key against command 57632, the comment search ignoring case. A screenshot shows
// two rungs of contacts in series to a coil.
#include "LdViewFixture.h"

#include "../../platform/TemporaryFolder.h"

#include "app/CIhmCommandLineInfo.h"
#include "app/IhmFolders.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/views/CIhmFormeView.h"
#include "ihm/views/search/IhmShowFoundGraphic.h"
#include "platform/ProgramFolders.h"

#include "ihm/views/ladder/IIhmTimerTypeAsker.h"

#include <QApplication>
#include <QDir>
#include <QToolTip>
#include <QtTest/QTest>

#include <fstream>
#include <iterator>

namespace
{

// The right edge is inclusive, so a viewport 800 wide gives a sheet from 10 to 789. Expected
// values come from the real viewport width, not a constant, because the widget's own borders take
// part of its size.
TEST_F(LdEditViewTest, TheSheetSpansTheWindowLessTenUnitsEachSideEvenInANarrowWindow)
{
    Build(4);
    EXPECT_EQ(Sheet().GetRect().left, 10);
    const int client = m_canvas->viewport()->width();
    EXPECT_EQ(Sheet().GetRect().right, client - 10 - 1);
    EXPECT_EQ(GfxHeight(Sheet().GetRect()), 4 * 70);
    // One past the right edge is client - 10, and 9 more units give client - 1. The scroll area
    // thus stays one unit narrower than the viewport. For the height, four rows give 280 + 1 + 9 =
    // 290.
    EXPECT_EQ(m_view->GetScrollSize().x, client - 10 + 9);
    EXPECT_EQ(m_view->GetScrollSize().y, 4 * 70 + 1 + 9);

    // resize() sets the outer widget, so the difference between widget and viewport is added back
    // to leave a viewport of exactly 18.
    m_canvas->resize(18 + (m_canvas->width() - m_canvas->viewport()->width()), 300);
    EXPECT_EQ(m_canvas->viewport()->width(), 18);
    EXPECT_EQ(m_view->GetGrille().GetRect().left, 10);
    // With 18 units the usual rule would give 18 - 10 - 1 = 7, left of the left edge. The right
    // edge is held at 10 instead, so the rectangle does not turn inside out.
    EXPECT_EQ(m_view->GetGrille().GetRect().right, 10);
}

// Places are pairs of column then row. A plain click reduces the selection to the clicked cell,
// while Ctrl adds a cell or takes it out.
TEST_F(LdEditViewTest, APlainClickOnASelectedCellLeavesItAloneAndCtrlClickDeselectsIt)
{
    Build(4);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(1, 1)));
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::ControlModifier, Body(&Cell(3, 2)));
    ASSERT_EQ(Selected(), (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}}));

    // The cell is already selected together with (3, 2). The plain click must drop the other cell
    // without toggling off the one under the mouse.
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(1, 1)));
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{1, 1}}));

    // The same cell with Ctrl toggles: it was the last one selected, so the selection ends up
    // empty.
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::ControlModifier, Body(&Cell(1, 1)));
    EXPECT_TRUE(Selected().empty());
}

// With rows 3 to 5 selected, a Shift click keeps the end farther from the clicked row. Clicking 1
// keeps 5 and gives 1 to 5, clicking 7 keeps 3 and gives 3 to 7, and a click inside changes
// nothing.
TEST_F(LdEditViewTest, ShiftClickOnARowNumberExtendsTheRowSelectionFromItsFarEnd)
{
    struct Case
    {
        const char* name;
        int clicked;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"above", 1, {1, 2, 3, 4, 5}},
        {"inside", 4, {3, 4, 5}},
        {"below", 7, {3, 4, 5, 6, 7}},
    };
    Build(10);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The plain click starts each case again from row 3 alone, so the rows left by the case
        // before cannot leak in. The assertion two lines below proves it before the tested click.
        QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, RowNumber(3));
        QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowNumber(5));
        ASSERT_EQ(SelectedRows(), (std::vector<int>{3, 4, 5}));
        // Selecting a row selects its seven cells, the comment cell included: three rows make 21.
        EXPECT_EQ(Selected().size(), 3u * 7u);

        QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          RowNumber(c.clicked));
        EXPECT_EQ(SelectedRows(), c.rows);
        // A click on a row number must not leave a drag under way once the button is up.
        EXPECT_EQ(m_view->GetDragFeedback(), nullptr);
    }
}

// The whole gesture, from press to release, has to cost one undo step, however many cells it
// crosses. The depth is therefore compared before and after instead of being read as an absolute
// value.
TEST_F(LdEditViewTest, AnAnchorDragAlongARowDrawsItsWiresInOneStepAndAPressOnAWireRemovesIt)
{
    Build(4);
    const int depth = Document().GetUndoDepth();
    // One unit right of the anchor is still on it, so the press starts a trace and not a cell
    // selection.
    const QPoint from(Cell(0, 1).GetLeftAnchor().x + 1, Cell(0, 1).GetLeftAnchor().y);
    // The end keeps the y of the start, which makes the trace run along row 1 only.
    const QPoint to(Centre(&Cell(3, 1)).x(), from.y());
    QTest::mousePress(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_EQ(m_view->GetMouseState(), CIhmLdEditView::kConnectionTrace);
    EXPECT_TRUE(Document().IsMouseOperation()) << "the frame's lists wait for the trace's end";
    QTest::mouseMove(m_canvas->viewport(), to);
    QTest::mouseRelease(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(m_view->GetMouseState(), CIhmBaseView::kIdle);
    EXPECT_FALSE(Document().IsMouseOperation());
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39032));
    u32 bits = 0;
    // The link bits are masked before the comparison, because the cell may carry other bits beside
    // the wire.
    EXPECT_TRUE(Cell(0, 1).GetLinkBits(&bits));
    EXPECT_EQ(bits & CGfxLdCellule::kLinkWire, CGfxLdCellule::kLinkWire);
    // Column 2 was only crossed by the drag, yet it is wired too. Rows 0 and 2, above and below
    // the trace, must stay bare.
    EXPECT_TRUE(Cell(2, 1).GetLinkBits());
    EXPECT_FALSE(Cell(0, 0).GetLinkBits());
    EXPECT_FALSE(Cell(0, 2).GetLinkBits());

    // The same point now lies on a wire, so a press and release without a move removes it. That is
    // a second step on top of the trace, hence depth + 2.
    QTest::mousePress(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    EXPECT_EQ(Document().GetUndoDepth(), depth + 2);
    EXPECT_FALSE(Cell(0, 1).GetLinkBits());
}

// The recording frame notes the menus asked for instead of showing them, so the three clicks can
// be checked together at the end, in the order they were made.
TEST_F(LdEditViewTest, RightClicksOpenTheCellMenuInSimulationAndTheRowMenuInEdition)
{
    Build(4);
    Place(0, 0, 161, 0);
    Document().SetMode(IGfxDocument::kModeSimulation);
    // The first click is on an empty cell and the second on the contact. Both open the same menu
    // and differ only in the extra value that goes with it.
    QTest::mouseClick(m_canvas->viewport(), Qt::RightButton, Qt::NoModifier, Centre(&Cell(1, 0)));
    QTest::mouseClick(m_canvas->viewport(), Qt::RightButton, Qt::NoModifier, Centre(&Cell(0, 0)));
    Document().SetMode(IGfxDocument::kModeEdition);
    QTest::mouseClick(m_canvas->viewport(), Qt::RightButton, Qt::NoModifier, RowNumber(2));
    EXPECT_EQ(m_frame.menus, (std::vector<int>{19, 19, 21}));
    EXPECT_EQ(m_frame.extras, (std::vector<u32>{0x2000000f, 0x20000003, 0x1000000f}));
    // A right click on a row number also selects that row, so the menu has something to act on.
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));
    EXPECT_EQ(m_view->GetMouseState(), CIhmBaseView::kIdle);
}

// A typed letter goes to the cell under the mouse, not to the selected one. The mouse is therefore
// moved before each character, without a click.
TEST_F(LdEditViewTest, ALetterOverACommentStartsItsEditAndOverAContactNothing)
{
    Build(4);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(2, 2)));
    QTest::mouseMove(m_canvas->viewport(), Centre(&Cell(0, 1)));
    // Over a cell of the contact columns the character is refused, and the selection made by the
    // click stays as it was.
    EXPECT_FALSE(m_view->HandleChar('a', 0));
    EXPECT_EQ(Selected().size(), 1u);

    QTest::mouseMove(m_canvas->viewport(), Centre(Sheet().GetCommentCell(1)));
    // Over a comment the character is taken, and starting the edit drops the cell selection.
    EXPECT_TRUE(m_view->HandleChar('a', 0));
    EXPECT_TRUE(Selected().empty());
}

// The cell cursor keeps its column while it pages. It stops on the last row and Home brings it
// back to row 0.
TEST_F(LdEditViewTest, PageDownStopsAtTheRowsHeightAndHomeGoesBackToTheTop)
{
    // Twenty rows of 70 are 1400 units high, far more than a pane of 300, so the view has to
    // scroll.
    Build(20, kWidth, 300);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(1, 0)));
    // More presses than the rows need, so that the last ones happen with the cursor already at the
    // end and must not scroll beyond it.
    for (int i = 0; i < 8; ++i)
    {
        QTest::keyClick(m_canvas, Qt::Key_PageDown);
        EXPECT_LE(m_view->GetScrollPosition().y, 20 * 70);
    }
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{1, 19}}));
    EXPECT_GT(m_view->GetScrollPosition().y, 0);
    QTest::keyClick(m_canvas, Qt::Key_Home);
    EXPECT_EQ(m_view->GetScrollPosition().y, 0);
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{1, 0}}));
    // The arrows move from the cell Home left selected: (1, 0) goes to (2, 0) and then to (2, 1).
    QTest::keyClick(m_canvas, Qt::Key_Right);
    QTest::keyClick(m_canvas, Qt::Key_Down);
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{2, 1}}));
}

// An inserted row takes up a free row below instead of making the sheet longer. Rows 2, 3, 5 and 8
// are used here, and the free row nearest the bottom is 9, so rows 2 to 8 each go down by one into
// 3 to 9.
TEST_F(LdEditViewTest, InsertMovesTheRowsDownToTheLowestFreeRowInOneStep)
{
    Build(10);
    Place(0, 2, 161, 0);
    Place(1, 3, 161, 1);
    Place(2, 5, 161, 2);
    // A wire alone, without any element, makes a row used and has to move with it.
    Cell(4, 8).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(3, 2)));
    const int depth = Document().GetUndoDepth();
    QTest::keyClick(m_canvas, Qt::Key_Insert);
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39033));
    EXPECT_FALSE(Sheet().IsRowUsed(2));
    EXPECT_TRUE(Cell(0, 3).HasElement());
    EXPECT_TRUE(Cell(1, 4).HasElement());
    EXPECT_TRUE(Cell(2, 6).HasElement());
    EXPECT_TRUE(Cell(4, 9).GetLinkBits());
    // Row 7 was empty and is now row 8: gaps between used rows move along with them and are not
    // closed up.
    EXPECT_FALSE(Sheet().IsRowUsed(8));

    // Every row below the reference is used now: nothing moves and no step is left.
    for (int row : {4, 5, 7})
    {
        // After the insertion rows 3, 4, 6 and 9 are used. Wires in 5, 7 and 8 fill the gaps, so
        // no free row is left below row 3.
        Cell(0, row).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    }
    Cell(0, 8).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(3, 3)));
    EXPECT_FALSE(m_view->OnInsertLine());
    // The last row has no row below it at all, and the command refuses there as well.
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(3, 9)));
    EXPECT_FALSE(m_view->OnInsertLine());
    // Neither refusal left a step. The depth still counts only the first insertion, since wires
    // set directly on the cells are not recorded.
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
}

// Numbers 0, 1 and 2 stand in rows 1, 2 and 4. Deleting row 1 brings number 1 up to row 1 and
// number 2 up to row 3, and row 4 is left empty.
TEST_F(LdEditViewTest, DeleteRowMovesTheRowsBelowUpAndEmptiesTheLastRow)
{
    Build(5);
    Place(0, 1, 161, 0);
    Place(0, 2, 161, 1);
    Place(0, 4, 161, 2);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(2, 1)));
    // The selected cell names the row to delete; its column has no part in it.
    ASSERT_TRUE(m_view->OnDeleteLine());
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39034));
    EXPECT_EQ(Cell(0, 1).GetElement()->GetNumber(), 1);
    EXPECT_EQ(Cell(0, 3).GetElement()->GetNumber(), 2);
    EXPECT_FALSE(Sheet().IsRowUsed(4));
}

// The Delete key and the clear command are two different paths. The key passes over comment cells
// and leaves no undo step, while the command empties them and records one.
TEST_F(LdEditViewTest, DeleteLeavesCommentCellsAloneWhileTheClearCommandEmptiesThem)
{
    Build(4);
    Sheet().SetLineComment(1, "Pompe");
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Centre(Sheet().GetCommentCell(1)));
    const int depth = Document().GetUndoDepth();
    QTest::keyClick(m_canvas, Qt::Key_Delete);
    EXPECT_EQ(*Sheet().GetCommentCell(1)->GetComment(), "Pompe");
    EXPECT_EQ(Document().GetUndoDepth(), depth);

    ASSERT_TRUE(m_view->OnEditClear());
    // The cell still has a comment after the command, only an empty one, so the pointer can be
    // read.
    EXPECT_EQ(*Sheet().GetCommentCell(1)->GetComment(), "");
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39006));

    Place(1, 2, 161, 0);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(1, 2)));
    QTest::keyClick(m_canvas, Qt::Key_Delete);
    EXPECT_FALSE(Cell(1, 2).HasElement());
    // On a ladder cell the key removes the content but keeps the cell selected, so the user can go
    // on from the same place.
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{1, 2}}));
}

// Space switches the kind back and forth, while each menu command sets one given kind. Going
// through Space first lets the normally open command show a real change.
TEST_F(LdEditViewTest, SpaceAndTheContactCommandsSwitchTheContactKind)
{
    Build(3);
    Place(0, 0, 161, 0);
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(0, 0)));
    // A contact starts as direct, which is what the normally open command shows as checked.
    ASSERT_TRUE(Cell(0, 0).IsDirect());
    EXPECT_TRUE(m_view->IsContactKindChecked(CIhmLdEditView::kCommandNormallyOpen));
    QTest::keyClick(m_canvas, Qt::Key_Space);
    EXPECT_FALSE(Cell(0, 0).IsDirect());
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39021));
    m_view->OnContactKind(CIhmLdEditView::kCommandNormallyOpen);
    EXPECT_TRUE(Cell(0, 0).IsDirect());
    m_view->OnContactKind(CIhmLdEditView::kCommandNormallyClosed);
    EXPECT_TRUE(m_view->IsContactKindChecked(CIhmLdEditView::kCommandNormallyClosed));
}

// The second argument asks for the exact case. With it set, the lower case query no longer matches
// the comment written in capitals.
TEST_F(LdEditViewTest, TheCommentSearchIgnoringCaseFindsALowerCaseQuery)
{
    Build(4);
    Sheet().SetLineComment(0, "Moteur POMPE");
    Sheet().SetLineComment(2, "Alarme");
    std::vector<CGfxObjet*> found;
    m_view->FindTexts("pompe", false, false, found);
    EXPECT_EQ(found, (std::vector<CGfxObjet*>{Sheet().GetCommentCell(0)}));
    // The list is emptied between searches so that the next expectation sees only what the
    // case-sensitive search adds.
    found.clear();
    m_view->FindTexts("pompe", true, false, found);
    EXPECT_TRUE(found.empty());
    // Here the query is the whole comment apart from its case, and the third argument is set.
    m_view->FindTexts("alarme", false, true, found);
    EXPECT_EQ(found, (std::vector<CGfxObjet*>{Sheet().GetCommentCell(2)}));
}

// Only the writing of the picture is checked; its content is for a person to look at.
TEST_F(LdEditViewTest, ScreenshotOfTwoRungsOfContactsInSeriesToACoil)
{
    Build(6, 900, 480);
    Rung(0, 3, 0, 0);
    Rung(1, 2, 3, 1);
    Sheet().SetLineComment(0, "Moteur pompe");
    Sheet().SetLineComment(1, "Alarme");
    m_view->RefreshSheet();
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(1, 1)));
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    const QImage shot = m_canvas->grab().toImage();
    EXPECT_TRUE(shot.save(QString(J9_SCREENSHOT_DIR "/ladder_view_two_rungs.png"), "PNG"));
}

} // namespace

namespace
{

/// The timer wizard's answers, in order; counts the questions.
class CScriptedTimerAsker : public IIhmTimerTypeAsker
{
public:
    // Gives the same answer to each question until the test changes it, and counts the calls so
    // that a test can also prove that no question was asked.
    int AskTimerType() override
    {
        ++asked;
        return answer;
    }
    // 0 stands for a cancelled question.
    int answer = 0;
    int asked = 0;
};

// One row per timer type holds what PresetTimer must write. The pulse is the only one that locks
// the block, and the blinker the only one with presets other than 0.
TEST_F(LdEditViewTest, EachTimerTypeStartsWithItsOwnUnitOptionsAndPresets)
{
    struct Case
    {
        const char* name;
        int type;
        s32 unit, option1, option2;
        s32 presetT, presetT1;
        u32 locked;
    };
    const Case cases[] = {
        {"on/off delay", 1, 2, 0, 0, 0, 0, 0}, {"pulse", 2, 0, 2, 0, 0, 0, 1},
        {"blinker", 3, 2, 3, 1, 1, 1, 0},      {"on/off timer", 4, 2, 0, 0, 0, 0, 0},
        {"totaliser", 5, 2, 1, 0, 0, 0, 0},
    };
    Build(2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a new block, so nothing written for the type before can satisfy the next
        // one.
        CFctBase* timer = AddBlock(Document(), 175);
        ASSERT_NE(timer, nullptr);
        // The unit starts at 7, which no row of the table expects. A preset that forgot to write
        // it would be caught, even for the pulse, whose unit is 0.
        timer->SetParam(timer->FindParamIndex("P3_TYPE_UNITE"), 7);
        timer->GetBlocDiagramme()->lockState = 0;
        // Called without a view and without a question: the type is already known here.
        CIhmLdEditView::PresetTimer(*timer, c.type);
        // Parameters and setpoints are reached through their names, so the test does not depend on
        // their order in the block.
        const auto param = [&](const char* name)
        { return timer->GetParam(timer->FindParamIndex(name)); };
        const auto preset = [&](const char* key)
        { return timer->GetSetpointProgrammed(timer->FindSetpointIndex(key)); };
        EXPECT_EQ(param("P2_TYPE_TEMPO"), c.type);
        EXPECT_EQ(param("P3_TYPE_UNITE"), c.unit);
        EXPECT_EQ(param("P4_OPTION_1"), c.option1);
        EXPECT_EQ(param("P5_OPTION_2"), c.option2);
        EXPECT_EQ(preset("O2R"), c.presetT);
        EXPECT_EQ(preset("O4R"), c.presetT1);
        EXPECT_EQ(preset("O6R"), 0);
        EXPECT_EQ(timer->GetBlocDiagramme()->lockState, c.locked);
    }
}

// The question belongs to a timer shown for the first time. A cell that shows a timer already
// present in another cell must not ask again.
TEST_F(LdEditViewTest, ANewTimerAsksItsTypeCancelGivesOneAndASecondCopyAsksNothing)
{
    Build(3);
    CScriptedTimerAsker asker;
    m_view->SetTimerTypeAsker(&asker);
    CFctBase* timer = Place(2, 0, 175, 0);
    // Type 4 is set beforehand, so the 1 read after the cancel can only have been written by the
    // view.
    timer->SetParam(timer->FindParamIndex("P2_TYPE_TEMPO"), 4);
    m_view->AskTimerTypes({&Cell(2, 0)});
    EXPECT_EQ(asker.asked, 1);
    EXPECT_EQ(timer->GetParam(timer->FindParamIndex("P2_TYPE_TEMPO")), 1);

    // Subscribing a second cell makes it show the same timer, as a pasted copy would. The count of
    // questions has to stay at 1.
    BaseSubscribe(timer, &Cell(2, 1));
    m_view->AskTimerTypes({&Cell(2, 1)});
    EXPECT_EQ(asker.asked, 1);

    asker.answer = 3;
    CFctBase* other = Place(1, 2, 175, 1);
    // The empty cell (0, 2) in the list is passed over. Only the new timer asks, which brings the
    // count to 2.
    m_view->AskTimerTypes({&Cell(1, 2), &Cell(0, 2)});
    EXPECT_EQ(asker.asked, 2);
    EXPECT_EQ(other->GetParam(other->FindParamIndex("P2_TYPE_TEMPO")), 3);
}

} // namespace

namespace
{

// Adds to the ladder fixture a known rung, a way to select cells by place and payloads that claim
// to come from another window. The tests go through the same clipboard and drop paths as the
// program.
class LdClipboardTest : public LdEditViewTest
{
protected:
    /// Contacts I5 and I6 in (1, 0) and (2, 0), the coil O1 in (5, 0).
    void BuildRung()
    {
        Build(5);
        // Numbers count from 0 where the labels count from 1: number 4 is shown as I5.
        m_i5 = Place(1, 0, 161, 4);
        m_i6 = Place(2, 0, 161, 5);
        Place(5, 0, 166, 0);
    }
    // Replaces the selection instead of adding to it, so each call starts from nothing. Places are
    // given as column then row.
    void Select(std::initializer_list<std::pair<int, int>> places)
    {
        m_view->ClearLadderSelection();
        for (const auto& [column, row] : places)
        {
            m_view->SelectObject(*Sheet().GetCell(column, row));
        }
    }
    /// The drag payload of the selection grabbed in the cell, written from a window with that
    /// token (the view's own when 0).
    std::vector<u8> DragPayload(int column, int row, u32 token = 0)
    {
        const RECT r = Sheet().GetCell(column, row)->GetRect();
        // The grab point is the middle of the given cell. A drop puts that cell under the mouse
        // and the others at the same distance from it as before.
        m_view->GetSelection().SetOrigin(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        if (token == 0)
        {
            return m_view->MakePayload(SFctPayloadHeader::kFlagDrag);
        }
        std::vector<u8> payload;
        {
            // The payload carries the token of the window the view has while it is made. Another
            // window therefore stands in for the canvas just for this call.
            CFakeViewWindow other(*m_view);
            other.token = token;
            payload = m_view->MakePayload(SFctPayloadHeader::kFlagDrag);
        }
        // The canvas is set back once the other window's scope has ended, so the drop that follows
        // finds the view in its real window.
        m_view->SetWindow(m_canvas);
        return payload;
    }
    u16 NumberAt(int column, int row)
    {
        // An empty cell gives 0xFFFF, a number none of these tests place, so a comparison fails
        // plainly instead of reading a null element.
        return Cell(column, row).HasElement() ? Cell(column, row).GetElement()->GetNumber()
                                              : 0xFFFF;
    }

    // The two blocks stay reachable here after a move or a cut has emptied their cells, so that a
    // test can bind them again.
    CFctBase* m_i5 = nullptr;
    CFctBase* m_i6 = nullptr;
};

// The first copied cell goes from (1, 0) to (0, 3), one column left and three rows down. The
// second follows by the same distance, from (2, 0) to (1, 3).
TEST_F(LdClipboardTest, APasteLandsTheFirstCellOnTheFirstSelectedCellInOneStep)
{
    BuildRung();
    Select({{1, 0}, {2, 0}});
    m_view->OnEditCopy();
    Select({{0, 3}});
    const int depth = Document().GetUndoDepth();
    m_view->OnEditPaste();
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39009));
    EXPECT_EQ(NumberAt(0, 3), 4);
    EXPECT_EQ(NumberAt(1, 3), 5);
    // The pasted cell shows the same block as the source, not a copy of it. A change to one
    // therefore shows in both.
    EXPECT_EQ(Cell(0, 3).GetElement(), Cell(1, 0).GetElement());
    EXPECT_EQ(NumberAt(1, 0), 4);
}

// Under /W a paste into the ladder view keeps the record it received, as it arrived.
TEST_F(LdClipboardTest, UnderTheSwitchWAPasteKeepsTheRecordItReceived)
{
    TemporaryFolder data;
    // The user data folder is redirected before the paste, so the record is written to the
    // temporary folder and not to the user's own.
    ProgramFolders::SetUserDataFolder(data.Path());
    g_CommandLineSwitches.keepPastedRecords = true;
    BuildRung();
    Select({{1, 0}, {2, 0}});
    m_view->OnEditCopy();
    const std::vector<u8> received = m_canvas->GetClipboardPayload();
    // Without this check, an empty clipboard and a missing file would compare as equal.
    ASSERT_FALSE(received.empty());
    Select({{0, 3}});
    m_view->OnEditPaste();
    std::ifstream file(IhmGetPastedRecordPath(), std::ios::binary);
    EXPECT_EQ(std::vector<u8>(std::istreambuf_iterator<char>(file), {}), received);
    // The switches and the folder are shared by the whole process, so they are put back for the
    // tests that run after this one.
    g_CommandLineSwitches = SCommandLineSwitches{};
    ProgramFolders::SetUserDataFolder("");
}

// Column 5 takes coils and column 6 comments. A paste whose only cell falls on a column of another
// kind places nothing, and then it must not leave an empty undo step.
TEST_F(LdClipboardTest, AContentGoesOnlyToACellOfItsKindAndAPasteOfNothingLeavesNoStep)
{
    struct Case
    {
        const char* name;
        std::pair<int, int> copied, target;
    };
    const Case cases[] = {
        {"a coil onto a contact column", {5, 0}, {2, 2}},
        {"a contact onto the coil column", {1, 0}, {5, 2}},
        {"a contact onto the comment column", {2, 0}, {6, 2}},
    };
    BuildRung();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Select({c.copied});
        m_view->OnEditCopy();
        Select({c.target});
        const int depth = Document().GetUndoDepth();
        m_view->OnEditPaste();
        EXPECT_EQ(Document().GetUndoDepth(), depth);
        // Row 2 is the target in each case, so one check covers the three columns.
        EXPECT_FALSE(Sheet().IsRowUsed(2));
    }
}

// The block outlives the moment when no cell shows it. Number 4 leaves (1, 0) with the cut and
// comes back in (3, 4) with the paste.
TEST_F(LdClipboardTest, CutClearsTheCellsAndTheirPasteBringsThemBack)
{
    BuildRung();
    Select({{1, 0}});
    m_view->OnEditCut();
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39003));
    EXPECT_FALSE(Cell(1, 0).HasElement());
    Select({{3, 4}});
    m_view->OnEditPaste();
    EXPECT_EQ(NumberAt(3, 4), 4);
}

// The token in the payload decides between move and copy. The view's own token or that of its twin
// pane means a move, an unknown one a copy, and Ctrl turns a move into a copy.
TEST_F(LdClipboardTest, ADropFromThisViewOrItsTwinPaneMovesAndFromElsewhereOrWithCtrlCopies)
{
    struct Case
    {
        const char* name;
        int source; ///< 0 this view, 1 its twin pane, 2 another frame
        Qt::KeyboardModifiers keys;
        bool move;
    };
    const Case cases[] = {
        {"this view", 0, Qt::NoModifier, true},
        {"the twin pane", 1, Qt::NoModifier, true},
        {"another frame", 2, Qt::NoModifier, false},
        {"Ctrl in this view", 0, Qt::ControlModifier, false},
    };
    BuildRung();
    CIhmBaseView twin(GfxViewType::kCloneLadder);
    CFakeViewWindow twinWindow(twin);
    // The canvas must know the twin before the drop, so that the token from the second case is
    // recognised as belonging to the same frame.
    m_canvas->SetTwinWindow(&twinWindow);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Select({{1, 0}, {2, 0}});
        // 0 makes DragPayload use the view's own window. The third source takes a new token that
        // neither pane has.
        const u32 token = c.source == 0   ? 0
                          : c.source == 1 ? twinWindow.token
                                          : IhmNewWindowToken();
        const std::vector<u8> payload = DragPayload(2, 0, token);
        ASSERT_FALSE(payload.empty());
        const int depth = Document().GetUndoDepth();
        // The grabbed I6 lands in (3, 2), I5 beside it.
        ASSERT_NE(SendDrop(*m_canvas, payload, Body(&Cell(3, 2)), c.keys), kIhmDropNone);
        EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
        // A move and a copy place the same cells and differ in the undo label and in whether the
        // source cells are emptied.
        EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(c.move ? 39007 : 39004));
        EXPECT_EQ(NumberAt(2, 2), 4);
        EXPECT_EQ(NumberAt(3, 2), 5);
        EXPECT_EQ(Cell(1, 0).HasElement(), !c.move);
        EXPECT_EQ(Cell(2, 0).HasElement(), !c.move);
        // Back to the rung's first state.
        for (const auto& [column, row] : {std::pair{2, 2}, {3, 2}, {1, 0}, {2, 0}})
        {
            // A move leaves the source cells empty and a copy leaves them filled. Clearing the
            // four cells first and then binding the two contacts gives the same start after
            // either.
            Cell(column, row).Clear();
        }
        BaseSubscribe(m_i5, &Cell(1, 0));
        BaseSubscribe(m_i6, &Cell(2, 0));
    }
}

} // namespace

namespace
{

// The index goes from each element to the places that show it, column first. The comment on row 1
// belongs to no element and must not appear.
TEST_F(LdEditViewTest, TheIoCellIndexListsEveryCellOfEachElement)
{
    Build(5);
    CFctBase* input = Place(0, 0, 161, 0);
    BaseSubscribe(input, &Cell(2, 3));
    CFctBase* output = Place(5, 0, 166, 0);
    Sheet().SetLineComment(1, "Pompe");
    std::map<const CFctBase*, std::vector<SGfxLdPlace>> index;
    // A leftover entry is put in on purpose: the build has to empty the map first, or the
    // comparison at the end would find it.
    index[nullptr].push_back(SGfxLdPlace{});
    EXPECT_EQ(CIhmLdDoc::BuildIoCellIndex(&Sheet(), index), 5);
    const std::map<const CFctBase*, std::vector<SGfxLdPlace>> expected = {
        {input, {SGfxLdPlace{0, 0}, SGfxLdPlace{2, 3}}},
        {output, {SGfxLdPlace{5, 0}}},
    };
    EXPECT_EQ(index, expected);
}

} // namespace

namespace
{

// Replaces the harness's document with a ladder document, for behaviour that belongs to the
// document and not to the view.
class LdDocViewTest : public LdEditViewTest
{
protected:
    void SetUp() override
    {
        LdEditViewTest::SetUp();
        // The project is a ladder document from here on.
        auto document = std::make_unique<CIhmLdDoc>();
        document->Attach(*m_harness->views, m_harness->host, m_harness->dialogs);
        // The views are pointed to the new document before the old one is replaced at the end, so
        // none of them is left with a pointer to a document that is gone.
        for (CIhmViewObject* view : m_harness->views->GetViews())
        {
            static_cast<CIhmBaseView*>(view)->SetProjectDocument(document.get());
        }
        ASSERT_TRUE(document->OnNewDocument());
        m_harness->document = std::move(document);
    }
    // The cast holds because SetUp has put a CIhmLdDoc in place.
    CIhmLdDoc& LdDocument() { return static_cast<CIhmLdDoc&>(Document()); }
};

// Cells follow the grid only once its value has settled. The first update comes too early and
// leaves the cell without an element; the second one binds it.
TEST_F(LdDocViewTest, AGridValueNotYetSettledRebindsTheCellsAndWaitsForTheNextSnapshot)
{
    Build(3);
    const u8 index = static_cast<u8>(FctLdIndexOfChar('1'));
    CFctBase* input = AddBlock(Document(), 161);
    input->SetNumber(FctMakeBlockNumber('I', index));
    // The grid takes row then column, the reverse of Cell: its (1, 2) is Cell(2, 1).
    m_grid->SetCellContact(1, 2, 'I', index);
    ASSERT_EQ(Cell(2, 1).GetElement(), nullptr);
    Document().SetMode(IGfxDocument::kModeSimulation);

    LdDocument().OnLiveValuesUpdated();
    EXPECT_EQ(Cell(2, 1).GetElement(), nullptr);

    // This is the one thing that changes between the two updates, so the binding can only come
    // from it.
    m_grid->GetParamValue(0)->state = 1;
    LdDocument().OnLiveValuesUpdated();
    EXPECT_EQ(Cell(2, 1).GetElement(), input);
    EXPECT_EQ(m_grid->GetCellCode(1, 2) != 0, true);
    Document().SetMode(IGfxDocument::kModeEdition);
}

} // namespace

namespace
{

// A supervision panel lives as long as some ladder cell shows its element. One element is shown in
// two cells and the other in one, so the same clear command has to keep one panel and remove the
// other.
TEST_F(LdEditViewTest, ClearingAnElementsLastCellRemovesItsPanelsAndOneOfTwoKeepsThem)
{
    Build(4);
    CIhmViewObject& added =
        m_harness->views->AddView(std::make_unique<CIhmFormeView>(GfxViewType::kSupervision));
    auto& supervision = static_cast<CIhmBaseView&>(added);
    CFctBase* twice = Place(0, 0, 161, 0);
    BaseSubscribe(twice, &Cell(0, 2));
    CFctBase* once = Place(1, 1, 161, 1);
    // Subscribes a new panel to the element and puts it in the supervision view's list, whose
    // count then tells which panels are left.
    const auto panelOf = [&](CFctBase* element)
    {
        auto* panel = new CGfxFctSupervision;
        BaseSubscribe(element, panel);
        supervision.GetGraphics().Add(panel);
        return panel;
    };
    panelOf(twice);
    panelOf(once);
    ASSERT_EQ(supervision.GetGraphics().GetCount(), 2);

    // Cutting moves the contents elsewhere: the panels stay.
    m_view->ClearLadderSelection();
    m_view->SelectObject(Cell(1, 1));
    m_view->OnEditCut();
    EXPECT_EQ(supervision.GetGraphics().GetCount(), 2);
    // The cut emptied the cell, so the element is bound to it again before the clear is tried.
    BaseSubscribe(once, &Cell(1, 1));

    m_view->ClearLadderSelection();
    m_view->SelectObject(Cell(0, 0));
    m_view->SelectObject(Cell(1, 1));
    ASSERT_TRUE(m_view->OnEditClear());
    // One command clears a cell of each element. The element still shown in (0, 2) keeps its panel
    // and the other loses its own, so the count goes from 2 to 1.
    ASSERT_EQ(supervision.GetGraphics().GetCount(), 1);
    EXPECT_EQ(BaseGetFirstSubscriber(twice), &Cell(0, 2));

    m_view->ClearLadderSelection();
    m_view->SelectObject(Cell(0, 2));
    ASSERT_TRUE(m_view->OnEditClear());
    EXPECT_EQ(supervision.GetGraphics().GetCount(), 0);
}

} // namespace

namespace
{

// A zoom the ladder does not offer is refused and the current one stays, as with 4:1 and 2:1 here.
// The row height is 70 times the zoom: 35 at 1:2 and 105 at 3:2.
TEST_F(LdEditViewTest, TheLadderZoomsAreItsSevenAndTheRowsFollowThem)
{
    Build(4);
    m_view->SetZoom(4, 1);
    m_view->SetZoom(2, 1);
    EXPECT_EQ(m_view->GetZoomNum(), 1);
    EXPECT_EQ(Sheet().GetRowHeight(0), 70);
    m_view->SetZoom(1, 2);
    EXPECT_EQ(m_view->GetZoomNum(), 1);
    EXPECT_EQ(m_view->GetZoomDen(), 2);
    EXPECT_EQ(Sheet().GetRowHeight(3), 35);
    EXPECT_EQ(GfxHeight(Cell(0, 3).GetRect()), 35);
    // Rows follow one another without a gap: row 3 starts 3 * 35 = 105 units below the top of the
    // sheet.
    EXPECT_EQ(Cell(0, 3).GetRect().top, Sheet().GetRect().top + 3 * 35);
    m_view->SetZoom(3, 2);
    EXPECT_EQ(Sheet().GetRowHeight(0), 105);
    EXPECT_EQ(GfxWidth(Cell(2, 0).GetRect()), Sheet().GetColumnWidth(2));
}

// After a zoom, the selection frame has to be laid round the cell again and the view scrolled to
// it. Row 20 of 30 has rows on both sides, so there is room to bring it to the middle.
TEST_F(LdEditViewTest, AZoomKeepsTheSelectedCellAndShowsItInTheMiddleOfThePane)
{
    Build(30);
    m_frame.zoomBox = true;
    CGfxLdCellule& chosen = Cell(2, 20);
    m_view->SelectObject(chosen);
    // How the frame stands round its cell, each side.
    const auto offsets = [this, &chosen]
    {
        CGfxSelection* frame = m_view->FindFrameOf(chosen);
        EXPECT_NE(frame, nullptr);
        const RECT framed = frame != nullptr ? frame->GetRect() : RECT{};
        const RECT cell = chosen.GetRect();
        return std::vector<s32>{framed.left - cell.left, framed.top - cell.top,
                                framed.right - cell.right, framed.bottom - cell.bottom};
    };
    const std::vector<s32> at100 = offsets();
    ASSERT_TRUE(m_view->OnZoom(32947)); // 150 %
    EXPECT_EQ(Sheet().GetRowHeight(20), 105);
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{2, 20}}));
    EXPECT_EQ(offsets(), at100) << "the frame follows the cell";
    const RECT cell = chosen.GetRect();
    // Turns the sheet position into a pane position. Both halves are cut to whole units, hence the
    // tolerance of 1 below.
    const s32 middle = (cell.top + cell.bottom) / 2 - m_view->GetScrollPosition().y;
    EXPECT_NEAR(middle, m_canvas->viewport()->height() / 2, 1) << "the cell in the middle";
}

// The marker has no size of its own to keep: it is placed again from the found cell whenever the
// zoom or the pane width changes that cell.
TEST_F(LdEditViewTest, TheSearchMarkerFollowsTheFoundCellThroughAZoomAndAResize)
{
    Build(4);
    CFakeMarkerHost markers;
    // Takes the local marker host off the frame however the test ends, since a failed ASSERT
    // returns at once. Declared after the host, it runs before the host is destroyed.
    struct SDetach
    {
        CRecordingMainFrame& frame;
        ~SDetach() { frame.markers = nullptr; }
    } detach{m_frame};
    m_frame.zoomBox = true;
    m_frame.markers = &markers;
    markers.SetSearchMarker(GfxNewObjFound(POINT{0, 0}, POINT{0, 0}, 0xFF0000, 1, 2));
    markers.marker->SetVisible(true);
    CGfxLdCellule& found = Cell(1, 2);
    ASSERT_TRUE(IhmShowFoundGraphic(*m_view, found, markers));
    // Tells the view which cell the marker belongs to, so that it can place it again after a new
    // layout.
    m_view->SetFoundObject(&found);
    // The marker stands 2 sheet units inside the cell: 1 at 1/2.
    EXPECT_EQ(markers.marker->GetRect(), GfxInflateRect(found.GetRect(), -2, -2));

    ASSERT_TRUE(m_view->OnZoom(32952)); // 50 %
    ASSERT_EQ(GfxHeight(found.GetRect()), 35);
    EXPECT_EQ(markers.marker->GetRect(), GfxInflateRect(found.GetRect(), -1, -1));

    // Back at 1:1 in a narrower pane the cells take the new width, and the marker with them.
    ASSERT_TRUE(m_view->OnZoom(32949));
    const RECT wide = found.GetRect();
    m_canvas->resize(700, kHeight);
    // Lets any pending resize and layout work finish before the cells are measured.
    QApplication::processEvents();
    // If the cell had kept its width, the marker check that follows would prove nothing.
    ASSERT_LT(GfxWidth(found.GetRect()), GfxWidth(wide));
    EXPECT_EQ(markers.marker->GetRect(), GfxInflateRect(found.GetRect(), -2, -2));

    // A marker another view shows stays there.
    markers.viewType = GfxViewType::kSupervision;
    const RECT kept = markers.marker->GetRect();
    ASSERT_TRUE(m_view->OnZoom(32952));
    EXPECT_EQ(markers.marker->GetRect(), kept);
}

// Number 2 is shown as I3, since labels count from 1. A cell without an element gives an empty
// text.
TEST_F(LdEditViewTest, TheTooltipOfAContactNamesItsElement)
{
    Build(3);
    Place(1, 1, 161, 2);
    const QPoint at = Body(&Cell(1, 1));
    // The event is built by hand, with both local and global positions, so the test does not wait
    // for the hover delay.
    QHelpEvent help(QEvent::ToolTip, at, m_canvas->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m_canvas->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "I3");
    EXPECT_EQ(m_view->GetTooltipAt(POINT{Body(&Cell(2, 1)).x(), Body(&Cell(2, 1)).y()}), "");
}

// Saving what was just opened has to give the same bytes, which holds only if the order of
// subscribers, the selection and the layout all come back as they were.
TEST_F(LdClipboardTest, ALadderProjectOpenedAndSavedAgainKeepsEveryByteOfTheFirstSave)
{
    // I1 shown in (1, 0) and then in (0, 1): it lists the later column first. I2 in (2, 0)
    // pasted into (3, 2) through the clipboard. The cell (1, 0) selected when the project is
    // saved.
    Build(5);
    const u8 first = static_cast<u8>(FctLdIndexOfChar('1'));
    CFctBase* i1 = Place(1, 0, 161, FctMakeBlockNumber('I', first));
    CFctBase* i2 = Place(2, 0, 161, FctMakeBlockNumber('I', static_cast<u8>(first + 1)));
    Place(5, 0, 166, FctMakeBlockNumber('O', first));
    // Subscribed after (1, 0) although its column comes first. A reader that rebuilt the list by
    // walking the sheet would reverse this order and change the second file.
    BaseSubscribe(i1, &Cell(0, 1));
    Select({{2, 0}});
    m_view->OnEditCopy();
    Select({{3, 2}});
    m_view->OnEditPaste();
    ASSERT_EQ(Cell(3, 2).GetElement(), i2);
    // The pasted cell only carried its content: I2 shows in its two sheet cells and nowhere
    // else.
    EXPECT_EQ(BaseCountSubscribers(i2, 0), 2u);
    Select({{1, 0}});
    const std::string saved = TempPath("first.pj9");
    ASSERT_TRUE(Document().OnSaveDocument(saved));

    SViewHarness reopened(true);
    ASSERT_TRUE(reopened.document->OnOpenDocument(saved)) << ::testing::PrintToString(Messages());
    auto* view =
        dynamic_cast<CIhmLdEditView*>(reopened.document->FindViewOfType(GfxViewType::kLadder));
    ASSERT_NE(view, nullptr);
    CFakeViewWindow window(*view);
    // The same window's size: the cells are laid out as they were.
    window.client = m_view->GetWindow()->GetClientRect();
    ASSERT_TRUE(view->RebuildSheet(reopened.document->GetGraphe()));
    ASSERT_EQ(view->GetSelection().GetCount(), 1u);
    // The restored frame must be bound to the cell of the rebuilt sheet, not to one read from the
    // file.
    EXPECT_EQ(BaseGetFirstSubscriber(view->GetSelection().GetHead()),
              view->GetSheet().GetLadderCell(1, 0));
    const std::string again = TempPath("again.pj9");
    ASSERT_TRUE(reopened.document->OnSaveDocument(again));
    // Read after the second save, so the range covers the ids given out in both projects. They
    // differ from one load to the next and are evened out before the comparison.
    const u32 last = g_NextObjectId;
    EXPECT_EQ(FirstDifference(WithStableIds(FileBytes(again), kFirstTestId, last),
                              WithStableIds(FileBytes(saved), kFirstTestId, last)),
              "");
    view->GetSheet().DeleteCells();
}

} // namespace

namespace
{

// Goes through the file with a complete rung: two contacts, three wires and a coil, with a comment
// and a zoom other than 1:1. The project is read into a separate harness, so nothing can come from
// the first one's memory.
TEST_F(LdEditViewTest, ASavedLadderProjectOpensWithItsRungsCommentsAndZoom)
{
    Build(4);
    const u8 first = static_cast<u8>(FctLdIndexOfChar('1'));
    for (int c = 0; c < 2; ++c)
    {
        Place(c, 0, 161, FctMakeBlockNumber('I', static_cast<u8>(first + c)));
    }
    for (int c = 2; c < 5; ++c)
    {
        Cell(c, 0).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    }
    Place(5, 0, 166, FctMakeBlockNumber('O', first));
    Sheet().SetLineComment(0, "Moteur pompe");
    m_view->SetZoom(3, 4);
    const std::string path = TempPath("ladder.pj9");
    ASSERT_TRUE(Document().OnSaveDocument(path));

    SViewHarness reopened(true);
    ASSERT_TRUE(reopened.document->OnOpenDocument(path)) << ::testing::PrintToString(Messages());
    auto* view =
        dynamic_cast<CIhmLdEditView*>(reopened.document->FindViewOfType(GfxViewType::kLadder));
    ASSERT_NE(view, nullptr);
    // The view needs a window before RebuildSheet, since the sheet is laid out to its width.
    CFakeViewWindow window(*view);
    ASSERT_TRUE(view->RebuildSheet(reopened.document->GetGraphe()));
    CGfxLdFond& sheet = view->GetSheet();
    EXPECT_EQ(sheet.GetRowCount(), 4);
    EXPECT_EQ(view->GetZoomDen(), 4);
    std::string comment;
    EXPECT_TRUE(sheet.LookupLineComment(0, comment));
    EXPECT_EQ(comment, "Moteur pompe");
    ASSERT_NE(sheet.GetLadderCell(1, 0), nullptr);
    ASSERT_NE(sheet.GetLadderCell(1, 0)->GetElement(), nullptr);
    EXPECT_EQ(sheet.GetLadderCell(1, 0)->GetElement()->GetType(), 161);
    // The second contact is the one checked, because its number differs from the first and shows
    // that each cell got its own.
    EXPECT_EQ(sheet.GetLadderCell(1, 0)->GetElement()->GetNumber(),
              FctMakeBlockNumber('I', static_cast<u8>(first + 1)));
    EXPECT_TRUE(sheet.GetLadderCell(3, 0)->GetLinkBits());
    // The sheet's own cells only, seven per row: those read with the view went.
    u32 cells = 0;
    // GetNext returns the object at the position and moves the position on, so the loop ends when
    // it becomes null.
    for (POSITION position = view->GetGraphics().GetHeadPosition(); position != nullptr;)
    {
        const TYPE_OBJET type = view->GetGraphics().GetNext(position)->GetType();
        cells += type == GfxClass::kLdCellule || type == GfxClass::kLdTexte ? 1 : 0;
    }
    // Four rows of seven make 28. Had the cells read from the file stayed beside the rebuilt ones,
    // the count would be higher.
    EXPECT_EQ(cells, 4u * 7u);
    view->GetSheet().DeleteCells();
}

} // namespace
