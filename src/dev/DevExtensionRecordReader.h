#pragma once

#include "shared/SModeleExtension.h"

class CBaseBuffer;

/// Reads the extension model of today's project files: u16 size, which must be 11860, then the
/// record, whose connection counts must lie within their tables. Anything else raises a stream
/// error that says where.
void DevReadExtensionRecord(CBaseBuffer& stream, SModeleExtension& model);
