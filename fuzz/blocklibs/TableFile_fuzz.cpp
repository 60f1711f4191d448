// Fuzz target of block 1012's table file, as its page reads a file the user chose: an accepted
// file gives 1 to 50 points whose x values never decrease, the points past the count repeating
// the point with the greatest x; a refused one gives nothing.
#include "blocklibs/01012/CTableFile.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<S1012Table> table =
        CTableFile::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!table)
        return 0;
    if (table->count < 1 || table->count > k1012Points)
        std::abort();
    int greatest = 0;
    for (int i = 1; i < k1012Points; ++i)
    {
        if (table->x[static_cast<std::size_t>(i)] < table->x[static_cast<std::size_t>(i - 1)])
            std::abort();
        if (i < table->count &&
            table->x[static_cast<std::size_t>(i)] > table->x[static_cast<std::size_t>(greatest)])
            greatest = i;
    }
    for (int i = table->count; i < k1012Points; ++i)
    {
        if (table->x[static_cast<std::size_t>(i)] != table->x[static_cast<std::size_t>(greatest)] ||
            table->y[static_cast<std::size_t>(i)] != table->y[static_cast<std::size_t>(greatest)])
            std::abort();
    }
    return 0;
}
