#pragma once

// What the Modbus extension page edits in the extension's 37-byte settings block: the wiring
// and frame format (byte 0), the baud rate (byte 1), the slave address (byte 2) and the parity
// (byte 3), each shown in turn from a list of parameters. Bytes 4-36 pass through unchanged.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDialogCheck.h"

#include <array>
#include <span>

class CIhmConfigExtModel
{
public:
    static constexpr size_t kSize = 37;
    static constexpr int kSlaveMinimum = 1;
    static constexpr int kSlaveMaximum = 247;

    /// A choice of the list: the code stored and its text number (0 for a text that is data).
    struct SChoice
    {
        u8 code;
        unsigned textId;
        const char* text; ///< for a choice that is data
    };
    /// "2 fils, RTU" 0, "4 fils, RTU" 16, "2 fils, ASCII" 1, "4 fils, ASCII" 17.
    static std::span<const SChoice> Wirings();
    /// "57600" 1, "38400" 16, "28800" 2, "19200" 17, "9600" 18, "4800" 19, "2400" 20, "1200" 21.
    static std::span<const SChoice> BaudRates();

    /// Takes the bytes: a parity above 2 loads as none, a slave address outside 1..247 as 1.
    void LoadConfig(std::span<const u8, kSize> bytes);
    /// The copy with the slave address and the parity.
    void StoreConfig(std::span<u8, kSize> bytes);

    /// The list entry of byte 0 (the first when the byte holds another code).
    int GetWiringIndex() const;
    /// The list entry of byte 1 ("57600" when the byte holds another code).
    int GetBaudIndex() const;
    int GetParity() const { return m_parity; }
    int GetSlave() const { return m_slave; }

    void ChooseWiring(int index);
    void ChooseBaudRate(int index);
    void SetParity(int parity);
    /// The slave address typed (1..247, the range message otherwise).
    SIhmDialogCheck SetSlave(int address);

private:
    int m_slave = 1;
    int m_parity = -1;
    std::array<u8, kSize> m_copy{};
};
