/*
 * Decodes the addressing mode, four addresses and time-out from the 37-byte settings block and
 * encodes them back over a private copy, which preserves the remaining bytes. The setters take
 * addresses as given; whether a static set fits together is judged only by the check made on
 * leaving the page, and storing does not run that check.
 */
#include "ihm/dialogs/logic/CIhmConfigExtEthModel.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextBadMask = 35671;
constexpr unsigned kTextOtherSubnet = 35672;
constexpr unsigned kTextBadIpOctet = 35673;
constexpr unsigned kTextBadGatewayOctet = 35674;
constexpr u8 kStaticCode = 255;
constexpr u8 kDynamicCode = 254;
constexpr size_t kIpOffset = 6;
constexpr size_t kMaskOffset = 10;
constexpr size_t kGatewayOffset = 14;
constexpr size_t kReservedOffset = 18;

using Address = CIhmConfigExtEthModel::Address;

Address ReadAddress(std::span<const u8> bytes, size_t offset)
{
    // The first byte is the highest: 192, 168, 0, 1 gives 0xC0A80001. Each byte is widened to
    // unsigned before its shift, since an octet of 128 or more would otherwise reach the sign bit
    // of an int.
    return static_cast<Address>(bytes[offset]) << 24 |
           static_cast<Address>(bytes[offset + 1]) << 16 |
           static_cast<Address>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

void WriteAddress(std::span<u8> bytes, size_t offset, Address address)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<u8>(address >> (24 - 8 * i));
}

/// A mask is ones from the top followed by zeros only.
bool IsContiguousMask(Address mask)
{
    const Address inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

bool IsUsableFirstOctet(Address address)
{
    const u32 first = address >> 24;
    return first >= 1 && first <= 223;
}

SIhmDialogCheck Refuse(unsigned textId, int field)
{
    SIhmDialogCheck check;
    check.textId = textId;
    check.message = IhmLoadString(textId);
    check.icon = MB_ICONEXCLAMATION;
    check.field = field;
    return check;
}

} // namespace

void CIhmConfigExtEthModel::LoadConfig(std::span<const u8, kSize> bytes)
{
    std::copy(bytes.begin(), bytes.end(), m_copy.begin());
    m_ip = ReadAddress(bytes, kIpOffset);
    m_mask = ReadAddress(bytes, kMaskOffset);
    m_gateway = ReadAddress(bytes, kGatewayOffset);
    m_reserved = ReadAddress(bytes, kReservedOffset);
    // Bit 0 alone decides, which fits both stored codes: 255 is odd, 254 even. Another odd value
    // loads as static and is stored as 255.
    m_static = (bytes[4] & 1) != 0;
    // No flag is stored for the reserved address; a non-zero address stands for it.
    m_hasReserved = m_reserved != 0;
    m_timeout = bytes[5];
}

void CIhmConfigExtEthModel::StoreConfig(std::span<u8, kSize> bytes)
{
    WriteAddress(m_copy, kIpOffset, m_ip);
    WriteAddress(m_copy, kMaskOffset, m_mask);
    WriteAddress(m_copy, kGatewayOffset, m_gateway);
    WriteAddress(m_copy, kReservedOffset, m_reserved);
    if (m_static)
    {
        m_copy[4] = kStaticCode;
    }
    else
    {
        // Clears bytes 6 to 17, the IP address, mask and gateway, in the copy only. The members
        // keep their values, so switching back to static before a new load brings them back.
        std::fill(m_copy.begin() + kIpOffset, m_copy.begin() + kReservedOffset, 0);
        m_copy[4] = kDynamicCode;
    }
    if (!m_hasReserved)
        std::fill(m_copy.begin() + kReservedOffset, m_copy.begin() + kReservedOffset + 4, 0);
    m_copy[5] = static_cast<u8>(m_timeout);
    std::copy(m_copy.begin(), m_copy.end(), bytes.begin());
}

void CIhmConfigExtEthModel::SetAddresses(Address ip, Address mask, Address gateway,
                                         Address reserved)
{
    m_ip = ip;
    m_mask = mask;
    m_gateway = ip != 0 && gateway == 0 ? ip : gateway;
    m_reserved = reserved;
}

SIhmDialogCheck CIhmConfigExtEthModel::SetTimeout(int minutes)
{
    SIhmDialogCheck check;
    if (minutes < 0 || minutes > kTimeoutMaximum)
    {
        check.textId = kPromptIntRange;
        check.message = IhmIntRangePrompt(0, kTimeoutMaximum);
        check.icon = MB_ICONEXCLAMATION;
        check.field = kFieldTimeout;
        return check;
    }
    m_timeout = minutes;
    return check;
}

SIhmDialogCheck CIhmConfigExtEthModel::CheckLeave() const
{
    if (!m_static)
        return {};
    // The first failure is the one reported. The mask comes first because the subnet comparison
    // relies on it.
    if (!IsContiguousMask(m_mask))
        return Refuse(kTextBadMask, kFieldMask);
    if ((m_ip & m_mask) != (m_gateway & m_mask))
        return Refuse(kTextOtherSubnet, kFieldGateway);
    if (!IsUsableFirstOctet(m_ip))
        return Refuse(kTextBadIpOctet, kFieldIp);
    if (!IsUsableFirstOctet(m_gateway))
        return Refuse(kTextBadGatewayOctet, kFieldGateway);
    return {};
}
