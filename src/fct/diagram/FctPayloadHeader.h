#pragma once

// The header of the program's clipboard and drag payloads, which the wizards' data files share:
// u32 source view type, u32 module value, u32, the seven stream version bytes, u32, u32, u8, then
// the object records read with the payload purpose.

#include "base/BaseTypes.h"

class CBaseBuffer;

/// The module value this program writes as the header's second word; a payload with another
/// one was not written by it.
inline constexpr u32 kFctPayloadModuleValue = 0x00400000;

/// Reads the header; false when its module value is not this program's. A header cut short
/// throws the stream's exception.
bool FctReadPayloadHeader(CBaseBuffer& stream);
