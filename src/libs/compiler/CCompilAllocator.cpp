/*
 * Gives each operand the current value of a counter as its reference, then moves that counter on
 * by the size taken. Outputs and unlinked inputs draw on the same two counters, internal variables
 * on a second pair and setpoints on a fifth. AlignSetpoints only moves the setpoint counter, so it
 * must run before the setpoints of its group are allocated. When an area is full the counter stays
 * where it was, but the operand may already be partly filled, so the result decides whether it can
 * be used.
 */
#include "libs/compiler/CCompilAllocator.h"

#include "shared/CompilateurEntry.h"
#include "shared/SProgImage.h"

namespace
{
/// Highest setpoint reference plus one: bit 15 marks an input that reads a setpoint.
constexpr uint32_t kSetpointAreaEnd = 0x8000;

/// Moves a counter on by `step`; it never passes `end` (a 16-bit counter holds 0xFFFF).
int Advance(uint16_t& counter, uint32_t step, uint32_t end = 0xFFFF)
{
    // The sum is formed in 32 bits and cannot wrap before the test: 0xFFFE + 4 is 0x10002, which
    // is refused, and the counter keeps 0xFFFE.
    if (counter + step > end)
        return COMPIL_ERR_CAPACITE;
    counter = static_cast<uint16_t>(counter + step);
    return COMPIL_OK;
}
} // namespace

uint32_t TruncateValue(int32_t value, uint8_t length)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    // A length of 4 must skip the mask, because shifting a 32-bit one by 32 places is undefined.
    // With length 1, -2 becomes 0xFE.
    return length >= 4 ? bits : bits & ((1u << (8 * length)) - 1);
}

int CheckPinType(uint32_t dataType)
{
    if (dataType < kProgTypeFirst || dataType > kProgTypeLast)
        return COMPIL_ERR_TYPE_DONNEE;
    if (!ProgTypeIsValid(dataType))
        return COMPIL_ERR_TYPE_RESERVE;
    return COMPIL_OK;
}

uint32_t SetpointSize(uint32_t dataType, int& result)
{
    result = COMPIL_OK;
    if (dataType < kProgTypeFirst || dataType > kProgTypeLast)
    {
        result = COMPIL_ERR_TYPE_DONNEE;
        return 0;
    }
    if (dataType == 12)
    {
        result = COMPIL_ERR_TYPE_RESERVE;
        return 0;
    }
    const uint32_t size = ProgTypeWordSize(dataType);
    return size == 2 || size == 4 ? size : 1; // bits, bytes and the choice codes 13, 14: 1
}

// The type is checked before anything is written here, so a refused type moves no counter. The bit
// or word branch then selects the counter, the area and the length, and takes the reference before
// advancing.
int CCompilAllocator::AllocateBitOrWord(SCompilOperande& operand, uint32_t dataType, int32_t value,
                                        uint16_t& bits, uint16_t& bytes, CompilArea bitArea,
                                        CompilArea wordArea)
{
    if (const int result = CheckPinType(dataType); result != COMPIL_OK)
        return result;
    operand.dataType = dataType;
    if (ProgTypeIsBit(dataType))
    {
        operand.reference = bits;
        operand.area = bitArea;
        operand.valueLength = 1;
        if (const int result = Advance(bits, 1); result != COMPIL_OK)
            return result;
    }
    else
    {
        const uint32_t size = ProgTypeWordSize(dataType);
        operand.reference = bytes;
        operand.area = wordArea;
        operand.valueLength = static_cast<uint8_t>(size);
        if (const int result = Advance(bytes, size); result != COMPIL_OK)
            return result;
    }
    // -1 means "no initial value" on this path, so the stored value is 0 and the flag tells it
    // from a real 0.
    operand.noInitialValue = value == -1 ? 1 : 0;
    operand.value = value == -1 ? 0 : TruncateValue(value, operand.valueLength);
    return COMPIL_OK;
}

int CCompilAllocator::AllocateOutput(SCompilOperande& operand, uint32_t dataType,
                                     int32_t initialValue, uint16_t initParam, uint8_t initInput)
{
    operand.initParam = initParam;
    operand.initInput = initInput;
    return AllocateBitOrWord(operand, dataType, initialValue, m_counters.outputBits,
                             m_counters.outputBytes, kAreaOutputBits, kAreaOutputWords);
}

int CCompilAllocator::AllocateInput(SCompilOperande& operand, uint32_t dataType,
                                    int32_t defaultValue)
{
    // Inputs share the output areas, so their references follow on from those of the outputs. The
    // lines below replace the value and flag set by this call, which treats -1 as none; they run
    // even when the call fails, and its result is returned unchanged.
    const int result = AllocateBitOrWord(operand, dataType, defaultValue, m_counters.outputBits,
                                         m_counters.outputBytes, kAreaOutputBits, kAreaOutputWords);
    // An input's default is a value like any other: all ones is not "none" here.
    operand.noInitialValue = 0;
    operand.value = TruncateValue(defaultValue, operand.valueLength);
    operand.initPending = 1;
    return result;
}

int CCompilAllocator::AllocateVariable(SCompilOperande& operand, uint32_t dataType,
                                       int32_t initialValue, uint16_t initParam, uint8_t initInput)
{
    operand.initParam = initParam;
    operand.initInput = initInput;
    return AllocateBitOrWord(operand, dataType, initialValue, m_counters.internalBits,
                             m_counters.internalBytes, kAreaInternalBits, kAreaInternalWords);
}

// Presence is passed as hasValue rather than as -1, so -1 can be programmed: a two-byte setpoint
// stores it as 0xFFFF.
int CCompilAllocator::AllocateSetpoint(SCompilOperande& operand, uint32_t dataType, bool hasValue,
                                       int32_t value)
{
    int result = COMPIL_OK;
    const uint32_t size = SetpointSize(dataType, result);
    if (result != COMPIL_OK)
        return result;
    operand.dataType = dataType;
    operand.reference = m_counters.setpointBytes;
    operand.area = kAreaSetpoints;
    operand.valueLength = static_cast<uint8_t>(size);
    operand.noInitialValue = hasValue ? 0 : 1;
    operand.value = hasValue ? TruncateValue(value, operand.valueLength) : 0;
    // The counter may come to rest on 0x8000, since the last byte handed out is then 0x7FFF; the
    // next setpoint is refused.
    return Advance(m_counters.setpointBytes, size, kSetpointAreaEnd);
}

// Adds up the sizes of the group from the current counter and compares its last byte with the
// current page. With pages of 256 and the counter at 250, 6 bytes end at 255 and stay, while 10
// bytes end at 259 and move the counter to 256. The bytes skipped are left unused.
int CCompilAllocator::AlignSetpoints(std::span<const uint32_t> dataTypes)
{
    const uint32_t start = m_counters.setpointBytes;
    uint32_t end = start;
    for (const uint32_t dataType : dataTypes)
    {
        int result = COMPIL_OK;
        end += SetpointSize(dataType, result);
        if (result != COMPIL_OK)
            return result;
    }
    // An empty group at counter 0 leaves here, because end - 1 below would wrap to the largest
    // unsigned value.
    if (end == 0)
        return COMPIL_OK;
    if (end > kSetpointAreaEnd)
        return COMPIL_ERR_CAPACITE;
    const uint32_t pageStart = m_pageSize * (start / m_pageSize);
    if ((end - 1) - pageStart >= m_pageSize)
    {
        const uint32_t moved = pageStart + m_pageSize;
        // Only the new start is tested; whether the group still fits behind it is found by Advance
        // as each setpoint is allocated.
        if (moved >= kSetpointAreaEnd)
            return COMPIL_ERR_CAPACITE;
        m_counters.setpointBytes = static_cast<uint16_t>(moved);
    }
    return COMPIL_OK;
}

int CCompilAllocator::PlaceBit(SCompilOperande& operand, uint32_t dataType, int32_t value,
                               uint16_t reference)
{
    if (!ProgTypeIsBit(dataType))
        return COMPIL_ERR_TYPE_DONNEE;
    operand.dataType = dataType;
    operand.reference = reference;
    operand.area = kAreaOutputBits;
    operand.valueLength = 1;
    // Same convention as AllocateBitOrWord: -1 is no initial value.
    operand.noInitialValue = value == -1 ? 1 : 0;
    operand.value = value == -1 ? 0 : TruncateValue(value, 1);
    return COMPIL_OK;
}
