// Frame size and pin placement of a block.

#include "fct/drawing/FctBlockGeometry.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctLabels.h"

namespace
{

// Grid step at zoom 1, on which pin distances are rounded. The smallest frame is three steps.
constexpr int kStep = 12;
constexpr int kSmallestFrame = 36;
/// Pin graphics at zoom 1: 6 x 11 on the left and right, 11 x 8 on the top and bottom.
constexpr int kSidePinWidth = 6;
constexpr int kSidePinHeight = 11;
constexpr int kEdgePinWidth = 11;
constexpr int kEdgePinHeight = 8;

struct PinCode
{
    int number = 0;
    char side = 0; ///< 0 when the name does not parse
};

// Side 0 equals none of the sides L, U, R and D, so a pin whose name does not parse is neither
// counted nor placed.
PinCode CodeOf(const std::string& name, char letter)
{
    PinCode code;
    if (!FctParsePinCode(name, letter, code.number, code.side))
    {
        code.side = 0;
    }
    return code;
}

PinCode PinCodeOf(const CFctBase& block, int pinKind, int index)
{
    switch (pinKind)
    {
    case kPinInput:
        return CodeOf(block.GetInputName(index), 'I');
    case kPinOutput:
        return CodeOf(block.GetOutputName(index), 'O');
    default:
        // Setpoint names carry the same letter as outputs, and the two kinds share the right and
        // bottom sides.
        return CodeOf(block.GetSetpointName(index), 'O');
    }
}

int CountOf(const CFctBase& block, int pinKind)
{
    switch (pinKind)
    {
    case kPinInput:
        return block.GetInputCount();
    case kPinOutput:
        return block.GetOutputCount();
    default:
        return block.GetSetpointCount();
    }
}

/// The pin of that kind whose code has that number and side; -1 when none.
int FindPin(const CFctBase& block, int pinKind, int number, char side)
{
    // When two pins of a kind have the same code, the lower index wins.
    for (int i = 0; i < CountOf(block, pinKind); ++i)
    {
        const PinCode code = PinCodeOf(block, pinKind, i);
        if (code.side == side && code.number == number)
        {
            return i;
        }
    }
    return -1;
}

/// Distance of pin number n of m along a side of that length, at zoom (a, b).
int ZoomedDistance(int sideLength, int m, int n, int a, int b)
{
    // The side length is already zoomed by a/b, so the distance is first brought back to zoom 1,
    // rounded to whole steps there and then zoomed again. That keeps a pin on the same grid step
    // at every zoom. Example at zoom 2/1 with side 72, m = 2 and n = 1: 72 / 3 = 24, back to 12,
    // which is 1 step, zoomed to 24. The products are taken in 64 bits, and a zero a or b divides
    // as 1.
    const long long distance =
        static_cast<long long>(sideLength / (m + 1)) * b * n / (a != 0 ? a : 1);
    const long long steps = FctRoundToStep(static_cast<int>(distance)) / kStep;
    return static_cast<int>(a * steps * kStep / (b != 0 ? b : 1));
}

SFctPinPlacement Place(int pinKind, int index, char side, int number, const SFctPinSides& sides,
                       int width, int height, int a, int b)
{
    // A zero b leaves the pin size unscaled instead of dividing by zero.
    const auto zoomed = [&](int length) { return b != 0 ? length * a / b : length; };
    SFctPinPlacement pin{pinKind, index, 0, 0, zoomed(kSidePinWidth), zoomed(kSidePinHeight)};
    const bool vertical = side == 'U' || side == 'D';
    if (vertical)
    {
        pin.width = zoomed(kEdgePinWidth);
        pin.height = zoomed(kEdgePinHeight);
    }
    // Along its side a pin is centred on the distance; across it, it stands outside the frame. At
    // zoom 1 a left pin starts at x = -7 and is 6 wide, while a right pin starts at the frame
    // width. A single left pin of a 36 high frame gets distance 24 (18 rounded up) and y = 24 - 5
    // = 19.
    switch (side)
    {
    case 'L':
        pin.x = -pin.width - 1;
        pin.y = ZoomedDistance(height, sides.left, number, a, b) - pin.height / 2;
        break;
    case 'U':
        pin.x = ZoomedDistance(width, sides.up, number, a, b) - pin.width / 2;
        pin.y = -pin.height - 1;
        break;
    case 'R':
        pin.x = width;
        pin.y = ZoomedDistance(height, sides.right, number, a, b) - pin.height / 2;
        break;
    default:
        pin.x = ZoomedDistance(width, sides.down, number, a, b) - pin.width / 2;
        pin.y = height - 1;
        break;
    }
    return pin;
}

} // namespace

// Inputs count only on the left and top, outputs and setpoints only on the right and bottom. Both
// the frame size and the pin spacing rest on these counts.
SFctPinSides FctCountPinSides(const CFctBase& block)
{
    SFctPinSides sides;
    for (int i = 0; i < block.GetInputCount(); ++i)
    {
        const char side = PinCodeOf(block, kPinInput, i).side;
        sides.left += side == 'L' ? 1 : 0;
        sides.up += side == 'U' ? 1 : 0;
    }
    for (int pinKind : {kPinOutput, kPinSetpoint})
    {
        for (int i = 0; i < CountOf(block, pinKind); ++i)
        {
            const char side = PinCodeOf(block, pinKind, i).side;
            sides.right += side == 'R' ? 1 : 0;
            sides.down += side == 'D' ? 1 : 0;
        }
    }
    return sides;
}

int FctRoundToStep(int distance)
{
    // Half a step rounds up: 17 gives 12, 18 gives 24.
    const int steps = distance / kStep + (distance % kStep >= kStep / 2 ? 1 : 0);
    return steps * kStep;
}

void FctFrameSize(const SFctPinSides& sides, int& width, int& height)
{
    const int rows = std::max(sides.left, sides.right);
    const int columns = std::max(sides.up, sides.down);
    // The fuller of two opposite sides decides. Up to two pins fit the smallest frame; three need
    // 12 * 4 = 48, which puts them at 12, 24 and 36.
    width = columns > 2 ? kStep * (columns + 1) : kSmallestFrame;
    height = rows > 2 ? kStep * (rows + 1) : kSmallestFrame;
}

std::vector<SFctPinPlacement> FctPlaceBlockPins(const CFctBase& block, int width, int height, int a,
                                                int b)
{
    const SFctPinSides sides = FctCountPinSides(block);
    std::vector<SFctPinPlacement> pins;
    // One running number covers both input sides: left pins come first, and top pins continue
    // after them while their own codes restart at 1. With two left pins, n = 3 finds no L pin 3
    // and looks for U pin 1.
    for (int n = 1; n <= block.GetInputCount(); ++n)
    {
        if (const int i = FindPin(block, kPinInput, n, 'L'); i >= 0)
        {
            pins.push_back(Place(kPinInput, i, 'L', n, sides, width, height, a, b));
        }
        else if (const int j = FindPin(block, kPinInput, n - sides.left, 'U'); j >= 0)
        {
            pins.push_back(Place(kPinInput, j, 'U', n - sides.left, sides, width, height, a, b));
        }
    }
    // Outputs and setpoints share one numbering, so the loop runs to the sum of both counts.
    const int outputs = block.GetOutputCount() + block.GetSetpointCount();
    for (int n = 1; n <= outputs; ++n)
    {
        const int below = n - sides.right;
        struct Choice
        {
            int pinKind;
            int number;
            char side;
        };
        // The first match takes the number, so an output goes before a setpoint with the same
        // code, and the right side before the bottom. With three pins on the right, n = 4 looks
        // for number 1 at the bottom.
        for (const Choice& choice :
             {Choice{kPinOutput, n, 'R'}, Choice{kPinOutput, below, 'D'},
              Choice{kPinSetpoint, n, 'R'}, Choice{kPinSetpoint, below, 'D'}})
        {
            if (const int i = FindPin(block, choice.pinKind, choice.number, choice.side); i >= 0)
            {
                pins.push_back(Place(choice.pinKind, i, choice.side, choice.number, sides, width,
                                     height, a, b));
                break;
            }
        }
    }
    return pins;
}
