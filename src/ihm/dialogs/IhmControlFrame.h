#pragma once

// The background of the progress bar and the lines gauge: a 3D frame on the client rectangle,
// black on the top and left, white on the bottom and right, and the inner rectangle (1 pixel in)
// filled with the background colour.

#include <QRect>

class QPainter;

/// Draws the frame and the background; returns the inner rectangle.
QRect IhmDrawControlFrame(QPainter& painter, const QRect& client, unsigned backgroundColour);
