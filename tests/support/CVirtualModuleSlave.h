#pragma once

#include "CVirtualSlave.h"

#include <cstdint>
#include <vector>

/// Slave 2, the communication module: its memory map, with the command bytes at 0xFF00 acted
/// on for run and stop (the state word at 0xFD00, little-endian, bit 0x100 = stopped) and every
/// command written there kept in order.
class CVirtualModuleSlave : public CVirtualSlave
{
public:
    static constexpr uint32_t kIdentity = 0xF000;
    static constexpr uint32_t kIdentitySize = 59;
    static constexpr uint32_t kStateWord = 0xFD00;
    static constexpr uint32_t kStatus = 0xFE00;
    static constexpr uint32_t kCommand = 0xFF00;

    CVirtualModuleSlave();

    bool IsRunning() const;
    void SetRunning(bool running);
    void SetStatus(uint8_t status) { PokeByte(kStatus, status); }
    const std::vector<std::vector<uint8_t>>& Commands() const { return m_commands; }

protected:
    void OnWritten(uint32_t address, std::span<const uint8_t> data) override;

private:
    std::vector<std::vector<uint8_t>> m_commands;
};
