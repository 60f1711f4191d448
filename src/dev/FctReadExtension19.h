#pragma once

#include "shared/SModeleExtension.h"

class CBaseBuffer;

/// Reads the extension model of a file up to minor 19: u16 size 11856, the record of today but
/// for its boot version, which it lacks (it becomes 0.0), its cycle cost ending it four bytes
/// earlier. The connection counts must lie within their tables.
void FctReadExtension19(CBaseBuffer& stream, SModeleExtension& model);
