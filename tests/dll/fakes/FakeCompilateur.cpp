// A fake compiler: records each call and answers as the test says (the test's behaviour may
// call the wait callback and poll the interrupt flag as the real compiler does).
#include "FakeEntries.h"

extern "C"
{
    FakeCompilControl* GetFakeCompilControl()
    {
        static FakeCompilControl control;
        return &control;
    }

    int J9DC42_COMPILATEUR(int command, SVersionDll* version, SDiagramme* diagram,
                           const SModeleControleur* controller, const SModeleExtension* extension1,
                           const SModeleExtension* extension2, const SModeleExtension* extension3,
                           SProgImage* image, SCompilRapport* report,
                           const SCompilIndexChars* indexChars, int stepLimit,
                           CompilWaitCallback waitCallback,
                           const std::atomic<int32_t>* interruptFlag, void* modLogModule)
    {
        return GetFakeCompilControl()->Enter({command,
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
                                              modLogModule});
    }
}
