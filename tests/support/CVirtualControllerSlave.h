#pragma once

#include "CVirtualSlave.h"

#include <array>
#include <cstdint>
#include <vector>

/// How a virtual controller is built: its byte order and the bases its identity announces.
struct SVirtualControllerSetup
{
    bool littleEndian = false;
    uint16_t outputWordBase = 0x7000;   ///< identity bytes 62-63
    uint16_t internalWordBase = 0x7400; ///< identity bytes 64-65
    uint16_t parameterBase = 0x2A00;    ///< identity bytes 66-67
    uint8_t sessionIdentity = 2;        ///< identity byte 57
    uint8_t status = 0;                 ///< status byte: 0xB2 no code, 0x73 in error
    bool running = false;
};

/// Slave 1, the controller: its memory map, with the command word at 0x6C00 acted on (session,
/// run and stop, the multi-page write bracket, monitoring, library slots freed) and every word
/// written there kept in order.
class CVirtualControllerSlave : public CVirtualSlave
{
public:
    static constexpr uint32_t kIdentity = 0x6600;
    static constexpr uint32_t kIdentitySize = 196;
    static constexpr uint32_t kStateWord = 0x6B00;
    static constexpr uint32_t kCommandWord = 0x6C00;
    static constexpr uint32_t kStatus = 0x6D00;
    static constexpr uint32_t kLibraryTable = 0x8000;

    explicit CVirtualControllerSlave(const SVirtualControllerSetup& setup = {});

    bool IsRunning() const;
    void SetRunning(bool running);
    void SetStatus(uint8_t status) { PokeByte(kStatus, status); }
    bool InSession() const { return m_inSession; }
    bool InMultiPageWrite() const { return m_multiPage; }
    bool IsMonitoring() const { return m_monitoring; }
    bool IsLittleEndian() const { return m_littleEndian; }
    /// Every command word written at 0x6C00, in order (2 or 3 bytes each).
    const std::vector<std::vector<uint8_t>>& CommandWords() const { return m_commandWords; }

protected:
    void OnWritten(uint32_t address, std::span<const uint8_t> data) override;

private:
    void ActOnCommandWord(std::span<const uint8_t> word);

    bool m_littleEndian;
    bool m_inSession = false;
    bool m_multiPage = false;
    bool m_monitoring = false;
    std::vector<std::vector<uint8_t>> m_commandWords;
};
