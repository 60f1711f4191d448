#include "libs/decompiler/CDecompilParams.h"

#include "shared/DecompilateurEntry.h"

#include <algorithm>
#include <string>

namespace
{
constexpr std::size_t kMaxConsumed = 0x7FFF;
/// Values of a display element list at or above this, other than 255, are read as 0.
constexpr uint32_t kFirstBadTextValue = 72;
constexpr uint32_t kKeptTextValue = 255;
/// The element counter of display and text blocks is 8 bits wide.
constexpr std::size_t kMaxElementIndex = 255;

bool IsDisplayType(uint16_t type)
{
    return type == 7 || type == 98 || type == 154;
}
bool IsTimeSwitchType(uint16_t type)
{
    return type == 29 || type == 155;
}
constexpr uint16_t kDispatcherType = 159;

/// The programmed value of an entry: the table holds every value zero-extended, so a signed
/// 16-bit word gets its sign back (-32768 is stored as 0x8000).
int32_t Programmed(uint32_t dataType, uint32_t value)
{
    if (dataType == kTypeWord)
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(value);
}
} // namespace

CDecompilParams::CDecompilParams(const SProgParamTable& table, CDecompilStore& store)
    : m_entries(table.entries, table.entries + table.count), m_store(store)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_byReference[m_entries[i].reference].push_back(i);
}

int CDecompilParams::Fill(const SDecompilBlock& block, std::span<const uint32_t> cyclic)
{
    if (const int result = FillSetpoints(block, cyclic); result != DECOMPIL_OK)
        return result;
    if (block.model->paramCount == 0)
        return DECOMPIL_OK;
    std::size_t first = 0;
    if (!Find(SlotReference(cyclic, block.ParamSlot()), 0, first))
        return DECOMPIL_ERR_GRAPHE;
    return FillParams(block, first);
}

int CDecompilParams::FillSetpoints(const SDecompilBlock& block, std::span<const uint32_t> cyclic)
{
    std::size_t from = 0;
    for (int s = 0; s < block.record->setpointCount; ++s)
    {
        std::size_t found = 0;
        if (!Find(SlotReference(cyclic, block.SetpointSlot(s)), from, found))
            return DECOMPIL_ERR_GRAPHE;
        if (const int result = Consume(found, 1); result != DECOMPIL_OK)
            return result;
        SBlocPort& port = block.record->setpoints[s];
        port.setpoint->programmed = Programmed(port.dataType, m_entries[found].value);
        from = found;
    }
    return DECOMPIL_OK;
}

int CDecompilParams::FillParams(const SDecompilBlock& block, std::size_t first)
{
    SBlocDiagramme& record = *block.record;
    const SModeleLogique& model = *block.model;
    std::size_t count = 0;
    if (IsDisplayType(record.type))
    {
        if (const int result = CountElements(first, count); result != DECOMPIL_OK)
            return result;
        if (count > model.paramCount)
            return DECOMPIL_ERR_GRAPHE;
        if (const int result = Consume(first, count); result != DECOMPIL_OK)
            return result;
        // The whole model list is rebuilt; the count says how much of it the program uses.
        for (int i = 0; i < model.paramCount; ++i)
        {
            const SModeleParam& from = model.params[i];
            SBlocPort& port = record.params[i];
            port.name = m_store.NewName(from.name);
            port.dataType = from.dataType;
            port.descByte = static_cast<uint8_t>(from.reserved);
            port.value = m_store.New<SBlocValeur>();
            port.value->programmed = static_cast<std::size_t>(i) < count
                                         ? Programmed(from.dataType, m_entries[first + i].value)
                                         : from.defaultValue;
        }
    }
    else if (IsTimeSwitchType(record.type))
    {
        if (const int result = CountTimeSwitch(first, count); result != DECOMPIL_OK)
            return result;
        if (const int result = Consume(first, count); result != DECOMPIL_OK)
            return result;
        for (std::size_t i = 0; i < count; ++i)
            SetNumbered(record.params[i], static_cast<int>(i), "_TSW", i == 0 ? 1 : 7,
                        m_entries[first + i].value);
    }
    else if (record.type == kDispatcherType)
    {
        std::vector<uint32_t> dataTypes;
        if (const int result = CountDispatcher(first, count, dataTypes); result != DECOMPIL_OK)
            return result;
        if (const int result = Consume(first, count); result != DECOMPIL_OK)
            return result;
        for (std::size_t i = 0; i < count; ++i)
            SetNumbered(record.params[i], static_cast<int>(i), "_DTH", dataTypes[i],
                        m_entries[first + i].value);
    }
    else
    {
        count = record.paramCount;
        if (const int result = Consume(first, count); result != DECOMPIL_OK)
            return result;
        for (std::size_t i = 0; i < count; ++i)
            record.params[i].value->programmed =
                Programmed(record.params[i].dataType, m_entries[first + i].value);
    }
    record.paramCount = static_cast<uint16_t>(count);
    return DECOMPIL_OK;
}

int CDecompilParams::CountElements(std::size_t first, std::size_t& count)
{
    const std::size_t size = m_entries.size();
    const auto value = [&](std::size_t index) { return m_entries[index].value; };
    std::size_t n = 0;
    if (value(first) != 0)
    {
        do
        {
            if (first + n + 1 >= size || first + 2 >= size)
                return DECOMPIL_ERR_GRAPHE;
            uint32_t& next = m_entries[first + n + 1].value;
            if (next >= kFirstBadTextValue && next != kKeptTextValue)
                next = 0;
            if ((value(first + n) & 0x40) != 0)
                n += static_cast<std::size_t>(value(first + 2)) + 3;
            else if ((value(first) & 0x04) != 0)
                n += 7;
            else
                n += 3;
            // The list must end within the table and within the 8-bit counter, which would
            // otherwise wrap and go round for ever.
            if (n > kMaxElementIndex || first + n >= size)
                return DECOMPIL_ERR_GRAPHE;
        } while (value(first + n) != 0);
    }
    count = n + 1;
    return DECOMPIL_OK;
}

int CDecompilParams::CountTimeSwitch(std::size_t first, std::size_t& count) const
{
    const std::size_t size = m_entries.size();
    if (first + 1 >= size)
        return DECOMPIL_ERR_GRAPHE;
    const uint64_t events = m_entries[first + 1].value;
    const uint64_t datesAt = first + 2 + 6 * events;
    if (datesAt >= size)
        return DECOMPIL_ERR_GRAPHE;
    const uint64_t dates = m_entries[datesAt].value;
    const uint64_t total = 3 + 6 * events + 5 * dates;
    if (total > static_cast<uint64_t>(kBlocMaxParams))
        return DECOMPIL_ERR_GRAPHE;
    count = static_cast<std::size_t>(total);
    return DECOMPIL_OK;
}

int CDecompilParams::CountDispatcher(std::size_t first, std::size_t& count,
                                     std::vector<uint32_t>& dataTypes) const
{
    const std::size_t size = m_entries.size();
    if (first + 1 >= size)
        return DECOMPIL_ERR_GRAPHE;
    const uint64_t rungs = m_entries[first].value;
    const uint64_t types = m_entries[first + 1].value;
    uint64_t total = 2 + 6 * rungs;
    if (total > static_cast<uint64_t>(kBlocMaxParams))
        return DECOMPIL_ERR_GRAPHE;
    dataTypes.assign(2, 7);
    dataTypes.resize(static_cast<std::size_t>(total), 8);
    // Each type adds at least six entries, so the 2048 bound ends the loop early.
    for (uint64_t t = 0; t < types; ++t)
    {
        // A type's record: symbol, inverted symbol, maximum count, first numbering character,
        // displacement of its first output (the one 16-bit field), input count, input symbols.
        const uint64_t inputCountAt = first + total + 5;
        if (inputCountAt >= size)
            return DECOMPIL_ERR_GRAPHE;
        const uint64_t inputs = m_entries[inputCountAt].value;
        total += 6 + inputs;
        if (total > static_cast<uint64_t>(kBlocMaxParams))
            return DECOMPIL_ERR_GRAPHE;
        for (const uint32_t dataType : {7u, 7u, 7u, 7u, 8u, 7u})
            dataTypes.push_back(dataType);
        dataTypes.resize(static_cast<std::size_t>(total), 7);
    }
    count = static_cast<std::size_t>(total);
    return DECOMPIL_OK;
}

int CDecompilParams::Consume(std::size_t first, std::size_t count)
{
    if (first > m_entries.size() || count > m_entries.size() - first)
        return DECOMPIL_ERR_GRAPHE;
    m_consumed += count;
    return m_consumed > kMaxConsumed ? DECOMPIL_ERR_GRAPHE : DECOMPIL_OK;
}

bool CDecompilParams::Find(uint16_t reference, std::size_t from, std::size_t& found) const
{
    const auto entries = m_byReference.find(reference);
    if (entries == m_byReference.end())
        return false;
    const auto at = std::lower_bound(entries->second.begin(), entries->second.end(), from);
    if (at == entries->second.end())
        return false;
    found = *at;
    return true;
}

void CDecompilParams::SetNumbered(SBlocPort& port, int index, const char* suffix, uint32_t dataType,
                                  uint32_t value)
{
    port.name = m_store.NewName(("P" + std::to_string(index + 1) + suffix).c_str());
    port.dataType = dataType;
    port.descByte = 0;
    port.value = m_store.New<SBlocValeur>();
    port.value->programmed = static_cast<int32_t>(value);
}
