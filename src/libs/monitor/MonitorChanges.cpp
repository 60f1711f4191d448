/*
 * Builds the list of edited values to send to a target by scanning the blocks in order and
 * stopping after the first one that yields an entry.
 */
#include "libs/monitor/MonitorChanges.h"

#include "shared/MonitorEntry.h"

namespace
{

constexpr int32_t kStateChanged = 3;

// Entries past the capacity are dropped silently. A negative live value keeps its bit pattern: -5
// is stored as 4294967291.
void Add(SModifsCible& changes, uint32_t type, uint16_t reference, int32_t value)
{
    if (changes.count >= kProgParamUsedMax)
        return;
    changes.entries[changes.count++] = {type, reference, 0, static_cast<uint32_t>(value)};
}

} // namespace

void CollectMonitorChanges(SBlocDiagramme* const* blocks, SModifsCible& changes)
{
    changes.count = 0;
    changes.zero2 = 0;
    // The count doubles as the stop condition, so one list never mixes two blocks.
    for (int b = 0; b < kMonitorBlockCount && changes.count == 0; ++b)
    {
        const SBlocDiagramme* block = blocks[b];
        if (block == nullptr || !HasValidCounts(*block))
            continue;
        for (int i = 0; i < block->setpointCount; ++i)
        {
            const SBlocLiensConsigne* setpoint = block->setpoints[i].setpoint;
            if (setpoint != nullptr && setpoint->forceState == kStateChanged)
                Add(changes, block->setpoints[i].dataType, setpoint->address, setpoint->live);
        }
        for (int i = 0; i < block->paramCount; ++i)
        {
            const SBlocValeur* value = block->params[i].value;
            if (value != nullptr && value->state == kStateChanged)
                Add(changes, block->params[i].dataType, value->address, value->live);
        }
    }
}
