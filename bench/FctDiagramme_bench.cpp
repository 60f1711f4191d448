// The block manager on the largest sheet the limits allow: 255 blocks with every input linked
// (each block's two inputs fed by the outputs of the block before it, the first by the last),
// in a ladder project so that the links travel as link records. Three steps are timed apart:
// building the sheet through the insertion rules, writing it to a project stream in memory and
// reading it back through the stream loader, and filling the compiler's SDiagramme.
#include "FctManagerTestSupport.h"

#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "fct/diagram/FctObjectTypes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kBlocks = 255;

std::unique_ptr<SModeleLogique>& Model()
{
    static std::unique_ptr<SModeleLogique> model = MakeModel(
        2, "AND", {{"I1L_E1"}, {"I2L_E2"}}, {{"O1R_S1"}, {"O2R_S2"}}, {}, {{"P1", kTypeWord, 0}});
    return model;
}

/// Fills the document's graph with the full sheet.
void BuildSheet(CFakeProjectDocument& document)
{
    CFctGraphe& graph = document.graph;
    std::vector<CFctBase*> blocks;
    for (int i = 0; i < kBlocks; ++i)
    {
        auto* block = new CTestBlock(2, Model().get());
        graph.AddBlock(block, true);
        blocks.push_back(block);
    }
    for (int i = 0; i < kBlocks; ++i)
    {
        CFctBase* const from = blocks[(i + kBlocks - 1) % kBlocks];
        CFctBase* const to = blocks[i];
        for (int pin = 0; pin < 2; ++pin)
        {
            if (from->AddOutputLink(to->GetInputSource(pin), pin) != 0)
            {
                to->SetInputSourceOutput(from->GetOutputLinks(pin), pin);
            }
        }
    }
}

std::vector<u8> StoreManager(CFctGestFonction& manager)
{
    std::vector<u8> bytes(8 << 20);
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    manager.Serialize(stream);
    bytes.resize(stream.GetPosition());
    return bytes;
}

void BM_BuildFullSheet(benchmark::State& state)
{
    for (auto _ : state)
    {
        CFakeProjectDocument document(IFctProjectDocument::kLanguageLadder);
        BuildSheet(document);
        benchmark::DoNotOptimize(document.graph.GetBlockCount());
    }
}
BENCHMARK(BM_BuildFullSheet)->Unit(benchmark::kMillisecond);

void BM_StreamFullSheetToMemoryAndBack(benchmark::State& state)
{
    CTestBlockClasses classes({2}, Model().get());
    FctRegisterObjectTypes();
    CFakeProjectDocument document(IFctProjectDocument::kLanguageLadder);
    BuildSheet(document);
    CFctGestFonction* loaded = nullptr;
    SBaseObjectType row;
    row.obtain = [&](SBaseReadContext&) -> CBaseObjet*
    {
        loaded = new CFctGestFonction;
        loaded->SetOwner(&document);
        return loaded;
    };
    BaseRegisterObjectType(CFctGestFonction::kTypeCode, row);
    // The graph's own record belongs to the document: its blocks go through a plain manager.
    CFctGestFonction sheet;
    sheet.SetOwner(&document);
    for (CFctBase* block : document.graph.GetBlocks())
    {
        sheet.CBaseGestObjet::Add(block);
    }
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::vector<u8> stored = StoreManager(sheet);
        bytes = stored.size();
        CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
        stream.Attach(stored.data(), static_cast<u32>(stored.size()));
        stream.SetVersionByte(2, 3);
        stream.SetVersionByte(3, 32);
        BaseLoadObjects(stream, 0, nullptr);
        BaseEndLoad(stream);
        if (loaded == nullptr || loaded->GetBlockCount() != kBlocks ||
            loaded->GetMissingLinkCount() != 0)
        {
            state.SkipWithError("the sheet did not come back whole");
        }
        delete loaded;
        loaded = nullptr;
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    sheet.RemoveAll();
    FctUnregisterObjectTypes();
}
BENCHMARK(BM_StreamFullSheetToMemoryAndBack)->Unit(benchmark::kMillisecond);

void BM_FillDiagramme(benchmark::State& state)
{
    CFakeProjectDocument document(IFctProjectDocument::kLanguageLadder);
    document.graph.InitDiagramme(&document);
    BuildSheet(document);
    int result = 0;
    for (auto _ : state)
    {
        if (!document.graph.FillDiagrammeForCompile(&result))
        {
            state.SkipWithError("the table was not filled");
        }
        benchmark::DoNotOptimize(document.graph.GetDiagrammeBlocks()[kBlocks - 1]);
    }
}
BENCHMARK(BM_FillDiagramme)->Unit(benchmark::kMicrosecond);

} // namespace
