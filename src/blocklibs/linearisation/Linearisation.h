#pragma once

// What the table linearisation blocks 409, 1010 and 419 share: a table of the library in tenths
// of the output unit, indexed by a raw analogue value, their description (one word input, the
// converted value, the offset setpoint in whole units, and for 1010 and 419 the eight samples and
// the next sample's slot), and the routine of the two blocks that average their last eight
// samples. They compute on supported models only.

#include "blocklibs/framework/CMetierModelBuilder.h"

#include <cstdint>
#include <memory>
#include <span>

/// A library's table: entry i for the raw value first + i.
struct SLinearisationTable
{
    int32_t first;
    std::span<const int16_t> entries;

    int32_t Last() const { return first + static_cast<int32_t>(entries.size()) - 1; }
    /// The entry of a raw value from first to Last().
    int32_t At(int32_t value) const { return entries[static_cast<std::size_t>(value - first)]; }
};

/// The description of a linearisation block, with the samples of an averaging one.
std::unique_ptr<SMetierLibraryData> LinearisationData(const SMetierIdentity& identity,
                                                      bool averaging);

/// The routine of 1010 and 419: the input becomes the sample of the next slot, the eight samples
/// are averaged and the average looked up. Below the table: its first entry without the
/// offset; above it: its last entry, with the offset when `offsetAboveTable`. On another model:
/// output 0, the samples kept.
void RunAveragingBlock(const SLinearisationTable& table, bool offsetAboveTable);
