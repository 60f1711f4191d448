#pragma once

// The four exported entries of the logic model library (J9DC41_ModLog.so): their command
// numbers, result codes and signatures. Callers bind them by name with dlsym; every pointer is
// to the caller's memory, and the library keeps only copies of what it is given.

#include "shared/SModeleControleur.h"
#include "shared/SModeleExtension.h"
#include "shared/SModeleLogique.h"
#include "shared/SModelePerf.h"
#include "shared/SVersionDll.h"

#include <cstdint>

/// File name of the library in the program folder.
inline constexpr const char* kModLogFileName = "J9DC41_ModLog.so";

/// Identity that command 0 of every entry reports.
inline constexpr SVersionDll kModLogVersion = {41, 1, 7};

/// Commands; each entry accepts command 0 and its own commands, any other gives MODLOG_ERR.
enum ModLogCommand : int
{
    MODLOG_VERSION = 0,
    MODLOG_RIEN = 1,
    MODLOG_AJOUTE_LOGIQUE = 2,
    MODLOG_RETIRE_LOGIQUE = 3,
    MODLOG_LIT_LOGIQUE = 4,
    MODLOG_AJOUTE_CONTROLEUR = 5,
    MODLOG_RETIRE_CONTROLEUR = 6,
    MODLOG_LIT_CONTROLEUR = 7,
    MODLOG_AJOUTE_EXTENSION = 8,
    MODLOG_RETIRE_EXTENSION = 9,
    MODLOG_LIT_EXTENSION = 10,
    MODLOG_AJOUTE_PERF = 11,
    MODLOG_RETIRE_PERF = 12,
    MODLOG_LIT_PERF = 14,
};

/// Results of every entry.
enum ModLogResult : int
{
    MODLOG_OK = 0,
    MODLOG_ERR_LOGIQUE_INCONNU = 1,    ///< no block description with that type
    MODLOG_ERR_PERF_ENTREE = 3,        ///< no table with that key holds that entry key
    MODLOG_ERR = 4,                    ///< refused; the call changed nothing
    MODLOG_ERR_CONTROLEUR_INCONNU = 6, ///< no controller model with that key
    MODLOG_ERR_EXTENSION_INCONNUE = 7, ///< no extension model with that key and name
    MODLOG_ERR_PERF_INCONNU = 8,       ///< no performance table with that key
};

/// Block types up to this number are built in: they can be neither added nor removed.
inline constexpr uint16_t kLastBuiltinType = 190;

/// Size that MODLOG_AJOUTE_PERF accepts for a performance table.
inline constexpr int32_t kPerfTableSize = static_cast<int32_t>(sizeof(SModelePerf));

extern "C"
{
    /// Block descriptions: (command, version out, block type, description in or out).
    int J9DC41_MODELE_LOGIQUE(int command, SVersionDll* version, const uint16_t* type,
                              SModeleLogique* model);

    /// Controller models: (command, version out, key byte, model in or out).
    int J9DC41_MODELE_J9(int command, SVersionDll* version, const uint8_t* key,
                         SModeleControleur* model);

    /// Extension models: (command, version out, key byte, 8 name bytes, model in or out).
    int J9DC41_MODELE_X(int command, SVersionDll* version, const uint8_t* key, const uint8_t* name,
                        SModeleExtension* model);

    /// Performance tables: (command, version out, entry key, table key, table size, table in,
    /// 44-byte entry out).
    int J9DC41_MODELE_PERF(int command, SVersionDll* version, const int16_t* entryKey,
                           const uint8_t* tableKey, const int32_t* size, const SModelePerf* table,
                           SModelePerfEntry* destination);
}

using ModLogLogicEntry = decltype(&J9DC41_MODELE_LOGIQUE);
using ModLogControllerEntry = decltype(&J9DC41_MODELE_J9);
using ModLogExtensionEntry = decltype(&J9DC41_MODELE_X);
using ModLogPerfEntry = decltype(&J9DC41_MODELE_PERF);
