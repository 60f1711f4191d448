/*
 * Turns pin names into pin rectangles around a block's frame. For each pin, the caller's position
 * function gives a point, SideOf reads the edge letter from the name, and Place moves the
 * rectangle to that edge.
 */
#include "fct/templates/FctPicturePins.h"

#include "fct/core/CFctBase.h"

#include <cstdio>

namespace
{

constexpr int kSideWidth = 6;
constexpr int kSideHeight = 11;
constexpr int kEdgeWidth = 11;
constexpr int kEdgeHeight = 8;

/// The side letter of a pin code ("I%d%c" or "O%d%c"); 0 when the name does not parse.
char SideOf(const std::string& name, char direction)
{
    const char format[] = {direction, '%', 'd', '%', 'c', '\0'};
    int number = 0;
    char side = 0;
    // Both conversions must succeed: "I12L" gives 'L', while "I12" yields only the number and so
    // 0.
    return std::sscanf(name.c_str(), format, &number, &side) == 2 ? side : 0;
}

// A letter that does not fit the pin's direction, or 0, leaves the pin at its point with the side
// size.
SFctPinPlacement Place(int pinKind, int index, char side, SFctPoint p, int width, int height)
{
    SFctPinPlacement pin{pinKind, index, p.x, p.y, kSideWidth, kSideHeight};
    const bool input = pinKind == 1;
    if (input && (side == 'L' || side == 'l'))
    {
        pin.x = -pin.width - 1;
        // With p.y = 20, half of 11 is 5, so y is 15; x is -7, which leaves one column free beside
        // the frame.
        pin.y = p.y - pin.height / 2;
    }
    else if (input && (side == 'U' || side == 'u'))
    {
        pin.width = kEdgeWidth;
        pin.height = kEdgeHeight;
        pin.x = p.x - pin.width / 2;
        pin.y = -pin.height - 1;
    }
    else if (!input && (side == 'R' || side == 'r'))
    {
        pin.x = width;
        pin.y = p.y - pin.height / 2;
    }
    else if (!input && (side == 'D' || side == 'd'))
    {
        pin.width = kEdgeWidth;
        pin.height = kEdgeHeight;
        pin.x = p.x - pin.width / 2;
        pin.y = height + 1;
    }
    return pin;
}

} // namespace

std::vector<SFctPinPlacement> FctPlacePicturePins(const CFctBase& block, int width, int height,
                                                  const FctPinPositionFunction& position)
{
    std::vector<SFctPinPlacement> pins;
    for (int pinKind : {1, 0})
    {
        const int count = pinKind == 1 ? block.GetInputCount() : block.GetOutputCount();
        for (int i = 0; i < count; ++i)
        {
            const std::string name = pinKind == 1 ? block.GetInputName(i) : block.GetOutputName(i);
            const SFctPoint p = position(name);
            // A skipped pin still uses up its index, so the later pins keep their own.
            if (p == SFctPoint{})
            {
                continue;
            }
            pins.push_back(
                Place(pinKind, i, SideOf(name, pinKind == 1 ? 'I' : 'O'), p, width, height));
        }
    }
    return pins;
}
