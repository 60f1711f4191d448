// Guards the supervision sheet and its frame: blocks copied from the program view that paste as
// copies instead of standing for the program's own blocks, or outside the visible page; a cut that
// pastes; a frame the user can close, or whose title follows the project's name; link and macro
// commands offered on the sheet; and a sheet without its page or its colour. The screenshot shows
// panels on the sheet.
#include "ViewFixture.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/supervision/CIhmSupervisionFrame.h"
#include "ihm/views/supervision/CIhmSupervisionView.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMenu>

namespace
{

// Works on the supervision sheet that a new project already has. The tests place blocks in the FBD
// view, carry its clipboard over to the sheet and then look at what the sheet holds.
class SupervisionTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(harness.NewProject());
        // The cast gives null both when the project has no sheet and when the sheet is of another
        // class, so the one assertion below covers both.
        supervision = dynamic_cast<CIhmSupervisionView*>(harness.document->FindSupervisionView());
        ASSERT_NE(supervision, nullptr);
    }
    /// The graphics of that class on the supervision sheet.
    std::vector<CGfxObjet*> OnSheet(TYPE_OBJET type)
    {
        std::vector<CGfxObjet*> found;
        CGfxGestVue& graphics = supervision->GetGraphics();
        // GetNext returns the current graphic and moves the position on, hence no step in the loop
        // header. The pointers returned describe the sheet at that moment, so the tests call this
        // again after a deletion.
        for (POSITION position = graphics.GetHeadPosition(); position != nullptr;)
        {
            auto* graphic = dynamic_cast<CGfxObjet*>(graphics.GetNext(position));
            if (graphic != nullptr && graphic->GetType() == type)
            {
                found.push_back(graphic);
            }
        }
        return found;
    }

    SViewHarness harness;
    CIhmSupervisionView* supervision = nullptr;
};

TEST_F(SupervisionTest, TheSheetHasItsPageAndTheWorkbenchColour)
{
    EXPECT_EQ(supervision->GetType(), 0x10000002u);
    // A view with no document and no initial update: the page and the colour have to come from its
    // construction alone. The page measures 630 by 500.
    CIhmSupervisionView fresh;
    const RECT page = fresh.GetGrille().GetPageAtZoom1();
    EXPECT_EQ(page.left, 50);
    EXPECT_EQ(page.top, 20);
    EXPECT_EQ(page.right, 680);
    EXPECT_EQ(page.bottom, 520);
    EXPECT_EQ(fresh.GetGrille().GetColour(), SAppSettings::Rgb(255, 255, 192));
}

TEST_F(SupervisionTest, TheSheetIsPaintedInItsColourInsideItsFrame)
{
    CIhmCanvasWidget canvas(*supervision);
    // Larger than the page's right and bottom edges, 680 and 520, so the whole page and some
    // margin are in the picture.
    canvas.resize(720, 560);
    const QImage shot = canvas.grab().toImage();
    // Down the middle of the page (50, 20, 680, 520): the margin, the page's black frame, then
    // the sheet's colour.
    const QColor margin(shot.pixel(360, 8));
    int y = 8;
    // Goes down from the margin at y = 8 to the first pixel of another colour, expected near the
    // page's top at 20. The limit of 40 makes a missing frame fail the colour check below instead
    // of running down the picture.
    while (y < 40 && QColor(shot.pixel(360, y)) == margin)
        ++y;
    // Without this, a canvas filled with the sheet's colour from edge to edge could not be told
    // from a page with a margin.
    EXPECT_NE(margin, QColor(255, 255, 192));
    EXPECT_EQ(QColor(shot.pixel(360, y)), QColor(Qt::black)) << "the page's frame at " << y;
    // The frame is one pixel thick here: the sheet's colour starts on the very next row.
    EXPECT_EQ(QColor(shot.pixel(360, y + 1)), QColor(255, 255, 192));
    EXPECT_EQ(QColor(shot.pixel(360, 300)), QColor(255, 255, 192));
    // Ten pixels inside the bottom right corner, so the colour must fill the page and not only its
    // middle.
    EXPECT_EQ(QColor(shot.pixel(670, 510)), QColor(255, 255, 192));
}

TEST_F(SupervisionTest, CopiedBlocksPasteInsideTheVisiblePageAndACutDoesNot)
{
    CIhmBaseView& fbd = harness.Fbd();
    CFakeViewWindow fbdWindow(fbd);
    CFakeViewWindow window(*supervision);
    // A client area of 400 by 300 is smaller than the page, so the visible area matters when the
    // pasted block is placed.
    window.client = RECT{0, 0, 400, 300};
    CGfxFonction* cut = PlaceBlock(*harness.document, fbd, 2, POINT{480, 240});
    CGfxFonction* block = PlaceBlock(*harness.document, fbd, 6, POINT{240, 120});
    ASSERT_TRUE(cut != nullptr && block != nullptr);
    fbd.SelectObject(*cut);
    fbd.OnEditCut();
    // Shows that the cut did fill the clipboard; the empty sheet below then means that the paste
    // was refused, not that there was nothing to paste.
    ASSERT_FALSE(fbdWindow.clipboard.empty());
    // Each fake window has a clipboard of its own, so the data is carried from one to the other by
    // hand.
    window.clipboard = fbdWindow.clipboard;
    supervision->OnEditPaste();
    EXPECT_TRUE(OnSheet(GfxClass::kFonction).empty());

    // Leaves only the second block in the selection, so that exactly one frame is expected on the
    // sheet.
    fbd.ClearSelection();
    fbd.SelectObject(*block);
    fbd.OnEditCopy();
    window.clipboard = fbdWindow.clipboard;
    supervision->SetPastePosition(POINT{100, 60});
    supervision->OnEditPaste();
    const std::vector<CGfxObjet*> frames = OnSheet(GfxClass::kFonction);
    ASSERT_EQ(frames.size(), 1u);
    const RECT placed = frames[0]->GetRect();
    const RECT visible = supervision->GetVisibleRect();
    // The paste point is a lower bound for the top left corner. The other two sides must stay
    // within the nearer of two limits: the visible rectangle's edge and the page's edge at 680 or
    // 520.
    EXPECT_GE(placed.left, 100);
    EXPECT_GE(placed.top, 60);
    EXPECT_LE(placed.right, std::min<s32>(visible.right, 680));
    EXPECT_LE(placed.bottom, std::min<s32>(visible.bottom, 520));
}

TEST_F(SupervisionTest, DeletingPastedPanelsLeavesTheProgramBlocksWhole)
{
    // Panels pasted from the program view stand for the program's own blocks: deleting them
    // from the sheet, by the key or by Clear, must leave those blocks and their frames alone.
    CIhmBaseView& fbd = harness.Fbd();
    CFakeViewWindow fbdWindow(fbd);
    CFakeViewWindow window(*supervision);
    CGfxFonction* input = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness.document, fbd, 2, POINT{336, 96});
    ASSERT_TRUE(input != nullptr && gate != nullptr);
    // The blocks' addresses are kept to compare later, because a count alone would not notice a
    // block replaced by another.
    CFctBase* inputBlock = input->GetBlock();
    CFctBase* gateBlock = gate->GetBlock();
    // Taken after both blocks are placed, so it includes them and whatever the new project already
    // held.
    const u16 blocks = harness.document->GetGraphe()->CountAllBlocks();
    // Two rounds with a fresh copy and paste in each: the first deletes with the Delete key, the
    // second with Backspace.
    for (const bool byKey : {true, false})
    {
        fbd.ClearSelection();
        fbd.SelectObject(*input);
        fbd.SelectObject(*gate);
        fbd.OnEditCopy();
        window.clipboard = fbdWindow.clipboard;
        supervision->SetPastePosition(POINT{80, 60});
        supervision->OnEditPaste();
        // Both panels must be there first, or the empty sheet after the key would prove nothing.
        ASSERT_EQ(OnSheet(GfxClass::kFonction).size(), 2u);
        if (byKey)
        {
            // Nothing is selected by hand, so the key acts on what the paste left selected, which
            // has to be both panels for the sheet to end up empty.
            supervision->HandleKeyDown(IhmInput::kKeyDelete, 0);
        }
        else
        {
            supervision->HandleKeyDown(IhmInput::kKeyBack, 0);
        }
        EXPECT_TRUE(OnSheet(GfxClass::kFonction).empty());
        EXPECT_EQ(harness.document->GetGraphe()->CountAllBlocks(), blocks);
        EXPECT_EQ(input->GetBlock(), inputBlock);
        EXPECT_EQ(gate->GetBlock(), gateBlock);
        // The frame is looked up by address in the program view, as the sheet and that view keep
        // separate lists of graphics.
        EXPECT_NE(fbd.GetGraphics().Find(input), nullptr);
    }
    // Saving goes through the document after the panels are gone; the second save below does the
    // same once the blocks have gone too.
    EXPECT_TRUE(harness.document->OnSaveDocument(TempPath("after-panels.pj9")));
    // The program's own blocks then go from the program view, and none stays behind.
    fbd.ClearSelection();
    fbd.SelectObject(*input);
    fbd.SelectObject(*gate);
    fbd.DeleteSelection(false);
    // Exactly the two placed blocks are gone. If a pasted panel had added a block of its own, the
    // count would be higher.
    EXPECT_EQ(harness.document->GetGraphe()->CountAllBlocks(), blocks - 2);
    EXPECT_TRUE(harness.document->OnSaveDocument(TempPath("after-blocks.pj9")));
}

TEST_F(SupervisionTest, LinkAndMacroCommandsAreOff)
{
    for (const u32 command : {32886u, 32887u, 32888u})
    {
        // Starts as true so that false can only come from the call. The return value says whether
        // the class answers for the command, and the flag carries the state.
        bool enabled = true;
        EXPECT_TRUE(CIhmSupervisionView::UpdatesCommand(command, enabled));
        EXPECT_FALSE(enabled);
    }
    for (const u32 command : {42000u, 42002u})
    {
        bool enabled = true;
        EXPECT_TRUE(CIhmSupervisionFrame::UpdatesCommand(command, enabled));
        EXPECT_FALSE(enabled);
    }
    bool enabled = true;
    // Commands the class does not answer for return false and leave the flag as it was. 42001 lies
    // between the two refused numbers, so the frame has to test them singly and not as a range.
    EXPECT_FALSE(CIhmSupervisionView::UpdatesCommand(57637, enabled));
    EXPECT_FALSE(CIhmSupervisionFrame::UpdatesCommand(42001, enabled));
    EXPECT_TRUE(enabled);
}

TEST_F(SupervisionTest, ClosingMinimisesAndTheTitleIsSupervision)
{
    QMdiArea area;
    area.resize(900, 650);
    CIhmBaseView& fbd = harness.Fbd();
    CFakeViewWindow fbdWindow(fbd);
    CGfxFonction* input = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness.document, fbd, 2, POINT{336, 96});
    ASSERT_TRUE(input != nullptr && gate != nullptr);
    fbd.SelectObject(*input);
    fbd.SelectObject(*gate);
    fbd.OnEditCopy();
    auto* canvas = new CIhmCanvasWidget(*supervision);
    canvas->resize(760, 560);
    auto* frame = new CIhmSupervisionFrame(canvas);
    // The area takes the frame as its child and deletes it. Being local, the area goes before the
    // fixture's harness, whose view the canvas draws.
    area.addSubWindow(frame);
    area.show();
    frame->show();
    frame->resize(800, 600);
    // The real canvas takes the place of the fake window here, so the copied blocks are handed to
    // it directly.
    canvas->SetClipboardPayload(fbdWindow.clipboard);
    supervision->SetPastePosition(POINT{80, 60});
    supervision->OnEditPaste();
    EXPECT_EQ(OnSheet(GfxClass::kFonction).size(), 2u);
    // Gives the project a name of its own, so a title built from that name would differ from the
    // fixed text checked below.
    harness.document->SetPathName("/tmp/Projet de test.pj9");
    frame->UpdateFrameTitle(true);
    EXPECT_EQ(frame->windowTitle(), IhmToQString(IhmLoadString(38004)));
    EXPECT_EQ(frame->windowTitle(), "Supervision");
    for (QAction* action : frame->systemMenu()->actions())
    {
        EXPECT_FALSE(action->text().contains("Close")) << action->text().toStdString();
    }
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(area.grab().save(QString(J9_SCREENSHOT_DIR "/supervision_sheet.png"), "PNG"));
    harness.document->SetMode(CIhmProjetDoc::kModeSimulation);
    // Lets the repaint caused by the change of mode happen before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(
        area.grab().save(QString(J9_SCREENSHOT_DIR "/supervision_simulation.png"), "PNG"));
    harness.document->SetMode(CIhmProjetDoc::kModeEdition);
    frame->close();
    QApplication::processEvents();
    // The close request must end as a minimised frame that still exists and is not hidden, so the
    // sheet can be brought back.
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_FALSE(frame->isHidden());
}

} // namespace
