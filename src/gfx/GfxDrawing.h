#pragma once

// The drawing helpers that every graphic of a sheet uses: a framed rectangle or ellipse in a
// style, a polyline, pictures by number or from a file, pictures drawn stretched or centred at
// a zoom ratio, masked (transparent) copies and pictures rendered at a size. Pictures are
// true-colour images: no palette is made or realised.

#include "base/BaseTypes.h"

#include <QImage>

#include <string>
#include <vector>

class QPainter;

/// The shape kind of GfxDrawShape that draws an ellipse; any other draws a rectangle.
inline constexpr u8 kGfxShapeEllipse = 2;

/// Draws a rectangle or an ellipse over the whole rectangle: filled with the fill colour unless
/// noFill, outlined with a solid pen of that width (0 is one pixel) unless border is false.
void GfxDrawShape(QPainter& painter, const RECT& rect, u8 shapeKind, u8 penWidth, bool noFill,
                  bool border, u32 penColour, u32 fillColour);
/// A box with a light top and left edge and a dark bottom and right edge, 1 pixel wide, inside
/// the rectangle (right and bottom excluded).
void GfxDraw3dRect(QPainter& painter, const RECT& rect, u32 light, u32 shadow);
/// A polyline through the points with a solid pen of that width (0 is one pixel); count and
/// width are taken as bytes.
void GfxDrawPolyline(QPainter& painter, const POINT* points, int count, int width, u32 colour);

/// The picture of that number ("%04d.bmp" in the picture folders, then the built-in pictures);
/// false and a null image when there is none.
bool GfxLoadImage(u32 imageId, QImage& bitmap);
/// The picture in that file; false and a null image when it cannot be read.
bool GfxLoadBitmapFile(const std::string& path, QImage& bitmap);
/// A picture decoded from its file's bytes (BMP, JPEG, GIF, PNG), under the decoder's
/// allocation limit; a null image when the bytes hold none.
QImage GfxDecodePicture(const std::vector<u8>& bytes);

/// Draws the picture in the rectangle: stretched over it; or, unless keepBackground, on the
/// rectangle filled with the background colour, at its size × numerator / denominator (bytes),
/// centred on each axis where it fits and at the left or top edge where it does not.
void GfxDrawBitmap(QPainter& painter, const QImage& bitmap, const RECT& rect, bool stretch,
                   bool keepBackground, u32 backgroundColour, u8 numerator, u8 denominator);

/// Width (x) and height (y) of the picture; {0, 0} for none.
POINT GfxGetBitmapSize(const QImage& bitmap);
/// The size of the picture of that number; false when there is none.
bool GfxGetResourceBitmapSize(u32 imageId, POINT& size);
/// The size in pixels of the picture in that file, read as the image store reads pictures;
/// {0, 0} when it cannot be read.
POINT GfxGetPictureFileSize(const std::string& path);

/// The mask of the picture: a one-bit image of its size whose pixels are 1 where the picture
/// has the transparent colour (0: the application's, white) and 0 elsewhere; the picture's
/// transparent pixels are turned black, so that GfxTransparentBlt with both leaves the target
/// untouched there.
void GfxMakeMask(QImage& bitmap, QImage& mask, u32 transparentColour);
/// Copies the source part of the picture into the destination rectangle of the target, except
/// where the mask is 1.
void GfxTransparentBlt(const QImage& mask, QPainter& painter, int x, int y, int width, int height,
                       const QImage& source, int sourceX, int sourceY, int sourceWidth,
                       int sourceHeight);
/// A new image of that size with the whole picture drawn stretched into it.
QImage GfxRenderPicture(const QImage& picture, int width, int height);
