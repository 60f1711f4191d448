// A ladder grid record on any bytes (its row count, then the cells little-endian) turned into
// the evaluation table and evaluated over a bit memory taken from the input too: the builder
// ends, never writes past the table, and refuses with a coil count of 0; the evaluation ends.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/ladder/CLdRungEvaluator.h"
#include "libs/simulator/ladder/CLdTableBuilder.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t rows = data[0];
    std::vector<uint16_t> cells(6u * rows);
    std::size_t at = 1;
    for (uint16_t& cell : cells)
    {
        if (at + 1 < size)
            cell = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
        at += 2;
    }
    // The table with guard bytes behind it.
    std::vector<uint8_t> bytes(kTabLadderSize + 16, 0xA5);
    CLdEvalTable table(std::span(bytes.data(), kTabLadderSize));
    const bool built = CLdTableBuilder::Build(cells, rows, table);
    for (std::size_t i = kTabLadderSize; i < bytes.size(); ++i)
        if (bytes[i] != 0xA5)
            std::abort();
    if (!built && table.CoilCount() != 0)
        std::abort();
    std::array<uint8_t, kBitMemorySize> bits{};
    if (at < size)
        std::memcpy(bits.data(), data + at, std::min(size - at, std::size_t{128}));
    CLdRungEvaluator::Evaluate(table, bits);
    if ((bits[0] & 0x03) != 0x02)
        std::abort(); // constant bits 0 and 1
    return 0;
}
