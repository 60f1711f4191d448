#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The description of one block type as the logic model library, the block libraries, the
// compiler, the decompiler, the loader and the block classes exchange it: by copy, in memory,
// laid out byte for byte as below (little-endian, no implicit padding).
static_assert(std::endian::native == std::endian::little,
              "block descriptions are exchanged in memory in little-endian order");

/// Table sizes of a block description; the counts in the header never exceed them.
inline constexpr int kModelMaxInputs = 20;
inline constexpr int kModelMaxOutputs = 20;
inline constexpr int kModelMaxSetpoints = 20;
inline constexpr int kModelMaxParams = 2048;
inline constexpr int kModelMaxVariables = 10;

/// Data type codes met in block descriptions.
enum ModelDataType : uint32_t
{
    kTypeYesNo = 1,           ///< yes/no parameter (0 or 1)
    kTypeBit = 2,             ///< bit
    kTypeToken = 3,           ///< sequence token
    kTypeWord = 5,            ///< signed 16-bit word
    kTypeSmall = 7,           ///< small unsigned value: units, modes, choices, text positions
    kTypeUnsignedWord = 8,    ///< unsigned 16-bit word
    kTypeUnsigned32 = 9,      ///< unsigned 32-bit word
    kTypeDigitalFilter = 13,  ///< input filter choice of the filtered digital input
    kTypeAnalogueFilter = 14, ///< input filter choice of the filtered analogue input
};

/// One input of a block description (60 bytes).
struct SModeleEntree
{
    char name[48]; ///< pin name, NUL-terminated ("I1L_COMPTAGE")
    uint32_t dataType;
    uint32_t reserved;    ///< 0
    int32_t defaultValue; ///< value the input takes when nothing is connected
};

/// One output of a block description (64 bytes).
struct SModeleSortie
{
    char name[48]; ///< pin name, NUL-terminated ("O1R_SORTIE")
    uint32_t dataType;
    uint32_t reserved;     ///< 0
    int32_t initialValue;  ///< initial value, 0 or 1 in the built-ins
    uint8_t powerCutParam; ///< parameter (from 1) deciding whether the value survives a power cut
    uint8_t zero61;
    uint8_t marker; ///< built-ins: 255 on the three outputs of type 42, 0 on every other
    uint8_t zero63;
};

/// One setpoint output of a block description (60 bytes).
struct SModeleConsigne
{
    char name[48];
    uint32_t dataType;
    uint32_t reserved;    ///< 0
    int32_t initialValue; ///< initial value, 0 or 1 in the built-ins
};

/// One parameter of a block description (60 bytes).
struct SModeleParam
{
    char name[48]; ///< "P1", "P4_RECUP_COUPURE_SECT", ...
    uint32_t dataType;
    uint32_t reserved;    ///< 0
    int32_t defaultValue; ///< the parameter's default
};

/// One internal variable of a block description (28 bytes).
struct SModeleVarInterne
{
    char name[12]; ///< "VI1", "VI1_I1LPR", ...
    uint32_t dataType;
    uint32_t reserved;      ///< 0
    int32_t initialValue;   ///< initial value, 0 or 1 in the built-ins
    uint16_t powerCutParam; ///< parameter (from 1) deciding whether it survives a power cut
    /// Built-ins: 1 on "VI1_I1LPR" of types 26, 87 and 174, 2 on "VI5_RPREC" of type 153, 0 on
    /// every other variable.
    uint16_t memoryCode;
};

/// The fixed-size description of one block type (126952 bytes): name, type number, pins,
/// parameters, internal variables and the trailer (target interface, connection, version).
/// Only as many entries of each table as its count says are meaningful.
struct SModeleLogique
{
    char name[26];         ///< block name, NUL-terminated ("COUNTER")
    uint16_t type;         ///< block type number, also the opcode in program images
    uint8_t constantInit;  ///< 1 on the initialisation descriptions that set a constant
    uint8_t inputCount;    ///< at most kModelMaxInputs
    uint8_t outputCount;   ///< at most kModelMaxOutputs
    uint8_t setpointCount; ///< at most kModelMaxSetpoints
    uint16_t paramCount;   ///< at most kModelMaxParams
    uint8_t variableCount; ///< at most kModelMaxVariables
    uint8_t zero35;
    SModeleEntree inputs[kModelMaxInputs];
    SModeleSortie outputs[kModelMaxOutputs];
    SModeleConsigne setpoints[kModelMaxSetpoints];
    SModeleParam params[kModelMaxParams];
    SModeleVarInterne variables[kModelMaxVariables];
    uint8_t origin; ///< 1 the logic model library's descriptions, 2 a block library's
    uint8_t versionMajor;
    uint8_t versionMinor;
    char interfaceName[32];    ///< "TOUS", "N7DC51" (FBD), "N7DC55" (ladder), "J9DC51"
    uint8_t libraryVersion[3]; ///< block-library version, shown as bytes 0, 2, 1
    char connection[32];       ///< "NON_CONNECTEE", "TOR", "S16", ...
    uint8_t outputFlag;        ///< 1 when the block drives something outside the program
    uint8_t zero126947;
    uint32_t lockState; ///< 1 in every description; initial lock state of a block's parameters
};

static_assert(sizeof(SModeleEntree) == 60);
static_assert(offsetof(SModeleEntree, dataType) == 48);
static_assert(offsetof(SModeleEntree, reserved) == 52);
static_assert(offsetof(SModeleEntree, defaultValue) == 56);

static_assert(sizeof(SModeleSortie) == 64);
static_assert(offsetof(SModeleSortie, dataType) == 48);
static_assert(offsetof(SModeleSortie, reserved) == 52);
static_assert(offsetof(SModeleSortie, initialValue) == 56);
static_assert(offsetof(SModeleSortie, powerCutParam) == 60);
static_assert(offsetof(SModeleSortie, zero61) == 61);
static_assert(offsetof(SModeleSortie, marker) == 62);
static_assert(offsetof(SModeleSortie, zero63) == 63);

static_assert(sizeof(SModeleConsigne) == 60);
static_assert(offsetof(SModeleConsigne, dataType) == 48);
static_assert(offsetof(SModeleConsigne, reserved) == 52);
static_assert(offsetof(SModeleConsigne, initialValue) == 56);

static_assert(sizeof(SModeleParam) == 60);
static_assert(offsetof(SModeleParam, dataType) == 48);
static_assert(offsetof(SModeleParam, reserved) == 52);
static_assert(offsetof(SModeleParam, defaultValue) == 56);

static_assert(sizeof(SModeleVarInterne) == 28);
static_assert(offsetof(SModeleVarInterne, dataType) == 12);
static_assert(offsetof(SModeleVarInterne, reserved) == 16);
static_assert(offsetof(SModeleVarInterne, initialValue) == 20);
static_assert(offsetof(SModeleVarInterne, powerCutParam) == 24);
static_assert(offsetof(SModeleVarInterne, memoryCode) == 26);

static_assert(sizeof(SModeleLogique) == 126952);
static_assert(offsetof(SModeleLogique, name) == 0);
static_assert(offsetof(SModeleLogique, type) == 26);
static_assert(offsetof(SModeleLogique, constantInit) == 28);
static_assert(offsetof(SModeleLogique, inputCount) == 29);
static_assert(offsetof(SModeleLogique, outputCount) == 30);
static_assert(offsetof(SModeleLogique, setpointCount) == 31);
static_assert(offsetof(SModeleLogique, paramCount) == 32);
static_assert(offsetof(SModeleLogique, variableCount) == 34);
static_assert(offsetof(SModeleLogique, zero35) == 35);
static_assert(offsetof(SModeleLogique, inputs) == 36);
static_assert(offsetof(SModeleLogique, outputs) == 1236);
static_assert(offsetof(SModeleLogique, setpoints) == 2516);
static_assert(offsetof(SModeleLogique, params) == 3716);
static_assert(offsetof(SModeleLogique, variables) == 126596);
static_assert(offsetof(SModeleLogique, origin) == 126876);
static_assert(offsetof(SModeleLogique, versionMajor) == 126877);
static_assert(offsetof(SModeleLogique, versionMinor) == 126878);
static_assert(offsetof(SModeleLogique, interfaceName) == 126879);
static_assert(offsetof(SModeleLogique, libraryVersion) == 126911);
static_assert(offsetof(SModeleLogique, connection) == 126914);
static_assert(offsetof(SModeleLogique, outputFlag) == 126946);
static_assert(offsetof(SModeleLogique, zero126947) == 126947);
static_assert(offsetof(SModeleLogique, lockState) == 126948);

/// True when every count of the header lies within its table, so that a reader may walk the
/// tables by the counts.
inline bool HasValidCounts(const SModeleLogique& model)
{
    return model.inputCount <= kModelMaxInputs && model.outputCount <= kModelMaxOutputs &&
           model.setpointCount <= kModelMaxSetpoints && model.paramCount <= kModelMaxParams &&
           model.variableCount <= kModelMaxVariables;
}
