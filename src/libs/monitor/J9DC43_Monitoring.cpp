// The exported entry of J9DC43_Monitoring.so. The library keeps no state: everything lives in
// the caller's blocks and records, and the loader is bound by name from its handle on each call
// that needs it.
#include "libs/monitor/MonitorChanges.h"
#include "libs/monitor/MonitorValueCopy.h"
#include "platform/DynamicLibrary.h"
#include "shared/ChargeurEntry.h"
#include "shared/MonitorEntry.h"
#include "shared/SFaceAvant.h"

#include <memory>

namespace
{

// The arguments of one call that go on to the loader unchanged. The pointers are borrowed from the
// caller and last no longer than that call; the entry fills the fields by position, so their order
// must match its initialiser.
struct SLoaderContext
{
    int target;
    SLienComm* link;
    const SModeleControleur* controller;
    void* modLog;
    void* simuFbd;
    void* simuLd;
    void* comm;
};

// Only a loader that got no answer becomes a communication error; its other failures merge into
// one code.
int LoaderResult(int result)
{
    if (result == CHARGEUR_OK)
        return MONITOR_OK;
    return result == CHARGEUR_ERR_PAS_DE_REPONSE ? MONITOR_ERR_COMM : MONITOR_ERR_CHARGEUR;
}

// An empty list is sent too, so the loader's result comes back even when no port is in state 3.
// The ports keep that state afterwards.
int SendChanges(ChargeurEntry loader, const SLoaderContext& c, SBlocDiagramme** blocks)
{
    auto changes = std::make_unique<SModifsCible>();
    CollectMonitorChanges(blocks, *changes);
    return LoaderResult(loader(c.target, CHARGEUR_ECRIT_PARAMETRES, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               changes.get(), nullptr, nullptr, c.link, c.controller, nullptr,
                               c.modLog, c.simuFbd, c.simuLd, c.comm));
}

// Reads into a local panel first, so a failed read leaves the caller's panel and its state
// untouched. The test on the result relies on MONITOR_OK being zero.
int RefreshFrontPanel(ChargeurEntry loader, const SLoaderContext& c, SFaceAvant* panel)
{
    if (panel == nullptr)
        return MONITOR_ERR_VALEUR;
    SFaceAvant read{};
    if (const int result = LoaderResult(
            loader(c.target, CHARGEUR_LIT_FACE_AVANT, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, &read, nullptr, nullptr, nullptr, nullptr, c.link,
                   c.controller, nullptr, c.modLog, c.simuFbd, c.simuLd, c.comm)))
        return result;
    constexpr uint32_t kChanged = 3;
    constexpr uint32_t kSame = 4;
    // Starts as unchanged; a single differing character or field raises it to 3, and nothing below
    // lowers it again.
    panel->state = kSame;
    for (int i = 0; i < kFaceAvantChars; ++i)
        if (panel->screen[i] != read.screen[i])
        {
            panel->screen[i] = read.screen[i];
            panel->state = kChanged;
        }
    if (panel->byte72 != read.byte72 || panel->runIndicator != read.runIndicator ||
        panel->icons != read.icons)
    {
        panel->byte72 = read.byte72;
        panel->runIndicator = read.runIndicator;
        panel->icons = read.icons;
        panel->state = kChanged;
    }
    return MONITOR_OK;
}

// Both pointers are checked here because CopyMonitorValues uses them without a test.
int Copy(SBlocDiagramme** blocks, const SValeursCible* values, MonitorCopy copy)
{
    if (blocks == nullptr || values == nullptr)
        return MONITOR_ERR_VALEUR;
    return CopyMonitorValues(blocks, *values, copy);
}

} // namespace

extern "C" int J9DC43_MONITOR(int target, int command, SVersionDll* version,
                              SBlocDiagramme** blocks, SFaceAvant* frontPanel,
                              SValeursCible* values, SLienComm* link,
                              const SModeleControleur* controller, const SSimulatedInputs*,
                              void* modLogModule, void* simuFbdModule, void* simuLdModule,
                              void* loaderModule, void* commModule)
{
    const SLoaderContext context{target,        link,         controller, modLogModule,
                                 simuFbdModule, simuLdModule, commModule};
    // Looked up only by the commands that call the loader, so the version, idle and copy commands
    // work without a loader module.
    const auto bindLoader = [&]
    {
        return reinterpret_cast<ChargeurEntry>(
            DynamicLibrary::FindSymbol(loaderModule, "J9DC46_CHARGEUR"));
    };
    switch (command)
    {
    case MONITOR_VERSION:
        if (version == nullptr)
            return MONITOR_ERR_VALEUR;
        *version = kMonitorVersion;
        return MONITOR_OK;
    case MONITOR_RIEN:
        return MONITOR_OK;
    // The loader is bound before the blocks are checked, so with both missing the caller gets
    // MONITOR_ERR_DLL.
    case MONITOR_ENVOIE_MODIFS:
    {
        const ChargeurEntry loader = bindLoader();
        if (loader == nullptr)
            return MONITOR_ERR_DLL;
        return blocks == nullptr ? MONITOR_ERR_VALEUR : SendChanges(loader, context, blocks);
    }
    // The three copies differ only in the mode passed on: this one fills programmed values, the
    // next compares outputs, setpoint outputs and parameters, and MONITOR_MAJ_ENTREES handles the
    // block outputs alone.
    case MONITOR_MAJ_SORTIES:
        return Copy(blocks, values, MonitorCopy::Programmed);
    case MONITOR_MAJ_TOUT:
        return Copy(blocks, values, MonitorCopy::All);
    case MONITOR_MAJ_ENTREES:
        return Copy(blocks, values, MonitorCopy::Outputs);
    case MONITOR_MAJ_FACE_AVANT:
    {
        const ChargeurEntry loader = bindLoader();
        if (loader == nullptr)
            return MONITOR_ERR_DLL;
        return RefreshFrontPanel(loader, context, frontPanel);
    }
    default:
        return MONITOR_ERR_COMMANDE;
    }
}
