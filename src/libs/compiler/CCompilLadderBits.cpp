/*
 * Computes where the bits of each ladder element lie, from the type descriptions held in the
 * dispatcher block's parameters. Build must succeed first: it reads the descriptions into a table
 * and adds up the bits they take. Element then walks that table in the same order and with the
 * same group sizes, so the positions it returns stay within the total Build counted.
 */
#include "libs/compiler/CCompilLadderBits.h"

namespace
{
/// Bits 0 and 1 hold the constants 0 and 1.
constexpr uint32_t kFirstElementBit = 2;

/// A parameter of the dispatcher block, false past its parameters.
bool ParamValue(const SBlocDiagramme& block, uint32_t index, uint32_t& value)
{
    if (index >= block.paramCount || block.params[index].value == nullptr)
        return false;
    value = static_cast<uint32_t>(block.params[index].value->programmed);
    return true;
}
} // namespace

CCompilLadderBits::CCompilLadderBits(const SCompilIndexChars* indexChars) : m_indexChars(indexChars)
{
}

uint32_t CCompilLadderBits::IndexOf(uint32_t character) const
{
    // Without a character table every character has position 0.
    if (m_indexChars == nullptr)
        return 0;
    uint32_t count = m_indexChars->count & 0xFF;
    if (count > static_cast<uint32_t>(kCompilIndexCharCount))
        count = kCompilIndexCharCount;
    // The first match wins if a character occurs twice.
    for (uint32_t i = 0; i < count; ++i)
        if (m_indexChars->chars[i] == character)
            return i;
    return count;
}

int CCompilLadderBits::Build(const SBlocDiagramme& dispatcher)
{
    m_table = SDispatcheurLd{};
    m_bitCount = kFirstElementBit;
    uint32_t rungs = 0;
    uint32_t typeCount = 0;
    // Parameter 0 is the rung count and parameter 1 the type count. With 3 rungs the grid fills
    // parameters 2 to 19, and the first type starts at 20.
    if (!ParamValue(dispatcher, 0, rungs) || !ParamValue(dispatcher, 1, typeCount))
        return COMPIL_ERR_DISPATCHEUR;
    if (typeCount > static_cast<uint32_t>(kDispatcheurMaxTypes))
        return COMPIL_ERR_DISPATCHEUR;
    // The type descriptions follow the grid of six cells per rung.
    uint32_t at = 2 + 6 * (rungs & 0xFF);
    uint32_t bits = kFirstElementBit;
    for (uint32_t k = 0; k < typeCount; ++k)
    {
        SDispatcheurLdType& type = m_table.types[k];
        uint32_t inverted = 0;
        uint32_t displacement = 0;
        if (!ParamValue(dispatcher, at, type.symbol) || !ParamValue(dispatcher, at + 1, inverted) ||
            !ParamValue(dispatcher, at + 2, type.maxCount) ||
            !ParamValue(dispatcher, at + 3, type.firstChar) ||
            !ParamValue(dispatcher, at + 4, displacement) ||
            !ParamValue(dispatcher, at + 5, type.inputCount))
            return COMPIL_ERR_DISPATCHEUR;
        type.symbol &= 0xFF;
        type.maxCount &= 0xFF;
        type.firstChar &= 0xFF;
        type.inputCount &= 0xFF;
        // A type at 20 with 2 inputs ends at 27, so the next starts at 28. A description may end
        // exactly at the last parameter.
        at += 6 + type.inputCount;
        // The input symbols are the controller's, but they must be there.
        if (at > dispatcher.paramCount)
            return COMPIL_ERR_DISPATCHEUR;
        bits += type.maxCount * (type.inputCount + 1);
        // Checked for each type, so the sum can't wrap and fits the 16-bit member.
        if (bits > 0xFFFF)
            return COMPIL_ERR_CAPACITE;
        m_table.count = static_cast<int>(k + 1);
    }
    m_bitCount = static_cast<uint16_t>(bits);
    return COMPIL_OK;
}

int CCompilLadderBits::Element(uint16_t number, SLadderElementBits& bits) const
{
    const uint32_t letter = (number >> 8) & 0x7F;
    const uint32_t index = number & 0xFF;
    uint32_t base = kFirstElementBit;
    for (int k = 0; k < m_table.count; ++k)
    {
        const SDispatcheurLdType& type = m_table.types[k];
        const uint32_t first = IndexOf(type.firstChar);
        // Elements first .. first + maxCount - 1: one past them would take the next group's bits.
        if (type.symbol == letter && index >= first && index < first + type.maxCount)
        {
            // With base 2, two inputs, first 1 and index 3, the output bit is 2 + 3 * 2 = 8,
            // followed by input bits 9 and 10.
            bits.base = static_cast<uint16_t>(base + (type.inputCount + 1) * (index - first));
            bits.inputCount = type.inputCount;
            return COMPIL_OK;
        }
        base += type.maxCount * (type.inputCount + 1);
    }
    return COMPIL_ERR_DISPATCHEUR;
}
