/*
 * Plays a communication module that starts stopped and follows run and stop commands. Its run
 * state is kept only in the memory's state word, so a read request and IsRunning agree.
 */
#include "CVirtualModuleSlave.h"

#include <array>

namespace
{
constexpr uint16_t kStoppedBit = 0x100;
}

CVirtualModuleSlave::CVirtualModuleSlave()
{
    std::array<uint8_t, kIdentitySize> identity{};
    for (std::size_t i = 0; i < identity.size(); ++i)
        identity[i] = static_cast<uint8_t>(0x80 + i);
    Poke(kIdentity, identity);
    SetRunning(false);
}

bool CVirtualModuleSlave::IsRunning() const
{
    const std::vector<uint8_t> word = Peek(kStateWord, 2);
    return ((word[0] | word[1] << 8) & kStoppedBit) == 0;
}

void CVirtualModuleSlave::SetRunning(bool running)
{
    const uint16_t value = running ? 0 : kStoppedBit;
    // Stopped is 0x0100, stored as bytes 0, 1.
    const std::array<uint8_t, 2> word{static_cast<uint8_t>(value),
                                      static_cast<uint8_t>(value >> 8)};
    Poke(kStateWord, word);
}

void CVirtualModuleSlave::OnWritten(uint32_t address, std::span<const uint8_t> data)
{
    if (address != kCommand || data.empty())
        return;
    // Kept before the code is examined, so commands that change nothing are listed too.
    m_commands.emplace_back(data.begin(), data.end());
    if (data[0] == 55 || data[0] == 56)
        SetRunning(true);
    else if (data[0] == 57)
        SetRunning(false);
}
