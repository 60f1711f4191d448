#pragma once

// Small helpers of the user-interface code: the version a library reports, centring a window on
// its screen, drawing a text into a rectangle.

#include <QRect>

#include <cstdint>
#include <string>

class QPainter;
class QWidget;

/// Loads the library (a relative path in the program folder), calls its "DllGetVersion" with a
/// version record of size 20 and releases it: major * 65536 + minor when the call succeeds; 0
/// when the library does not load, lacks the entry or the call fails.
uint32_t IhmGetDllVersion(const std::string& libraryFile);

/// Moves the window so that it is centred on its screen (the primary one when it has none),
/// without resizing or activating it.
void IhmCenterWindow(QWidget& window);

/// Draws the text (Windows-1252) in the rectangle with the painter, `flags` being Qt's
/// alignment and text flags; the height of the text drawn. A print preview paints through the
/// same painter, so nothing differs there.
int IhmDrawText(QPainter& painter, const std::string& text, const QRect& rectangle, int flags);
