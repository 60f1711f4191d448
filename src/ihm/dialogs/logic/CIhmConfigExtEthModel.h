#pragma once

// What the Ethernet extension page edits in the extension's 37-byte settings block: dynamic
// or static addressing, the IP address, subnet mask and gateway, the reserved address and the
// connection time-out, with the checks of a static address. Bytes 0-3 and 22-36 pass through
// unchanged.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDialogCheck.h"

#include <array>
#include <span>

class CIhmConfigExtEthModel
{
public:
    static constexpr size_t kSize = 37;
    static constexpr int kTimeoutMaximum = 120;
    /// An IPv4 address with its first octet in the high byte.
    using Address = u32;

    /// The fields a check may put the focus on.
    enum EField
    {
        kFieldIp,
        kFieldMask,
        kFieldGateway,
        kFieldTimeout,
    };

    void LoadConfig(std::span<const u8, kSize> bytes);
    void StoreConfig(std::span<u8, kSize> bytes);

    bool IsStatic() const { return m_static; }
    bool HasReserved() const { return m_hasReserved; }
    Address GetIp() const { return m_ip; }
    Address GetMask() const { return m_mask; }
    Address GetGateway() const { return m_gateway; }
    Address GetReserved() const { return m_reserved; }
    int GetTimeout() const { return m_timeout; }

    void SetStatic(bool isStatic) { m_static = isStatic; }
    void SetHasReserved(bool hasReserved) { m_hasReserved = hasReserved; }
    /// The four addresses as the user left them: an IP address with an empty gateway gives
    /// the gateway the IP address.
    void SetAddresses(Address ip, Address mask, Address gateway, Address reserved);
    /// The time-out typed (0..120 minutes, the range message otherwise).
    SIhmDialogCheck SetTimeout(int minutes);

    /// The check of leaving the page, with static addressing only: a mask of leading ones, the
    /// IP address and the gateway in one subnet, and both first octets within 1..223.
    SIhmDialogCheck CheckLeave() const;

private:
    bool m_static = false;
    bool m_hasReserved = false;
    Address m_ip = 0x01000000;
    Address m_mask = 0;
    Address m_gateway = 0x01000000;
    Address m_reserved = 0;
    int m_timeout = 10;
    std::array<u8, kSize> m_copy{};
};
