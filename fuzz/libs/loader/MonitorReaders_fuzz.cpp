// Feeds arbitrary bytes, as a controller would return them, to the readers of a running
// program's data: the parameter table rebuilt from a decoded program and its setpoint area (the
// variable layouts of the display, text, ladder grid and time-switch blocks read their counts
// and lengths from the area), the monitoring lists built from the program, and their values
// taken from the live value bytes. Nothing may be read past the bytes given nor written past a
// table.
#include "libs/loader/MonitorValues.h"
#include "libs/loader/ParameterTableRebuild.h"
#include "libs/modlog/BuiltinDescriptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

const std::vector<SModeleLogique>& Models()
{
    static const std::vector<SModeleLogique> models = BuildBuiltinDescriptions();
    return models;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // First byte: the number of 16-bit program slots that follow; the rest is the area, whose
    // first half also serves as the live value bytes.
    if (size < 1)
        return 0;
    const std::size_t slotCount = std::min<std::size_t>(data[0], (size - 1) / 2);
    std::vector<uint32_t> slots(slotCount + 1, 0);
    for (std::size_t i = 0; i < slotCount; ++i)
        slots[i] = static_cast<uint32_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8);
    const uint8_t* areaStart = data + 1 + 2 * slotCount;
    const std::vector<uint8_t> area(areaStart, data + size);
    const LayoutModelLookup lookup = [](uint16_t type) -> const SModeleLogique*
    {
        for (const SModeleLogique& m : Models())
            if (m.type == type)
                return &m;
        return nullptr;
    };
    SDescCible target{};
    target.byteOrder = area.empty() ? 0 : area[0] & 1;
    target.zones[kZoneParameters].count = static_cast<uint16_t>(area.size());
    static auto table = std::make_unique<SProgParamTable>();
    RebuildParameterTable(slots, area, target, lookup, *table);

    static auto state = std::make_unique<SLoaderState>();
    static auto values = std::make_unique<SValeursCible>();
    if (BuildMonitorLists(slots, lookup, *state) == 0)
    {
        const std::size_t half = area.size() / 2;
        const std::span<const uint8_t> bytes(area);
        if (TakeListValues(bytes.first(half), bytes.subspan(half), target.byteOrder != 0, *state) ==
            0)
            StoreListValues(*state, *values);
    }
    StoreParameterValues(*table, *values);
    return 0;
}
