#pragma once

#include "shared/SModeleControleur.h"

class CBaseBuffer;

/// Reads the controller model of today's project files: u32 size, which must be 27804, then
/// the record, whose connection counts must lie within their tables. Anything else raises a
/// stream error that says where.
void DevReadControllerRecord(CBaseBuffer& stream, SModeleControleur& model);
