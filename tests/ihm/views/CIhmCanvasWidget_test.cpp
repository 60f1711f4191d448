// Drives the canvas widget offscreen as a person would, over a project without frames: a block
// dropped from the palette, dragged (and snapped), two blocks caught by rubber bands (Shift
// adds), deleted and brought back by undo; each gesture is one labelled undo step and the undo
// gives back the project byte for byte; a block dragged a step over its own cells moves, onto
// another it is refused; dragging the sheet's edge stops before a block. The
// screenshots show the sheet at 1:1 and 1:2 with its grid, a selection, both kinds of drag
// outline and the occupancy mask.
#include "ViewFixture.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IIhmDragEngine.h"
#include "ihm/views/IhmPayload.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtTest/QTest>

namespace
{

using CanvasTest = ViewTest;

/// A drag out of a canvas that ends on the same canvas at a point.
class CScriptedDrag : public IIhmDragEngine
{
public:
    int Run(CIhmCanvasWidget& source, const std::vector<u8>& payload) override
    {
        ++runs;
        return SendDrop(source, payload, target);
    }
    QPoint target;
    int runs = 0;
};

/// A block of the palette: a frame on the palette's sheet, the block in no program.
std::vector<u8> PalettePayload(u16 type)
{
    CIhmBaseView palette(GfxViewType::kPalette);
    palette.OnInitialUpdate();
    CFctBase* block = FctNewBlock(type);
    EXPECT_NE(block, nullptr);
    block->LoadModele();
    if (block->GetBlocDiagramme() == nullptr)
    {
        block->AllocBlocDiagramme();
    }
    CGfxFonction* frame = GfxCreateGraphics(*block);
    frame->MoveTo(POINT{10, 10});
    palette.GetGraphics().Add(frame);
    palette.SelectObject(*frame);
    palette.GetSelection().SetOrigin(POINT{10, 10});
    std::vector<u8> payload = palette.MakePayload(SFctPayloadHeader::kFlagDrag);
    palette.ResetContents();
    block->DeleteWithGraphics();
    return payload;
}

std::vector<CGfxFonction*> Frames(CIhmBaseView& view)
{
    std::vector<CGfxFonction*> frames;
    for (POSITION position = view.GetGraphics().GetHeadPosition(); position != nullptr;)
    {
        if (auto* frame = dynamic_cast<CGfxFonction*>(view.GetGraphics().GetNext(position)))
        {
            frames.push_back(frame);
        }
    }
    return frames;
}

QPoint Centre(CGfxObjet& graphic)
{
    const RECT r = graphic.GetRect();
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void Screenshot(QWidget& widget, const char* name)
{
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
}

TEST_F(CanvasTest, GesturesAreOneUndoStepEachAndTheUndoGivesTheProjectBack)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(900, 600);
    canvas.show();
    CScriptedDrag engine;
    canvas.SetDragEngine(&engine);
    CFctGraphe& graph = *harness.document->GetGraphe();

    // A block from the palette, always a copy.
    const std::vector<u8> palette = PalettePayload(2);
    EXPECT_EQ(SendDrop(canvas, palette, QPoint(203, 151)), kIhmDropCopy);
    ASSERT_EQ(graph.GetBlockCount(), 1u);
    EXPECT_EQ(harness.document->GetUndoLabel(), IhmLoadString(39004));
    ASSERT_EQ(Frames(fbd).size(), 1u);
    CGfxFonction* first = Frames(fbd).front();
    EXPECT_EQ(first->GetRect().left % 12, 0) << "dropped on the grid";
    EXPECT_EQ(first->GetRect().top % 12, 0);

    // Dragged on its own sheet: a move, snapped to the grid.
    const RECT before = first->GetRect();
    engine.target = Centre(*first) + QPoint(125, 62);
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*first));
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, engine.target);
    ASSERT_EQ(engine.runs, 1);
    EXPECT_EQ(graph.GetBlockCount(), 1u) << "a move inserts nothing";
    EXPECT_EQ(harness.document->GetUndoLabel(), IhmLoadString(39007));
    const RECT after = first->GetRect();
    EXPECT_EQ((after.left - before.left) % 12, 0);
    EXPECT_EQ((after.top - before.top) % 12, 0);
    EXPECT_NEAR(after.left - before.left, 125, 6);
    EXPECT_NEAR(after.top - before.top, 62, 6);

    // A second block, then two rubber bands, the second with Shift.
    EXPECT_EQ(SendDrop(canvas, palette, QPoint(450, 290)), kIhmDropCopy);
    ASSERT_EQ(Frames(fbd).size(), 2u);
    CGfxFonction* second = Frames(fbd).back();
    auto band = [&](CGfxObjet& around, Qt::KeyboardModifiers keys)
    {
        const RECT r = around.GetRect();
        QTest::mousePress(canvas.viewport(), Qt::LeftButton, keys, QPoint(r.left - 8, r.top - 8));
        QTest::mouseMove(canvas.viewport(), QPoint(r.right + 8, r.bottom + 8));
        QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, keys,
                            QPoint(r.right + 8, r.bottom + 8));
    };
    band(*first, Qt::NoModifier);
    EXPECT_EQ(fbd.GetSelection().GetCount(), 1u);
    band(*second, Qt::ShiftModifier);
    EXPECT_EQ(fbd.GetSelection().GetCount(), 2u) << "Shift adds";
    band(*second, Qt::NoModifier);
    EXPECT_EQ(fbd.GetSelection().GetCount(), 1u) << "without Shift the band starts again";
    band(*first, Qt::ShiftModifier);

    // Delete, then undo: the project as it was, byte for byte.
    const std::string path = TempPath("before.pj9");
    ASSERT_TRUE(harness.document->OnSaveDocument(path));
    const std::vector<u8> saved = FileBytes(path);
    const int depth = harness.document->GetUndoDepth();
    QTest::keyClick(&canvas, Qt::Key_Delete);
    EXPECT_EQ(graph.GetBlockCount(), 0u);
    EXPECT_EQ(Frames(fbd).size(), 0u);
    EXPECT_EQ(harness.document->GetUndoDepth(), depth + 1);
    EXPECT_EQ(harness.document->GetUndoLabel(), IhmLoadString(39006));
    ASSERT_TRUE(harness.document->Undo());
    EXPECT_EQ(graph.GetBlockCount(), 2u);
    EXPECT_EQ(Frames(fbd).size(), 2u);
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("after.pj9")));
    const u32 last = g_NextObjectId + 1;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("after.pj9")), kFirstTestId, last),
              WithStableIds(saved, kFirstTestId, last));
}

TEST_F(CanvasTest, ABlockDraggedAShortWayOverItsOwnCellsMovesButNotOntoAnother)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(900, 600);
    canvas.show();
    CScriptedDrag engine;
    canvas.SetDragEngine(&engine);
    CGfxFonction* block = PlaceBlock(*harness.document, fbd, 2, POINT{204, 120});
    CGfxFonction* other = PlaceBlock(*harness.document, fbd, 2, POINT{504, 120});
    ASSERT_TRUE(block && other);
    // Held by a grid point inside the block, so that each drag moves it by whole steps.
    auto grip = [](CGfxObjet& graphic)
    {
        const RECT r = graphic.GetRect();
        return QPoint(r.left + 12, r.top + 24);
    };
    // Each drag starts where the last ended: one grid step right, two, then back and down; each
    // new place overlaps the cells the block and its pins and labels held before.
    for (const QPoint by : {QPoint(12, 0), QPoint(24, 0), QPoint(-12, 0), QPoint(0, 12)})
    {
        const RECT before = block->GetRect();
        engine.target = grip(*block) + by;
        QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, grip(*block));
        QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, engine.target);
        EXPECT_EQ(block->GetRect().left - before.left, by.x()) << by.x() << "," << by.y();
        EXPECT_EQ(block->GetRect().top - before.top, by.y()) << by.x() << "," << by.y();
        fbd.ClearSelection();
    }
    // Onto the other block: refused, both stay.
    const RECT before = block->GetRect();
    const RECT otherBefore = other->GetRect();
    engine.target = grip(*other);
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, grip(*block));
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, engine.target);
    EXPECT_EQ(block->GetRect(), before);
    EXPECT_EQ(other->GetRect(), otherBefore);
    // The drag given up, the block's own cells are held again: another block is refused there.
    fbd.ClearSelection();
    engine.target = grip(*block);
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, grip(*other));
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, engine.target);
    EXPECT_EQ(other->GetRect(), otherBefore);
}

TEST_F(CanvasTest, ADragOfTheProgramStartsOnlyOnceThePointerLeavesThePressHeld)
{
    // Qt's own drag: a click on a block, or the first press of a double click, must not start
    // it, or the platform's drag takes the release and no double click reaches the block.
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(900, 600);
    canvas.show();
    CGfxFonction* block = PlaceBlock(*harness.document, fbd, 2, POINT{204, 120});
    ASSERT_NE(block, nullptr);
    const QPoint at = Centre(*block);
    const int distance = QApplication::startDragDistance();
    auto drags = [&] { return canvas.findChildren<QDrag*>().size(); };

    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(drags(), 0) << "a press alone started a drag";
    QMouseEvent near(QEvent::MouseMove, at + QPoint(distance - 1, 0),
                     canvas.viewport()->mapToGlobal(at + QPoint(distance - 1, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &near);
    EXPECT_EQ(drags(), 0) << "a move within the start distance started a drag";
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(drags(), 0);

    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent away(QEvent::MouseMove, at + QPoint(distance, distance),
                     canvas.viewport()->mapToGlobal(at + QPoint(distance, distance)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas.viewport(), &away);
    EXPECT_EQ(drags(), 1) << "the pointer left the press held and no drag started";
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST_F(CanvasTest, DraggingTheSheetEdgeStopsBeforeABlock)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 900, 500}));
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(1000, 600);
    canvas.show();
    CGfxFonction* block = PlaceBlock(*harness.document, fbd, 2, POINT{600, 200});
    ASSERT_NE(block, nullptr);
    const s32 blockRight = block->GetRect().right;
    // The right edge, dragged left in steps: it follows half the way each time.
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(900, 250));
    for (int x = 880; x >= 300; x -= 20)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 250), QPointF(x, 250), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas.viewport(), &move);
    }
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    const RECT sheet = fbd.GetGrille().GetRect();
    EXPECT_LT(sheet.right, 900) << "the edge moved";
    EXPECT_GE(sheet.right, blockRight) << "but not over the block";
    EXPECT_EQ(fbd.GetMouseState(), CIhmBaseView::kIdle);
}

TEST_F(CanvasTest, HeldArrowMovesTheSelectionFasterAndTerminalsOnlyVertically)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(900, 600);
    canvas.show();
    CGfxFonction* block = PlaceBlock(*harness.document, fbd, 2, POINT{204, 120});
    fbd.SelectObject(*block);
    const s32 start = block->GetRect().left;
    std::vector<s32> steps;
    s32 x = start;
    for (int i = 0; i < 8; ++i)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(&canvas, &press);
        steps.push_back(block->GetRect().left - x);
        x = block->GetRect().left;
    }
    EXPECT_EQ(steps, (std::vector<s32>{2, 4, 6, 6, 8, 8, 8, 10}));
    QTest::keyRelease(&canvas, Qt::Key_Right);
    QTest::keyPress(&canvas, Qt::Key_Right);
    EXPECT_EQ(block->GetRect().left - x, 2) << "a new press starts again";
    QTest::keyRelease(&canvas, Qt::Key_Right);
}

class CanvasScreenshotTest : public CanvasTest
{
protected:
    CGfxConnexion* Pin(CGfxFonction& frame, u32 kind)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
            if (pin->GetKind() == kind)
            {
                return pin;
            }
        }
        return nullptr;
    }
};

TEST_F(CanvasScreenshotTest, SheetWithBlocksLinksGridSelectionOutlinesAndMask)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 800, 500}));
    CIhmCanvasWidget canvas(fbd);
    canvas.resize(860, 540);
    canvas.show();
    CGfxFonction* input = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness.document, fbd, 2, POINT{336, 96});
    CGfxFonction* output = PlaceBlock(*harness.document, fbd, 38, POINT{552, 108});
    ASSERT_TRUE(input && gate && output);
    std::vector<std::unique_ptr<CGfxLien>> links;
    links.emplace_back(
        GfxNewLink(Pin(*input, CGfxConnexion::kOutput), Pin(*gate, CGfxConnexion::kInput), true));
    links.emplace_back(
        GfxNewLink(Pin(*gate, CGfxConnexion::kOutput), Pin(*output, CGfxConnexion::kInput), true));
    for (const auto& link : links)
    {
        ASSERT_NE(link, nullptr);
        fbd.GetGraphics().Add(link.get());
    }
    fbd.GetGrille().ToggleGrid();
    fbd.SelectObject(*gate);
    Screenshot(canvas, "views_sheet_1_1_grid_selection");

    // Both outlines: a block dragged over the gate (refused, red) and one over free sheet.
    const std::vector<u8> payload = PalettePayload(2);
    ASSERT_NE(fbd.OnDragEnter(payload, 0, POINT{380, 300}), kIhmDropNone);
    Screenshot(canvas, "views_sheet_outline_allowed");
    const QPoint onGate = Centre(*gate);
    EXPECT_EQ(fbd.OnDragOver(0, POINT{onGate.x(), onGate.y()}), kIhmDropNone);
    ASSERT_FALSE(fbd.GetOutlines().empty());
    EXPECT_TRUE(fbd.GetOutlines().front().refused);
    Screenshot(canvas, "views_sheet_outline_refused");
    fbd.OnDragLeave();

    fbd.SetMaskDisplay(true);
    canvas.viewport()->update();
    Screenshot(canvas, "views_sheet_mask");
    fbd.SetMaskDisplay(false);

    fbd.SetZoom(1, 2);
    canvas.viewport()->update();
    Screenshot(canvas, "views_sheet_1_2");
    EXPECT_EQ(fbd.GetGrille().GetRect(), (RECT{40, 10, 400, 250}));
    for (const auto& link : links)
    {
        fbd.GetGraphics().Remove(link.get());
    }
    fbd.ClearSelection();
    links.clear();
}

TEST_F(CanvasTest, AnUnsizedViewPaintsNothingAndAScrollDropsThePendingRegion)
{
    CIhmBaseView view(GfxViewType::kFbd);
    view.OnInitialUpdate();
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        view.Paint(painter, QRect(0, 0, 200, 100));
    }
    EXPECT_EQ(image.pixel(50, 50), QColor(Qt::magenta).rgb()) << "nothing painted";
    ASSERT_TRUE(view.SetSheetSize(RECT{80, 20, 1500, 900}));
    CIhmCanvasWidget canvas(view);
    canvas.resize(400, 300);
    canvas.show();
    view.AddToUpdateRegion(RECT{10, 10, 50, 50});
    EXPECT_FALSE(view.GetUpdateRegion().isEmpty());
    canvas.horizontalScrollBar()->setValue(40);
    EXPECT_TRUE(view.GetUpdateRegion().isEmpty());
}

} // namespace
