// A fake serial link library: records each call and answers as the test says.
#include "FakeEntries.h"

extern "C"
{
    FakeCommControl* GetFakeCommControl()
    {
        static FakeCommControl control;
        return &control;
    }

    int J9DC47_COMM(int slave, int command, SVersionDll* version, SLienComm* link, int timeoutMs,
                    int attempts, int byteCount, uint32_t address, uint8_t* data)
    {
        return GetFakeCommControl()->Enter(
            {slave, command, version, link, timeoutMs, attempts, byteCount, address, data});
    }
}
