#pragma once

// Monitoring lists and the value image: the lists built from a decoded program, their values
// taken from the live value bytes of a target, and the stores into SValeursCible, each index
// checked against its table.

#include "libs/loader/CLoaderModels.h"
#include "libs/loader/SLoaderState.h"
#include "shared/SValeursCible.h"

#include <cstdint>
#include <span>

/// Fills the bit list (bit inputs and bit outputs) and the word list (word outputs) of the
/// program, each sorted by reference; 15 when a model is missing or a list is full.
int BuildMonitorLists(std::span<const uint32_t> cyclic, const LayoutModelLookup& models,
                      SLoaderState& state);

/// Takes each list entry's value: bits from `bits` (bit r is bit r mod 8 of byte r / 8), words
/// from `words` at their reference in their type's size; 15 when an entry lies outside them.
int TakeListValues(std::span<const uint8_t> bits, std::span<const uint8_t> words, bool littleEndian,
                   SLoaderState& state);

/// Clears the bit and word tables of `values` and stores each list entry; 15 for a reference
/// past a table.
int StoreListValues(const SLoaderState& state, SValeursCible& values);

/// Clears the setpoint table of `values` and stores each entry of `table`; 15 for a reference
/// past it.
int StoreParameterValues(const SProgParamTable& table, SValeursCible& values);
