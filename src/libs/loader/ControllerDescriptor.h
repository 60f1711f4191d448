#pragma once

#include "shared/SDescCible.h"
#include "shared/SModeleControleur.h"

#include <cstdint>

/// The controller's memory map as the loader uses it: byte order, library slots and area sizes
/// from the controller model, the bases of the output word, internal word and setpoint areas
/// from identity bytes 62-63, 64-65 and 66-67 (most significant byte first).
SDescCible BuildControllerDescriptor(const uint8_t (&identity)[196],
                                     const SModeleControleur& model);
