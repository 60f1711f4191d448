// An operating file of any bytes, read through the load the print job's check and printout
// share, then paginated as lines of the fixed-pitch font: no line holds a control character
// other than the tab, every line lands on exactly one page, in order.

#include "FuzzSupport.h"

#include "ihm/doc/CIhmOperatingFile.h"
#include "ihm/doc/IhmReportLayout.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path =
        FuzzWriteFile("operating.txt", {reinterpret_cast<const char*>(data), size});
    CIhmOperatingFile file;
    if (!file.LoadFile(path))
        std::abort();
    std::vector<SIhmReportBlock> blocks;
    for (const std::string& line : file.GetLines())
    {
        for (char c : line)
        {
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                std::abort();
        }
        // A line as tall as its wrapped length at 80 characters a row of 12 units.
        const int rows = 1 + static_cast<int>(line.size() / 80);
        blocks.push_back({EIhmReportBlock::kItem, 12 * rows, 1, static_cast<int>(blocks.size())});
    }
    const std::vector<SIhmReportPage> pages = IhmPaginateReport(blocks, 600);
    int next = 0;
    for (const SIhmReportPage& page : pages)
    {
        if (page.Blocks.empty())
            std::abort();
        for (const SIhmPlacedBlock& placed : page.Blocks)
        {
            if (placed.Block != next++)
                std::abort();
        }
    }
    if (next != static_cast<int>(blocks.size()))
        std::abort();
    return 0;
}
