#pragma once

#include "libs/compiler/SCompilInstr.h"

#include <cstdint>
#include <span>

/// The five allocation counters; after generation they are the sizes the resource check
/// compares with the controller's.
struct SCompilCounters
{
    uint16_t outputBits = 0;
    uint16_t outputBytes = 0;
    uint16_t internalBits = 0;
    uint16_t internalBytes = 0;
    uint16_t setpointBytes = 0;
};

/// Hands out operand references in the five areas: one per bit operand, the type's size per
/// word operand, and setpoint areas that never straddle a page of the controller. A counter
/// that would pass 16 bits, or a setpoint reference that would reach bit 15 (the mark of an
/// input reading a setpoint), fails with COMPIL_ERR_CAPACITE instead of wrapping.
class CCompilAllocator
{
public:
    /// pageSize: the controller's setpoint page size, at least 1.
    explicit CCompilAllocator(uint32_t pageSize) : m_pageSize(pageSize) {}

    /// An output, from its description's initial value (-1: none) and initial-value indexes.
    int AllocateOutput(SCompilOperande& operand, uint32_t dataType, int32_t initialValue,
                       uint16_t initParam, uint8_t initInput);
    /// An unlinked input carrying its default, to be set by the initialisation program.
    int AllocateInput(SCompilOperande& operand, uint32_t dataType, int32_t defaultValue);
    /// An internal variable.
    int AllocateVariable(SCompilOperande& operand, uint32_t dataType, int32_t initialValue,
                         uint16_t initParam, uint8_t initInput);
    /// A setpoint output or a parameter with its programmed value, or none.
    int AllocateSetpoint(SCompilOperande& operand, uint32_t dataType, bool hasValue, int32_t value);
    /// Moves the setpoint counter to the next page boundary when the setpoint outputs and
    /// parameters of these types would not fit in the rest of the current page.
    int AlignSetpoints(std::span<const uint32_t> dataTypes);
    /// A bit operand at a reference laid out by the caller (a ladder element's bit): the area
    /// and value as an allocated bit, the counters untouched. 80 for a type other than 1 to 3.
    int PlaceBit(SCompilOperande& operand, uint32_t dataType, int32_t value, uint16_t reference);
    /// Output bits below `first` are laid out by the caller: allocation starts after them.
    void ReserveOutputBits(uint16_t first) { m_counters.outputBits = first; }

    const SCompilCounters& Counters() const { return m_counters; }

private:
    int AllocateBitOrWord(SCompilOperande& operand, uint32_t dataType, int32_t value,
                          uint16_t& bits, uint16_t& bytes, CompilArea bitArea, CompilArea wordArea);

    uint32_t m_pageSize;
    SCompilCounters m_counters;
};

/// The low `length` bytes of a value (1, 2 or 4).
uint32_t TruncateValue(int32_t value, uint8_t length);
/// Bytes of a setpoint or parameter of this type in the setpoint area: 2, 4, or 1 for the
/// others; 0 with the error in `result` for 12 (81) and codes outside 1 to 14 (80).
uint32_t SetpointSize(uint32_t dataType, int& result);
/// 0, COMPIL_ERR_TYPE_RESERVE for 12 to 14 or COMPIL_ERR_TYPE_DONNEE outside 1 to 14: the
/// check of an output, an input or an internal variable.
int CheckPinType(uint32_t dataType);
