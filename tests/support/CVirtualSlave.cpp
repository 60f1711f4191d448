/*
 * Keeps a slave's memory in 256-byte pages created on first write, so widely spread addresses cost
 * little. Write stores the bytes before it calls OnWritten, which can therefore read them back or
 * change them.
 */
#include "CVirtualSlave.h"

bool CVirtualSlave::Read(uint32_t address, int count, std::vector<uint8_t>& data)
{
    data = Peek(address, static_cast<std::size_t>(count));
    return true;
}

bool CVirtualSlave::Write(uint32_t address, std::span<const uint8_t> data)
{
    Poke(address, data);
    OnWritten(address, data);
    return true;
}

void CVirtualSlave::Poke(uint32_t address, std::span<const uint8_t> bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const uint32_t at = address + static_cast<uint32_t>(i);
        // Creates a missing page filled with zeros; 0x6B01 is offset 1 of page 0x6B.
        auto& page = m_pages[at >> kPageBits];
        page[at & ((1u << kPageBits) - 1)] = bytes[i];
    }
}

std::vector<uint8_t> CVirtualSlave::Peek(uint32_t address, std::size_t count) const
{
    std::vector<uint8_t> bytes(count, 0);
    for (std::size_t i = 0; i < count; ++i)
    {
        const uint32_t at = address + static_cast<uint32_t>(i);
        // Uses find so that reading never creates a page.
        const auto page = m_pages.find(at >> kPageBits);
        if (page != m_pages.end())
            bytes[i] = page->second[at & ((1u << kPageBits) - 1)];
    }
    return bytes;
}

void CVirtualSlave::OnWritten(uint32_t, std::span<const uint8_t>) {}
