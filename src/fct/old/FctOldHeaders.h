#pragma once

// The readers of the program diagram's header as earlier versions stored it whole, preceded by
// its u16 size. A header announced with another size than its version's is skipped whole: the
// load goes on with the header as it was, the stream in step.

#include "base/BaseTypes.h"

#include <cstddef>
#include <span>
#include <vector>

class CBaseBuffer;
struct SDiagramme;

/// Partner-branded range up to minor 14 (260 bytes).
void FctReadHeaderN7A(CBaseBuffer& stream, SDiagramme& diagram);
/// Partner-branded range, minors 15 and 16 (258 bytes).
void FctReadHeaderN7B(CBaseBuffer& stream, SDiagramme& diagram);
/// Previous controller generation (258 bytes).
void FctReadHeaderJ8(CBaseBuffer& stream, SDiagramme& diagram);
/// Current format up to minor 19 (514 bytes).
void FctReadHeader19(CBaseBuffer& stream, SDiagramme& diagram);

/// Today's header, byte for byte (the diagram's first 516 bytes).
using FctHeaderBytes = std::span<u8>;

/// Reads the size; when it is `expected`, reads the stored bytes and returns them, else skips
/// the announced bytes and returns nothing.
std::vector<u8> FctReadOldSizedRecord(CBaseBuffer& stream, u16 expected);

/// The stored header mapped onto the diagram's header bytes by the reader's function.
void FctMapHeader(SDiagramme& diagram, void (*map)(FctHeaderBytes, std::span<const u8>),
                  std::span<const u8> stored);

/// Copies `count` stored bytes from `from` to `to` of today's header.
void FctCopyHeaderBytes(FctHeaderBytes header, std::size_t to, std::span<const u8> stored,
                        std::size_t from, std::size_t count);
