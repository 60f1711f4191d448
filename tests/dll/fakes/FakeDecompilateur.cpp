// A fake decompiler: records each call and answers as the test says.
#include "FakeEntries.h"

extern "C"
{
    FakeDecompilControl* GetFakeDecompilControl()
    {
        static FakeDecompilControl control;
        return &control;
    }

    int J9DC45_DECOMPILATEUR(int command, SVersionDll* version, SDiagramme* diagram,
                             const SProgImage* image, void* modLogModule, uint16_t* detail,
                             DecompilAllocCallback allocBlock, DecompilFreeCallback freeBlock)
    {
        return GetFakeDecompilControl()->Enter(
            {command, version, diagram, image, modLogModule, detail, allocBlock, freeBlock});
    }
}
