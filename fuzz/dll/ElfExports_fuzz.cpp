// The export list of a block library's file on any bytes, read before the file is ever loaded:
// every offset, size and index of the file is checked, and only a listed file names functions.

#include "dll/CDllElfExports.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CDllElfExports exports =
        CDllElfExports::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (exports.GetStatus() != CDllElfExports::Status::Listed)
    {
        // Functions are named only for a listed file; an unlisted one may export anything.
        if (!exports.GetFunctions().empty() ||
            exports.MayExport("Metier") != (exports.GetStatus() == CDllElfExports::Status::Unlisted))
            std::abort();
        return 0;
    }
    for (const std::string& name : exports.GetFunctions())
        if (!exports.MayExport(name))
            std::abort();
    return 0;
}
