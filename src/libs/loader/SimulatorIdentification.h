#pragma once

// The identification of the simulated controller that a download writes into IS131_Eeprom:
// the controller model's name, reference, versions and input and output counts, and for each
// extension of the program its model's.

#include "shared/ModLogEntries.h"
#include "shared/SModeleControleur.h"
#include "shared/SProgImage.h"

#include <array>
#include <cstdint>

/// Resolves the program's extension models first (74 when one is not registered), then fills
/// the listed bytes of `eeprom`; the others are left as they are.
int BuildSimulatorIdentification(const SModeleControleur& controller, const SProgImage& image,
                                 ModLogExtensionEntry extension, uint8_t* eeprom);
