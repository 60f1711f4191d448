// The command line with parameters of any bytes (split at NUL bytes): every parameter is a
// switch, a file to compile or the file to open, and each file kept is one of the parameters,
// a relative one in the current folder.

#include "app/CIhmCommandLineInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    CIhmCommandLineInfo info;
    info.ParseCommandLine(arguments);
    size_t longest = 0;
    for (const std::string& argument : arguments)
        longest = std::max(longest, argument.size());
    if (info.GetFileName().size() > longest || info.GetBatchFiles().size() > arguments.size())
        std::abort();
    g_CommandLineSwitches = {};
    return 0;
}
