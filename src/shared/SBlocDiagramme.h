#pragma once

#include <cstddef>
#include <cstdint>

// The compile record of one block and the records behind its pins, as the program hands them to
// the compiler, the decompiler, the simulators and the monitoring library. They only cross our
// own libraries inside one process and hold native pointers, so their field order is kept and
// only the parts without pointers are asserted byte for byte. Nothing persists them.
//
// Links between blocks are pointers between these records: an input's SBlocSource points at the
// SBlocLiens (or SBlocLiensConsigne) of the output that feeds it, and that output's list holds
// the address of the input's SBlocSource.

/// Table sizes of a compile record; the counts in its header never exceed them.
inline constexpr int kBlocMaxInputs = 20;
inline constexpr int kBlocMaxOutputs = 20;
inline constexpr int kBlocMaxSetpoints = 20;
inline constexpr int kBlocMaxParams = 2048;
inline constexpr int kBlocMaxVariables = 10;
inline constexpr int kBlocMaxLinks = 64;            ///< inputs one output or setpoint output feeds
inline constexpr int kBlocMaxCompiledSources = 256; ///< entries of the compiler's source table

/// Pin kinds, as every pin operation takes them.
enum BlocPinKind : int
{
    kPinOutput = 0,
    kPinInput = 1,
    kPinSetpoint = 2,
};

/// Force states of an output, a setpoint output or a parameter.
enum BlocForceState : int32_t
{
    kForceTreatedAsForced = 1, ///< a plain write does not replace it, as for 2
    kForceForced = 2,          ///< forced from the workbench
    kForceChanged = 3,         ///< value changed from the workbench (simulation, monitoring)
    kForceCreated = 4,         ///< as the program creates the record
};

struct SBlocSource;
struct SBlocLiens;
struct SBlocLiensConsigne;
struct SBlocValeur;

/// Where an input takes its value from (12 bytes with 32-bit pointers).
struct SBlocSource
{
    SBlocLiens* output;           ///< the source output's record, or null
    SBlocLiensConsigne* setpoint; ///< the source setpoint output's record, or null (one at most)
    uint16_t zero8;               ///< 0 in the program
    uint16_t moveKey;             ///< key in the block manager's bit-move table; 0 in the program
};

/// An output: the inputs it feeds and its live value (272 bytes with 32-bit pointers).
struct SBlocLiens
{
    uint8_t count; ///< used entries of links, 0 to kBlocMaxLinks
    uint8_t zero1[3];
    SBlocSource* links[kBlocMaxLinks]; ///< the SBlocSource of every input this output feeds
    uint16_t zero260;                  ///< 0 in the program
    uint16_t address;                  ///< address of the value in the controller image
    int32_t value;                     ///< current value
    int32_t forceState;                ///< BlocForceState; kForceCreated when created
};

/// A setpoint output: the same link list, then its programmed and live value (280 bytes with
/// 32-bit pointers).
struct SBlocLiensConsigne
{
    uint8_t count; ///< used entries of links, 0 to kBlocMaxLinks
    uint8_t zero1[3];
    SBlocSource* links[kBlocMaxLinks]; ///< the SBlocSource of every input this setpoint feeds
    uint16_t zero260;                  ///< 0 in the program
    uint16_t word262;                  ///< copied with the record, not interpreted by the program
    uint16_t address;                  ///< address of the value in the controller image
    uint16_t zero266;
    int32_t programmed; ///< created with the description's initial value
    int32_t live;       ///< live value (simulation, monitoring)
    int32_t forceState; ///< BlocForceState; kForceCreated when created
};

/// A parameter's programmed and live value (16 bytes).
struct SBlocValeur
{
    int32_t programmed; ///< created with the description's default
    int32_t live;       ///< live value (simulation, monitoring)
    int32_t state;      ///< kForceCreated when created, kForceChanged after a live change
    uint16_t address;   ///< copied with the record (address in the controller image)
    uint16_t zero14;
};

/// One pin or parameter of a compile record (16 bytes with 32-bit pointers).
struct SBlocPort
{
    /// Pin: an owned NUL-terminated text or null. Parameter: the description's name key, not
    /// owned.
    char* name;
    uint32_t dataType; ///< from the description entry
    /// Setpoint outputs and parameters: the low byte of the description entry's word at +52;
    /// 0 for inputs and outputs.
    uint8_t descByte;
    uint8_t zero9[3];
    /// Owned data record, by the kind of the table the entry is in.
    union
    {
        SBlocSource* source;          ///< inputs
        SBlocLiens* links;            ///< outputs
        SBlocLiensConsigne* setpoint; ///< setpoint outputs
        SBlocValeur* value;           ///< parameters
    };
};

/// One entry of the compiler's table of distinct input sources.
struct SBlocSourceCompilee
{
    void* source;   ///< the source's SBlocLiens or SBlocLiensConsigne
    uint32_t flag;  ///< 1 when an input of data type 3 uses it
    uint32_t value; ///< compiler's own
};

/// The compile record of one block (36856 bytes with 32-bit pointers). The program allocates it
/// zero-filled; whatever it does not set stays 0.
struct SBlocDiagramme
{
    uint16_t number;       ///< block number: 0..255 on a sheet, macro << 8 | index inside a macro
    uint16_t type;         ///< block type number
    uint8_t inputCount;    ///< 0 to kBlocMaxInputs
    uint8_t outputCount;   ///< 0 to kBlocMaxOutputs
    uint8_t setpointCount; ///< 0 to kBlocMaxSetpoints
    uint8_t unused7;       ///< not used by the program
    uint16_t paramCount;   ///< 0 to kBlocMaxParams
    uint8_t unused10[2];   ///< not used by the program
    SBlocPort inputs[kBlocMaxInputs];
    SBlocPort outputs[kBlocMaxOutputs];
    SBlocPort setpoints[kBlocMaxSetpoints];
    SBlocPort params[kBlocMaxParams];
    uint16_t variableAddresses[kBlocMaxVariables]; ///< written by the compiler
    uint16_t compiledSourceCount; ///< used entries of compiledSources (at most 256), compiler's
    SBlocSourceCompilee compiledSources[kBlocMaxCompiledSources]; ///< written by the compiler
    uint8_t versionMajor; ///< description version, major (description byte +126877)
    uint8_t versionMinor; ///< description version, minor (description byte +126878)
    uint8_t unused36838[2];
    uint32_t blockOrder;   ///< compiler work word (execution order)
    uint8_t outputFlag;    ///< copy of the description's output flag, set by the decompiler
    uint8_t compilerFlag1; ///< compiler work flag
    uint8_t compilerFlag2; ///< compiler work flag
    uint8_t unused36847;
    uint32_t lockState; ///< parameters' lock state; 1 means locked
    uint32_t* objectId; ///< separately allocated cell holding the block's object id; null in
                        ///< a decompiled record until a block adopts it
};

// Fixed-size records: byte for byte as the libraries read them.
static_assert(sizeof(SBlocValeur) == 16);
static_assert(offsetof(SBlocValeur, live) == 4);
static_assert(offsetof(SBlocValeur, state) == 8);
static_assert(offsetof(SBlocValeur, address) == 12);

// Records with pointers: field order kept, the pointer-free heads asserted.
static_assert(offsetof(SBlocDiagramme, number) == 0);
static_assert(offsetof(SBlocDiagramme, type) == 2);
static_assert(offsetof(SBlocDiagramme, inputCount) == 4);
static_assert(offsetof(SBlocDiagramme, outputCount) == 5);
static_assert(offsetof(SBlocDiagramme, setpointCount) == 6);
static_assert(offsetof(SBlocDiagramme, paramCount) == 8);
static_assert(offsetof(SBlocLiens, count) == 0);
static_assert(offsetof(SBlocLiensConsigne, count) == 0);
static_assert(offsetof(SBlocLiens, links) == offsetof(SBlocLiensConsigne, links),
              "code that walks a link list serves outputs and setpoint outputs alike");
static_assert(offsetof(SBlocPort, dataType) == sizeof(char*));
static_assert(offsetof(SBlocDiagramme, outputs) ==
              offsetof(SBlocDiagramme, inputs) + kBlocMaxInputs * sizeof(SBlocPort));
static_assert(offsetof(SBlocDiagramme, setpoints) ==
              offsetof(SBlocDiagramme, outputs) + kBlocMaxOutputs * sizeof(SBlocPort));
static_assert(offsetof(SBlocDiagramme, params) ==
              offsetof(SBlocDiagramme, setpoints) + kBlocMaxSetpoints * sizeof(SBlocPort));

/// True when every count of the header lies within its table, so that a reader may walk the
/// tables by the counts (a decompiled or outside record is checked before use).
inline bool HasValidCounts(const SBlocDiagramme& record)
{
    return record.inputCount <= kBlocMaxInputs && record.outputCount <= kBlocMaxOutputs &&
           record.setpointCount <= kBlocMaxSetpoints && record.paramCount <= kBlocMaxParams &&
           record.compiledSourceCount <= kBlocMaxCompiledSources;
}
