#pragma once

// Where the pins of a picture-shaped block (the chart steps) sit on its frame: each pin whose
// type gives it a position becomes a pin graphic on the edge its pin code names.

#include "base/BaseTypes.h"

#include <functional>
#include <string>
#include <vector>

class CFctBase;

/// A point of a block face; (-1, -1) means no position.
struct SFctPoint
{
    int x = -1;
    int y = -1;
    bool operator==(const SFctPoint&) const = default;
};

/// One pin graphic to create: pin kind 1 input, 0 output; its place relative to the frame.
struct SFctPinPlacement
{
    int pinKind = 0;
    int index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SFctPinPlacement&) const = default;
};

using FctPinPositionFunction = std::function<SFctPoint(const std::string& pinName)>;

/// The pins of the block's inputs, then of its outputs, in index order, on a frame of that width
/// and height; pins without a position are left out. Left and right pins are 6 x 11, top and
/// bottom pins 11 x 8; halves round toward zero.
std::vector<SFctPinPlacement> FctPlacePicturePins(const CFctBase& block, int width, int height,
                                                  const FctPinPositionFunction& position);
