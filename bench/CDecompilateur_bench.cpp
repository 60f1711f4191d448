// The read-back of the largest program the image allows: 1024 instructions, an input then 1023
// on-delay blocks in a chain (13 slots each, two setpoint outputs and two parameters), every
// one linked to the one before, decompiled against the real logic model library with the
// program's allocator and freed again.
#include "libs/decompiler/CDecompilateur.h"
#include "shared/ModLogEntries.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<void*> g_blocks;

void* Alloc(size_t size)
{
    void* block = std::calloc(1, size);
    if (block != nullptr)
        g_blocks.push_back(block);
    return block;
}

void Free(void* block)
{
    std::free(block);
}

/// IN_TOR #1 {35, 1, output bit 0, parameter at 0}, then DELAY #2.. {6, n, command bit n - 2,
/// reset bit 5000, output bit n - 1, words, setpoints, parameters, internal variables}.
std::unique_ptr<SProgImage> LargestImage()
{
    auto image = std::make_unique<SProgImage>();
    uint32_t* slot = image->cyclic;
    SProgParamTable& table = image->params;
    uint16_t area = 0;
    const auto entry = [&](uint32_t dataType, uint32_t value, uint16_t size)
    {
        table.entries[table.count++] = {dataType, area, 0, value};
        area = static_cast<uint16_t>(area + size);
    };
    for (const uint32_t value : {35u, 1u, 0u, 0u})
        *slot++ = value;
    entry(7, 1, 1);
    for (uint32_t n = 2; n <= 1024; ++n)
    {
        const uint32_t setpoint = area;
        const uint32_t words = 2 * (n - 2) * 2;
        const uint32_t slots[] = {6,
                                  n,
                                  n - 2,
                                  5000,
                                  n - 1,
                                  words,
                                  words + 2,
                                  setpoint,
                                  setpoint + 2u,
                                  100,
                                  101,
                                  102,
                                  static_cast<uint32_t>(setpoint + 4)};
        for (const uint32_t value : slots)
            *slot++ = value;
        entry(5, 50, 2);
        entry(5, 10, 2);
        entry(1, 1, 1);
        entry(7, 2, 1);
    }
    return image;
}

void BM_DecompileLargestImage(benchmark::State& state)
{
    const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
    void* modLog = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modLog == nullptr)
    {
        state.SkipWithError("no logic model library");
        return;
    }
    const auto image = LargestImage();
    for (auto _ : state)
    {
        auto diagram = std::make_unique<SDiagramme>();
        uint16_t detail = 0;
        SDecompilArgs args;
        args.command = DECOMPIL_PROGRAMME;
        args.diagram = diagram.get();
        args.image = image.get();
        args.modLogModule = modLog;
        args.detail = &detail;
        args.allocBlock = Alloc;
        args.freeBlock = Free;
        const int result = CDecompilateur(args).Run();
        if (result != DECOMPIL_OK || diagram->blocks[1023] == nullptr)
        {
            state.SkipWithError("the image was not decompiled");
            break;
        }
        state.PauseTiming();
        for (void* block : g_blocks)
            std::free(block);
        g_blocks.clear();
        state.ResumeTiming();
    }
    dlclose(modLog);
}
BENCHMARK(BM_DecompileLargestImage)->Unit(benchmark::kMillisecond);
} // namespace
