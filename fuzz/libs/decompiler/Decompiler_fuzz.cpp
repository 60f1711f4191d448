// Feeds the decompiler program images as a controller might return them, mutated from the
// compiler's golden images: any cyclic program and parameter table. Every call ends with a
// result of its table; a failed one leaves no record allocated and nothing in the diagram, a
// successful one a diagram whose links point both ways and whose counts fit their tables.
//
// Input: u16 slot count, that many u16 cyclic slots, u16 table count (as the header holds it,
// unchecked), then 7-byte entries {u8 data type, u16 reference, u32 value} to the end.
#include "FuzzSupport.h"
#include "libs/decompiler/CDecompilateur.h"
#include "shared/ModLogEntries.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace
{
std::set<void*> g_live;

void* Alloc(size_t size)
{
    void* block = std::calloc(1, size);
    if (block != nullptr)
        g_live.insert(block);
    return block;
}

void Free(void* block)
{
    if (block != nullptr && g_live.erase(block) == 0)
        std::abort(); // freed twice, or never given
    std::free(block);
}

void* ModLog()
{
    static void* module = []
    {
        const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
        void* opened = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (opened == nullptr)
            std::abort();
        return opened;
    }();
    return module;
}

template <typename Links> void CheckLinks(const Links* links)
{
    if (links == nullptr || links->count > kBlocMaxLinks)
        std::abort();
    for (int k = 0; k < links->count; ++k)
    {
        const SBlocSource* source = links->links[k];
        if (source == nullptr || (static_cast<const void*>(source->output) != links &&
                                  static_cast<const void*>(source->setpoint) != links))
            std::abort();
    }
}

void CheckDiagram(const SDiagramme& diagram)
{
    for (const SBlocDiagramme* block : diagram.blocks)
    {
        if (block == nullptr)
            break;
        if (!HasValidCounts(*block))
            std::abort();
        for (int i = 0; i < block->inputCount; ++i)
            if (block->inputs[i].source == nullptr || block->inputs[i].name == nullptr)
                std::abort();
        for (int o = 0; o < block->outputCount; ++o)
            CheckLinks(block->outputs[o].links);
        for (int s = 0; s < block->setpointCount; ++s)
            CheckLinks(block->setpoints[s].setpoint);
        for (int p = 0; p < block->paramCount; ++p)
            if (block->params[p].value == nullptr)
                std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The library builds its descriptions once, before the first input is timed.
    ModLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    // One image and diagram for the whole run, cleared for each input: fresh pages for the
    // 768 KiB of an image cost more than the decompilation.
    static const auto image = std::make_unique<SProgImage>();
    static const auto diagram = std::make_unique<SDiagramme>();
    std::memset(static_cast<void*>(image.get()), 0, sizeof(SProgImage));
    std::memset(static_cast<void*>(diagram.get()), 0, sizeof(SDiagramme));
    const size_t slots = std::min<size_t>(input.U16(), kProgBlockSlots);
    for (size_t i = 0; i < slots; ++i)
        image->cyclic[i] = input.U16();
    image->params.count = input.U16();
    for (size_t i = 0; i < static_cast<size_t>(kProgParamEntries) && !input.Empty(); ++i)
    {
        const uint8_t dataType = input.U8();
        const uint16_t reference = input.U16();
        image->params.entries[i] = {dataType, reference, 0, input.U32()};
    }

    uint16_t detail = 0;
    SDecompilArgs args;
    args.command = DECOMPIL_PROGRAMME;
    args.diagram = diagram.get();
    args.image = image.get();
    args.modLogModule = ModLog();
    args.detail = &detail;
    args.allocBlock = Alloc;
    args.freeBlock = Free;
    const int result = CDecompilateur(args).Run();
    switch (result)
    {
    case DECOMPIL_OK:
        CheckDiagram(*diagram);
        break;
    case DECOMPIL_ERR_MODELE_LOGIQUE:
    case DECOMPIL_ERR_GRAPHE:
    case DECOMPIL_ERR_BINAIRE:
        if (!g_live.empty() || diagram->blocks[0] != nullptr)
            std::abort();
        break;
    default:
        std::abort();
    }
    for (void* block : g_live)
        std::free(block);
    g_live.clear();
    return 0;
}
