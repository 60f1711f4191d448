#pragma once

#include "shared/SModeleControleur.h"

class CBaseBuffer;

/// Writes the controller model as today's project files hold it: u32 size 27804, then the
/// record in its stored form.
void DevWriteControllerRecord(CBaseBuffer& stream, const SModeleControleur& model);
