#pragma once

#include <array>

/// The images of the edition, simulation and monitoring buttons of the controller bar in that
/// mode (0 no project or import document, 1 monitoring, 2 simulation, 3 edition): the button
/// of the current mode shows its lit image.
std::array<int, 3> IhmModeButtonImages(int mode);
