// The function palette: the FBD and ladder layouts, a drag of a new block out of it onto a
// program view (or onto nothing), the ladder labels' editing and its undo step, the popup
// refilled while it is open, and screenshots of the main palette and of a ladder popup.

#include "BarsTest.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/registry/CFctCatalogueTextes.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctBaseWizard.h"
#include "fct/wizard/CFctWizardTimer.h"
#include "fct/wizard/IFctWizardDialogs.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxIcone.h"
#include "gfx/CGfxIconeEnTete.h"
#include "gfx/CGfxTexte.h"
#include "gfx/CGfxWizard.h"
#include "gfx/GfxGeometry.h"
#include "ihm/dialogs/CIhmCtrlJ9Tab.h"
#include "ihm/dialogs/CIhmN7ButtonFct.h"
#include "ihm/frame/bars/CIhmJ9BarFct.h"
#include "ihm/frame/bars/CIhmJ9FctWnd.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"
#include "ihm/frame/bars/CIhmN7FctView.h"
#include "ihm/frame/bars/CIhmN7FctWnd.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IIhmDragEngine.h"
#include "ihm/views/IhmPayload.h"
#include "ihm/views/wizards/CIhmTimerWizardLogic.h"

#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace
{

/// The registry's blocks of a palette category.
std::vector<CFctBase*> Category(u32 kind)
{
    CBaseGestObjet found;
    // The list only gathers pointers; the blocks stay the registry's, and callers must not delete
    // what this function returns.
    g_GestModele.CollectByKind(&found, kind);
    std::vector<CFctBase*> blocks;
    // GetNext returns the element and moves the position on, so the loop has no step of its own
    // and must call it exactly once a turn.
    for (POSITION p = found.GetHeadPosition(); p != nullptr;)
    {
        blocks.push_back(static_cast<CFctBase*>(found.GetNext(p)));
    }
    found.RemoveAll();
    return blocks;
}

/// Sends a drag's enter, move and drop to a canvas, as the desktop would; the effect.
int DropOnto(CIhmCanvasWidget& canvas, const std::vector<u8>& payload, QPoint at)
{
    // The events keep only a pointer to this data. It can live on the stack because sendEvent
    // returns after the canvas has handled the event.
    QMimeData data;
    // The payload is binary and may contain zero bytes, so its size is passed explicitly instead
    // of being found from a terminator.
    data.setData(kIhmPayloadFormat, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                               static_cast<qsizetype>(payload.size())));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // The events go to the viewport, which is the widget that receives mouse and drag events in a
    // scroll area, and the enter has to come before the move.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &move);
    // The answer to the move decides: a refused drag ends with a leave and no drop, and the source
    // is told that nothing was taken.
    if (!move.isAccepted())
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(canvas.viewport(), &leave);
        return kIhmDropNone;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop carries the action the canvas chose during the move, and the same action is
    // reported to the source as the effect.
    drop.setDropAction(move.dropAction());
    QApplication::sendEvent(canvas.viewport(), &drop);
    return move.dropAction() == Qt::CopyAction ? kIhmDropCopy : kIhmDropMove;
}

/// A drag out of the palette that ends on a canvas at a point, or on nothing.
class CDropOnCanvas : public IIhmDragEngine
{
public:
    // Replaces the desktop's drag loop: the whole drop happens inside this call, so its result can
    // be checked as soon as the mouse press returns. A run is counted even when there is no
    // target.
    int Run(CIhmCanvasWidget&, const std::vector<u8>& payload) override
    {
        ++runs;
        return target != nullptr ? DropOnto(*target, payload, at) : kIhmDropNone;
    }
    CIhmCanvasWidget* target = nullptr;
    // In the coordinates of the target's viewport, not those of the palette the drag leaves.
    QPoint at;
    int runs = 0;
};

QPoint Centre(const RECT& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Registers the block types once for the suite and owns the ladder elements made by Elements();
// the blocks that Category() returns belong to the registry and are not freed here.
class PaletteTest : public BarsTest
{
protected:
    static void SetUpTestSuite()
    {
        BarsTest::SetUpTestSuite();
        g_GestModele.RegisterFbdTypes();
        g_GestModele.RegisterLadderTypes();
        // The names the tooltips and the name tiles show, from the installed French catalogue.
        CFctCatalogueTextes names(g_GestModele, 0, 7, 0);
        names.Load((std::string(J9_PROGRAM_DIR) + "/J9Ctlg/J9TxtVqn_0.tj9").c_str());
    }
    static void TearDownTestSuite()
    {
        g_GestModele.Clear();
        BarsTest::TearDownTestSuite();
    }
    void TearDown() override
    {
        // The palettes and popups declared in a test body are gone by now, so no icon or label
        // still refers to an element deleted here.
        for (CFctBase* element : m_elements)
        {
            delete element;
        }
        BarsTest::TearDown();
    }

    /// `count` ladder input elements, each with its model and a comment.
    std::vector<CFctBase*> Elements(u32 count)
    {
        std::vector<CFctBase*> elements;
        for (u32 k = 0; k < count; ++k)
        {
            CFctBase* element = FctNewBlock(156);
            EXPECT_NE(element, nullptr);
            element->LoadModele();
            // The comments restart at I1 on each call: the element at index 3 of a result reads
            // I4.
            element->SetComment("I" + std::to_string(k + 1));
            elements.push_back(element);
            // The fixture's list runs on across calls while the returned one holds only the new
            // elements. After calls for 3 and then 5, m_elements[3] is the first element of the
            // second call.
            m_elements.push_back(element);
        }
        return elements;
    }

    std::vector<CFctBase*> m_elements;
};

} // namespace

TEST_F(PaletteTest, FbdIconsShareAPixelAndWrapAtTheClientWidth)
{
    CIhmN7FctView palette;
    palette.InitialUpdate();
    const std::vector<CFctBase*> blocks = Category(4097);
    // Seven blocks are the fewest that reach a third row when three stand in a row.
    ASSERT_GE(blocks.size(), 7u);
    palette.LoadFunctions(blocks, nullptr, nullptr);
    EXPECT_EQ(palette.GetMode(), CIhmN7FctView::kModeFbd);
    EXPECT_EQ(palette.GetColumns(), 255u);
    ASSERT_EQ(palette.GetIcons().size(), blocks.size());
    const RECT first = palette.GetIcons().front()->GetRect();
    const s32 w = GfxWidth(first);
    const s32 h = GfxHeight(first);
    // Neighbours share an edge, so icons step by w - 1; a width of at least 3 keeps that step and
    // the client width below meaningful.
    ASSERT_GT(w, 2);
    // Room for three icons sharing their edges, one pixel short of a fourth.
    const s32 client = 3 * (w - 1) + (w - 1) - 1;
    const POINT arranged = palette.ArrangeIcons(client, 400);
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const RECT r = palette.GetIcons()[i]->GetRect();
        // Icon 4, for example, is second in the second row: left w - 1 and top h - 1.
        EXPECT_EQ(r.left, static_cast<s32>(i % 3) * (w - 1)) << i;
        EXPECT_EQ(r.top, static_cast<s32>(i / 3) * (h - 1)) << i;
    }
    const s32 lastTop = static_cast<s32>((blocks.size() - 1) / 3) * (h - 1);
    // The returned x is the width of one icon and not of the row, while y is the bottom of the
    // last row: with seven blocks, 2 * (h - 1) + h.
    EXPECT_EQ(arranged.x, w);
    EXPECT_EQ(arranged.y, lastTop + h);
    // Narrower than one icon: one icon a row.
    palette.ArrangeIcons(w / 2, 400);
    EXPECT_EQ(palette.GetIcons()[1]->GetRect().left, 0);
    EXPECT_EQ(palette.GetIcons()[1]->GetRect().top, h - 1);
}

TEST_F(PaletteTest, AWizardWithoutItsPictureTakesATileAndLeavesTheBlocksTheirPlaces)
{
    // The entry first in the row gives every entry its size: without a tile of its own a wizard
    // whose picture is missing would pile the blocks onto one another.
    class CWizardWithoutPicture : public CFctBaseWizard
    {
    public:
        CWizardWithoutPicture() : CFctBaseWizard(1) {}
        int Run(CIhmProjetDoc*, CBaseGestObjet*) override { return 0; }
        u32 GetKind() const override { return kKindFbd; }
        std::string GetTooltip() const override { return "Timers"; }
        // A null picture is the case under test; the palette has to draw a tile in its place.
        const IFctBitmap* GetIcon() override { return nullptr; }
    } wizard;
    // The wizard and this vector are declared before the palette, so they outlive the palette that
    // is given their addresses.
    std::vector<CFctBaseWizard*> wizards = {&wizard};
    CIhmN7FctView palette;
    palette.InitialUpdate();
    const std::vector<CFctBase*> blocks = Category(4097);
    ASSERT_GE(blocks.size(), 2u);
    palette.LoadFunctions(blocks, &wizards, nullptr);
    // The wizards' entries come before the blocks, so the front icon is the wizard's and the total
    // is one more than the blocks.
    ASSERT_EQ(palette.GetIcons().size(), blocks.size() + 1);
    // The tile is of the palette's tile size, 52 x 36, and a pixel on every side, whatever the
    // blocks' pictures measure.
    const RECT tile = palette.GetIcons().front()->GetRect();
    EXPECT_EQ(GfxWidth(tile), 52 + 2);
    EXPECT_EQ(GfxHeight(tile), 36 + 2);
    EXPECT_EQ(*palette.GetIcons().front()->GetTooltip(), "Timers");
    // The great width is meant to keep every entry on one row, so that only the horizontal step is
    // checked.
    palette.ArrangeIcons(10000, 400);
    const s32 w = GfxWidth(tile);
    // With a tile 54 wide the entries start at 0, 53, 106 and so on; a smaller step would lay the
    // blocks over one another.
    for (std::size_t i = 0; i < palette.GetIcons().size(); ++i)
        EXPECT_EQ(palette.GetIcons()[i]->GetRect().left, static_cast<s32>(i) * (w - 1)) << i;
}

TEST_F(PaletteTest, SixteenLadderElementsTakeOneColumnAndSeventeenTwo)
{
    CIhmN7FctView palette;
    palette.InitialUpdate();
    palette.LoadFunctions(Elements(16), nullptr, nullptr);
    EXPECT_EQ(palette.GetMode(), CIhmN7FctView::kModeLadder);
    EXPECT_EQ(palette.GetColumns(), 1u);
    ASSERT_NE(palette.GetHeader(), nullptr);
    EXPECT_EQ(palette.GetHeader()->GetRepeatCount(), 1u);
    palette.ArrangeIcons(600, 600);
    const RECT first = palette.GetIcons().front()->GetRect();
    const s32 h = GfxHeight(first);
    // The first column starts at -1, which puts the left border of its icons just outside the
    // canvas.
    EXPECT_EQ(palette.GetIcons().back()->GetRect().left, -1);
    // The header takes the first row, so the sixteenth icon stands in row 16 counted from zero.
    EXPECT_EQ(palette.GetIcons().back()->GetRect().top, 16 * (h - 1));
    // Each label beside its icon, 100 wide, with the element's comment.
    EXPECT_EQ(palette.GetLabels().front()->GetRect().left, first.right + 1);
    EXPECT_EQ(GfxWidth(palette.GetLabels().front()->GetRect()), CIhmN7FctView::kLabelWidth);
    EXPECT_EQ(palette.GetLabels()[3]->GetText(), "I4");
    // Each entry's number box shows its place, from 01.
    EXPECT_EQ(palette.GetIcons()[3]->GetItems().front().text, "04");

    // Loading again replaces the earlier entries. One element more passes the limit of 16 and
    // opens a second column.
    palette.LoadFunctions(Elements(17), nullptr, nullptr);
    EXPECT_EQ(palette.GetColumns(), 2u);
    palette.ArrangeIcons(600, 600);
    // The step from one column to the next covers the icon and its label.
    const s32 w = GfxWidth(palette.GetIcons().front()->GetRect()) + CIhmN7FctView::kLabelWidth + 1;
    // 18 objects in 2 columns: 9 rows; the header and 8 icons down the first column, the
    // ninth icon at the top of the second, below the header.
    const RECT ninth = palette.GetIcons()[8]->GetRect();
    EXPECT_EQ(ninth.left, -1 + w);
    // The header's row is kept free above the second column too, so its first icon starts one row
    // down.
    EXPECT_EQ(ninth.top, h - 1);
    // The eighth icon closes the first column: row 8 is the last of the nine.
    EXPECT_EQ(palette.GetIcons()[7]->GetRect().top, 8 * (h - 1));
    const POINT content = palette.CalcContentSize();
    const s32 iconWidth = GfxWidth(palette.GetIcons().front()->GetRect());
    EXPECT_EQ(content.x, (iconWidth - 1) * 2 + 2 * CIhmN7FctView::kLabelWidth - 1);
    // Nine rows sharing their edges, less a pixel: with h = 20 the height is 19 * 9 - 1 = 170.
    EXPECT_EQ(content.y, (h - 1) * 9 - 1);
}

TEST_F(PaletteTest, ADragFromAnIconDropsACopyOfItsBlockOnAProgramView)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    // The harness is declared before the canvas that shows its view, so the view is still there
    // when the canvas is destroyed.
    CIhmCanvasWidget fbd(harness.Fbd());
    fbd.resize(700, 500);
    fbd.show();
    CIhmJ9FctWnd window;
    const std::vector<CFctBase*> blocks = Category(4100);
    ASSERT_FALSE(blocks.empty());
    window.Fill(blocks, {}, harness.document.get());
    window.show();
    CDropOnCanvas engine;
    engine.target = &fbd;
    engine.at = QPoint(240, 180);
    window.Canvas().SetDragEngine(&engine);
    CIhmN7FctView& palette = window.View();
    CGfxIcone* icon = palette.GetIcons().front();
    // Taken before the drag as the reference: an equal count afterwards means that the drag left
    // no subscription on the prototype block.
    const u32 subscribers = BaseCountSubscribers(icon->GetBlock(), 0);

    // The press alone starts the drag, and the engine runs it to its end inside the press, so no
    // release is needed and the graph can be read at once.
    QTest::mousePress(window.Canvas().viewport(), Qt::LeftButton, {}, Centre(icon->GetRect()));
    ASSERT_EQ(engine.runs, 1);
    CFctGraphe& graph = *harness.document->GetGraphe();
    ASSERT_EQ(graph.GetBlockCount(), 1u);
    EXPECT_EQ(graph.GetBlocks().front()->GetType(), icon->GetBlock()->GetType());
    EXPECT_NE(graph.GetBlocks().front(), icon->GetBlock()) << "a copy, the prototype stays";
    // The palette keeps nothing of the drag.
    EXPECT_EQ(BaseCountSubscribers(icon->GetBlock(), 0), subscribers);
    EXPECT_EQ(palette.GetSelection().GetCount(), 0u);

    // A press beside every icon drags nothing.
    QTest::mousePress(window.Canvas().viewport(), Qt::LeftButton, {}, QPoint(350, 290));
    // The count still stands at the one run of the first press.
    EXPECT_EQ(engine.runs, 1);
}

TEST_F(PaletteTest, ADroppedTimerWizardRunsAndItsTimerTakesItsPlace)
{
    // The wizard's dialog answered as a person does with its first choice and OK.
    class CFirstTimerChoice : public IFctWizardDialogs
    {
    public:
        int RunMacroWizard(CIhmProjetDoc*, u32, CBaseGestObjet*) override { return 0; }
        int RunTimerWizard(CIhmProjetDoc*, CBaseGestObjet* result) override
        {
            ++runs;
            // The timer goes into the list the caller supplied, and the result becomes 1 or 0; a
            // null list counts as a failure and nothing is placed.
            return result != nullptr && CIhmTimerWizardLogic::PlaceFbdTimer(0, false, *result);
        }
        int runs = 0;
    } dialogs;
    // The dialogs are set globally and this object is local to the test, so the setting has to be
    // taken back before the test returns.
    FctSetWizardDialogs(&dialogs);
    g_GestModele.RegisterWizard(CFctWizardTimer::kId);
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmCanvasWidget fbd(harness.Fbd());
    fbd.resize(700, 500);
    fbd.show();
    CIhmJ9FctWnd window;
    // The palette needs the registered wizard itself, so registration must come before this
    // lookup.
    std::vector<CFctBaseWizard*> wizards = {g_GestModele.FindWizard(CFctWizardTimer::kId)};
    ASSERT_NE(wizards.front(), nullptr);
    window.Fill(Category(4097), wizards, harness.document.get());
    window.show();
    CDropOnCanvas engine;
    engine.target = &fbd;
    engine.at = QPoint(240, 180);
    window.Canvas().SetDragEngine(&engine);
    CGfxIcone* icon = window.View().GetIcons().front();
    // Confirms that the front icon is the wizard's entry, because the press below would otherwise
    // drag an ordinary block.
    ASSERT_EQ(*icon->GetTooltip(), wizards.front()->GetTooltip());

    QTest::mousePress(window.Canvas().viewport(), Qt::LeftButton, {}, Centre(icon->GetRect()));
    EXPECT_EQ(engine.runs, 1);
    EXPECT_EQ(dialogs.runs, 1);
    CFctGraphe& graph = *harness.document->GetGraphe();
    ASSERT_EQ(graph.GetBlockCount(), 1u) << "the timer the wizard made joined the program";
    CGfxFonction* frame = nullptr;
    int entries = 0;
    for (POSITION p = harness.Fbd().GetGraphics().GetHeadPosition(); p != nullptr;)
    {
        // GetNext also advances the position, so the graphic is read once and then tested for both
        // types.
        CBaseObjet* graphic = harness.Fbd().GetGraphics().GetNext(p);
        // Keeps the first function frame found and leaves it alone for the rest of the walk.
        frame = frame != nullptr ? frame : dynamic_cast<CGfxFonction*>(graphic);
        entries += dynamic_cast<CGfxWizard*>(graphic) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(entries, 0) << "the wizard's entry does not stay on the sheet";
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetBlock(), graph.GetBlocks().front());
    // Where the entry was dropped, as a block dragged from the palette lands.
    const RECT r = frame->GetRect();
    // The drop point may lie in the frame or up to 36 pixels beyond its right or bottom edge;
    // there is no such margin on the left and the top.
    EXPECT_TRUE(r.left <= 240 && 240 <= r.right + 36 && r.top <= 180 && 180 <= r.bottom + 36)
        << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    EXPECT_EQ(harness.Fbd().GetSelection().GetCount(), 1u) << "the new timer is selected";

    // The same entry carried from another program's main window is dropped without its wizard.
    class CFromAnotherWindow : public IIhmDragEngine
    {
    public:
        int Run(CIhmCanvasWidget&, const std::vector<u8>& payload) override
        {
            std::vector<u8> other = payload;
            // The payload is const, so a copy is altered. An exclusive or with a value other than
            // zero changes the byte whatever it was, and at() throws if the payload is too short.
            other.at(8) ^= 0x5A; // the header's main window, after the size and module words
            return DropOnto(*target, other, QPoint(400, 300));
        }
        CIhmCanvasWidget* target = nullptr;
    } foreign;
    foreign.target = &fbd;
    window.Canvas().SetDragEngine(&foreign);
    QTest::mousePress(window.Canvas().viewport(), Qt::LeftButton, {}, Centre(icon->GetRect()));
    // Still the one run of the first drop: the foreign entry opened no dialog, and the graph keeps
    // its single timer.
    EXPECT_EQ(dialogs.runs, 1);
    EXPECT_EQ(graph.GetBlockCount(), 1u);
    // Neither may the refused entry itself remain on the sheet as a graphic.
    for (POSITION p = harness.Fbd().GetGraphics().GetHeadPosition(); p != nullptr;)
        EXPECT_EQ(dynamic_cast<CGfxWizard*>(harness.Fbd().GetGraphics().GetNext(p)), nullptr);
    g_GestModele.ClearWizards();
    // Takes back the pointer to the local dialogs before they go out of scope.
    FctSetWizardDialogs(nullptr);
}

TEST_F(PaletteTest, ADropOutsideAnyViewLeavesNoBlock)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmJ9FctWnd window;
    window.Fill(Category(4096), {}, harness.document.get());
    window.show();
    // With no target set, the engine answers that nothing was dropped, as for a release outside
    // any view.
    CDropOnCanvas nowhere;
    window.Canvas().SetDragEngine(&nowhere);
    CGfxIcone* icon = window.View().GetIcons().front();
    const u32 subscribers = BaseCountSubscribers(icon->GetBlock(), 0);
    QTest::mousePress(window.Canvas().viewport(), Qt::LeftButton, {}, Centre(icon->GetRect()));
    EXPECT_EQ(nowhere.runs, 1);
    EXPECT_EQ(harness.document->GetGraphe()->GetBlockCount(), 0u);
    // A drag that fails must leave the prototype with as many subscribers as before, just like one
    // that succeeds.
    EXPECT_EQ(BaseCountSubscribers(icon->GetBlock(), 0), subscribers);
}

TEST_F(PaletteTest, ALetterOverALabelOpensItsEditorInEditionOnly)
{
    SViewHarness harness(true);
    ASSERT_TRUE(harness.NewProject());
    CIhmN7FctWnd popup;
    popup.ShowList(harness.document.get(), Elements(3));
    popup.show();
    CIhmN7FctView& palette = popup.View();
    QWidget* viewport = popup.Canvas().viewport();
    const QPoint over = Centre(palette.GetLabels()[1]->GetRect());

    harness.document->SetMode(2);
    // The key goes to the canvas and says nothing of a label; the label is found from where the
    // mouse is, so the move has to come first.
    QTest::mouseMove(viewport, over);
    QTest::keyClick(&popup.Canvas(), Qt::Key_A, {});
    EXPECT_FALSE(palette.IsEditingLabel());
    EXPECT_EQ(viewport->findChild<QLineEdit*>(), nullptr);

    harness.document->SetMode(3);
    // One pixel away from the earlier point, still over the label, so that the mouse really moves.
    QTest::mouseMove(viewport, over + QPoint(1, 0));
    QTest::keyClick(&popup.Canvas(), Qt::Key_A, {});
    EXPECT_TRUE(palette.IsEditingLabel());
    auto* editor = viewport->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The letter that opens the editor becomes its text and replaces the old comment I2.
    EXPECT_EQ(editor->text(), QStringLiteral("a"));
    QTest::keyClicks(editor, "bc");
    // Read with the editor open and the text typed, so the check below measures the commit alone:
    // one step for the whole edit.
    const int depth = harness.document->GetUndoDepth();
    palette.EndLabelEdit();
    // The commit has to reach both the block's comment and the label that shows it.
    EXPECT_EQ(m_elements[1]->GetComment(), "abc");
    EXPECT_EQ(palette.GetLabels()[1]->GetText(), "abc");
    EXPECT_EQ(harness.document->GetUndoDepth(), depth + 1);
    EXPECT_EQ(harness.document->GetUndoLabel(), IhmLoadString(CIhmN7FctView::kTextChangeLabel));
}

TEST_F(PaletteTest, TheSameLabelTextRecordsNoUndo)
{
    SViewHarness harness(true);
    ASSERT_TRUE(harness.NewProject());
    CIhmN7FctWnd popup;
    popup.ShowList(harness.document.get(), Elements(2));
    popup.show();
    QWidget* viewport = popup.Canvas().viewport();
    const QPoint over = Centre(popup.View().GetLabels()[0]->GetRect());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, over);
    ASSERT_TRUE(popup.View().IsEditingLabel());
    ASSERT_NE(viewport->findChild<QLineEdit*>(), nullptr);
    // A double click opens the editor on the present text, unlike a letter, which starts a new
    // one.
    EXPECT_EQ(viewport->findChild<QLineEdit*>()->text(), QStringLiteral("I1"));
    const int depth = harness.document->GetUndoDepth();
    // The text is still I1, so ending the edit must leave the undo depth as it was.
    popup.View().EndLabelEdit();
    EXPECT_EQ(harness.document->GetUndoDepth(), depth);
    EXPECT_EQ(m_elements[0]->GetComment(), "I1");
}

TEST_F(PaletteTest, ASecondCategoryRefillsTheOpenPopupAndCommitsItsLabelEdit)
{
    SViewHarness harness(true);
    ASSERT_TRUE(harness.NewProject());
    CIhmN7FctWnd popup;
    popup.ShowList(harness.document.get(), Elements(3));
    popup.show();
    QWidget* viewport = popup.Canvas().viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {},
                       Centre(popup.View().GetLabels()[2]->GetRect()));
    auto* editor = viewport->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The editor opens on I3; selecting it all makes the typed word replace it instead of joining
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, "pump");
    const QSize before = popup.size();

    // The edit is still open here. The refill replaces the labels, so the typed text must reach
    // its element before they go.
    popup.ShowList(harness.document.get(), Elements(5));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.View().GetIcons().size(), 5u);
    EXPECT_FALSE(popup.View().IsEditingLabel());
    EXPECT_EQ(viewport->findChild<QLineEdit*>(), nullptr);
    // Index 2 is the third element of the first call; it is no longer in the popup but the fixture
    // still holds it.
    EXPECT_EQ(m_elements[2]->GetComment(), "pump") << "the open edit was committed first";
    EXPECT_GT(popup.height(), before.height());
    Screenshot(popup, "palette_ladder_popup");
}

TEST_F(PaletteTest, TheMainPaletteOnItsInputCategory)
{
    m_frame.setCentralWidget(new QWidget);
    auto* bar = new CIhmJ9BarFct(&m_frame);
    bar->SetHost(&m_host);
    std::vector<int> codes;
    // The handler plays the part of the host: it notes the code of the chosen category and fills
    // the palette with the matching blocks, without a document.
    bar->Palette().SetCategoryHandler(
        [&](int code)
        {
            codes.push_back(code);
            bar->Palette().Fill(Category(code == 32961 ? 4096 : 4097), {}, nullptr);
        });
    m_frame.addDockWidget(Qt::LeftDockWidgetArea, bar);
    m_frame.show();
    // The tab widget signals only a change of tab, so the test goes to the second tab and back to
    // make sure that the first one reports its code.
    bar->Palette().Tabs().setCurrentIndex(1);
    bar->Palette().Tabs().setCurrentIndex(0);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 32961);
    ASSERT_FALSE(bar->Palette().View().GetIcons().empty());
    // The tooltip of an icon is its block's name.
    CGfxIcone* first = bar->Palette().View().GetIcons().front();
    const RECT r = first->GetRect();
    // The point is three pixels inside the icon's corner, clear of the border that it shares with
    // its neighbours.
    EXPECT_EQ(bar->Palette().View().TooltipAt(POINT{r.left + 3, r.top + 3}),
              first->GetBlock()->GetName());
    EXPECT_FALSE(first->GetBlock()->GetName().empty());
    Screenshot(m_frame, "palette_in");
}

TEST_F(PaletteTest, ThePopupHidesOnDeactivationUnlessACategoryButtonHoldsTheMouse)
{
    CIhmN7FctWnd popup;
    // The popup is filled without a document here: showing and hiding it does not need one.
    popup.ShowList(nullptr, Elements(2));
    popup.show();
    QWidget window;
    auto* category = new CIhmN7ButtonFct(&window);
    ASSERT_TRUE(category->CreateWithPictures(0, 0, 0xFFFF0000, 32960, 1082, 0, 0, 0));
    window.show();
    // The grab imitates a button in the middle of a click on another category.
    category->grabMouse();
    QEvent deactivate(QEvent::WindowDeactivate);
    // The event is sent directly, so the test does not depend on how the desktop activates
    // windows.
    QApplication::sendEvent(&popup, &deactivate);
    EXPECT_TRUE(popup.isVisible()) << "the click on another category is not swallowed";
    category->releaseMouse();
    // The same event again, with only the grab gone, shows that the grab alone kept the popup
    // open.
    QApplication::sendEvent(&popup, &deactivate);
    EXPECT_FALSE(popup.isVisible());
}
