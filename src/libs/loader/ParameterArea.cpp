/*
 * Moves setpoint and parameter values between table entries and the raw bytes of a target's area.
 * Both directions walk the entries in table order and pass each one through the same placement
 * check before touching its bytes.
 */
#include "libs/loader/ParameterArea.h"

#include "libs/loader/LayoutTypes.h"
#include "libs/loader/TargetBytes.h"
#include "shared/ChargeurEntry.h"

namespace
{

/// The size of the entry when it lies wholly inside an area of `areaSize` bytes, else 0.
uint32_t PlacedSize(const SProgParamEntry& entry, std::size_t areaSize)
{
    const uint32_t size = LayoutValueSize(entry.dataType);
    // An entry must end at or before the area's end: 4 bytes at reference 96 fit an area of 100,
    // at 97 they do not.
    if (size == 0 || entry.reference + size > areaSize)
        return 0;
    return size;
}

} // namespace

int PackParameters(const SProgParamTable& table, const SDescCible& target,
                   std::vector<uint8_t>& area)
{
    area.assign(target.zones[kZoneParameters].count, 0);
    if (table.count > kProgParamEntries)
        return CHARGEUR_ERR_CONVERSION;
    for (int i = 0; i < table.count; ++i)
    {
        const SProgParamEntry& entry = table.entries[i];
        const uint32_t size = PlacedSize(entry, area.size());
        if (size == 0)
            return CHARGEUR_ERR_CONVERSION;
        PutTargetValue(area.data() + entry.reference, entry.value, size, target.byteOrder != 0);
    }
    return CHARGEUR_OK;
}

int UnpackParameters(std::span<const uint8_t> area, const SDescCible& target,
                     SProgParamTable& table)
{
    if (table.count > kProgParamEntries)
        return CHARGEUR_ERR_CONVERSION;
    for (int i = 0; i < table.count; ++i)
    {
        SProgParamEntry& entry = table.entries[i];
        const uint32_t size = PlacedSize(entry, area.size());
        if (size == 0)
            return CHARGEUR_ERR_CONVERSION;
        // Values are written in place, so a later bad entry returns the error with the earlier
        // entries already updated.
        entry.value = GetTargetValue(area.data() + entry.reference, size, target.byteOrder != 0);
    }
    return CHARGEUR_OK;
}
