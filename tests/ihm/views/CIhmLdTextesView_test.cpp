// The comments view as a person uses it: the groups with their elements (all, or those placed
// in the rungs, a group without one showing its title alone), the keys moving between element
// rows past the titles, and a typed comment becoming one undo step of the project, marking it
// modified and showing in the program view's tooltip. Screenshot of the view.
#include "LdViewFixture.h"

#include "ihm/views/ladder/CIhmGrilleSaisieTextes.h"
#include "ihm/views/ladder/CIhmLdTextesView.h"
#include "ihm/views/ladder/IIhmLdElementGroups.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QtTest/QTest>

namespace
{

/// Inputs I1 and I2, memory bit M1 and output O1, by groups.
class CCommentGroups : public IIhmLdElementGroups
{
public:
    int GetGroupCount() const override { return 3; }
    std::string GetGroupTitle(int group) const override
    {
        static const char* const titles[] = {"Entr\xE9"
                                             "es TOR",
                                             "Relais auxiliaires", "Sorties TOR"};
        return titles[group];
    }
    u16 GetGroupType(int group) const override { return group == 0 ? 161 : group == 1 ? 156 : 166; }
    std::vector<CFctBase*> GetGroupBlocks(int group) const override { return blocks[group]; }

    std::vector<CFctBase*> blocks[3];
};

class LdTextesViewTest : public LdEditViewTest
{
protected:
    void BuildComments()
    {
        Build(4);
        m_i1 = Place(0, 0, 161, 0);
        m_i2 = AddBlock(Document(), 161);
        m_i2->SetNumber(1);
        m_m1 = AddBlock(Document(), 156);
        m_o1 = Place(5, 0, 166, 0);
        m_groups.blocks[0] = {m_i1, m_i2};
        m_groups.blocks[1] = {m_m1};
        m_groups.blocks[2] = {m_o1};
        m_comments.SetProjectDocument(&Document());
        m_comments.SetElementGroups(&m_groups);
        m_comments.resize(600, 420);
        m_comments.show();
        m_comments.RefreshComments();
    }
    /// Per row: 'T' a group title, 'E' an element row.
    std::string Rows() const
    {
        std::string rows;
        for (int row = 0; row < m_comments.GetGrid().rowCount(); ++row)
        {
            rows += m_comments.GetGrid().IsElementRow(row) ? 'E' : 'T';
        }
        return rows;
    }

    CCommentGroups m_groups;
    CIhmLdTextesView m_comments;
    CFctBase* m_i1 = nullptr;
    CFctBase* m_i2 = nullptr;
    CFctBase* m_m1 = nullptr;
    CFctBase* m_o1 = nullptr;
};

TEST_F(LdTextesViewTest, UsedBlocksShowAGroupWithoutPlacedElementAsItsTitleAlone)
{
    BuildComments();
    EXPECT_EQ(Rows(), "TEETETE");
    m_comments.GetFilterBox().setCurrentIndex(CIhmLdTextesView::kUsedBlocks);
    EXPECT_EQ(m_comments.GetFilter(), CIhmLdTextesView::kUsedBlocks);
    EXPECT_EQ(Rows(), "TETTE");
    EXPECT_EQ(m_comments.GetGrid().ElementOf(1), m_i1);
    EXPECT_EQ(m_comments.GetGrid().ElementOf(4), m_o1);
    EXPECT_EQ(m_comments.GetGrid().item(1, 0)->text(), "01");
}

TEST_F(LdTextesViewTest, KeysSkipTheGroupTitlesAndHomeAndEndLandOnElementRows)
{
    BuildComments();
    CIhmGrilleSaisieTextes& grid = m_comments.GetGrid();
    grid.setCurrentCell(2, 2);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 4);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 6);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 6);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.currentRow(), 4);
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(grid.currentRow(), 6);

    // A click on a number lands on the block; one on a title selects nothing.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualItemRect(grid.item(2, 0)).center());
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualItemRect(grid.item(3, 0)).center());
    EXPECT_EQ(grid.currentRow(), 2);
}

TEST_F(LdTextesViewTest, ATypedCommentIsOneUndoStepMarksTheProjectAndShowsInTheTooltip)
{
    BuildComments();
    CIhmGrilleSaisieTextes& grid = m_comments.GetGrid();
    Document().SetModifiedFlag(false);
    const int depth = Document().GetUndoDepth();
    grid.setCurrentCell(1, 2);
    grid.editItem(grid.item(1, 2));
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Marche");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the key's own handling has ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_i1->GetComment(), "Marche");
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
    EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(39022));
    EXPECT_TRUE(Document().IsModified());

    const RECT strip = Cell(0, 0).GetCommentStrip();
    const POINT scroll = m_view->GetScrollPosition();
    EXPECT_EQ(m_view->GetTooltipAt(POINT{(strip.left + strip.right) / 2 - scroll.x,
                                         (strip.top + strip.bottom) / 2 - scroll.y}),
              "Marche");

    // The undo reloads the project: its blocks are new ones.
    m_comments.SetElementGroups(nullptr);
    m_comments.RefreshComments();
    ASSERT_TRUE(Document().Undo());
    bool found = false;
    for (POSITION position = Document().GetGraphe()->GetHeadPosition(); position != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(Document().GetGraphe()->GetNext(position));
        if (block != nullptr && block->GetType() == 161 && block->GetNumber() == 0)
        {
            found = true;
            EXPECT_EQ(block->GetComment(), "");
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(LdTextesViewTest, ScreenshotOfTheCommentsView)
{
    BuildComments();
    m_i1->SetComment("Marche pompe");
    m_o1->SetComment("Moteur");
    m_comments.RefreshComments();
    QCoreApplication::processEvents();
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(
        m_comments.grab().save(QString(J9_SCREENSHOT_DIR "/ladder_comments_view.png"), "PNG"));
}

} // namespace

namespace
{

TEST_F(LdTextesViewTest, CopyCutAndPasteActOnTheCommentBeingTypedOnly)
{
    BuildComments();
    CIhmGrilleSaisieTextes& grid = m_comments.GetGrid();
    QApplication::clipboard()->setText("Arret");
    EXPECT_FALSE(m_comments.OnEditPaste());
    EXPECT_EQ(grid.item(1, 2)->text(), "");

    grid.setCurrentCell(1, 2);
    grid.editItem(grid.item(1, 2));
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(m_comments.OnEditPaste());
    EXPECT_EQ(editor->text(), "Arret");
    editor->selectAll();
    EXPECT_TRUE(m_comments.OnEditCut());
    EXPECT_EQ(editor->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "Arret");
}

} // namespace
