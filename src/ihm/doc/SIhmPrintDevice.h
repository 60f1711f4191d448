#pragma once

// What the page layout needs to know of the printer and of the screen: the printable area in
// device pixels, its offset from the paper's edges and the resolutions.

struct SIhmPrintDevice
{
    int PrinterWidth = 0;   ///< printable width, printer pixels
    int PrinterHeight = 0;  ///< printable height, printer pixels
    int PrinterOffsetX = 0; ///< printable area's offset from the left edge, printer pixels
    int PrinterOffsetY = 0; ///< printable area's offset from the top edge, printer pixels
    int PrinterDpiX = 0;    ///< printer pixels per inch, across
    int PrinterDpiY = 0;    ///< printer pixels per inch, down
    int ScreenDpiX = 96;    ///< view units per inch, across
    int ScreenDpiY = 96;    ///< view units per inch, down
};
