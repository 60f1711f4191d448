// One monitoring refresh of a full diagram, which the polling thread runs every 100 ms: the
// live values taken from the target's bytes into the monitoring lists and the value image (the
// loader's part), then copied onto the ports of 1024 blocks with their change states (the
// monitoring library's part). The time per refresh must stay far below the 100 ms tick.
#include "libs/loader/MonitorValues.h"
#include "libs/monitor/MonitorValueCopy.h"
#include "shared/MonitorEntry.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace
{

// Builds a synthetic diagram once, then measures how long fresh bytes take to travel through it.
// Each iteration passes a bit buffer and a word buffer to the loader state, stores that state into
// the value image, and copies the image onto the diagram's blocks. The three calls must keep this
// order, as each works on what the one before it left. The setup runs before the timed loop, while
// refilling the buffers is part of the measured time.
constexpr int kOutputsPerBlock = 2;
constexpr int kSetpointsPerBlock = 2;
constexpr int kParamsPerBlock = 8;

struct SFullDiagram
{
    // Owns the block records; the table below only borrows their addresses.
    std::vector<std::unique_ptr<SBlocDiagramme>> records;
    // The records keep raw pointers into this vector and the next two, so none of them may be
    // resized after construction.
    std::vector<SBlocLiens> outputs;
    std::vector<SBlocLiensConsigne> setpoints;
    std::vector<SBlocValeur> params;
    std::array<SBlocDiagramme*, kMonitorBlockCount> table{};

    SFullDiagram()
        : outputs(kMonitorBlockCount * kOutputsPerBlock),
          setpoints(kMonitorBlockCount * kSetpointsPerBlock),
          params(kMonitorBlockCount * kParamsPerBlock)
    {
        for (int b = 0; b < kMonitorBlockCount; ++b)
        {
            auto record = std::make_unique<SBlocDiagramme>();
            record->outputCount = kOutputsPerBlock;
            for (int i = 0; i < kOutputsPerBlock; ++i)
            {
                SBlocLiens& out = outputs[b * kOutputsPerBlock + i];
                // Addresses run on from block to block: block 3's second output gets 3 * 2 + 1 =
                // 7.
                out.address = static_cast<uint16_t>((b * kOutputsPerBlock + i) % 2048);
                out.forceState = 4;
                record->outputs[i].dataType = i == 0 ? 2 : 5;
                record->outputs[i].links = &out;
            }
            record->setpointCount = kSetpointsPerBlock;
            for (int i = 0; i < kSetpointsPerBlock; ++i)
            {
                SBlocLiensConsigne& sp = setpoints[b * kSetpointsPerBlock + i];
                // Each block has a 16-address stride: block 2's setpoints get 32 and 34, and its
                // parameters 36 to 43.
                sp.address = static_cast<uint16_t>(b * 16 + 2 * i);
                sp.forceState = 4;
                record->setpoints[i].dataType = 8;
                record->setpoints[i].setpoint = &sp;
            }
            record->paramCount = kParamsPerBlock;
            for (int i = 0; i < kParamsPerBlock; ++i)
            {
                SBlocValeur& p = params[b * kParamsPerBlock + i];
                p.address = static_cast<uint16_t>(b * 16 + 4 + i);
                p.state = 4;
                record->params[i].dataType = 7;
                record->params[i].value = &p;
            }
            // The pointer must be taken before the move on the next line, which leaves record
            // null.
            table[b] = record.get();
            records.push_back(std::move(record));
        }
    }
};

void MonitorRefreshOfAFullDiagram(benchmark::State& state)
{
    SFullDiagram diagram;
    auto loaderState = std::make_unique<SLoaderState>();
    // One entry per bit of the 256-byte buffer below: 256 * 8 = 2048.
    for (uint16_t r = 0; r < 2048; ++r)
        loaderState->bitList.push_back({2, r, 0});
    for (uint16_t r = 0; r < 2048; r += 2)
        loaderState->wordList.push_back({5, r, 0});
    std::vector<uint8_t> bits(256);
    std::vector<uint8_t> words(2048);
    auto values = std::make_unique<SValeursCible>();
    for (int i = 0; i < kValeursParamCount; ++i)
        values->paramValid[i] = 1;
    uint8_t tick = 0;
    for (auto _ : state)
    {
        // Wraps from 255 to 0, so the buffers still differ from the previous iteration's.
        ++tick;
        bits.assign(bits.size(), tick);
        words.assign(words.size(), tick);
        TakeListValues(bits, words, true, *loaderState);
        StoreListValues(*loaderState, *values);
        // Changes only every seventh parameter: 0, 7, 14 and so on.
        for (int i = 0; i < kValeursParamCount; i += 7)
            values->paramValues[i] = tick;
        benchmark::DoNotOptimize(
            CopyMonitorValues(diagram.table.data(), *values, MonitorCopy::All));
    }
}
BENCHMARK(MonitorRefreshOfAFullDiagram)->Unit(benchmark::kMicrosecond);

} // namespace
