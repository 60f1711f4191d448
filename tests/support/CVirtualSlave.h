#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

/// One slave behind the virtual controller's line: a 32-bit memory that reads as 0 where
/// nothing was written. Derived slaves give addresses a meaning (command words, state); a slave
/// backed by the simulator kernel overrides Read and Write.
class CVirtualSlave
{
public:
    virtual ~CVirtualSlave() = default;

    /// A request's read; false refuses it (an exception reply).
    virtual bool Read(uint32_t address, int count, std::vector<uint8_t>& data);
    /// A request's write; false refuses it (an exception reply).
    virtual bool Write(uint32_t address, std::span<const uint8_t> data);

    /// Test access to the memory, without the meaning a request has.
    void Poke(uint32_t address, std::span<const uint8_t> bytes);
    void PokeByte(uint32_t address, uint8_t value) { Poke(address, std::span(&value, 1)); }
    std::vector<uint8_t> Peek(uint32_t address, std::size_t count) const;

protected:
    /// Called after the bytes of a write reached the memory.
    virtual void OnWritten(uint32_t address, std::span<const uint8_t> data);

private:
    static constexpr uint32_t kPageBits = 8;
    std::unordered_map<uint32_t, std::array<uint8_t, 1u << kPageBits>> m_pages;
};
