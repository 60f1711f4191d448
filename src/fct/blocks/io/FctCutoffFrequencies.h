#pragma once

// The cut-off frequencies of the filtered analogue input for the active project: the filter
// coefficient c (1 to 255) of a program whose cycle time is T ms cuts off at
// ln(256 / c) x 1000 / (2 pi T) Hz.

#include <string>
#include <vector>

/// Appends the 255 frequencies ("%#.2f", position p for coefficient p + 1, highest first) and
/// gives the lowest and highest; nothing and both 0 without an active project or with a cycle
/// time of 0.
void FctBuildCutoffFrequencyList(std::vector<std::string>& list, double& minimum, double& maximum);

/// The range label of the filter page: "(%.2f à %.2f)" of the lowest and highest frequency.
std::string FctFormatCutoffRange(double minimum, double maximum);
