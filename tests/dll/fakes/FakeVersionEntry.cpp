// A fake simulator or shared-variable library: the entry named by J9_FAKE_ENTRY records each
// call and answers as the test says.
#include "FakeEntries.h"

extern "C"
{
    FakeVersionControl* GetFakeVersionControl()
    {
        static FakeVersionControl control;
        return &control;
    }

    int J9_FAKE_ENTRY(unsigned command, SVersionDll* version)
    {
        return GetFakeVersionControl()->Enter({command, version});
    }
}
