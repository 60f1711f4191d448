// The controller's block-library list on any bytes: never more records than the count says or
// than the bytes hold whole, and each record the bytes at its place.
#include "ihm/doc/IhmControllerLibraryList.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<SMetierCible> records = IhmReadControllerLibraryList(data, size);
    if (size < 2)
    {
        if (!records.empty())
            std::abort();
        return 0;
    }
    if (records.size() > data[0] || 2 + records.size() * sizeof(SMetierCible) > size)
        std::abort();
    if (records.size() != std::min<size_t>(data[0], (size - 2) / sizeof(SMetierCible)))
        std::abort();
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        if (std::memcmp(&records[i], data + 2 + i * sizeof(SMetierCible), sizeof(SMetierCible)) !=
            0)
            std::abort();
        const u16 number = IhmLibraryNumber(records[i]);
        if ((number & 0xFF) != data[2 + i * sizeof(SMetierCible)])
            std::abort();
    }
    return 0;
}
