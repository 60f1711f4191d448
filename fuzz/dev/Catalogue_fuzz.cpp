// The device catalogue on any bytes: it is read or refused with the parser's own error.

#include "FuzzSupport.h"
#include "base/CBaseException.h"
#include "dev/CDevCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path =
        FuzzWriteFile("J9dc15_ctlg.tj9", std::string_view(reinterpret_cast<const char*>(data), size));
    CDevCatalogue catalogue;
    try
    {
        catalogue.LoadCatalogue(path);
    }
    catch (const CBaseException&)
    {
    }
    return 0;
}
