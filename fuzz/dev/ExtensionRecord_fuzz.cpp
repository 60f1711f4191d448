// The stored extension of a project on any bytes, for every format family and
// minor number: read, or refused with a stream error; what is read keeps its
// connection counts within their tables.

#include "DeviceRecordFuzz.h"
#include "dev/CDevExtension.h"
#include "shared/SModeleExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzDeviceRecord<CDevExtension>(data, size);
}
