// The compiler library's one exported entry: each call builds its own compile object, so that
// nothing of a compile outlives it; no exception leaves the library.
#include "libs/compiler/CCompilateur.h"

#include <cstring>
#include <memory>

extern "C" int J9DC42_COMPILATEUR(int command, SVersionDll* version, SDiagramme* diagram,
                                  const SModeleControleur* controller,
                                  const SModeleExtension* extension1,
                                  const SModeleExtension* extension2,
                                  const SModeleExtension* extension3, SProgImage* image,
                                  SCompilRapport* report, const SCompilIndexChars* indexChars,
                                  int stepLimit, CompilWaitCallback waitCallback,
                                  const std::atomic<int32_t>* interruptFlag, void* modLogModule)
{
    try
    {
        const SCompilArgs args{command,
                               version,
                               diagram,
                               controller,
                               {extension1, extension2, extension3},
                               image,
                               report,
                               indexChars,
                               stepLimit,
                               waitCallback,
                               interruptFlag,
                               modLogModule};
        return std::make_unique<CCompilateur>(args)->Run();
    }
    catch (...)
    {
        // Only a compile that cannot get its working memory throws; it leaves no image.
        if (image != nullptr && command >= COMPIL_FBD_SIMPLE)
            std::memset(static_cast<void*>(image), 0, sizeof(SProgImage));
        return COMPIL_ERR_CAPACITE;
    }
}
