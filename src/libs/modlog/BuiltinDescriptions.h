#pragma once

#include "shared/SModeleLogique.h"

#include <vector>

/// Number of block descriptions built into the logic model library.
inline constexpr int kBuiltinDescriptionCount = 116;

/// The built-in block descriptions (FBD blocks, sequence steps, initialisation operations and
/// ladder elements), in ascending type order, each under its own type number.
std::vector<SModeleLogique> BuildBuiltinDescriptions();
