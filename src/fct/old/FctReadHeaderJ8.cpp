#include "fct/old/FctOldHeaders.h"

#include "shared/SDiagramme.h"

namespace
{

void Map(FctHeaderBytes header, std::span<const u8> stored)
{
    FctCopyHeaderBytes(header, 0, stored, 0, 184);   // text, author, title
    FctCopyHeaderBytes(header, 184, stored, 192, 2); // version major, minor
    FctCopyHeaderBytes(header, 210, stored, 200, 2); // cycle factor
    header[213] = 1;                                 // PWM frequency
    FctCopyHeaderBytes(header, 215, stored, 229, 1); // date format
}

} // namespace

void FctReadHeaderJ8(CBaseBuffer& stream, SDiagramme& diagram)
{
    FctMapHeader(diagram, Map, FctReadOldSizedRecord(stream, 258));
}
