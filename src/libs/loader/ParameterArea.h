#pragma once

// The setpoints and parameters of an image packed into a target's setpoint and parameter area
// (each entry at its reference, in the size of its type, in the target's byte order) and read
// back into the entries. Results are loader codes: 0, or 15 for an entry count beyond the
// table, a type without size, or an entry that does not lie wholly inside the area.

#include "shared/SDescCible.h"
#include "shared/SProgImage.h"

#include <cstdint>
#include <span>
#include <vector>

/// Packs into `area`, sized to the descriptor's area (bytes no entry covers are 0).
int PackParameters(const SProgParamTable& table, const SDescCible& target,
                   std::vector<uint8_t>& area);

/// Reads each entry's value back from `area` (the entries keep their types and references).
int UnpackParameters(std::span<const uint8_t> area, const SDescCible& target,
                     SProgParamTable& table);
