// The text catalogue on any bytes, over a small device catalogue (two controllers and their
// extensions, so that a run reads it quickly): it is read or refused with the parser's own
// error.

#include "FuzzSupport.h"
#include "base/CBaseException.h"
#include "dev/CDevCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path =
        FuzzWriteFile("J9Txtctl_0.tj9", std::string_view(reinterpret_cast<const char*>(data), size));
    CDevCatalogue catalogue;
    if (!catalogue.LoadCatalogue(std::string(J9_SOURCE_DIR) + "/tests/data/dev/small/J9dc15_ctlg.tj9"))
        std::abort();
    catalogue.Close();
    try
    {
        catalogue.LoadTexts(path);
    }
    catch (const CBaseException&)
    {
    }
    return 0;
}
