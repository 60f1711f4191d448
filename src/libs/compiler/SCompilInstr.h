#pragma once

#include "shared/SModeleLogique.h"

#include <cstdint>
#include <vector>

/// Operand areas of the program image.
enum CompilArea : uint32_t
{
    kAreaNone = 0,
    kAreaOutputBits = 1,
    kAreaInternalBits = 2,
    kAreaOutputWords = 3,
    kAreaInternalWords = 4,
    kAreaSetpoints = 5,
};

/// `initInput` of an operand that the initialisation program leaves alone (reset by a chart,
/// or marked so by the block's description).
inline constexpr uint8_t kNotInitialised = 255;

/// One operand of a generated block: its place in an operand area and what initialises it.
struct SCompilOperande
{
    uint32_t dataType = 0;
    uint16_t reference = 0;
    uint8_t noInitialValue = 0; ///< 1 when the description gives no initial value (-1)
    uint8_t valueLength = 0;    ///< 1, 2 or 4
    uint32_t value = 0;         ///< initial or programmed value, its valueLength low bytes
    uint16_t initParam = 0;     ///< 1-based parameter giving the initial value, 0 = none
    uint8_t initInput = 0;      ///< 1-based input giving it, 0 = none, kNotInitialised
    uint8_t initPending = 0;    ///< inputs: the initialisation program sets the default
    uint32_t area = kAreaNone;
};

/// The instruction of one generated block, from which the program tables are written. A new
/// record is in its reset state: inputs, outputs and setpoint outputs have initPending set,
/// parameters and internal variables noInitialValue set.
struct SCompilInstr
{
    SCompilInstr();

    uint16_t opcode = 0; ///< the description's opcode; 0 = record not in use
    uint16_t number = 0; ///< the block's number
    uint8_t inputCount = 0;
    uint8_t outputCount = 0;
    uint8_t setpointCount = 0;
    uint16_t paramCount = 0; ///< the description's, or the block's own for the variable lists
    uint8_t variableCount = 0;
    SCompilOperande inputs[kModelMaxInputs];
    SCompilOperande outputs[kModelMaxOutputs];
    SCompilOperande setpoints[kModelMaxSetpoints];
    std::vector<SCompilOperande> params; ///< paramCount operands, at most kModelMaxParams
    SCompilOperande variables[kModelMaxVariables];
    uint32_t macroFlag = 0; ///< 1: bit 15 of the number in the cyclic program
};
