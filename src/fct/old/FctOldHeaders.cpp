/*
 * Reads a stored record preceded by its size and carries parts of it into the diagram's header.
 * The mapping works on a copy of the header bytes that starts from the current contents, so a byte
 * the mapping leaves alone keeps its value when the copy is written back.
 */
#include "fct/old/FctOldHeaders.h"

#include "base/CBaseBuffer.h"
#include "shared/SDiagramme.h"

#include <array>
#include <cstring>

namespace
{

constexpr std::size_t kHeaderSize = 516;

} // namespace

std::vector<u8> FctReadOldSizedRecord(CBaseBuffer& stream, u16 expected)
{
    u16 size = 0;
    stream.ReadU16(size);
    if (size != expected)
    {
        stream.Skip(size);
        return {};
    }
    std::vector<u8> stored(size);
    stream.ReadBytes(stored.data(), size);
    return stored;
}

void FctMapHeader(SDiagramme& diagram, void (*map)(FctHeaderBytes, std::span<const u8>),
                  std::span<const u8> stored)
{
    if (stored.empty())
    {
        return;
    }
    std::array<u8, kHeaderSize> header{};
    std::memcpy(header.data(), &diagram, kHeaderSize);
    map(header, stored);
    std::memcpy(&diagram, header.data(), kHeaderSize);
}

void FctCopyHeaderBytes(FctHeaderBytes header, std::size_t to, std::span<const u8> stored,
                        std::size_t from, std::size_t count)
{
    // A range that overruns either side is dropped whole, not cut short, and the header bytes at
    // its destination stay as they were.
    if (to + count <= header.size() && from + count <= stored.size())
    {
        std::memcpy(header.data() + to, stored.data() + from, count);
    }
}
