// The decompiler's reading of the extension settings that a program image read back from a
// controller holds in its header, into the extension blocks the program hands it (types with
// descriptions of 1, 3 and 38 settings, one of 39, one of none and a type without description;
// any counts, kinds and missing values). On success each setting after the first takes the
// header byte of its extension's kind and nothing else changes; on failure no value changes,
// nothing stays allocated, and a missing description names an extension's type.
//
// Input: 516 header bytes, then per extension block (up to 4, a count byte first) a type
// choice, a parameter count and per parameter a presence byte and its programmed and live
// values.

#include "FuzzSupport.h"
#include "libs/decompiler/CDecompilateur.h"
#include "shared/ModLogEntries.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SDiagramme.h"
#include "shared/SProgImage.h"

#include <dlfcn.h>

#include <array>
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

/// Extension types and the settings their descriptions list; 0 for a type without description.
struct SExtensionType
{
    uint16_t type;
    int settings;
};
constexpr std::array<SExtensionType, 6> kTypes = {
    {{191, 1}, {192, 3}, {193, 38}, {194, 39}, {195, 0}, {196, -1}}};

constexpr size_t kBlocks = 4;
constexpr int kMostParams = 40;
constexpr size_t kFirstKindSettings = 269;
constexpr size_t kSecondKindSettings = 319;

void* ModLog()
{
    static void* module = []
    {
        const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
        void* opened = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (opened == nullptr)
            std::abort();
        auto logic = reinterpret_cast<ModLogLogicEntry>(dlsym(opened, "J9DC41_MODELE_LOGIQUE"));
        if (logic == nullptr)
            std::abort();
        for (const SExtensionType& extension : kTypes)
        {
            if (extension.settings < 0)
                continue;
            auto model = std::make_unique<SModeleLogique>();
            std::snprintf(model->name, sizeof model->name, "EXT%u", extension.type);
            model->type = extension.type;
            model->origin = 2;
            model->paramCount = static_cast<uint16_t>(extension.settings);
            if (logic(MODLOG_AJOUTE_LOGIQUE, nullptr, &model->type, model.get()) != MODLOG_OK)
                std::abort();
        }
        return opened;
    }();
    return module;
}

/// The extension records and their values, made once (a record is large).
struct SExtensions
{
    std::array<SBlocDiagramme, kBlocks> blocks;
    std::array<std::array<SBlocValeur, kMostParams>, kBlocks> values;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ModLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    static const auto image = std::make_unique<SProgImage>();
    static const auto diagram = std::make_unique<SDiagramme>();
    static const auto extensions = std::make_unique<SExtensions>();
    auto* header = reinterpret_cast<uint8_t*>(&image->header);
    for (size_t i = 0; i < sizeof image->header; ++i)
        header[i] = input.U8();
    std::memset(static_cast<void*>(diagram.get()), 0, sizeof(SDiagramme));

    const size_t count = input.U8() % (kBlocks + 1);
    std::array<int, kBlocks> settings{};
    for (size_t b = 0; b < count; ++b)
    {
        SBlocDiagramme& block = extensions->blocks[b];
        std::memset(static_cast<void*>(&block), 0, sizeof block);
        const SExtensionType& type = kTypes[input.U8() % kTypes.size()];
        block.type = type.type;
        settings[b] = type.settings;
        // Now and then a count past the record's table.
        const uint8_t shape = input.U8();
        block.paramCount = shape == 0xFF ? kBlocMaxParams + 1 : shape % (kMostParams + 1);
        for (int p = 0; p < kMostParams; ++p)
        {
            SBlocValeur& value = extensions->values[b][static_cast<size_t>(p)];
            value = SBlocValeur{};
            if (p >= block.paramCount)
                continue;
            const uint8_t presence = input.U8();
            value.programmed = static_cast<int32_t>(p == 0 ? presence % 5 : input.U32());
            value.live = static_cast<int32_t>(input.U32());
            block.params[p].value = presence == 0xFF ? nullptr : &value;
        }
        diagram->extensionBlocks[b] = &block;
    }
    const auto before = std::make_unique<decltype(SExtensions::values)>(extensions->values);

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

    bool named = false;
    for (size_t b = 0; b < count; ++b)
    {
        named = named || (settings[b] < 0 && detail == extensions->blocks[b].type);
        for (int p = 0; p < kMostParams; ++p)
        {
            const SBlocValeur& value = extensions->values[b][static_cast<size_t>(p)];
            const SBlocValeur& old = (*before)[b][static_cast<size_t>(p)];
            const bool set = result == DECOMPIL_OK && p > 0 && p < settings[b];
            if (!set)
            {
                if (std::memcmp(&value, &old, sizeof value) != 0)
                    std::abort();
                continue;
            }
            const SBlocValeur& kind = (*before)[b][0];
            if (kind.programmed != 2 && kind.programmed != 3)
                std::abort(); // only those two kinds have settings in the header
            const size_t from = (kind.programmed == 2 ? kFirstKindSettings : kSecondKindSettings) +
                                static_cast<size_t>(p);
            if (value.programmed != header[from] || value.live != 0 || value.state != 0)
                std::abort();
        }
    }
    switch (result)
    {
    case DECOMPIL_OK:
        break;
    case DECOMPIL_ERR_MODELE_LOGIQUE:
        if (!named)
            std::abort();
        [[fallthrough]];
    case DECOMPIL_ERR_GRAPHE:
    case DECOMPIL_ERR_EXTENSION:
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
