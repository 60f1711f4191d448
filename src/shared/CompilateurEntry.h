#pragma once

// The exported entry of the compiler library (J9DC42_Compilateur.so): it turns a diagram into
// the controller's program image on the compile worker thread, one compile at a time.

#include "shared/SModeleControleur.h"
#include "shared/SModeleExtension.h"
#include "shared/SVersionDll.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

struct SDiagramme;
struct SProgImage;
struct SCompilRapport;

/// File name of the library in the program folder.
inline constexpr const char* kCompilateurFileName = "J9DC42_Compilateur.so";

/// Identity that command 0 reports.
inline constexpr SVersionDll kCompilateurVersion = {42, 2, 0};

/// Size of the program image the compiler writes; the caller zeroes it before each compile.
inline constexpr std::size_t kProgImageSize = 786932;

/// Number of ladder index characters in the table the compiler receives.
inline constexpr int kCompilIndexCharCount = 31;

/// Block steps between two calls of the wait callback, as the main program passes them.
inline constexpr int kCompilStepLimit = 25000;

/// The ladder index-character table as the compiler receives it: a 32-bit count, then one
/// character per 32-bit word.
struct SCompilIndexChars
{
    uint32_t count; ///< kCompilIndexCharCount
    uint32_t chars[kCompilIndexCharCount];
};

static_assert(sizeof(SCompilIndexChars) == 128);

enum CompilCommand : int
{
    COMPIL_VERSION = 0,
    COMPIL_RIEN = 1,
    COMPIL_FBD_SIMPLE = 2,
    COMPIL_FBD = 3,
    COMPIL_VERIFIE = 4,
    COMPIL_FBD_ETENDU = 5,
    COMPIL_VERIFIE_ETENDU = 6,
    COMPIL_FBD_SANS_VERIF = 7,
    COMPIL_LD = 8,
};

enum CompilResult : int
{
    COMPIL_OK = 0,
    COMPIL_ERR_COMMANDE = 1,
    COMPIL_ERR_MODELE_LOGIQUE = 10,    ///< no logic model entry, or a block type it does not know
    COMPIL_ERR_MODELE_CONTROLEUR = 20, ///< no controller model entry, or an unusable model
    COMPIL_ERR_MODELE_EXTENSION = 21,  ///< no extension model entry
    COMPIL_ERR_MODELE_PERF = 30,       ///< no performance model entry
    COMPIL_ERR_PRECEDENT = 50,         ///< a linked input whose source is not in the diagram
    COMPIL_ERR_TIME_PROG = 52,         ///< a time-program modifier without its time switch
    COMPIL_INTERROMPU = 53,            ///< the interrupt flag was set
    COMPIL_ERR_SFC = 60,               ///< a chart block not reachable from an initial step
    COMPIL_ERR_SFC_INITIALES = 61,     ///< more than one resettable initial step in a chart
    COMPIL_WARNING_SFC = 70,           ///< both sequence warnings 71 and 72
    COMPIL_WARNING_SFC_DIVERGENCE = 71, ///< a token output linked to more than one input
    COMPIL_WARNING_SFC_LIEN = 72,      ///< an unlinked token pin
    COMPIL_ERR_TYPE_DONNEE = 80,       ///< a data type outside 1 to 14
    COMPIL_ERR_TYPE_RESERVE = 81,      ///< a reserved data type
    COMPIL_ERR_RANG_GENERATION = 82,   ///< no block has an execution rank
    COMPIL_ERR_INSTRUCTION = 83,       ///< an initial value taken from a pin of the wrong type
    COMPIL_ERR_CAPACITE = 84,          ///< a table, record or operand area is full
    COMPIL_ERR_PAS_DE_DISPATCHEUR = 85, ///< ladder diagram without dispatcher block
    COMPIL_ERR_DISPATCHEUR = 86,       ///< dispatcher with more than 50 element types
    COMPIL_ERR_TYPE_PSEUDO = 87,       ///< a block type above the macro pins in a macro definition
    COMPIL_ERR_MACRO = 88,             ///< a macro type met by generation
    COMPIL_ERR_PERFORMANCES = 90, ///< resources or cycle time exceeded; the image is produced
};

/// The slow-compile callback: called on the compile thread once a pass has walked more block
/// steps than the limit; it returns once the user let the compile go on or stopped it.
using CompilWaitCallback = int (*)();

extern "C"
{
    /// (command, version out, diagram, controller model, three extension models, image out,
    /// report out, ladder index characters, step limit, wait callback or null, interrupt flag
    /// (1 asks the compiler to stop), module handle of the logic model library).
    /// The program sets the interrupt flag from another thread while the compile runs, so the
    /// flag is an atomic that the compiler reads with load(); only libraries built with the
    /// program cross this entry, so they share the atomic's layout.
    int J9DC42_COMPILATEUR(int command, SVersionDll* version, SDiagramme* diagram,
                           const SModeleControleur* controller, const SModeleExtension* extension1,
                           const SModeleExtension* extension2, const SModeleExtension* extension3,
                           SProgImage* image, SCompilRapport* report,
                           const SCompilIndexChars* indexChars, int stepLimit,
                           CompilWaitCallback waitCallback,
                           const std::atomic<int32_t>* interruptFlag, void* modLogModule);
}

using CompilateurEntry = decltype(&J9DC42_COMPILATEUR);
