#pragma once

#include "shared/SModeleExtension.h"

class CBaseBuffer;

/// Writes the extension model as today's project files hold it: u16 size 11860, then the
/// record in its stored form.
void DevWriteExtensionRecord(CBaseBuffer& stream, const SModeleExtension& model);
