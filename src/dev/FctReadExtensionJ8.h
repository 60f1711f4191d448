#pragma once

#include "shared/SModeleExtension.h"

class CBaseBuffer;

/// Reads the extension model of a previous-generation file: u16 size 42940, whose bytes are
/// dropped; the model stays as it was (the catalogue gives it when the extension is refreshed).
void FctReadExtensionJ8(CBaseBuffer& stream, SModeleExtension& model);
