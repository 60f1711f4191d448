#pragma once

// Where the I/O numbers of the ladder input and output elements lead: numbers 1-32 the base
// (bits 0-7 of the first byte, 8-15 of the second), 65-96 the first extension and 97-128 the
// second; and the analogue value of an input by the I/O layout bytes of the identity. Indexes
// built from a number or an identity byte are checked: outside their memory they read 0.

#include "libs/simulator/fbd/FbdIoMapping.h"

#include <cstdint>

namespace LdIoMapping
{

SIoBit DiscreteInput(SInterfVariables& v, uint8_t number);
SIoBit DiscreteOutput(SInterfVariables& v, uint8_t number);

/// Analogue value of input n for the analogue compare (by bytes 27 and 28 of IS131_Eeprom).
uint16_t AnalogueValue(const SInterfVariables& v, int n);

/// Analogue value that the input element publishes beside its bit.
uint16_t InputAnalogueValue(const SInterfVariables& v, uint8_t number);

} // namespace LdIoMapping
