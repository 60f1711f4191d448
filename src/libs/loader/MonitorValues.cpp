/*
 * Works out which bits and words of a decoded program are worth watching, reads their values from
 * a copy of the target's memory and lays them out for display. The lists are built once from the
 * program, then refilled and stored on each reading. Both storing functions index the caller's
 * arrays by reference and set a valid flag beside each value, so untouched positions can be told
 * from real zeros.
 */
#include "libs/loader/MonitorValues.h"

#include "libs/loader/LayoutTypes.h"
#include "libs/loader/TargetBytes.h"
#include "shared/ChargeurEntry.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t kBitListMax = 8192;
constexpr std::size_t kWordListMax = 4096;

// Stable, so entries with the same reference stay in program order.
void SortList(std::vector<SMonitorEntry>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const SMonitorEntry& a, const SMonitorEntry& b)
                     { return a.reference < b.reference; });
}

} // namespace

// Walks the program block by block until a code whose low 16 bits are 0, or the end. A block has
// two leading words, then inputs, outputs, setpoints and variables, plus one word each for
// parameters and for a constant when the model has them. With 2 inputs, 1 output and parameters
// only, the length is 2 + 2 + 1 + 1 = 6 and the output reference is at offset 4. On error the
// lists may be partly filled and unsorted.
int BuildMonitorLists(std::span<const uint32_t> cyclic, const LayoutModelLookup& models,
                      SLoaderState& state)
{
    state.bitList.clear();
    state.wordList.clear();
    std::size_t at = 0;
    while (at < cyclic.size() && static_cast<uint16_t>(cyclic[at]) != 0)
    {
        const SModeleLogique* model = models(static_cast<uint16_t>(cyclic[at]));
        // These limits keep the loops below inside the model's input and output arrays.
        if (model == nullptr || model->inputCount > kModelMaxInputs ||
            model->outputCount > kModelMaxOutputs || model->setpointCount > kModelMaxSetpoints ||
            model->variableCount > kModelMaxVariables)
            return CHARGEUR_ERR_CONVERSION;
        const std::size_t length = 2u + model->inputCount + model->outputCount +
                                   model->setpointCount + model->variableCount +
                                   (model->paramCount > 0 ? 1 : 0) +
                                   (model->constantInit != 0 ? 1 : 0);
        // Written as a subtraction, which cannot wrap because at is below the size here; past this
        // test the reads below stay inside the block.
        if (length > cyclic.size() - at)
            return CHARGEUR_ERR_CONVERSION;
        // Inputs are listed only when they are bits, whereas outputs are listed whatever their
        // type.
        for (int i = 0; i < model->inputCount; ++i)
            if (LayoutIsBit(model->inputs[i].dataType))
                state.bitList.push_back(
                    {model->inputs[i].dataType, static_cast<uint16_t>(cyclic[at + 2 + i]), 0});
        for (int i = 0; i < model->outputCount; ++i)
        {
            const uint32_t type = model->outputs[i].dataType;
            const uint16_t reference =
                static_cast<uint16_t>(cyclic[at + 2 + model->inputCount + i]);
            (LayoutIsBit(type) ? state.bitList : state.wordList).push_back({type, reference, 0});
        }
        if (state.bitList.size() > kBitListMax || state.wordList.size() > kWordListMax)
            return CHARGEUR_ERR_CONVERSION;
        at += length;
    }
    SortList(state.bitList);
    SortList(state.wordList);
    return CHARGEUR_OK;
}

int TakeListValues(std::span<const uint8_t> bits, std::span<const uint8_t> words, bool littleEndian,
                   SLoaderState& state)
{
    for (SMonitorEntry& entry : state.bitList)
    {
        // A bit reference counts bits: 19 is byte 2, bit 3.
        if (entry.reference / 8u >= bits.size())
            return CHARGEUR_ERR_CONVERSION;
        entry.value = (bits[entry.reference / 8u] >> (entry.reference % 8u)) & 1u;
    }
    for (SMonitorEntry& entry : state.wordList)
    {
        const uint32_t size = LayoutValueSize(entry.dataType);
        // A word reference counts bytes, so a 2-byte value at 10 needs at least 12 bytes of
        // memory.
        if (size == 0 || LayoutIsBit(entry.dataType) || entry.reference + size > words.size())
            return CHARGEUR_ERR_CONVERSION;
        entry.value = GetTargetValue(words.data() + entry.reference, size, littleEndian);
    }
    return CHARGEUR_OK;
}

// Clears the arrays first, so values of an earlier program do not remain. When several entries
// share a reference, the last one in the list is kept.
int StoreListValues(const SLoaderState& state, SValeursCible& values)
{
    std::memset(values.bitValues, 0, sizeof values.bitValues);
    std::memset(values.bitValid, 0, sizeof values.bitValid);
    std::memset(values.wordValues, 0, sizeof values.wordValues);
    std::memset(values.wordValid, 0, sizeof values.wordValid);
    for (const SMonitorEntry& entry : state.bitList)
    {
        if (entry.reference >= kValeursBitCount)
            return CHARGEUR_ERR_CONVERSION;
        values.bitValues[entry.reference] = entry.value;
        values.bitValid[entry.reference] = 1;
    }
    for (const SMonitorEntry& entry : state.wordList)
    {
        if (entry.reference >= kValeursWordCount)
            return CHARGEUR_ERR_CONVERSION;
        values.wordValues[entry.reference] = entry.value;
        values.wordValid[entry.reference] = 1;
    }
    return CHARGEUR_OK;
}

int StoreParameterValues(const SProgParamTable& table, SValeursCible& values)
{
    std::memset(values.paramValues, 0, sizeof values.paramValues);
    std::memset(values.paramValid, 0, sizeof values.paramValid);
    // The count is capped at the table's capacity, so an excessive one cannot lead past the
    // entries.
    for (int i = 0; i < std::min<int>(table.count, kProgParamEntries); ++i)
    {
        const SProgParamEntry& entry = table.entries[i];
        if (entry.reference >= kValeursParamCount)
            return CHARGEUR_ERR_CONVERSION;
        values.paramValues[entry.reference] = entry.value;
        values.paramValid[entry.reference] = 1;
    }
    return CHARGEUR_OK;
}
