// The stored controller of a project on any bytes, for every format family and
// minor number: read, or refused with a stream error; what is read keeps its
// connection counts within their tables.

#include "DeviceRecordFuzz.h"
#include "dev/CDevJ9.h"
#include "shared/SModeleControleur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzDeviceRecord<CDevJ9>(data, size);
}
