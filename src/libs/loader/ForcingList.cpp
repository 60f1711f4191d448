/*
 * Turns a 6-byte forcing request into changes of a latched list or into the bytes the controller
 * reads. The check against the output areas belongs right after decoding, since later steps take
 * the kind as valid. Latches and removals edit the list, which is then encoded as a whole; a
 * one-shot skips the list and is encoded directly. No state is held here: the list and the output
 * buffers are the caller's.
 */
#include "libs/loader/ForcingList.h"

#include "shared/ChargeurEntry.h"

#include <algorithm>

namespace
{

constexpr uint8_t kKindBit = 0;
constexpr uint8_t kKindWord = 1;
constexpr uint8_t kKindDouble = 2;
constexpr uint8_t kActionOneShot = 1;
constexpr uint8_t kActionLatch = 2;
constexpr uint8_t kActionRemove = 3;
constexpr uint8_t kActionRemoveAll = 4;
constexpr uint8_t kTypeBit = 1;
constexpr uint8_t kTypeWord = 2;
constexpr uint32_t kAddressLimit = 1u << 13;

std::optional<uint16_t> AddressOf(uint8_t type, uint16_t reference, const SDescCible& target)
{
    const uint32_t base = target.zones[type == kTypeBit ? kZoneOutputBits : kZoneOutputWords].base;
    // Added in 32 bits so that the sum cannot wrap to a small address: base 0x1FF0 with reference
    // 0x10 gives 0x2000, which is refused.
    const uint32_t address = base + reference;
    if (address >= kAddressLimit)
        return std::nullopt;
    return static_cast<uint16_t>(address);
}

auto FindEntry(std::vector<SForcing>& list, uint8_t type, uint16_t reference)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const SForcing& f)
                        { return f.type == type && f.reference == reference; });
}

} // namespace

SForcingRequest DecodeForcingRequest(const uint8_t* bytes)
{
    SForcingRequest request{};
    request.kind = bytes[0];
    request.action = bytes[1];
    request.reference = static_cast<uint16_t>(bytes[2] << 8 | bytes[3]);
    // A double takes bytes 4 and 5, high byte first; for the other kinds byte 4 is ignored.
    request.value =
        request.kind == kKindDouble ? static_cast<uint16_t>(bytes[4] << 8 | bytes[5]) : bytes[5];
    return request;
}

int CheckForcingRequest(const SForcingRequest& request, const SDescCible& target)
{
    const uint32_t bits = target.zones[kZoneOutputBits].count;
    const uint32_t words = target.zones[kZoneOutputWords].count;
    switch (request.kind)
    {
    case kKindBit:
        return request.reference < bits ? CHARGEUR_OK : CHARGEUR_ERR_FORCAGE;
    case kKindWord:
        return request.reference < words ? CHARGEUR_OK : CHARGEUR_ERR_FORCAGE;
    case kKindDouble:
        // A double also occupies reference + 1, so with 10 words the last valid reference is 8.
        // The test for zero words keeps words - 1 from wrapping to a huge unsigned value.
        return words > 0 && request.reference < words - 1 ? CHARGEUR_OK : CHARGEUR_ERR_FORCAGE;
    default:
        return CHARGEUR_ERR_FORCAGE;
    }
}

std::vector<SForcing> ForcingEntries(const SForcingRequest& request, bool littleEndian)
{
    if (request.kind == kKindBit)
        return {{kTypeBit, request.reference, static_cast<uint8_t>(request.value)}};
    if (request.kind == kKindWord)
        return {{kTypeWord, request.reference, static_cast<uint8_t>(request.value)}};
    // An unknown kind would also be treated as a double here, so the kind must have been checked.
    // 0x1234 at reference 4 gives 0x34 then 0x12 when little endian, 0x12 then 0x34 otherwise.
    const uint8_t high = static_cast<uint8_t>(request.value >> 8);
    const uint8_t low = static_cast<uint8_t>(request.value);
    return {{kTypeWord, request.reference, littleEndian ? low : high},
            {kTypeWord, static_cast<uint16_t>(request.reference + 1), littleEndian ? high : low}};
}

int ApplyForcing(const SForcingRequest& request, bool littleEndian, std::size_t capacity,
                 std::vector<SForcing>& list)
{
    const std::vector<SForcing> entries = ForcingEntries(request, littleEndian);
    switch (request.action)
    {
    case kActionLatch:
    {
        // Counts the new entries before touching the list, so a double is latched whole or not at
        // all. With 9 of 10 places taken, a double with one half already latched fits, while one
        // with two new halves is refused.
        std::size_t added = 0;
        for (const SForcing& entry : entries)
            if (FindEntry(list, entry.type, entry.reference) == list.end())
                ++added;
        if (list.size() + added > capacity)
            return CHARGEUR_ERR_FORCAGE_MAX;
        for (const SForcing& entry : entries)
        {
            const auto found = FindEntry(list, entry.type, entry.reference);
            if (found != list.end())
                found->value = entry.value;
            else
                list.push_back(entry);
        }
        return CHARGEUR_OK;
    }
    case kActionRemove:
    {
        if (list.empty())
            return CHARGEUR_ERR_FORCAGE_ABSENT;
        for (const SForcing& entry : entries)
            if (FindEntry(list, entry.type, entry.reference) == list.end())
                return CHARGEUR_ERR_FORCAGE_ABSENT;
        // Each removed entry takes the place of the last one, as the controller's list is
        // kept without holes.
        for (const SForcing& entry : entries)
        {
            // Searched again for each entry, because the previous removal may have moved this one.
            const auto found = FindEntry(list, entry.type, entry.reference);
            *found = list.back();
            list.pop_back();
        }
        return CHARGEUR_OK;
    }
    case kActionRemoveAll:
        list.clear();
        return CHARGEUR_OK;
    default:
        return CHARGEUR_ERR_FORCAGE;
    }
}

std::optional<uint16_t> ForcingAddress(const SForcing& forcing, const SDescCible& target)
{
    return AddressOf(forcing.type, forcing.reference, target);
}

int EncodeForcingTable(const std::vector<SForcing>& list, const SDescCible& target,
                       std::vector<uint8_t>& table)
{
    table.assign(3u * target.forcingCapacity, 0);
    for (std::size_t i = 0; i < list.size() && i < target.forcingCapacity; ++i)
    {
        const std::optional<uint16_t> address = ForcingAddress(list[i], target);
        if (!address)
            return CHARGEUR_ERR_FORCAGE;
        // The type sits in the top three bits, above the 5 high bits of a 13-bit address: word
        // address 0x1234 gives 0x32, 0x34, and a bit at the same address 0xF2, 0x34.
        const uint8_t typeBits = list[i].type == kTypeBit ? 0xE0 : 0x20;
        table[3 * i] = static_cast<uint8_t>(typeBits | (*address >> 8));
        table[3 * i + 1] = static_cast<uint8_t>(*address);
        table[3 * i + 2] = list[i].value;
    }
    return CHARGEUR_OK;
}

int EncodeOneShot(const SForcingRequest& request, const SDescCible& target,
                  std::array<uint8_t, 4>& entry)
{
    const uint8_t type = request.kind == kKindBit ? kTypeBit : kTypeWord;
    const std::optional<uint16_t> address = AddressOf(type, request.reference, target);
    // Both words of a double must be addressable, though only the first address is sent.
    if (!address || (request.kind == kKindDouble &&
                     !AddressOf(type, static_cast<uint16_t>(request.reference + 1), target)))
        return CHARGEUR_ERR_FORCAGE;
    // A word is marked 0x40 here, not 0x20 as in the table, so word address 0x1234 starts with
    // 0x52.
    const uint8_t typeBits = type == kTypeBit ? 0xE0 : 0x40;
    entry[0] = static_cast<uint8_t>(typeBits | (*address >> 8));
    entry[1] = static_cast<uint8_t>(*address);
    // The value goes high byte first whatever the target's byte order, unlike the latched entries.
    entry[2] = request.kind == kKindDouble ? static_cast<uint8_t>(request.value >> 8) : 0;
    entry[3] = static_cast<uint8_t>(request.value);
    return CHARGEUR_OK;
}
