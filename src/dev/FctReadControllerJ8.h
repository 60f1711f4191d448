#pragma once

#include "shared/SModeleControleur.h"

class CBaseBuffer;

/// Reads the controller model of a previous-generation file: u16 size 50724, whose bytes are
/// dropped; the base cycle becomes 10 ms, the rest comes from the catalogue.
void FctReadControllerJ8(CBaseBuffer& stream, SModeleControleur& model);
