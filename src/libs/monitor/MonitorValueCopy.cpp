/*
 * Refreshes the ports of a diagram's blocks from the values read from a target and records in each
 * port's state whether it changed. Each port looks its value up by reference, compares it with the
 * one it holds, then stores the value and the new state. One error code is shared by the whole
 * pass: the first missing value or unsupported type sets it, and from then on no value is taken,
 * though the passes that compare still write states.
 */
#include "libs/monitor/MonitorValueCopy.h"

#include "shared/MonitorEntry.h"

namespace
{

constexpr int32_t kStateChanged = 3;
constexpr int32_t kStateSame = 4;
constexpr int32_t kStateOtherChanged = 1;
constexpr int32_t kStateOtherSame = 2;
constexpr int kErrorType = 1;
constexpr int kErrorBit = 2;
constexpr int kErrorWord = 3;
constexpr int kErrorParameter = 4;

// Type 5 compares the low 16 bits alone, so a held -1 equals a target value of 65535 and is not
// reported as a change.
bool Same(uint32_t type, int32_t current, uint32_t value)
{
    if (type == 5)
        return (static_cast<uint32_t>(current) & 0xFFFF) == (value & 0xFFFF);
    return static_cast<uint32_t>(current) == value;
}

/// The value of an output at its reference; sets `error` when it is missing.
bool OutputValue(uint32_t type, uint16_t reference, const SValeursCible& values, int& error,
                 uint32_t& value)
{
    switch (type)
    {
    case 2:
    case 3:
        // The range test must come first, since it guards the index into the validity array.
        if (reference >= kValeursBitCount || values.bitValid[reference] == 0)
        {
            error = kErrorBit;
            return false;
        }
        value = values.bitValues[reference];
        return true;
    case 5:
    case 9:
    case 12:
        if (reference >= kValeursWordCount || values.wordValid[reference] == 0)
        {
            error = kErrorWord;
            return false;
        }
        value = values.wordValues[reference];
        return true;
    default:
        error = kErrorType;
        return false;
    }
}

// Serves setpoint outputs as well as parameters. On failure `value` is left as it was and the
// error is set.
bool ParameterValue(uint16_t reference, const SValeursCible& values, int& error, uint32_t& value)
{
    if (reference >= kValeursParamCount || values.paramValid[reference] == 0)
    {
        error = kErrorParameter;
        return false;
    }
    value = values.paramValues[reference];
    return true;
}

// The previous state picks the pair written back: 3 or 4 leads to 3 or 4, and any other nonzero
// state to 1 or 2. From state 0 the output goes to 4 without storing the value, which a later pass
// can then compare.
void CopyOutput(const SBlocPort& port, const SValeursCible& values, int& error)
{
    SBlocLiens* links = port.links;
    if (links == nullptr)
        return;
    uint32_t value = 0;
    // Testing the error first keeps the earliest failure as the one recorded.
    const bool taken =
        error == 0 && OutputValue(port.dataType, links->address, values, error, value);
    const bool changed = taken && !Same(port.dataType, links->value, value);
    switch (links->forceState)
    {
    case kStateChanged:
    case kStateSame:
        if (changed)
            links->value = static_cast<int32_t>(value);
        links->forceState = changed ? kStateChanged : kStateSame;
        break;
    case 0:
        links->forceState = kStateSame;
        break;
    default:
        if (changed)
            links->value = static_cast<int32_t>(value);
        links->forceState = changed ? kStateOtherChanged : kStateOtherSame;
        break;
    }
}

/// A setpoint output or parameter: {programmed, live, state} and its reference. A live value
/// the user edited (state 3 with a live value apart from the programmed one) waits for its send:
/// a refresh that finds the target still holding the old value leaves it as it is.
void CopyLive(uint32_t type, uint16_t reference, int32_t& programmed, int32_t& live, int32_t& state,
              const SValeursCible& values, int& error, MonitorCopy copy)
{
    uint32_t value = 0;
    // No comparison here: the value becomes the programmed one, the live value stays, and state 3
    // makes CollectMonitorChanges pick the port up. A missing value leaves both fields alone.
    if (copy == MonitorCopy::Programmed)
    {
        if (error == 0 && ParameterValue(reference, values, error, value))
        {
            programmed = static_cast<int32_t>(value);
            state = kStateChanged;
        }
        return;
    }
    const bool taken = error == 0 && ParameterValue(reference, values, error, value);
    const bool changed = taken && !Same(type, live, value);
    // With programmed 10, live 25 and state 3, a target value of 10 differs from 25, so the edit
    // stays. Any other differing target value is held off in the same way.
    const bool pendingEdit = state == kStateChanged && live != programmed;
    if (changed && pendingEdit)
        return;
    if (changed)
    {
        // Both fields are written together; were programmed left behind, state 3 with unequal
        // values would look like a user's edit on the next pass and block further updates.
        live = static_cast<int32_t>(value);
        programmed = static_cast<int32_t>(value);
    }
    state = changed ? kStateChanged : kStateSame;
}

} // namespace

int CopyMonitorValues(SBlocDiagramme* const* blocks, const SValeursCible& values, MonitorCopy copy)
{
    // Carried across all blocks, so a failure in one block also stops the copying in those after
    // it.
    int error = 0;
    for (int b = 0; b < kMonitorBlockCount; ++b)
    {
        SBlocDiagramme* block = blocks[b];
        if (block == nullptr || !HasValidCounts(*block))
            continue;
        if (copy != MonitorCopy::Programmed)
            for (int i = 0; i < block->outputCount; ++i)
                CopyOutput(block->outputs[i], values, error);
        if (copy == MonitorCopy::Outputs)
            continue;
        for (int i = 0; i < block->setpointCount; ++i)
        {
            SBlocLiensConsigne* setpoint = block->setpoints[i].setpoint;
            if (setpoint != nullptr)
                CopyLive(block->setpoints[i].dataType, setpoint->address, setpoint->programmed,
                         setpoint->live, setpoint->forceState, values, error, copy);
        }
        for (int i = 0; i < block->paramCount; ++i)
        {
            SBlocValeur* value = block->params[i].value;
            if (value != nullptr)
                CopyLive(block->params[i].dataType, value->address, value->programmed, value->live,
                         value->state, values, error, copy);
        }
    }
    return error != 0 ? MONITOR_ERR_VALEUR : MONITOR_OK;
}
