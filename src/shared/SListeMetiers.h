#pragma once

#include <cstddef>
#include <cstdint>

/// Block libraries of a program, and bytes of one library's controller binary.
inline constexpr int kListeMetiersMax = 64;
inline constexpr int kBinaireMetierMaxBytes = 16384;

/// One block library of a program (16400 bytes): its controller binary and the values of its
/// slot record that the simulators need.
struct SBinaireMetier
{
    uint16_t number; ///< block-library number (the block type of its blocks)
    uint8_t missing; ///< set by the loader: 1 = no binary and not in the controller
    uint8_t unused3;
    uint16_t length; ///< bytes of the controller binary; 0 = no binary
    uint8_t binary[kBinaireMetierMaxBytes];
    uint8_t operandLength; ///< operand bytes of the block's instruction
    uint8_t versionMajor;
    uint8_t versionMinor;
    uint8_t unused16393[3];
    uint32_t routine; ///< not used: the simulators find the routine by library number
};

static_assert(sizeof(SBinaireMetier) == 16400);
static_assert(offsetof(SBinaireMetier, length) == 4);
static_assert(offsetof(SBinaireMetier, binary) == 6);
static_assert(offsetof(SBinaireMetier, operandLength) == 16390);
static_assert(offsetof(SBinaireMetier, routine) == 16396);

/// The block libraries a program uses (1049604 bytes), the loader's argument 7.
struct SListeMetiers
{
    uint8_t count; ///< at most kListeMetiersMax
    uint8_t unused1[3];
    SBinaireMetier entries[kListeMetiersMax];
};

static_assert(sizeof(SListeMetiers) == 1049604);
static_assert(offsetof(SListeMetiers, entries) == 4);

/// One library found in the controller (6 bytes).
struct SMetierCible
{
    uint8_t number[2]; ///< library number, little-endian
    uint8_t firstSlot;
    uint8_t versionA; ///< byte 3 of its first record
    uint8_t versionB; ///< byte 4 of its first record
    uint8_t slotCount;
};

static_assert(sizeof(SMetierCible) == 6);

/// The libraries found in the controller, the loader's argument 8.
struct SListeMetiersCible
{
    uint8_t count;
    uint8_t unused1;
    SMetierCible entries[256];
};

static_assert(offsetof(SListeMetiersCible, entries) == 2);
