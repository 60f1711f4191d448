#pragma once

// Helpers of the readers of older device records: a fixed-size record preceded by its size,
// and the copy of a run of its bytes to another offset of today's record.

#include "base/BaseTypes.h"

#include <cstddef>
#include <span>
#include <vector>

class CBaseBuffer;

/// Width of the size that precedes a stored record.
enum class EDevSizeField
{
    U16,
    U32
};

/// Reads the size (a stream error that says where when it is not `expected`), then the
/// `expected` bytes of the record.
std::vector<u8> DevReadSizedRecord(CBaseBuffer& stream, EDevSizeField sizeField, u32 expected);

/// Reads the size as above and skips the record.
void DevSkipSizedRecord(CBaseBuffer& stream, EDevSizeField sizeField, u32 expected);

/// Copies `count` bytes of the stored record from `from` to `to` in today's record.
void DevCopyStoredBytes(std::span<u8> target, std::size_t to, std::span<const u8> stored,
                        std::size_t from, std::size_t count);
