#include "fct/old/FctOldHeaders.h"

#include "shared/SDiagramme.h"

namespace
{

void Map(FctHeaderBytes header, std::span<const u8> stored)
{
    FctCopyHeaderBytes(header, 0, stored, 0, 186);   // text, author, title, version
    header[199] = 2;                                 // program option
    FctCopyHeaderBytes(header, 200, stored, 200, 1); // language
    FctCopyHeaderBytes(header, 204, stored, 204, 1); // restricted access
    FctCopyHeaderBytes(header, 206, stored, 206, 2);
    header[208] = 0;                                 // no communication module
    FctCopyHeaderBytes(header, 210, stored, 210, 3); // cycle factor, watchdog action
    header[214] = 2;                                 // slow input filter
    FctCopyHeaderBytes(header, 215, stored, 215, 1); // date format
}

} // namespace

void FctReadHeaderN7B(CBaseBuffer& stream, SDiagramme& diagram)
{
    FctMapHeader(diagram, Map, FctReadOldSizedRecord(stream, 258));
}
