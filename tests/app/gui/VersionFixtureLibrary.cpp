// A tiny library for the version helper's tests: its "DllGetVersion" reports 2.5, or fails, or
// the library has no such entry, as the build defines say.
#include "shared/SDllVersionInfo.h"

#if defined(J9_WITHOUT_VERSION_ENTRY)
extern "C" __attribute__((visibility("default"))) int J9TEST_OTHER_ENTRY()
{
    return 0;
}
#else
extern "C" __attribute__((visibility("default"))) int DllGetVersion(SDllVersionInfo* info)
{
    if (info == nullptr || info->size != sizeof(SDllVersionInfo))
        return 1;
#if defined(J9_VERSION_CALL_FAILS)
    return 1;
#else
    info->major = 2;
    info->minor = 5;
    return 0;
#endif
}
#endif
