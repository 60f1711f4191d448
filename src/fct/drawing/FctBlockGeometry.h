#pragma once

// Where a block's frame and pins go on a sheet. Lengths are pixels at zoom 1 in steps of 12; a
// zoom (a, b) draws a length l as l x a / b. The pins of each side are spread evenly along it by
// the number of their pin code, each distance rounded to whole steps.

#include "fct/templates/FctPicturePins.h"

#include <vector>

class CFctBase;

/// The pins of a block per side of its frame, from their pin codes.
struct SFctPinSides
{
    int left = 0;  ///< inputs "I<n>L"
    int up = 0;    ///< inputs "I<n>U"
    int right = 0; ///< outputs and setpoint outputs "O<n>R"
    int down = 0;  ///< outputs and setpoint outputs "O<n>D"
};

SFctPinSides FctCountPinSides(const CFctBase& block);

/// A distance along a side rounded to whole steps of 12 (a remainder of 6 or more goes up).
int FctRoundToStep(int distance);

/// The frame of a block of that many pins per side: 36 x 36 up to two pins on a side, else
/// 12 more per pin.
void FctFrameSize(const SFctPinSides& sides, int& width, int& height);

/// The pin graphics of a block whose frame is width x height at zoom (a, b): the inputs by
/// their number on the left, then on the top; the outputs and setpoint outputs by their number
/// on the right, then at the bottom. Positions are relative to the frame's top-left corner.
std::vector<SFctPinPlacement> FctPlaceBlockPins(const CFctBase& block, int width, int height, int a,
                                                int b);
