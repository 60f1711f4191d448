#pragma once

// The fixed sheet layouts of a diagram: fitted whole on one sheet, on two sheets side by side or
// one above the other, or on up to four sheets. Areas are in view units, the title above the
// drawing in printer pixels; the scale is printer pixels per view unit.

#include "ihm/doc/CIhmPageMetrics.h"

/// The drawing and its title on one page.
SIhmPageGrid IhmFitOneSheet(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight,
                            double titleHeight);
/// Two pages across for a drawing wider than the page's proportions, else two pages down.
SIhmPageGrid IhmFitTwoSheets(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight,
                             double titleHeight);
/// Four pages in a square for a drawing of about the page's proportions, else up to four pages
/// in a row or in a column. The title's height comes off the room of the drawing, so that
/// drawing and title fit in the pages.
SIhmPageGrid IhmFitFourSheets(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight,
                              double titleHeight);
