#pragma once

// The exported entry of the decompiler library (J9DC45_Decompilateur.so): it rebuilds a diagram
// from a program image read back from a controller, allocating every block record it creates
// through the main program's allocation callback, so that the main program frees them.

#include "shared/SVersionDll.h"

#include <cstddef>
#include <cstdint>

struct SDiagramme;
struct SProgImage;

/// File name of the library in the program folder.
inline constexpr const char* kDecompilateurFileName = "J9DC45_Decompilateur.so";

/// Identity that command 0 reports.
inline constexpr SVersionDll kDecompilateurVersion = {45, 1, 10};

enum DecompilCommand : int
{
    DECOMPIL_VERSION = 0,
    DECOMPIL_RIEN = 1,
    DECOMPIL_PROGRAMME = 2,
};

enum DecompilResult : int
{
    DECOMPIL_OK = 0,
    DECOMPIL_ERR_COMMANDE = 1,        ///< command not handled or null argument
    DECOMPIL_ERR_MODELE_LOGIQUE = 10, ///< a block description is missing; its type in the detail
    DECOMPIL_ERR_GRAPHE = 50,         ///< links, setpoint values or parameters do not fit
    DECOMPIL_ERR_BINAIRE = 60,        ///< the cyclic program cannot be read
    DECOMPIL_ERR_EXTENSION = 70,      ///< an extension block without its kind
};

/// A block of that many bytes from the main program's allocator.
using DecompilAllocCallback = void* (*)(std::size_t size);
/// Frees a block given by the allocation callback.
using DecompilFreeCallback = void (*)(void* block);

extern "C"
{
    /// (command, version out, diagram out, image in, module handle of the logic model library,
    /// detail out (the block type whose description is missing), allocation and free callbacks).
    int J9DC45_DECOMPILATEUR(int command, SVersionDll* version, SDiagramme* diagram,
                             const SProgImage* image, void* modLogModule, uint16_t* detail,
                             DecompilAllocCallback allocBlock, DecompilFreeCallback freeBlock);
}

using DecompilateurEntry = decltype(&J9DC45_DECOMPILATEUR);
