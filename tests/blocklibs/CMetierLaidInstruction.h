#pragma once

// One instruction of a library's slot 0 laid out at the start of the simulated controller's
// cyclic program, its operands placed from the block's description (bit operands on bits 16..,
// pointer operands on the words, the parameter-block operand on the parameter records), with
// access to those operands' places: for the tests that run a routine through its slot on
// operands and memories they set themselves.

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"

#include <cstring>
#include <vector>

class CMetierLaidInstruction
{
public:
    static constexpr uint32_t kFirstBit = 16;

    CMetierLaidInstruction(SInterfVariables& vars, const SModeleLogique& model) : m_vars(vars)
    {
        uint8_t* code = vars.IS160_ProgNormal;
        std::memset(code, 0, 512);
        code[0] = 192;
        uint32_t at = 3;
        uint32_t bit = kFirstBit;
        uint32_t word = 0;
        const auto place = [&](uint32_t dataType)
        {
            if (dataType == kTypeBit || dataType == kTypeToken)
            {
                code[at] = static_cast<uint8_t>(bit);
                code[at + 1] = static_cast<uint8_t>(bit >> 8);
                ++bit;
                at += 2;
                return;
            }
            const uint32_t address = CSimuAddressMap::kMotsBase + 4 * word++;
            std::memcpy(code + at, &address, 4);
            m_pointers.push_back(at - 3);
            at += 4;
        };
        for (int i = 0; i < model.inputCount; ++i)
            place(model.inputs[i].dataType);
        for (int i = 0; i < model.outputCount; ++i)
            place(model.outputs[i].dataType);
        for (int i = 0; i < model.setpointCount; ++i)
            place(model.setpoints[i].dataType);
        for (int i = 0; i < model.variableCount; ++i)
            place(model.variables[i].dataType);
        if (model.paramCount > 0)
        {
            const uint32_t address = CSimuAddressMap::kParamBase;
            std::memcpy(code + at, &address, 4);
            m_pointers.push_back(at - 3);
        }
    }

    /// The offsets (from the first operand) of the pointer operands, the record's last.
    const std::vector<uint32_t>& Pointers() const { return m_pointers; }

    /// Bit operand i (internal bits at the same addresses).
    void SetBit(int i, bool on) { Set(m_vars.IS161_Bits, i, on); }
    void SetInternalBit(int i, bool on) { Set(m_vars.IS161_BitsInt, i, on); }
    int Bit(int i) const { return Get(m_vars.IS161_Bits, i); }
    /// The 16-bit value of pointer operand i.
    void SetWord(int i, uint16_t value)
    {
        m_vars.IS161_Mots[4 * i] = static_cast<uint8_t>(value & 0xFF);
        m_vars.IS161_Mots[4 * i + 1] = static_cast<uint8_t>(value >> 8);
    }
    uint16_t Word(int i) const
    {
        return static_cast<uint16_t>(m_vars.IS161_Mots[4 * i] | m_vars.IS161_Mots[4 * i + 1] << 8);
    }
    uint8_t* Record() { return m_vars.IS162_ParamNormal; }
    SInterfVariables& Vars() { return m_vars; }

private:
    static void Set(uint8_t* memory, int i, bool on)
    {
        const uint32_t bit = kFirstBit + static_cast<uint32_t>(i);
        const uint8_t mask = static_cast<uint8_t>(1u << bit % 8);
        memory[bit / 8] =
            static_cast<uint8_t>(on ? memory[bit / 8] | mask : memory[bit / 8] & ~mask);
    }
    static int Get(const uint8_t* memory, int i)
    {
        const uint32_t bit = kFirstBit + static_cast<uint32_t>(i);
        return memory[bit / 8] >> bit % 8 & 1;
    }

    SInterfVariables& m_vars;
    std::vector<uint32_t> m_pointers;
};
