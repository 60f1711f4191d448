// The shape layer in the FBD view by the mouse on the canvas: tools on and off, drawings
// snapped to the grid unless Alt is held, a line keeping its direction through a resize by its
// handles, a resize refused for the drawing that would leave the sheet, a picture past the
// sheet refused with 37211, the border check following the first selected object. A
// screenshot shows drawings with their handles.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxShapes.h"
#include "gfx/GfxGeometry.h"

#include <QImage>

namespace
{

/// The nearest multiple of 12, half-way down: where a moved pointer lands.
s32 Snap12(s32 value)
{
    // Integer division drops the remainder: 103 gives 96, and the 7 left over is more than 6, so
    // the result is 108. An exact half such as 102 stays at 96. The value must not be negative,
    // since the division rounds toward zero.
    const s32 below = value / 12 * 12;
    return value - below > 6 ? below + 12 : below;
}

// Both helpers work through the view's own commands and mouse events. HandlePoint reads the
// selection, so it relies on a drawing having been selected, by Draw or by the test itself.
class ShapeTest : public FbdTest
{
protected:
    /// Drags a drawing out with the tool from one client point to another.
    CGfxObjet* Draw(u32 tool, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const u32 before = View().GetGraphics().GetCount();
        // The command is a toggle, so the tool must be off here. That holds from one Draw to the
        // next because a finished drawing ends the tool.
        EXPECT_TRUE(View().OnCommand(tool));
        Press(from, keys);
        Move(to, keys);
        Release(to, keys);
        // A gesture that adds no drawing gives null, so callers check the result before using it.
        if (View().GetGraphics().GetCount() != before + 1)
        {
            return nullptr;
        }
        // The new drawing is taken from the end of the list. The cast also gives null if that
        // graphic is not a CGfxObjet.
        return dynamic_cast<CGfxObjet*>(View().GetGraphics().GetTail());
    }

    /// A client point over a handle of the only or first selection frame.
    QPoint HandlePoint(u32 wanted)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(View().GetSelection().GetHead());
        EXPECT_NE(frame, nullptr);
        const RECT r = frame->GetRect();
        // The scan goes 6 units beyond the frame on each side, to find handles that stick out of
        // it. It runs row by row from the top left, so the point returned is the first one hit and
        // not the handle's centre. Tests therefore compute the expected edges from the returned
        // point.
        for (s32 y = r.top - 6; y <= r.bottom + 6; ++y)
        {
            for (s32 x = r.left - 6; x <= r.right + 6; ++x)
            {
                if (frame->HitHandle(POINT{x, y}) == wanted)
                {
                    return QPoint(x, y);
                }
            }
        }
        ADD_FAILURE() << "no handle " << wanted;
        return QPoint();
    }
};

} // namespace

TEST_F(ShapeTest, TheRectangleToolTwiceIsOff)
{
    ASSERT_TRUE(View().OnCommand(CIhmFormeView::kCmdRectangle));
    EXPECT_EQ(View().GetTool(), CIhmFormeView::kCmdRectangle);
    EXPECT_TRUE(View().IsShapeCommandChecked(CIhmFormeView::kCmdRectangle));
    // The same command succeeds again when it switches the tool off, and tool 0 means that none is
    // active.
    ASSERT_TRUE(View().OnCommand(CIhmFormeView::kCmdRectangle));
    EXPECT_EQ(View().GetTool(), 0u);
    EXPECT_FALSE(View().IsShapeCommandChecked(CIhmFormeView::kCmdRectangle));
}

TEST_F(ShapeTest, DrawingSnapsToTheGridAndAltDoesNot)
{
    const int depth = UndoDepth();
    // (205, 103) to (301, 197): on the 12-unit grid (204, 108) to (300, 192).
    CGfxObjet* snapped = Draw(CIhmFormeView::kCmdRectangle, QPoint(205, 103), QPoint(301, 197));
    ASSERT_NE(snapped, nullptr);
    EXPECT_EQ(snapped->GetTopLeft(), (POINT{204, 108}));
    EXPECT_EQ(GfxWidth(snapped->GetRect()), 96);
    EXPECT_EQ(GfxHeight(snapped->GetRect()), 84);
    // Press, move and release together make a single undo step.
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39013));
    EXPECT_EQ(View().GetTool(), 0u) << "a drawing ends the tool";

    CGfxObjet* free =
        Draw(CIhmFormeView::kCmdRectangle, QPoint(405, 303), QPoint(501, 397), Qt::AltModifier);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->GetTopLeft(), (POINT{405, 303}));
    // The width is 96 with or without the grid (501 - 405 and 300 - 204). The corner and the
    // height, 397 - 303 = 94 against 84, are what show that Alt switched snapping off.
    EXPECT_EQ(GfxWidth(free->GetRect()), 96);
    EXPECT_EQ(GfxHeight(free->GetRect()), 94);
}

TEST_F(ShapeTest, ALineFromBottomLeftToTopRightKeepsItsDirectionAfterAResize)
{
    // Each coordinate is a multiple of 12, so snapping leaves both ends where they are given.
    auto* line =
        dynamic_cast<CGfxLigne*>(Draw(CIhmFormeView::kCmdLine, QPoint(300, 300), QPoint(420, 204)));
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->GetDirection()) << "bottom-left to top-right";
    const QPoint handle = HandlePoint(GfxHandle::kTopRight);
    // Hovering over the handle arms the resize, and the press then starts it. Without this move
    // the press would not be known to be on a handle.
    Move(handle, Qt::NoModifier);
    ASSERT_TRUE(View().GetResizeArmedFlag());
    Press(handle);
    ASSERT_EQ(View().GetMouseState(), CIhmBaseView::kResizingShapes);
    const RECT before = line->GetRect();
    Move(handle + QPoint(48, -24));
    Release(handle + QPoint(48, -24));
    EXPECT_FALSE(line->GetDirection());
    // The press takes the pointer as it is, the moves on the grid.
    EXPECT_EQ(line->GetRect().right, before.right + Snap12(handle.x() + 48) - handle.x())
        << "the top-right end moved right";
    EXPECT_EQ(line->GetRect().top, before.top + Snap12(handle.y() - 24) - handle.y());
}

TEST_F(ShapeTest, ARefusedLineResizeKeepsItsDirectionAndNoStep)
{
    auto* line =
        dynamic_cast<CGfxLigne*>(Draw(CIhmFormeView::kCmdLine, QPoint(696, 300), QPoint(780, 204)));
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->GetDirection());
    const RECT before = line->GetRect();
    // Taken after the drawing, which adds a step of its own, so only the resize can change it.
    const int depth = UndoDepth();
    // The top-right end dragged below the other end and past the sheet's right edge: the
    // direction would turn, but the resize is refused.
    const QPoint handle = HandlePoint(GfxHandle::kTopRight);
    Move(handle);
    Press(handle);
    // The end near (780, 204) goes to about (840, 354): past the right edge at 800 and below the
    // other end at y = 300.
    Move(handle + QPoint(60, 150));
    Release(handle + QPoint(60, 150));
    EXPECT_FALSE(line->GetDirection());
    EXPECT_EQ(line->GetRect(), before);
    EXPECT_EQ(UndoDepth(), depth);
}

TEST_F(ShapeTest, OfTwoResizedRectanglesTheOneLeavingTheSheetStaysUnchanged)
{
    CGfxObjet* inside = Draw(CIhmFormeView::kCmdRectangle, QPoint(204, 108), QPoint(300, 192));
    CGfxObjet* edge = Draw(CIhmFormeView::kCmdRectangle, QPoint(696, 108), QPoint(780, 192));
    ASSERT_TRUE(inside && edge);
    // Selecting again from empty puts the inside rectangle first, and HandlePoint looks only at
    // the first frame. The drag is therefore made on its handle, while the resize applies to both.
    View().ClearSelection();
    View().SelectObject(*inside);
    View().SelectObject(*edge);
    const RECT insideBefore = inside->GetRect();
    const RECT edgeBefore = edge->GetRect();
    const QPoint handle = HandlePoint(GfxHandle::kRight);
    Move(handle);
    Press(handle);
    // The inside rectangle's right edge goes from 300 to about 336, which fits. The other one
    // would go from 780 to about 816, past 800, so each drawing has to be judged separately.
    Move(handle + QPoint(36, 0));
    Release(handle + QPoint(36, 0));
    EXPECT_EQ(inside->GetRect().right, insideBefore.right + Snap12(handle.x() + 36) - handle.x());
    EXPECT_EQ(edge->GetRect(), edgeBefore) << "past the sheet's right edge 800";
}

TEST_F(ShapeTest, APicturePastTheSheetGives37211)
{
    const std::string path = TempPath("picture.bmp");
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    // The picker answers with the file just written, so the command gets its path without a
    // dialog.
    View().SetPicturePicker([&](const std::string&) { return path; });
    ASSERT_TRUE(View().OnCommand(CIhmFormeView::kCmdPicture));
    EXPECT_EQ(View().GetPicturePath(), path);
    const u32 before = View().GetGraphics().GetCount();
    // A click without a drag places the picture. At one unit per pixel, its 120 pixels from x =
    // 720 would reach 840, past the right edge at 800.
    Press(QPoint(720, 440));
    Release(QPoint(720, 440));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37211)}));
    EXPECT_EQ(View().GetGraphics().GetCount(), before);
}

TEST_F(ShapeTest, TheBorderCheckFollowsTheFirstSelectedObject)
{
    CGfxObjet* framed = Draw(CIhmFormeView::kCmdRectangle, QPoint(204, 108), QPoint(300, 192));
    ASSERT_NE(framed, nullptr);
    ASSERT_TRUE(View().OnCommand(CIhmFormeView::kCmdBorder)) << "the selected one loses it";
    EXPECT_FALSE(View().IsShapeCommandChecked(CIhmFormeView::kCmdBorder));
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39028));
    View().ClearSelection();
    CGfxObjet* bordered = Draw(CIhmFormeView::kCmdRectangle, QPoint(420, 108), QPoint(504, 192));
    ASSERT_NE(bordered, nullptr);
    // The new rectangle is the selected one, and the command gives it a border. From here on,
    // framed has no border and bordered has one.
    ASSERT_TRUE(View().OnCommand(CIhmFormeView::kCmdBorder));
    EXPECT_TRUE(View().IsShapeCommandChecked(CIhmFormeView::kCmdBorder));
    View().ClearSelection();
    View().SelectObject(*framed);
    View().SelectObject(*bordered);
    EXPECT_FALSE(View().IsShapeCommandChecked(CIhmFormeView::kCmdBorder));
    // The same two objects are selected in the opposite order, so only the order can turn the
    // check on.
    View().ClearSelection();
    View().SelectObject(*bordered);
    View().SelectObject(*framed);
    EXPECT_TRUE(View().IsShapeCommandChecked(CIhmFormeView::kCmdBorder));
}

TEST_F(ShapeTest, ScreenshotOfShapesWithHandles)
{
    Draw(CIhmFormeView::kCmdRectangle, QPoint(204, 108), QPoint(300, 192));
    Draw(CIhmFormeView::kCmdEllipse, QPoint(360, 108), QPoint(480, 192));
    Draw(CIhmFormeView::kCmdLine, QPoint(540, 192), QPoint(660, 108));
    // The results of Draw are not looked at above, so this count shows that all three drawings
    // were made before the loop uses them.
    ASSERT_EQ(View().GetGraphics().GetCount(), 3u);
    View().ClearSelection();
    for (POSITION at = View().GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        View().SelectObject(*dynamic_cast<CGfxObjet*>(View().GetGraphics().GetNext(at)));
    }
    canvas->viewport()->update();
    Screenshot(*canvas, "fbd_shapes_handles");
    ASSERT_TRUE(View().OnCommand(CIhmFormeView::kCmdEllipse));
    Press(QPoint(204, 300));
    // The picture is taken between the move and the release, while the ellipse is still being
    // dragged out. The release then ends the gesture, so no drag is left open when the test
    // finishes.
    Move(QPoint(360, 420));
    Screenshot(*canvas, "fbd_shape_being_drawn");
    Release(QPoint(360, 420));
}
