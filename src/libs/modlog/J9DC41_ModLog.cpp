// The exported entries of J9DC41_ModLog.so. The library's state is the one object below: built
// with the built-in descriptions when the shared object is loaded, and destroyed, freeing every
// copy it holds, when it is unloaded. Its entries throw nothing (a failed allocation is
// MODLOG_ERR), so no exception leaves through these C functions.
#include "libs/modlog/BuiltinDescriptions.h"
#include "libs/modlog/CModLogLibrary.h"
#include "shared/ModLogEntries.h"

// Registering the built-in descriptions at load cannot fill the block-description registry.
static_assert(kBuiltinDescriptionCount < CModLogLibrary::kLogicCapacity);

namespace
{
CModLogLibrary g_modLog(BuildBuiltinDescriptions());
} // namespace

extern "C" int J9DC41_MODELE_LOGIQUE(int command, SVersionDll* version, const uint16_t* type,
                                     SModeleLogique* model)
{
    return g_modLog.ModeleLogique(command, version, type, model);
}

extern "C" int J9DC41_MODELE_J9(int command, SVersionDll* version, const uint8_t* key,
                                SModeleControleur* model)
{
    return g_modLog.ModeleJ9(command, version, key, model);
}

extern "C" int J9DC41_MODELE_X(int command, SVersionDll* version, const uint8_t* key,
                               const uint8_t* name, SModeleExtension* model)
{
    return g_modLog.ModeleX(command, version, key, name, model);
}

extern "C" int J9DC41_MODELE_PERF(int command, SVersionDll* version, const int16_t* entryKey,
                                  const uint8_t* tableKey, const int32_t* size,
                                  const SModelePerf* table, SModelePerfEntry* destination)
{
    return g_modLog.ModelePerf(command, version, entryKey, tableKey, size, table, destination);
}
