// The compile the program runs before every transfer: the largest FBD sheet the limits allow,
// 255 blocks with every input linked, checked (command 4) then generated (command 7) against
// the real logic model library. Two shapes: a binary tree of XOR blocks over 128 inputs (many
// short paths), and a chain of 255 NOT blocks after one input (the order search walks the
// whole chain from every block).
#include "libs/compiler/CCompilateur.h"
#include "shared/ModLogEntries.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// A diagram of block records made from the library's descriptions, with their pin records.
class BenchDiagram
{
public:
    explicit BenchDiagram(ModLogLogicEntry logic) : m_logic(logic) {}

    // Asks the library for the type's pin counts and data types, then gives each pin its own
    // record. Returns nullptr, with nothing added, when the library does not answer MODLOG_OK. The
    // caller gets a plain pointer: the block stays owned by this object.
    SBlocDiagramme* Add(uint16_t type, uint16_t number)
    {
        SModeleLogique model{};
        if (m_logic(MODLOG_LIT_LOGIQUE, nullptr, &type, &model) != MODLOG_OK)
            return nullptr;
        auto block = std::make_unique<SBlocDiagramme>();
        block->number = number;
        block->type = type;
        block->inputCount = model.inputCount;
        block->outputCount = model.outputCount;
        block->paramCount = model.paramCount;
        for (int i = 0; i < model.inputCount; ++i)
        {
            block->inputs[i].dataType = model.inputs[i].dataType;
            // Each record is allocated on its own, so growth of the vector moves only the owning
            // pointers and the address stored in the block stays valid.
            block->inputs[i].source = m_sources.emplace_back(std::make_unique<SBlocSource>()).get();
        }
        for (int i = 0; i < model.outputCount; ++i)
        {
            block->outputs[i].dataType = model.outputs[i].dataType;
            block->outputs[i].links = m_links.emplace_back(std::make_unique<SBlocLiens>()).get();
        }
        for (int i = 0; i < model.paramCount; ++i)
        {
            block->params[i].dataType = model.params[i].dataType;
            block->params[i].value = m_values.emplace_back(std::make_unique<SBlocValeur>()).get();
        }
        // The index is the size before the block is appended, so the first block lands in slot 0
        // and the slots follow the order of the calls.
        m_diagram->blocks[m_blocks.size()] = block.get();
        return m_blocks.emplace_back(std::move(block)).get();
    }

    // Records the link at both ends: the input's source points to the links of the first output,
    // and those links list the source. One output may feed several inputs, each call taking the
    // next entry.
    static void Link(SBlocDiagramme* from, SBlocDiagramme* to, int input)
    {
        SBlocLiens& links = *from->outputs[0].links;
        to->inputs[input].source->output = &links;
        links.links[links.count++] = to->inputs[input].source;
    }

    SDiagramme& Diagram() { return *m_diagram; }

private:
    ModLogLogicEntry m_logic;
    std::unique_ptr<SDiagramme> m_diagram = std::make_unique<SDiagramme>();
    std::vector<std::unique_ptr<SBlocDiagramme>> m_blocks;
    std::vector<std::unique_ptr<SBlocSource>> m_sources;
    std::vector<std::unique_ptr<SBlocLiens>> m_links;
    std::vector<std::unique_ptr<SBlocValeur>> m_values;
};

constexpr uint16_t kInput = 35; ///< IN_TOR
constexpr uint16_t kXor = 31;
constexpr uint16_t kNot = 23;

// Numbers the inputs 1 to 128, then the gates level by level: 64 + 32 + 16 + 8 + 4 + 2 + 1 = 127
// gates, numbered 129 to 255, the last being the root.
void BuildTree(BenchDiagram& diagram)
{
    std::vector<SBlocDiagramme*> level;
    uint16_t number = 1;
    for (int i = 0; i < 128; ++i)
        level.push_back(diagram.Add(kInput, number++));
    while (level.size() > 1)
    {
        std::vector<SBlocDiagramme*> next;
        // Starting from 128, the size of a level stays even until one block is left, so pairing
        // leaves no block without a gate.
        for (size_t i = 0; i + 1 < level.size(); i += 2)
        {
            SBlocDiagramme* gate = diagram.Add(kXor, number++);
            BenchDiagram::Link(level[i], gate, 0);
            BenchDiagram::Link(level[i + 1], gate, 1);
            next.push_back(gate);
        }
        level = next;
    }
}

void BuildChain(BenchDiagram& diagram)
{
    SBlocDiagramme* previous = diagram.Add(kInput, 1);
    // Numbers 2 to 255 give 254 inverters, 255 blocks with the input. The counter needs more than
    // 8 bits: a byte would wrap from 255 to 0 and the loop would not end.
    for (uint16_t number = 2; number <= 255; ++number)
    {
        SBlocDiagramme* inverter = diagram.Add(kNot, number);
        BenchDiagram::Link(previous, inverter, 0);
        previous = inverter;
    }
}

void CheckAndGenerate(benchmark::State& state, void (*build)(BenchDiagram&))
{
    const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
    void* modLog = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modLog == nullptr)
    {
        state.SkipWithError("the logic model library is not in the program folder");
        return;
    }
    {
        // The library is loaded and the diagram built before the timed loop, so neither is
        // measured. The inner scope ends before dlclose, so the diagram and its library entry are
        // gone when the library is unloaded.
        BenchDiagram diagram(
            reinterpret_cast<ModLogLogicEntry>(dlsym(modLog, "J9DC41_MODELE_LOGIQUE")));
        build(diagram);
        auto controller = std::make_unique<SModeleControleur>();
        controller->flashSize = 64;
        auto image = std::make_unique<SProgImage>();
        SCompilRapport report{};
        std::atomic<int32_t> interrupt{0};
        SCompilArgs args;
        args.diagram = &diagram.Diagram();
        args.controller = controller.get();
        args.image = image.get();
        args.report = &report;
        args.stepLimit = kCompilStepLimit;
        args.interruptFlag = &interrupt;
        args.modLogModule = modLog;
        for (auto _ : state)
        {
            // Both commands write to the same image, so it is cleared for each iteration to start
            // from the same state. The clearing is part of the measured time.
            std::memset(static_cast<void*>(image.get()), 0, sizeof(SProgImage));
            args.command = COMPIL_VERIFIE;
            const int checked = CCompilateur(args).Run();
            args.command = COMPIL_FBD_SANS_VERIF;
            const int generated = CCompilateur(args).Run();
            if (checked != COMPIL_OK || generated != COMPIL_OK)
            {
                state.SkipWithError("the compile failed");
                // Leaving the loop with break rather than return still reaches dlclose.
                break;
            }
            benchmark::DoNotOptimize(image->cyclic[0]);
        }
    }
    dlclose(modLog);
}

void BM_CompileTreeOf255(benchmark::State& state)
{
    CheckAndGenerate(state, BuildTree);
}
void BM_CompileChainOf255(benchmark::State& state)
{
    CheckAndGenerate(state, BuildChain);
}
} // namespace

BENCHMARK(BM_CompileTreeOf255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileChainOf255)->Unit(benchmark::kMillisecond);
