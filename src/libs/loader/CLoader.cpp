/*
 * Turns one loader call into a handler run. The call arrives by value, so the entry points looked
 * up by name are written into that copy, which then goes to the command table. The table indexes
 * its cells with the command number unchecked, so the range test has to come before the dispatch.
 */
#include "libs/loader/CLoader.h"

#include "libs/loader/LoaderCommandFamilies.h"
#include "platform/DynamicLibrary.h"

namespace
{

constexpr int kLastModuleCommand = 55;

template <typename Entry> Entry Find(void* module, const char* name)
{
    return reinterpret_cast<Entry>(DynamicLibrary::FindSymbol(module, name));
}

} // namespace

CLoader::CLoader()
{
    RegisterLoaderCommands(m_commands);
}

int CLoader::Bind(SLoaderCall& call)
{
    // A target fills only one of simulator and comm; the other field stays as it came in.
    switch (call.target)
    {
    case CHARGEUR_CIBLE_SIMU_LD:
        call.simulator = Find<SimuEntry>(call.simuLdModule, "DC4A_SIMULD");
        return call.simulator != nullptr ? CHARGEUR_OK : CHARGEUR_ERR_DLL;
    case CHARGEUR_CIBLE_SIMU_FBD:
        call.simulator = Find<SimuEntry>(call.simuFbdModule, "DC44_SIMUFBD");
        return call.simulator != nullptr ? CHARGEUR_OK : CHARGEUR_ERR_DLL;
    case CHARGEUR_CIBLE_CONTROLEUR:
    case CHARGEUR_CIBLE_MODULE:
        call.comm = Find<CommEntry>(call.commModule, "J9DC47_COMM");
        return call.comm != nullptr ? CHARGEUR_OK : CHARGEUR_ERR_DLL;
    default:
        return CHARGEUR_ERR_ORDRE_INCONNU;
    }
}

int CLoader::Execute(SLoaderCall call)
{
    call.logic = Find<ModLogLogicEntry>(call.modLogModule, "J9DC41_MODELE_LOGIQUE");
    call.extension = Find<ModLogExtensionEntry>(call.modLogModule, "J9DC41_MODELE_X");
    if (call.logic == nullptr || call.extension == nullptr)
        return CHARGEUR_ERR_DLL;
    // Answered before Bind, so the version needs the two model entries but no valid target.
    if (call.command == CHARGEUR_VERSION)
    {
        if (call.version == nullptr)
            return CHARGEUR_ERR_CONVERSION;
        *call.version = kChargeurVersion;
        return CHARGEUR_OK;
    }
    if (const int bound = Bind(call); bound != CHARGEUR_OK)
        return bound;
    // For the module, command 56 stops here as unknown; for the other targets 57 still passes and
    // 58 does not.
    const int last = call.target == CHARGEUR_CIBLE_MODULE ? kLastModuleCommand
                                                          : CLoaderCommandTable::kLastCommand;
    if (call.command < 1 || call.command > last)
        return CHARGEUR_ERR_ORDRE_INCONNU;
    return m_commands.Dispatch(*this, call);
}
