#pragma once

// The header of the program's clipboard and drag payloads, which the wizards' data files share:
// u32 payload size, u32 module value, u32 main window, the seven stream version bytes, u32
// source window, u32 source view type, u8 flag; then the object records read with the payload
// purpose.

#include "base/BaseTypes.h"

#include <array>

class CBaseBuffer;

/// The module value this program writes as the header's second word; a payload with another
/// one was not written by it.
inline constexpr u32 kFctPayloadModuleValue = 0x00400000;
/// The header's bytes.
inline constexpr u32 kFctPayloadHeaderSize = 4 + 4 + 4 + 7 + 4 + 4 + 1;

/// The fields of a payload header.
struct SFctPayloadHeader
{
    static constexpr u8 kFlagDrag = 0x80;
    static constexpr u8 kFlagCopy = 0x81;
    static constexpr u8 kFlagCut = 0x82;

    u32 size = 0;
    u32 module = kFctPayloadModuleValue;
    u32 mainWindow = 0; ///< token of the writer's main window, 0 when none
    std::array<u8, 7> format{2, 1, 3, 3, 32, 0, 0};
    u32 sourceWindow = 0; ///< token of the view window that wrote it
    u32 sourceViewType = 0;
    u8 flag = kFlagCopy;
};

/// Reads the header into `header` (when given); false when its module value is not this
/// program's. The stream keeps the format bytes it reads. A header cut short throws the
/// stream's exception.
bool FctReadPayloadHeader(CBaseBuffer& stream, SFctPayloadHeader* header = nullptr);
/// Writes the header's fields.
void FctWritePayloadHeader(CBaseBuffer& stream, const SFctPayloadHeader& header);
