// A fake loader: records each call, with its small buffer and the one-attempt flag as they were
// on entry, and answers as the test says.
#include "FakeEntries.h"

#include <cstring>

// Both exports work on one control block: a test looks the getter up by name, which is why the
// names need C linkage, sets a behaviour there, and the loader entry then passes its calls through
// that same block.
extern "C"
{
    FakeChargeurControl* GetFakeChargeurControl()
    {
        // Built on the first call and owned by this library, so the pointer must not be used after
        // the library is unloaded.
        static FakeChargeurControl control;
        return &control;
    }

    int J9DC46_CHARGEUR(int target, int command, uint8_t* buffer, SVersionDll* version,
                        SProgImage* image, SImageModuleComm* moduleImage, SListeMetiers* libraries,
                        SListeMetiersCible* targetLibraries, const SFirmware* firmware,
                        const SFirmware* moduleFirmware, SFaceAvant* frontPanel,
                        SValeursCible* values, SModifsCible* changes, uint8_t* header,
                        SHorlogeCible* clock, SLienComm* link, const SModeleControleur* controller,
                        ChargeurProgressCallback progress, void* modLogModule, void* simuFbdModule,
                        void* simuLdModule, void* commModule)
    {
        // The values are positional and must follow the field order of SFakeChargeurCall; the
        // empty braces zero the buffer copy, which stays so for a null buffer.
        SFakeChargeurCall call{target,
                               command,
                               buffer,
                               version,
                               image,
                               moduleImage,
                               libraries,
                               targetLibraries,
                               firmware,
                               moduleFirmware,
                               frontPanel,
                               values,
                               changes,
                               header,
                               clock,
                               link,
                               controller,
                               progress,
                               {modLogModule, simuFbdModule, simuLdModule, commModule},
                               {},
                               link != nullptr ? link->oneAttempt : 0u};
        // Copies 128 bytes whatever the command, so a non-null buffer must be at least that long.
        if (buffer != nullptr)
            std::memcpy(call.bufferOnEntry.data(), buffer, call.bufferOnEntry.size());
        // Called last, since the behaviour may overwrite the buffer or link.
        return GetFakeChargeurControl()->Enter(call);
    }
}
