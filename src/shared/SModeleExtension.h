#pragma once

#include "shared/SConnectionEntry.h"

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "extension models are exchanged in memory in little-endian order");

/// One extension module model of the catalogue (11860 bytes): position, identity, connections
/// and versions.
struct SModeleExtension
{
    char name[256];           ///< display name, NUL-terminated
    int32_t positionCode;     ///< 1 "XCS1", 2 "XCS2", 3 "XNCONT", 0 none; low byte = registry key
    uint8_t equivalentNumber; ///< number from the equivalents line
    uint8_t unused261;
    uint16_t subKey;
    char reference[8];  ///< catalogue reference, the registry's second key (8 raw bytes)
    uint8_t inputCount; ///< input connections in use, 0 to kModelMaxConnections
    uint8_t unused273[3];
    int32_t inputWiring;
    uint8_t outputCount; ///< output connections in use, 0 to kModelMaxConnections
    uint8_t unused281[3];
    int32_t outputWiring;
    SConnectionEntry inputs[kModelMaxConnections];
    SConnectionEntry outputs[kModelMaxConnections];
    uint8_t hardwareVersion[2]; ///< major, minor
    uint8_t softwareVersion[2]; ///< major, minor
    uint8_t bootVersion[2];     ///< major, minor; compared with the connected module's
    uint8_t unused11854[2];
    int32_t unavailableCycle; ///< unavailable cycle caused by the extension
};

static_assert(sizeof(SModeleExtension) == 11860);
static_assert(offsetof(SModeleExtension, name) == 0);
static_assert(offsetof(SModeleExtension, positionCode) == 256);
static_assert(offsetof(SModeleExtension, equivalentNumber) == 260);
static_assert(offsetof(SModeleExtension, subKey) == 262);
static_assert(offsetof(SModeleExtension, reference) == 264);
static_assert(offsetof(SModeleExtension, inputCount) == 272);
static_assert(offsetof(SModeleExtension, inputWiring) == 276);
static_assert(offsetof(SModeleExtension, outputCount) == 280);
static_assert(offsetof(SModeleExtension, outputWiring) == 284);
static_assert(offsetof(SModeleExtension, inputs) == 288);
static_assert(offsetof(SModeleExtension, outputs) == 6068);
static_assert(offsetof(SModeleExtension, hardwareVersion) == 11848);
static_assert(offsetof(SModeleExtension, softwareVersion) == 11850);
static_assert(offsetof(SModeleExtension, bootVersion) == 11852);
static_assert(offsetof(SModeleExtension, unavailableCycle) == 11856);

/// True when the connection counts lie within their tables, so that a reader may walk them.
inline bool HasValidCounts(const SModeleExtension& model)
{
    return HasValidConnections(model.inputs, model.inputCount) &&
           HasValidConnections(model.outputs, model.outputCount);
}
