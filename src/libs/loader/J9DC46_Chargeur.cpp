// The exported entry of J9DC46_Chargeur.so: the library's state is its one loader object, built
// when the shared object is loaded and kept until it is unloaded.
#include "libs/loader/CLoader.h"
#include "shared/ChargeurEntry.h"

namespace
{
// Shared by the calls of the entry, so what one command leaves in the loader's state, such as the
// controller descriptor, is what the next one finds.
CLoader g_loader;
} // namespace

// C linkage keeps the exported name unmangled, so a host can look it up by name. The name then
// carries no types, so the order and types of the arguments must match the host's declaration
// exactly.
extern "C" int J9DC46_CHARGEUR(int target, int command, uint8_t* buffer, SVersionDll* version,
                               SProgImage* image, SImageModuleComm* moduleImage,
                               SListeMetiers* libraries, SListeMetiersCible* targetLibraries,
                               const SFirmware* firmware, const SFirmware* moduleFirmware,
                               SFaceAvant* frontPanel, SValeursCible* values, SModifsCible* changes,
                               uint8_t* header, SHorlogeCible* clock, SLienComm* link,
                               const SModeleControleur* controller,
                               ChargeurProgressCallback progress, void* modLogModule,
                               void* simuFbdModule, void* simuLdModule, void* commModule)
{
    // Gives the handlers one parameter in place of the long argument list. Pointers are passed on
    // unchecked: ReadClock, for one, refuses a null clock itself and otherwise fills the caller's
    // structure.
    SLoaderCall call;
    call.target = target;
    call.command = command;
    call.buffer = buffer;
    call.version = version;
    call.image = image;
    call.moduleImage = moduleImage;
    call.libraries = libraries;
    call.targetLibraries = targetLibraries;
    call.firmware = firmware;
    call.moduleFirmware = moduleFirmware;
    call.frontPanel = frontPanel;
    call.values = values;
    call.changes = changes;
    call.header = header;
    call.clock = clock;
    call.link = link;
    call.controller = controller;
    call.progress = progress;
    call.modLogModule = modLogModule;
    call.simuFbdModule = simuFbdModule;
    call.simuLdModule = simuLdModule;
    call.commModule = commModule;
    return g_loader.Execute(call);
}
