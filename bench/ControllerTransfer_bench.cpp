// A whole cyclic program area (4096 bytes at 0x1800) written to a controller and read back,
// through the loader's transfer primitives and the real serial link library, with the virtual
// controller on a pseudo-terminal. Besides the host time it reports what the same transfer
// costs on the wire: characters per payload byte, request and reply round trips, the line time
// at 115200 baud 7E1 (10 bits per character) and the floor the frame format itself sets (two
// hexadecimal characters per payload byte, nothing else on the line).
#include "CVirtualController.h"
#include "libs/loader/CLoaderTransfer.h"
#include "libs/loader/ControllerDescriptor.h"
#include "shared/CommEntry.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t kCyclicProgram = 0x1800;
constexpr int kProgramAreaSize = 0x1000;
constexpr double kCharactersPerSecond = 115200.0 / 10.0; ///< start, 7 data, parity, stop

void ProgramAreaWriteAndReadBack(benchmark::State& state)
{
    void* comm =
        dlopen((std::string(J9_PROGRAM_DIR) + "/" + kCommFileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    CVirtualController device;
    SLienComm link{};
    if (comm == nullptr || !device.IsReady() || !SetLienCommPort(link, device.DevicePath()))
    {
        state.SkipWithError("no serial link library or no pseudo-terminal");
        return;
    }
    auto model = std::make_unique<SModeleControleur>();
    model->programSize = kProgramAreaSize;
    uint8_t identity[196] = {};
    const SDescCible target = BuildControllerDescriptor(identity, *model);
    std::vector<uint8_t> program(kProgramAreaSize);
    std::iota(program.begin(), program.end(), uint8_t{0});
    std::vector<uint8_t> back(kProgramAreaSize);

    bool same = true;
    for (auto _ : state)
    {
        CLoaderTransfer transfer(&link, comm, nullptr);
        if (transfer.ControllerWrite(kCyclicProgram, kProgramAreaSize, program.data(), 2, target) !=
                CHARGEUR_OK ||
            transfer.ControllerRead(kCyclicProgram, kProgramAreaSize, back.data(), 2) !=
                CHARGEUR_OK)
        {
            state.SkipWithError("transfer failed");
            break;
        }
        same = same && back == program;
    }
    if (!same)
        state.SkipWithError("read back differs");

    const double iterations = static_cast<double>(state.iterations());
    const double payload = 2.0 * kProgramAreaSize; // written, then read
    const double characters =
        static_cast<double>(device.CharactersReceived() + device.CharactersSent()) / iterations;
    state.counters["payload_bytes"] = payload;
    state.counters["wire_chars_per_payload_byte"] = characters / payload;
    state.counters["round_trips"] = static_cast<double>(device.Transcript().size()) / iterations;
    state.counters["line_s_115200_7E1"] = characters / kCharactersPerSecond;
    state.counters["format_floor_s"] = 2.0 * payload / kCharactersPerSecond;
    state.SetBytesProcessed(static_cast<int64_t>(payload * iterations));
    dlclose(comm);
}

} // namespace

BENCHMARK(ProgramAreaWriteAndReadBack)->Unit(benchmark::kMillisecond)->Iterations(3);
