/*
 * Edits four serial settings held in the first bytes of a 37-byte block. The wiring and baud rate
 * have no members of their own: they are read from and written to the private copy as codes,
 * looked up in fixed tables. The slave address and parity are also kept as members, brought into
 * range on loading and merged into the copy on storing.
 */
#include "ihm/dialogs/logic/CIhmConfigExtModel.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"

#include <algorithm>

namespace
{

using SChoice = CIhmConfigExtModel::SChoice;

// The row order is the list index that callers pass and receive, so reordering rows changes what
// an index selects, while the stored codes stay valid.
constexpr std::array<SChoice, 4> kWirings{{
    {0, 35675, nullptr},
    {16, 35676, nullptr},
    {1, 35677, nullptr},
    {17, 35678, nullptr},
}};
constexpr std::array<SChoice, 8> kBaudRates{{
    {1, 0, "57600"},
    {16, 0, "38400"},
    {2, 0, "28800"},
    {17, 0, "19200"},
    {18, 0, "9600"},
    {19, 0, "4800"},
    {20, 0, "2400"},
    {21, 0, "1200"},
}};
constexpr int kParityCount = 3;

int IndexOfCode(std::span<const SChoice> choices, u8 code)
{
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].code == code)
            return static_cast<int>(i);
    // An unknown code shows as the first entry, but the lookup leaves the byte alone; it is stored
    // unchanged until a choice is made.
    return 0;
}

} // namespace

std::span<const SChoice> CIhmConfigExtModel::Wirings()
{
    return kWirings;
}

std::span<const SChoice> CIhmConfigExtModel::BaudRates()
{
    return kBaudRates;
}

void CIhmConfigExtModel::LoadConfig(std::span<const u8, kSize> bytes)
{
    std::copy(bytes.begin(), bytes.end(), m_copy.begin());
    // Only the members are corrected here; the copy keeps the raw bytes until they are stored. A
    // slave byte of 0 or 248 thus becomes 1 in the stored block.
    m_parity = bytes[3] < kParityCount ? bytes[3] : 0;
    m_slave = bytes[2] >= kSlaveMinimum && bytes[2] <= kSlaveMaximum ? bytes[2] : kSlaveMinimum;
}

void CIhmConfigExtModel::StoreConfig(std::span<u8, kSize> bytes)
{
    m_copy[2] = static_cast<u8>(m_slave);
    // A page never loaded has no parity: its byte stays.
    if (m_parity >= 0)
        m_copy[3] = static_cast<u8>(m_parity);
    std::copy(m_copy.begin(), m_copy.end(), bytes.begin());
}

int CIhmConfigExtModel::GetWiringIndex() const
{
    return IndexOfCode(kWirings, m_copy[0]);
}

int CIhmConfigExtModel::GetBaudIndex() const
{
    return IndexOfCode(kBaudRates, m_copy[1]);
}

void CIhmConfigExtModel::ChooseWiring(int index)
{
    // An index outside the table, such as -1 for no selection, leaves the current code in place.
    if (index >= 0 && index < static_cast<int>(kWirings.size()))
        m_copy[0] = kWirings[index].code;
}

void CIhmConfigExtModel::ChooseBaudRate(int index)
{
    if (index >= 0 && index < static_cast<int>(kBaudRates.size()))
        m_copy[1] = kBaudRates[index].code;
}

void CIhmConfigExtModel::SetParity(int parity)
{
    if (parity >= 0 && parity < kParityCount)
    {
        m_parity = parity;
        m_copy[3] = static_cast<u8>(parity);
    }
}

SIhmDialogCheck CIhmConfigExtModel::SetSlave(int address)
{
    SIhmDialogCheck check;
    if (address < kSlaveMinimum || address > kSlaveMaximum)
    {
        check.textId = kPromptIntRange;
        check.message = IhmIntRangePrompt(kSlaveMinimum, kSlaveMaximum);
        check.icon = MB_ICONEXCLAMATION;
        return check;
    }
    // Member and copy change together, and only after the range test, so a refused address alters
    // neither.
    m_slave = address;
    m_copy[2] = static_cast<u8>(address);
    return check;
}
