#pragma once

// Runs hand-built byte code through the real interpreter and the built-in handler tables:
// instructions are laid out operand by operand as the block layouts give them, words and
// state bytes point into the global and internal word memories, parameters into the
// parameter area.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuInterpreter.h"
#include "libs/simulator/SimuHandlerRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

/// One instruction: head {code, block, macro} then its operands in order.
class CInstr
{
public:
    explicit CInstr(uint8_t code, uint8_t block = 1, uint8_t macro = 0)
        : m_bytes{code, block, macro}
    {
    }

    CInstr& Bit(uint16_t address) { return Le(address, 2); }
    /// A signed word or a state byte of the global word memory, by byte offset.
    CInstr& Word(uint32_t offset) { return Le(CSimuAddressMap::kMotsBase + offset, 4); }
    /// The block's parameter record at this byte offset of the parameter area.
    CInstr& Par(uint32_t offset) { return Le(CSimuAddressMap::kParamBase + offset, 4); }
    CInstr& U8(uint8_t v) { return Le(v, 1); }
    CInstr& U16(uint16_t v) { return Le(v, 2); }
    CInstr& U32(uint32_t v) { return Le(v, 4); }

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    CInstr& Le(uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

class HandlerBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&vars, 0, sizeof vars);
        RegisterFbdHandlers(fbd);
        RegisterLadderHandlers(ladder);
    }

    /// Writes the program (ended by a zero code) at the start of the cyclic or init memory.
    void Load(std::initializer_list<CInstr> instrs, uint8_t* program = nullptr)
    {
        uint8_t* at = program != nullptr ? program : vars.IS160_ProgNormal;
        for (const CInstr& i : instrs)
        {
            std::memcpy(at, i.Bytes().data(), i.Bytes().size());
            at += i.Bytes().size();
        }
        *at = 0;
    }

    /// One pass of the cyclic program; the first pass of a test is the first cycle unless
    /// told otherwise. Returns IS175_Erreur.
    uint8_t Run(bool ladderBuild = false)
    {
        vars.DC27_Ctrl = passes == 0 ? 1u : (passes == 1 && ladderBuild ? 2u : 0u);
        ++passes;
        CSimuInterpreter(vars, ladderBuild ? ladder : fbd).RunCyclicProgram();
        return vars.IS175_Erreur;
    }

    uint8_t RunInit(bool ladderBuild = false)
    {
        CSimuInterpreter(vars, ladderBuild ? ladder : fbd).RunInitProgram();
        return vars.IS175_Erreur;
    }

    bool GetBit(unsigned a) const { return (vars.IS161_Bits[a >> 3] >> (a & 7)) & 1; }
    void SetBit(unsigned a, bool v)
    {
        const uint8_t mask = static_cast<uint8_t>(1u << (a & 7));
        vars.IS161_Bits[a >> 3] = v ? (vars.IS161_Bits[a >> 3] | mask)
                                    : (vars.IS161_Bits[a >> 3] & static_cast<uint8_t>(~mask));
    }
    int16_t GetWord(unsigned offset) const
    {
        return static_cast<int16_t>(vars.IS161_Mots[offset] | vars.IS161_Mots[offset + 1] << 8);
    }
    void SetWord(unsigned offset, int16_t v)
    {
        vars.IS161_Mots[offset] = static_cast<uint8_t>(v & 0xFF);
        vars.IS161_Mots[offset + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    }
    void SetParams(unsigned offset, std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t b : bytes)
            vars.IS162_ParamNormal[offset++] = b;
    }

    SInterfVariables& vars = J9DC4c_Variables;
    CSimuHandlerTable fbd{SimuBuild::Fbd};
    CSimuHandlerTable ladder{SimuBuild::Ladder};
    int passes = 0;
};
