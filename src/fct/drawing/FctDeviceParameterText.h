#pragma once

// The printed parameter block of a device under its picture in the project documentation, laid
// out on a drawing surface: a device's parameter text, and for the controller its cycle group, the
// restricted-menu line, its date group and, with a clock, the summer-time line and group.

#include "base/BaseTypes.h"

class CDevBase;
class CDevJ9;
class IFctDrawSurface;
struct SDevProgramSettings;

/// What the controller's block shows of the program besides its settings.
struct SFctControllerPrint
{
    const SDevProgramSettings* settings = nullptr; ///< null: no program, the texts are empty
    bool restrictedMenu = false; ///< the front panel's parameter menu is restricted
};

/// The device's parameter text measured with tabs expanded, grown by 1 on every side.
RECT FctMeasureDeviceParameterText(const CDevBase& device, IFctDrawSurface& dc);
void FctPrintDeviceParameterText(const CDevBase& device, IFctDrawSurface& dc, const RECT& rect);

/// The controller's whole block (its text and marker lines, heights summed, the widest width
/// kept) grown by 1 on every side.
RECT FctMeasureControllerParameterText(const CDevJ9& controller, const SFctControllerPrint& print,
                                       IFctDrawSurface& dc);
/// Draws the block from the rectangle's top-left corner, each part below the previous one.
void FctPrintControllerParameterText(const CDevJ9& controller, const SFctControllerPrint& print,
                                     IFctDrawSurface& dc, const RECT& rect);
