#pragma once

// A block's pin as the link records store it, written or read by the stream's storing flag:
// u16 block number, u8 pin index and, where the record names it, u8 pin kind. The kind is held
// in 32 bits in memory and stored in its low byte.

#include "base/BaseTypes.h"

class CBaseBuffer;

void FctSerializePin(CBaseBuffer& stream, u16& blockNumber, u8& pin);
void FctSerializePin(CBaseBuffer& stream, u16& blockNumber, u8& pin, u32& kind);
