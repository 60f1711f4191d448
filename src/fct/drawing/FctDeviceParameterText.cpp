// The printed parameter block of the devices.

#include "fct/drawing/FctDeviceParameterText.h"

#include "dev/CDevJ9.h"
#include "dev/SDevProgramSettings.h"
#include "fct/drawing/FctDrawing.h"
#include "fct/drawing/IFctDrawSurface.h"

#include <algorithm>
#include <string>

namespace
{

// Both numbers select a text through FctMeasureIconText and FctDrawIconText. Measuring and
// printing must use the same number for a line, since the measured size decides where the next
// part starts.
constexpr unsigned kTextRestrictedMenu = 36107; ///< "Accès restreint au menu 'Paramètres' ..."
constexpr unsigned kTextSummerTime = 38217;     ///< "Changement d'horaire d'été / hiver actif"

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// A text measured as 100 x 20 from (0, 0) becomes (-1, -1, 101, 21), which is 102 wide and 22
// high.
RECT Grown(const RECT& rect)
{
    return RECT{rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
}

/// The marker lines of the block: (text, marker) in order.
struct MarkerLine
{
    unsigned textId;
    int marker;
};

// Without settings the answer is false, so the summer-time line is still laid out, with the marker
// picture for 0.
bool SummerTimeActive(const SFctControllerPrint& print)
{
    return print.settings != nullptr && print.settings->summerTime[1] != 0;
}

} // namespace

RECT FctMeasureDeviceParameterText(const CDevBase& device, IFctDrawSurface& dc)
{
    return Grown(dc.MeasureText(device.GetParameterText()));
}

void FctPrintDeviceParameterText(const CDevBase& device, IFctDrawSurface& dc, const RECT& rect)
{
    dc.DrawText(device.GetParameterText(), rect);
}

RECT FctMeasureControllerParameterText(const CDevJ9& controller, const SFctControllerPrint& print,
                                       IFctDrawSurface& dc)
{
    // Part 0 is measured as one text, whereas printing draws parts 1, 2 and 3 with the marker
    // lines between them. The height found here has to cover that sequence.
    RECT rect = dc.MeasureText(controller.BuildParameterText(0, print.settings));
    std::vector<MarkerLine> lines{{kTextRestrictedMenu, print.restrictedMenu ? 1 : 0}};
    if (controller.HasClock())
    {
        lines.push_back({kTextSummerTime, SummerTimeActive(print) ? 1 : 0});
    }
    for (const MarkerLine& line : lines)
    {
        const RECT measured = FctMeasureIconText(dc, line.textId, line.marker, 0, 0);
        // Heights add up and the widest line wins: a 100 x 40 text with a 120 x 16 marker line
        // gives 120 x 56 before the final growth.
        rect.bottom += Height(measured);
        rect.right = std::max(rect.right, rect.left + Width(measured));
    }
    return Grown(rect);
}

void FctPrintControllerParameterText(const CDevJ9& controller, const SFctControllerPrint& print,
                                     IFctDrawSurface& dc, const RECT& rect)
{
    // Both lambdas capture this running top by reference and move it down by the height they drew,
    // so the order of the calls below is the layout. The right and bottom of the given rectangle
    // are not used.
    int top = rect.top;
    const auto text = [&](int part)
    {
        const std::string block = controller.BuildParameterText(part, print.settings);
        const RECT measured = dc.MeasureText(block);
        dc.DrawText(block,
                    RECT{rect.left, top, rect.left + Width(measured), top + Height(measured)});
        top += Height(measured);
    };
    const auto marker = [&](unsigned textId, int set)
    {
        const RECT measured = FctMeasureIconText(dc, textId, set, 0, 0);
        FctDrawIconText(dc, textId, set,
                        RECT{rect.left, top, rect.left + Width(measured), top + Height(measured)},
                        0, 0);
        top += Height(measured);
    };
    text(1);
    marker(kTextRestrictedMenu, print.restrictedMenu ? 1 : 0);
    text(2);
    // The same clock condition decides whether the measuring function counts the marker line; the
    // two must stay in step.
    if (controller.HasClock())
    {
        marker(kTextSummerTime, SummerTimeActive(print) ? 1 : 0);
        text(3);
    }
}
