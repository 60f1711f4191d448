// The two exports of a block library, compiled into each library's module: the control entry
// over the module's one entry object, and the simulation routine, which leads to the body that
// the slot record names.
#include "blocklibs/framework/CMetierEntry.h"
#include "blocklibs/framework/CMetierLibrary.h"

#include <dlfcn.h>

namespace
{
/// The full path of this module as it was loaded; empty when it cannot be read.
std::string OwnModulePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnModulePath), &info) == 0 || info.dli_fname == nullptr)
        return std::string();
    return info.dli_fname;
}

CMetierEntry& ThisEntry()
{
    static CMetierEntry entry(MetierThisLibrary(), OwnModulePath());
    return entry;
}
} // namespace

extern "C"
{
    int J9DC1A_METIER(uint32_t command, SVersionDll* version, uint32_t /*unused*/,
                      SParamPageList* pages, SDessinMetier* drawing, FCTMET_DES_PARAM* parameters,
                      MetierPicture* pictures, uint32_t recordIndex, SFonctionMetier* function,
                      SModeleLogique* model, SDescParamMetier* parameterDescription,
                      SInitMetier* init, SSlotMetier* slot, void* simulatorModule)
    {
        SMetierCall call;
        call.command = command;
        call.version = version;
        call.pages = pages;
        call.drawing = drawing;
        call.parameters = parameters;
        call.pictures = pictures;
        call.recordIndex = recordIndex;
        call.function = function;
        call.model = model;
        call.parameterDescription = parameterDescription;
        call.init = init;
        call.slot = slot;
        call.simulatorModule = simulatorModule;
        return ThisEntry().Command(call);
    }

    void J9DC1A_SIMU()
    {
        MetierThisLibrary().Routine()();
    }
}
