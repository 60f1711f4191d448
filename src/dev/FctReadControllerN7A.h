#pragma once

#include "shared/SModeleControleur.h"

class CBaseBuffer;

/// Reads the controller model of a partner-range file up to minor 14: u32 size 28048, of which
/// only the name, the key and the reference are taken; the rest of the model stays as it was
/// (the catalogue gives it when the controller is bound again).
void FctReadControllerN7A(CBaseBuffer& stream, SModeleControleur& model);
