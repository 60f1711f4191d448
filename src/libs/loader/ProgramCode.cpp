/*
 * Translates programs between image slots, one 32-bit slot per field, and a target's packed byte
 * code. Both directions look up the model of each opcode and let PlanOperands list its operands,
 * so they agree on order, areas and constant size. Encoding turns a library opcode into a byte
 * through the library table and a reference into an address; decoding reverses both, reading
 * through a bounded cursor. Both need the same descriptor, library order and models to restore a
 * program. An error can leave the output partly filled.
 */
#include "libs/loader/ProgramCode.h"

#include "libs/loader/LayoutTypes.h"
#include "libs/loader/TargetBytes.h"
#include "shared/ChargeurEntry.h"
#include "shared/SProgImage.h"

namespace
{

constexpr uint16_t kFirstUnknownLibrary = 256;
constexpr uint16_t kLastUnknownLibrary = 64255;

/// One operand of an instruction: the area it lives in, and whether it is an input of word
/// type (whose area depends on its reference or address).
struct SOperand
{
    int zone;
    bool wordInput;
};

/// The operands of a model, in their order, with its constant's size (0: none). False when the
/// model's counts exceed its tables or its constant has no size.
bool PlanOperands(const SModeleLogique& model, std::vector<SOperand>& operands,
                  uint32_t& constantSize)
{
    // These counts index the model's fixed tables below; paramCount does not, as all parameters
    // share one operand.
    if (model.inputCount > kModelMaxInputs || model.outputCount > kModelMaxOutputs ||
        model.setpointCount > kModelMaxSetpoints || model.variableCount > kModelMaxVariables)
        return false;
    operands.clear();
    for (int i = 0; i < model.inputCount; ++i)
    {
        const bool bit = LayoutIsBit(model.inputs[i].dataType);
        operands.push_back({bit ? kZoneOutputBits : kZoneOutputWords, !bit});
    }
    for (int i = 0; i < model.outputCount; ++i)
        operands.push_back(
            {LayoutIsBit(model.outputs[i].dataType) ? kZoneOutputBits : kZoneOutputWords, false});
    for (int i = 0; i < model.setpointCount; ++i)
        operands.push_back({kZoneParameters, false});
    for (int i = 0; i < model.variableCount; ++i)
        operands.push_back(
            {LayoutIsBit(model.variables[i].dataType) ? kZoneInternalBits : kZoneInternalWords,
             false});
    if (model.paramCount > 0)
        operands.push_back({kZoneParameters, false});
    constantSize = 0;
    if (model.constantInit != 0)
    {
        // The constant takes the type of a sole output, or of a sole variable when there is not
        // exactly one output; with two outputs and two variables no size is found and the model is
        // refused.
        if (model.outputCount == 1)
            constantSize = LayoutValueSize(model.outputs[0].dataType);
        else if (model.variableCount == 1)
            constantSize = LayoutValueSize(model.variables[0].dataType);
        if (constantSize == 0)
            return false;
    }
    return true;
}

bool OperandWidthValid(uint8_t width)
{
    return width == 1 || width == 2 || width == 4;
}

class CCodeReader
{
public:
    CCodeReader(std::span<const uint8_t> code, bool littleEndian)
        : m_code(code), m_littleEndian(littleEndian)
    {
    }
    bool Read(std::size_t size, uint32_t& value)
    {
        // m_at never passes the end, so the subtraction cannot wrap, and a refused read leaves the
        // position unchanged.
        if (size > m_code.size() - m_at)
            return false;
        value = GetTargetValue(m_code.data() + m_at, size, m_littleEndian);
        m_at += size;
        return true;
    }

private:
    std::span<const uint8_t> m_code;
    bool m_littleEndian;
    std::size_t m_at = 0;
};

bool InZone(const SDescZone& zone, uint32_t address, uint32_t& offset)
{
    // The first test keeps the subtraction from wrapping. With base 100 and count 50, address 149
    // gives offset 49 and 150 is outside.
    if (address < zone.base || address - zone.base >= zone.count)
        return false;
    offset = address - zone.base;
    return true;
}

} // namespace

int EncodeProgramCode(std::span<const uint32_t> slots, const SDescCible& target,
                      std::span<const uint16_t> libraries, const LayoutModelLookup& models,
                      std::vector<uint8_t>& code)
{
    code.clear();
    const bool littleEndian = target.byteOrder != 0;
    // The search stays within both the target's slot count and the list that was passed in.
    const std::size_t slotsInTable = std::min<std::size_t>(target.slotCount, libraries.size());
    std::vector<SOperand> operands;
    std::size_t at = 0;
    for (;;)
    {
        if (at >= slots.size())
            return CHARGEUR_ERR_CONVERSION; // no zero opcode ends the program
        const uint16_t opcode = static_cast<uint16_t>(slots[at]);
        if (opcode == 0)
            break;
        const SModeleLogique* model = models(opcode);
        uint32_t constantSize = 0;
        if (model == nullptr || !PlanOperands(*model, operands, constantSize))
            return CHARGEUR_ERR_CONVERSION;
        // An opcode, a block number, the operands and an optional constant: 3 operands with a
        // constant make 6 slots.
        const std::size_t length = 2 + operands.size() + (constantSize > 0 ? 1 : 0);
        if (length > slots.size() - at)
            return CHARGEUR_ERR_CONVERSION;

        if (opcode < target.firstLibraryCode)
        {
            code.push_back(static_cast<uint8_t>(opcode));
        }
        else
        {
            std::size_t slot = 0;
            while (slot < slotsInTable && libraries[slot] != opcode)
                ++slot;
            // The library code must fit one byte: with a first library code of 200, slot 3 is
            // written as 203 and slot 56 is refused.
            if (slot == slotsInTable || target.firstLibraryCode + slot > 0xFF)
                return CHARGEUR_ERR_INTERNE;
            code.push_back(static_cast<uint8_t>(target.firstLibraryCode + slot));
        }
        AppendTargetValue(code, static_cast<uint16_t>(slots[at + 1]), 2, littleEndian);
        for (std::size_t i = 0; i < operands.size(); ++i)
        {
            uint32_t reference = static_cast<uint16_t>(slots[at + 2 + i]);
            int zone = operands[i].zone;
            // The flag marks a word input taken from the parameter area; it must come off before
            // the range test and the address sum, being no part of the offset.
            if (operands[i].wordInput && (reference & kProgSetpointRefFlag) != 0)
            {
                zone = kZoneParameters;
                reference &= ~uint32_t{kProgSetpointRefFlag};
            }
            // An input operand has the width of its position (area 2 for a word input),
            // whichever area its address lies in: the reader of the code cannot tell them apart.
            const SDescZone& area = target.zones[zone];
            const uint8_t width = target.zones[operands[i].zone].width;
            if (reference >= area.count || !OperandWidthValid(width))
                return CHARGEUR_ERR_CONVERSION;
            const uint32_t address = area.base + reference;
            // An address must fit its operand width: with width 1, 255 passes and 256 is refused.
            // Width 4 skips the test because shifting a 32-bit value by 32 is undefined.
            if (width < 4 && (address >> (8 * width)) != 0)
                return CHARGEUR_ERR_CONVERSION;
            AppendTargetValue(code, address, width, littleEndian);
        }
        // The constant is taken from the whole 32-bit slot, where the fields before it are cut to
        // 16 bits.
        if (constantSize > 0)
            AppendTargetValue(code, slots[at + 2 + operands.size()], constantSize, littleEndian);
        at += length;
    }
    code.push_back(0);
    return CHARGEUR_OK;
}

int DecodeProgramCode(std::span<const uint8_t> code, const SDescCible& target,
                      std::span<const uint16_t> libraries, const LayoutModelLookup& models,
                      std::span<uint32_t> slots)
{
    const bool littleEndian = target.byteOrder != 0;
    const std::size_t slotsInTable = std::min<std::size_t>(target.slotCount, libraries.size());
    CCodeReader reader(code, littleEndian);
    std::vector<SOperand> operands;
    std::size_t at = 0;
    for (;;)
    {
        uint32_t byte = 0;
        // Checking the slot first guarantees room for the opcode or for the final zero.
        if (at >= slots.size() || !reader.Read(1, byte))
            return CHARGEUR_ERR_CONVERSION;
        if (byte == 0)
        {
            slots[at] = 0;
            return CHARGEUR_OK;
        }
        uint16_t opcode = static_cast<uint16_t>(byte);
        if (byte >= target.firstLibraryCode)
        {
            const std::size_t slot = byte - target.firstLibraryCode;
            if (slot >= slotsInTable)
                return CHARGEUR_ERR_INTERNE;
            opcode = libraries[slot];
        }
        const SModeleLogique* model = models(opcode);
        // A missing model is reported as an unknown library only for opcodes 256 to 64255; outside
        // that range it is a conversion error.
        if (model == nullptr)
            return opcode >= kFirstUnknownLibrary && opcode <= kLastUnknownLibrary
                       ? CHARGEUR_ERR_METIER_INCONNU
                       : CHARGEUR_ERR_CONVERSION;
        uint32_t constantSize = 0;
        if (!PlanOperands(*model, operands, constantSize))
            return CHARGEUR_ERR_CONVERSION;
        // The instruction and the zero slot after it must fit.
        const std::size_t length = 2 + operands.size() + (constantSize > 0 ? 1 : 0);
        // With 10 slots and at = 4, a length of 5 leaves slot 9 for the zero, while 6 is refused.
        if (length >= slots.size() - at)
            return CHARGEUR_ERR_CONVERSION;
        uint32_t block = 0;
        if (!reader.Read(2, block))
            return CHARGEUR_ERR_CONVERSION;
        slots[at] = opcode;
        slots[at + 1] = block;
        for (std::size_t i = 0; i < operands.size(); ++i)
        {
            const SDescZone& area = target.zones[operands[i].zone];
            uint32_t address = 0;
            if (!OperandWidthValid(area.width) || !reader.Read(area.width, address))
                return CHARGEUR_ERR_CONVERSION;
            uint32_t reference = 0;
            // The code bytes carry no flag, so the address alone shows where a word input comes
            // from: the parameter area is tried first, then the operand's own area.
            if (operands[i].wordInput && InZone(target.zones[kZoneParameters], address, reference))
            {
                // An offset reaching the flag's value could not be told from a flagged reference.
                if (reference >= kProgSetpointRefFlag)
                    return CHARGEUR_ERR_CONVERSION;
                reference |= kProgSetpointRefFlag;
            }
            else if (!InZone(area, address, reference))
            {
                return CHARGEUR_ERR_CONVERSION;
            }
            slots[at + 2 + i] = reference;
        }
        if (constantSize > 0)
        {
            uint32_t constant = 0;
            if (!reader.Read(constantSize, constant))
                return CHARGEUR_ERR_CONVERSION;
            slots[at + 2 + operands.size()] = constant;
        }
        at += length;
    }
}
