/*
 * Seeds a controller's memory map and turns command words into state changes. The constructor lays
 * down identity, status and run state through Poke, which bypasses OnWritten, so set-up is not
 * recorded as a command. A request's write is stored first and then reaches OnWritten, which
 * passes command words on. The run state has no field of its own: it lives in memory at
 * kStateWord, so a read request and IsRunning see the same bytes.
 */
#include "CVirtualControllerSlave.h"

namespace
{

void PutBigEndian16(std::array<uint8_t, CVirtualControllerSlave::kIdentitySize>& bytes,
                    std::size_t at, uint16_t value)
{
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

} // namespace

CVirtualControllerSlave::CVirtualControllerSlave(const SVirtualControllerSetup& setup)
    : m_littleEndian(setup.littleEndian)
{
    std::array<uint8_t, kIdentitySize> identity{};
    // Byte i first holds i; the setup values must come after this loop or it would overwrite them.
    for (std::size_t i = 0; i < identity.size(); ++i)
        identity[i] = static_cast<uint8_t>(i);
    identity[57] = setup.sessionIdentity;
    PutBigEndian16(identity, 62, setup.outputWordBase);
    PutBigEndian16(identity, 64, setup.internalWordBase);
    PutBigEndian16(identity, 66, setup.parameterBase);
    Poke(kIdentity, identity);
    SetStatus(setup.status);
    SetRunning(setup.running);
}

bool CVirtualControllerSlave::IsRunning() const
{
    const std::vector<uint8_t> word = Peek(kStateWord, 2);
    const uint8_t low = m_littleEndian ? word[0] : word[1];
    return (low & 1) != 0;
}

void CVirtualControllerSlave::SetRunning(bool running)
{
    const uint16_t value = running ? 1 : 0;
    const uint8_t high = static_cast<uint8_t>(value >> 8);
    const uint8_t low = static_cast<uint8_t>(value);
    const std::array<uint8_t, 2> word =
        m_littleEndian ? std::array<uint8_t, 2>{low, high} : std::array<uint8_t, 2>{high, low};
    Poke(kStateWord, word);
}

void CVirtualControllerSlave::OnWritten(uint32_t address, std::span<const uint8_t> data)
{
    // A write that starts elsewhere, or a single byte, is stored but not acted on.
    if (address == kCommandWord && data.size() >= 2)
        ActOnCommandWord(data);
}

void CVirtualControllerSlave::ActOnCommandWord(std::span<const uint8_t> word)
{
    // Recorded ahead of the switch, so codes without a case are kept too.
    m_commandWords.emplace_back(word.begin(), word.end());
    switch (word[0])
    {
    case 1:
        SetRunning(false);
        break;
    case 2:
    case 3:
        SetRunning(true);
        break;
    case 4:
        m_monitoring = true;
        break;
    case 8:
        m_multiPage = true;
        break;
    case 9:
        m_multiPage = false;
        break;
    case 10:
        m_monitoring = false;
        break;
    case 14:
        m_inSession = true;
        break;
    case 15:
        m_inSession = false;
        break;
    case 16:
        // Frees `count` library slots from `first`: their table entries become 0.
        if (word.size() >= 3)
        {
            // Entries are two bytes wide: {16, 0, 2} clears the four bytes from 0x8000.
            const std::vector<uint8_t> zero(2u * word[2], 0);
            Poke(kLibraryTable + 2u * word[1], zero);
        }
        break;
    default:
        break;
    }
}
