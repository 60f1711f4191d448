#pragma once

#include "shared/SModeleControleur.h"

class CBaseBuffer;

/// Reads the controller model of a partner-range file of minor 16: u32 size 28052, of which
/// the name, the key, the reference, the versions, the mode text and the base cycle are taken.
void FctReadControllerN7B(CBaseBuffer& stream, SModeleControleur& model);
