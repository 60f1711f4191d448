#include "libs/simulator/CSimuForcings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
constexpr uint8_t kForceBit = 1;
constexpr uint8_t kForceByte = 2;

uint16_t Operand(const SForcageSimu& forcing)
{
    return static_cast<uint16_t>(forcing.operand[0] | forcing.operand[1] << 8);
}

/// The latched entries in use, then the one-shot ones, in the order they are applied.
template <typename Visit> void ForEachEntry(const SInterfVariables& vars, Visit visit)
{
    const int latched = std::min<int>(vars.NbrForcageSimu, kForcingCapacity);
    for (int i = 0; i < latched; ++i)
        visit(vars.ForceVerrouSimu[i]);
    for (const SForcageSimu& forcing : vars.ForceFujSimu)
        visit(forcing);
}
} // namespace

void CSimuForcings::Apply(SInterfVariables& vars)
{
    ForEachEntry(vars,
                 [&vars](const SForcageSimu& forcing)
                 {
                     const uint16_t operand = Operand(forcing);
                     if (forcing.type == kForceBit)
                     {
                         const uint8_t mask = static_cast<uint8_t>(1u << (operand & 7));
                         uint8_t& byte = vars.IS161_Bits[operand >> 3];
                         byte = forcing.value != 0 ? (byte | mask) : (byte & ~mask);
                     }
                     else if (forcing.type == kForceByte)
                     {
                         vars.IS161_Mots[operand & 0xFF] = forcing.value;
                     }
                 });
}

SForcedByte& CSimuForcings::At(uint16_t place)
{
    return place < kFirstWordPlace ? m_bits[place] : m_words[place - kFirstWordPlace];
}

bool CSimuForcings::Map(const SInterfVariables& vars)
{
    const std::size_t latched = std::min<std::size_t>(vars.NbrForcageSimu, kForcingCapacity);
    const std::size_t count = latched + std::size(vars.ForceFujSimu);
    if (m_mappedOnce && m_entries.size() == count &&
        std::memcmp(m_entries.data(), vars.ForceVerrouSimu, latched * sizeof(SForcageSimu)) == 0 &&
        std::memcmp(m_entries.data() + latched, vars.ForceFujSimu, sizeof vars.ForceFujSimu) == 0)
        return !m_mapped.empty();
    m_mappedOnce = true;
    ++m_version;
    m_entries.assign(vars.ForceVerrouSimu, vars.ForceVerrouSimu + latched);
    m_entries.insert(m_entries.end(), std::begin(vars.ForceFujSimu), std::end(vars.ForceFujSimu));
    for (const uint16_t place : m_mapped)
        At(place) = SForcedByte{};
    m_mapped.clear();
    m_forcesWords = false;
    ForEachEntry(vars,
                 [this](const SForcageSimu& forcing)
                 {
                     const uint16_t operand = Operand(forcing);
                     uint16_t place = 0;
                     uint8_t mask = 0;
                     uint8_t value = 0;
                     if (forcing.type == kForceBit)
                     {
                         place = static_cast<uint16_t>(operand >> 3);
                         mask = static_cast<uint8_t>(1u << (operand & 7));
                         value = forcing.value != 0 ? mask : 0;
                     }
                     else if (forcing.type == kForceByte)
                     {
                         place = static_cast<uint16_t>(kFirstWordPlace + (operand & 0xFF));
                         mask = 0xFF;
                         value = forcing.value;
                         m_forcesWords = true;
                     }
                     else
                     {
                         return;
                     }
                     SForcedByte& forced = At(place);
                     if (forced.mask == 0)
                         m_mapped.push_back(place);
                     forced.mask |= mask;
                     forced.value = static_cast<uint8_t>((forced.value & ~mask) | value);
                 });
    return !m_mapped.empty();
}

void CSimuForcings::RestoreAll(SInterfVariables& vars) const
{
    for (const uint16_t place : m_mapped)
        Restore(vars, place);
}
