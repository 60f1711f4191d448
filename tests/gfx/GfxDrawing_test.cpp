// Guards the drawing helpers: a shape without fill and border draws nothing, a picture drawn at a
// zoom ratio is sized by it and centred only on the axes where it fits, a masked copy leaves
// the target where the picture has the transparent colour, and an unknown picture number gives
// no picture; the shapes of every style go to a screenshot.
#include "GfxTestCanvas.h"

#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"

#include <gtest/gtest.h>

namespace
{

TEST(GfxDrawingTest, ShapeWithoutFillAndBorderLeavesTheImageUntouched)
{
    // The two flags after the line width say "no fill" and "with border": true, false here leaves
    // nothing to draw, while the tests below use true, true for an outline and false, false for a
    // plain filled area.
    for (u8 kind : {u8{1}, kGfxShapeEllipse})
    {
        SCOPED_TRACE(kind);
        // A fresh canvas for each kind, so that ink left by the first shape cannot be counted
        // against the second.
        CGfxTestCanvas canvas(40, 40);
        GfxDrawShape(canvas.Painter(), RECT{5, 5, 35, 35}, kind, 3, true, false, 0x0000FF,
                     0x00FF00);
        EXPECT_EQ(canvas.CountNonWhite(0, 0, 40, 40), 0);
    }
}

TEST(GfxDrawingTest, RectangleOutlineStaysInsideItsRightAndBottomEdges)
{
    CGfxTestCanvas canvas(40, 40);
    GfxDrawShape(canvas.Painter(), RECT{5, 6, 25, 16}, 1, 1, true, true, 0, 0xFFFFFF);
    // The rectangle's right and bottom are exclusive, but a QRect built from two points includes
    // both. Left 5 to right 25 therefore inks columns 5 to 24, and top 6 to bottom 16 inks rows 6
    // to 15.
    EXPECT_EQ(canvas.InkBounds(), QRect(QPoint(5, 6), QPoint(24, 15)));
}

TEST(GfxDrawingTest, FilledRectangleWithoutBorderTakesTheFillColour)
{
    CGfxTestCanvas canvas(40, 40);
    GfxDrawShape(canvas.Painter(), RECT{10, 10, 20, 20}, 1, 1, false, false, 0, 0x0000FF);
    const QImage& image = canvas.Finish();
    // QImage gives 0xAARRGGBB and a COLORREF is 0x00BBGGRR, so red and blue change places between
    // the value passed and the value read. The mask drops the alpha byte.
    EXPECT_EQ(image.pixel(12, 12) & 0xFFFFFF, 0xFF0000u) << "COLORREF 0x0000FF is red";
    EXPECT_EQ(image.pixel(25, 25) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(GfxDrawingTest, BitmapAtTwoToOneIsAtTheLeftEdgeWhereItDoesNotFitAndCentredWhereItDoes)
{
    QImage bitmap(40, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    CGfxTestCanvas canvas(100, 100);
    // At 2:1 the 40 x 20 picture becomes 80 x 40. It is wider than the 60-unit rectangle, so it
    // starts at the left edge, 10, and runs past the right one. The height fits, so the top is 10
    // + (60 - 40) / 2 = 20. The second flag keeps the background, which leaves only the picture as
    // ink.
    GfxDrawBitmap(canvas.Painter(), bitmap, RECT{10, 10, 70, 70}, false, true, 0, 2, 1);
    EXPECT_EQ(canvas.InkBounds(), QRect(10, 20, 80, 40));
}

TEST(GfxDrawingTest, BitmapFillsTheRectangleWithTheBackgroundUnlessKept)
{
    QImage bitmap(10, 10, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    CGfxTestCanvas canvas(100, 100);
    // The picture is centred at (60 - 10) / 2 = 25 and covers 25 to 34 on both axes. The three
    // pixels read below thus fall on the background, on the picture and outside the rectangle.
    GfxDrawBitmap(canvas.Painter(), bitmap, RECT{0, 0, 60, 60}, false, false, 0xFF0000, 1, 1);
    const QImage& image = canvas.Finish();
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0x0000FFu) << "background COLORREF 0xFF0000 is blue";
    EXPECT_EQ(image.pixel(30, 30) & 0xFFFFFF, 0u) << "the picture, centred";
    EXPECT_EQ(image.pixel(70, 70) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(GfxDrawingTest, StretchedBitmapCoversTheRectangle)
{
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    CGfxTestCanvas canvas(100, 100);
    // With the stretch flag the rectangle alone decides the size: the 4 x 4 picture becomes 50 x
    // 10, whatever its own proportions.
    GfxDrawBitmap(canvas.Painter(), bitmap, RECT{10, 20, 60, 30}, true, false, 0, 1, 1);
    EXPECT_EQ(canvas.InkBounds(), QRect(10, 20, 50, 10));
}

TEST(GfxDrawingTest, MaskedCopyLeavesTheTargetWherePictureIsWhite)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 10; ++x)
    {
        picture.setPixel(x, 4, qRgb(255, 0, 0));
    }
    QImage mask;
    // Passing 0 makes white the transparent colour here. The call also changes the picture itself,
    // so the copy below must use the picture as the call left it.
    GfxMakeMask(picture, mask, 0);
    ASSERT_EQ(mask.size(), picture.size());
    // In the mask, index 1 marks a transparent pixel and index 0 one that is copied.
    EXPECT_EQ(mask.pixelIndex(0, 0), 1);
    EXPECT_EQ(mask.pixelIndex(0, 4), 0);
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0u) << "the transparent pixels are blackened";

    CGfxTestCanvas canvas(20, 20);
    // Green differs from the white, the red and the black in play, so a kept target pixel cannot
    // be mistaken for a copied one.
    canvas.Painter().fillRect(0, 0, 20, 20, QColor(0, 128, 0));
    GfxTransparentBlt(mask, canvas.Painter(), 5, 5, 10, 10, picture, 0, 0, 10, 10);
    const QImage& image = canvas.Finish();
    EXPECT_EQ(image.pixel(6, 6) & 0xFFFFFF, 0x008000u) << "target kept under white";
    // The copy lands at (5, 5), so the red row 4 of the picture appears at y = 5 + 4 = 9.
    EXPECT_EQ(image.pixel(6, 9) & 0xFFFFFF, 0xFF0000u) << "picture copied elsewhere";
}

TEST(GfxDrawingTest, MaskTakesTheGivenTransparentColour)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    QImage mask;
    // The colour is a COLORREF, so 0xFF0000 matches the blue pixel. White is then opaque, unlike
    // in the test above.
    GfxMakeMask(picture, mask, 0xFF0000);
    EXPECT_EQ(mask.pixelIndex(0, 0), 1);
    EXPECT_EQ(mask.pixelIndex(1, 0), 0);
}

TEST(GfxDrawingTest, UnknownImageNumberGivesFalseAndNoBitmap)
{
    // Starts as a real image, so the null check below shows that a failed load clears what the
    // caller passed in.
    QImage bitmap(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(GfxLoadImage(65000, bitmap));
    EXPECT_TRUE(bitmap.isNull());
    POINT size{7, 7};
    EXPECT_FALSE(GfxGetResourceBitmapSize(65000, size));
    EXPECT_EQ(GfxGetBitmapSize(bitmap), (POINT{0, 0}));
    EXPECT_EQ(GfxGetPictureFileSize("/nonexistent/picture.bmp"), (POINT{0, 0}));
}

TEST(GfxDrawingTest, DecodedBytesThatHoldNoPictureGiveANullImage)
{
    EXPECT_TRUE(GfxDecodePicture({}).isNull());
    // Starts with the signature of a bitmap file but ends after six bytes, so recognising the
    // signature is not enough to yield an image.
    EXPECT_TRUE(GfxDecodePicture({'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F}).isNull());
}

TEST(GfxDrawingTest, RenderedPictureHasTheAskedSize)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QImage rendered = GfxRenderPicture(picture, 36, 36);
    EXPECT_EQ(rendered.size(), QSize(36, 36));
    // The last pixel is read because it is black only if the scaling reaches the far corner.
    EXPECT_EQ(rendered.pixel(35, 35) & 0xFFFFFF, 0u);
}

TEST(GfxDrawingTest, ColourRefConvertsBothWays)
{
    // The low byte is red: 0x11 red, 0x22 green and 0x33 blue make 0x332211.
    EXPECT_EQ(GfxColour(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(GfxColourRef(QColor(0x11, 0x22, 0x33)), 0x332211u);
    EXPECT_EQ(GfxBrushColour(EGfxBrush::Selection), 0xFFA43Eu);
    EXPECT_EQ(GfxBrushColour(EGfxBrush::Coil), 0x99CC99u);
}

// Checks nothing by itself: the result is the saved picture, to be looked at.
TEST(GfxDrawingTest, ScreenshotOfShapesAndPolylines)
{
    CGfxTestCanvas canvas(200, 120);
    QPainter& painter = canvas.Painter();
    GfxDrawShape(painter, RECT{10, 10, 60, 50}, 1, 1, false, true, 0x000000, 0x99CC99);
    GfxDrawShape(painter, RECT{70, 10, 120, 50}, kGfxShapeEllipse, 3, false, true, 0xFF0000,
                 0xFFFFFF);
    GfxDrawShape(painter, RECT{130, 10, 190, 50}, 1, 1, false, false, 0, 0xFFA43E);
    const POINT chevron[] = {{20, 70}, {50, 85}, {20, 100}};
    // The count passed has to match the array, as the function receives only a pointer to the
    // points.
    GfxDrawPolyline(painter, chevron, 3, 2, 0x0000FF);
    const POINT route[] = {{70, 70}, {110, 70}, {110, 100}, {180, 100}};
    GfxDrawPolyline(painter, route, 4, 1, 0x000000);
    canvas.Save("gfx_drawing_shapes");
}

} // namespace
