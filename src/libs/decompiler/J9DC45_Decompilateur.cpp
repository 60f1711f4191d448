// The decompiler library's one exported entry: each call builds its own decompile object, so
// that nothing of a call outlives it; no exception leaves the library.
#include "libs/decompiler/CDecompilateur.h"

#include <memory>

extern "C" int J9DC45_DECOMPILATEUR(int command, SVersionDll* version, SDiagramme* diagram,
                                    const SProgImage* image, void* modLogModule, uint16_t* detail,
                                    DecompilAllocCallback allocBlock,
                                    DecompilFreeCallback freeBlock)
{
    try
    {
        const SDecompilArgs args{command,      version, diagram,    image,
                                 modLogModule, detail,  allocBlock, freeBlock};
        return std::make_unique<CDecompilateur>(args)->Run();
    }
    catch (...)
    {
        // Only a call that cannot get its own working memory throws; it wrote nothing.
        return DECOMPIL_ERR_GRAPHE;
    }
}
