// A fake monitoring library: records each call, with the simulated inputs as they were on
// entry, and answers as the test says.
#include "FakeEntries.h"

extern "C"
{
    FakeMonitorControl* GetFakeMonitorControl()
    {
        static FakeMonitorControl control;
        return &control;
    }

    int J9DC43_MONITOR(int target, int command, SVersionDll* version, SBlocDiagramme** blocks,
                       SFaceAvant* frontPanel, SValeursCible* values, SLienComm* link,
                       const SModeleControleur* controller, const SSimulatedInputs* inputs,
                       void* modLogModule, void* simuFbdModule, void* simuLdModule,
                       void* loaderModule, void* commModule)
    {
        SFakeMonitorCall call{target, command,    version, blocks, frontPanel, values,
                              link,   controller, inputs,  {},     {}};
        if (inputs != nullptr)
            call.inputsOnEntry = *inputs;
        call.modules = {modLogModule, simuFbdModule, simuLdModule, loaderModule, commModule};
        return GetFakeMonitorControl()->Enter(call);
    }
}
