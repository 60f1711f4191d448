#pragma once

// The connection entry of an FBD input/output terminal as the previous controller generation
// stored it (1060 bytes behind a u16 size): a name, a type count and the type codes.

#include "base/BaseTypes.h"

class CBaseBuffer;
struct SConnectionEntry;

/// Maps the stored entry onto today's entry; an entry announced with another size is skipped
/// and the entry left as it was. The type count is kept within the entry's type slots.
void FctReadTerminalEntryJ8(CBaseBuffer& stream, SConnectionEntry& entry, bool isInput,
                            u32 attachedBlockId);
