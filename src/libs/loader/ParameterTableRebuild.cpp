/*
 * Recovers which parameter entries a program uses by walking its instruction slots, since the area
 * itself is only bytes. Each instruction's model gives the slots of its setpoints and the slot
 * that tells where its parameters start; a sink collects the entries, and some block types are
 * followed through lengths stored in the area. The entries are then sorted, copied to the table
 * and given their values by UnpackParameters, which needs types, references and count in place
 * first.
 */
#include "libs/loader/ParameterTableRebuild.h"

#include "libs/loader/LayoutTypes.h"
#include "libs/loader/ParameterArea.h"
#include "shared/ChargeurEntry.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr uint32_t kTypeByte = 7;
constexpr uint32_t kTypeWord = 8;
constexpr uint32_t kTypeBit = 1;

/// Collects entries while walking the area from a block's parameter reference.
class CEntrySink
{
public:
    CEntrySink(std::span<const uint8_t> area, std::vector<SProgParamEntry>& entries)
        : m_area(area), m_entries(entries)
    {
    }

    // The value stays 0 here until UnpackParameters reads it, which also refuses a setpoint
    // reference outside the area; Add itself bounds only the entry count and the 16-bit reference.
    bool Add(uint32_t type, uint32_t reference)
    {
        if (m_entries.size() >= static_cast<std::size_t>(kProgParamUsedMax) || reference > 0xFFFF)
            return false;
        m_entries.push_back({type, static_cast<uint16_t>(reference), 0, 0});
        return true;
    }
    /// Adds a byte entry at `p` and gives its value; false past the area.
    bool Byte(uint32_t& p, uint8_t& value)
    {
        if (p >= m_area.size() || !Add(kTypeByte, p))
            return false;
        value = m_area[p++];
        return true;
    }
    bool Bytes(uint32_t& p, uint32_t count)
    {
        uint8_t ignored = 0;
        for (uint32_t i = 0; i < count; ++i)
            if (!Byte(p, ignored))
                return false;
        return true;
    }
    bool Typed(uint32_t& p, uint32_t type)
    {
        const uint32_t size = LayoutValueSize(type);
        // p moves only once the value fits and its entry is added, so consecutive calls read
        // adjacent values.
        if (size == 0 || p + size > m_area.size() || !Add(type, p))
            return false;
        p += size;
        return true;
    }

private:
    std::span<const uint8_t> m_area;
    std::vector<SProgParamEntry>& m_entries;
};

/// Display and text blocks: a chain of elements ended by a zero flag byte.
bool ReadTextChain(CEntrySink& sink, uint32_t p)
{
    // The loop needs no counter because each pass reads at least one byte and Byte fails at the
    // area's end.
    for (;;)
    {
        uint8_t flag = 0;
        if (!sink.Byte(p, flag))
            return false;
        if (flag == 0)
            return true;
        uint8_t first = 0;
        uint8_t second = 0;
        if (!sink.Byte(p, first) || !sink.Byte(p, second))
            return false;
        // Bit 0x40 is tested first and makes the second byte a length: flag 0x40 with second 3
        // takes 6 bytes in all. Otherwise 0x80 and 0x04 must both be set for the 4 extra bytes, 7
        // in all.
        if ((flag & 0x40) != 0)
        {
            if (!sink.Bytes(p, second))
                return false;
        }
        else if ((flag & 0x84) == 0x84)
        {
            if (!sink.Bytes(p, 4))
                return false;
        }
    }
}

/// The ladder grid block: counts a and b, 6a words, then b records.
bool ReadLadderGrid(CEntrySink& sink, uint32_t p)
{
    uint8_t a = 0;
    uint8_t b = 0;
    if (!sink.Byte(p, a) || !sink.Byte(p, b))
        return false;
    // With a = 2 and b = 1, the record's length byte being 3, the block gives 2 + 12 + 9 = 23
    // entries.
    for (int i = 0; i < 6 * a; ++i)
        if (!sink.Typed(p, kTypeWord))
            return false;
    for (int i = 0; i < b; ++i)
    {
        uint8_t length = 0;
        if (!sink.Bytes(p, 4) || !sink.Typed(p, kTypeWord) || !sink.Byte(p, length) ||
            !sink.Bytes(p, length))
            return false;
    }
    return true;
}

/// The time-switch blocks: a bit byte, n records of 6 bytes, m records of 5.
bool ReadTimeSwitch(CEntrySink& sink, uint32_t p)
{
    uint8_t n = 0;
    uint8_t m = 0;
    // The chained tests run left to right, so n and m are read before the runs they size. With n =
    // 2 and m = 3 this adds 1 + 1 + 12 + 1 + 15 = 30 entries.
    return sink.Typed(p, kTypeBit) && sink.Byte(p, n) && sink.Bytes(p, 6u * n) && sink.Byte(p, m) &&
           sink.Bytes(p, 5u * m);
}

bool ReadParameters(const SModeleLogique& model, CEntrySink& sink, uint32_t p)
{
    switch (model.type)
    {
    case 7:
    case 98:
    case 154:
        return ReadTextChain(sink, p);
    case 159:
        return ReadLadderGrid(sink, p);
    case 29:
    case 155:
        return ReadTimeSwitch(sink, p);
    default:
        // Other blocks keep their parameters back to back from p, in the model's order.
        for (int i = 0; i < model.paramCount; ++i)
            if (!sink.Typed(p, model.params[i].dataType))
                return false;
        return true;
    }
}

} // namespace

void SortParameterTable(SProgParamTable& table)
{
    const int count = std::min<int>(table.count, kProgParamEntries);
    std::stable_sort(table.entries, table.entries + count,
                     [](const SProgParamEntry& a, const SProgParamEntry& b)
                     { return a.reference < b.reference; });
}

int RebuildParameterTable(std::span<const uint32_t> cyclic, std::span<const uint8_t> area,
                          const SDescCible& target, const LayoutModelLookup& models,
                          SProgParamTable& table)
{
    table.count = 0;
    std::vector<SProgParamEntry> entries;
    CEntrySink sink(area, entries);
    std::size_t at = 0;
    while (at < cyclic.size() && static_cast<uint16_t>(cyclic[at]) != 0)
    {
        const SModeleLogique* model = models(static_cast<uint16_t>(cyclic[at]));
        if (model == nullptr || model->inputCount > kModelMaxInputs ||
            model->outputCount > kModelMaxOutputs || model->setpointCount > kModelMaxSetpoints ||
            model->variableCount > kModelMaxVariables || model->paramCount > kModelMaxParams)
            return CHARGEUR_ERR_CONVERSION;
        // Slots run opcode, block number, inputs, outputs, setpoints, variables, then one slot for
        // all parameters and one for a constant. With 2 inputs, 1 output, 1 setpoint, 1 variable,
        // parameters and no constant, the setpoint is at + 5, the parameter slot at + 7 and the
        // length 8.
        const std::size_t setpoints = at + 2 + model->inputCount + model->outputCount;
        const std::size_t paramSlot = setpoints + model->setpointCount + model->variableCount;
        const std::size_t length =
            paramSlot - at + (model->paramCount > 0 ? 1 : 0) + (model->constantInit != 0 ? 1 : 0);
        if (length > cyclic.size() - at)
            return CHARGEUR_ERR_CONVERSION;
        for (int i = 0; i < model->setpointCount; ++i)
            if (!sink.Add(model->setpoints[i].dataType,
                          static_cast<uint16_t>(cyclic[setpoints + i])))
                return CHARGEUR_ERR_CONVERSION;
        if (model->paramCount > 0 &&
            !ReadParameters(*model, sink, static_cast<uint16_t>(cyclic[paramSlot])))
            return CHARGEUR_ERR_CONVERSION;
        at += length;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SProgParamEntry& a, const SProgParamEntry& b)
                     { return a.reference < b.reference; });
    std::copy(entries.begin(), entries.end(), table.entries);
    table.count = static_cast<uint16_t>(entries.size());
    return UnpackParameters(area, target, table);
}
