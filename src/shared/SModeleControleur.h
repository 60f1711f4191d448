#pragma once

#include "shared/SConnectionEntry.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// Controller model records cross from the catalogue into the run-time libraries by copy, in
// memory, laid out byte for byte as below (little-endian, no implicit padding).
static_assert(std::endian::native == std::endian::little,
              "controller models are exchanged in memory in little-endian order");

/// Count and element size of one memory area of a controller (8 bytes).
struct SAreaSize
{
    int32_t count;
    int32_t elementSize; ///< in bytes: 1, 2 or 4
};

static_assert(sizeof(SAreaSize) == 8);

/// One controller model of the catalogue (27804 bytes): identity, connections, versions of the
/// selected operating mode, memory areas and execution figures.
struct SModeleControleur
{
    char name[256];         ///< display name, NUL-terminated
    uint16_t modelKey;      ///< its low byte is the key of the logic model library's registry
    char reference[8];      ///< catalogue reference, not terminated when it has 8 characters
    uint8_t hardwareFamily; ///< selects the firmware files
    uint8_t inputCount;     ///< input connections in use, 0 to kModelMaxConnections
    int32_t inputWiring;    ///< 1 "EN_BARETTE", 0 "SEPAREES"
    uint8_t outputCount;    ///< output connections in use, 0 to kModelMaxConnections
    uint8_t unused273[3];
    int32_t outputWiring;
    uint8_t zero280[3];
    SConnectionEntry inputs[kModelMaxConnections];
    SConnectionEntry outputs[kModelMaxConnections];
    uint8_t zeroTables[3][20][264]; ///< part of the layout, never filled by this system
    uint8_t parallelExtensionsJ9;   ///< extensions of this generation in parallel
    uint8_t parallelExtensions;     ///< extensions in parallel
    uint8_t hardwareVersion[3];     ///< a, b, c
    uint8_t bootVersion[3];         ///< d, e, f; d and e are compared with the controller's
    uint8_t softwareVersion[2];     ///< major, minor of the selected operating mode
    char modeText[32];              ///< text of the selected operating mode, NUL-terminated
    uint8_t firmwareVersion[3];     ///< major, minor, third number of the selected mode
    SAreaSize parameters;           ///< "PARAMETRES"
    SAreaSize bitVariables;         ///< "DONNEES_VI_BIT"
    SAreaSize byteVariables;        ///< "DONNEES_VI_BYTE"
    SAreaSize bitOutputs;           ///< "DONNEES_SORTIES_SUR_BIT"
    SAreaSize byteOutputs;          ///< "DONNEES_SORTIES_SUR_BYTE"
    int32_t programSize;            ///< in bytes
    int32_t initProgramSize;        ///< in bytes
    int32_t flashSize;
    uint8_t librarySlotCount; ///< number of block-library slots
    uint8_t zero27781[3];
    int32_t littleEndian; ///< 1 when the target is little-endian, 0 when not
    int32_t baseCycleMs;  ///< base cycle in ms; a program's cycle is its factor times this
    uint8_t minCycleFactor;
    uint8_t maxCycleFactor;
    uint8_t defaultCycleFactor; ///< given to a program whose factor is still 0 when compiled
    uint8_t zero27795;
    int32_t unavailableCycle; ///< unavailable part of the cycle
    uint8_t perfTableNumber;  ///< key of the controller's performance table
    uint8_t zero27801[3];
};

static_assert(sizeof(SModeleControleur) == 27804);
static_assert(offsetof(SModeleControleur, name) == 0);
static_assert(offsetof(SModeleControleur, modelKey) == 256);
static_assert(offsetof(SModeleControleur, reference) == 258);
static_assert(offsetof(SModeleControleur, hardwareFamily) == 266);
static_assert(offsetof(SModeleControleur, inputCount) == 267);
static_assert(offsetof(SModeleControleur, inputWiring) == 268);
static_assert(offsetof(SModeleControleur, outputCount) == 272);
static_assert(offsetof(SModeleControleur, outputWiring) == 276);
static_assert(offsetof(SModeleControleur, zero280) == 280);
static_assert(offsetof(SModeleControleur, inputs) == 283);
static_assert(offsetof(SModeleControleur, outputs) == 6063);
static_assert(offsetof(SModeleControleur, zeroTables) == 11843);
static_assert(sizeof(SModeleControleur::zeroTables) == 15840);
static_assert(offsetof(SModeleControleur, parallelExtensionsJ9) == 27683);
static_assert(offsetof(SModeleControleur, parallelExtensions) == 27684);
static_assert(offsetof(SModeleControleur, hardwareVersion) == 27685);
static_assert(offsetof(SModeleControleur, bootVersion) == 27688);
static_assert(offsetof(SModeleControleur, softwareVersion) == 27691);
static_assert(offsetof(SModeleControleur, modeText) == 27693);
static_assert(offsetof(SModeleControleur, firmwareVersion) == 27725);
static_assert(offsetof(SModeleControleur, parameters) == 27728);
static_assert(offsetof(SModeleControleur, bitVariables) == 27736);
static_assert(offsetof(SModeleControleur, byteVariables) == 27744);
static_assert(offsetof(SModeleControleur, bitOutputs) == 27752);
static_assert(offsetof(SModeleControleur, byteOutputs) == 27760);
static_assert(offsetof(SModeleControleur, programSize) == 27768);
static_assert(offsetof(SModeleControleur, initProgramSize) == 27772);
static_assert(offsetof(SModeleControleur, flashSize) == 27776);
static_assert(offsetof(SModeleControleur, librarySlotCount) == 27780);
static_assert(offsetof(SModeleControleur, zero27781) == 27781);
static_assert(offsetof(SModeleControleur, littleEndian) == 27784);
static_assert(offsetof(SModeleControleur, baseCycleMs) == 27788);
static_assert(offsetof(SModeleControleur, minCycleFactor) == 27792);
static_assert(offsetof(SModeleControleur, maxCycleFactor) == 27793);
static_assert(offsetof(SModeleControleur, defaultCycleFactor) == 27794);
static_assert(offsetof(SModeleControleur, zero27795) == 27795);
static_assert(offsetof(SModeleControleur, unavailableCycle) == 27796);
static_assert(offsetof(SModeleControleur, perfTableNumber) == 27800);
static_assert(offsetof(SModeleControleur, zero27801) == 27801);

/// True when the connection counts lie within their tables, so that a reader may walk them.
inline bool HasValidCounts(const SModeleControleur& model)
{
    return HasValidConnections(model.inputs, model.inputCount) &&
           HasValidConnections(model.outputs, model.outputCount);
}
