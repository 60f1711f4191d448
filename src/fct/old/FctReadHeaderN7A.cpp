#include "fct/old/FctOldHeaders.h"

#include "shared/SDiagramme.h"

namespace
{

void Map(FctHeaderBytes header, std::span<const u8> stored)
{
    FctCopyHeaderBytes(header, 0, stored, 0, 184);   // text, author, title
    FctCopyHeaderBytes(header, 184, stored, 192, 2); // version major, minor
    header[199] = 2;                                 // program option
    FctCopyHeaderBytes(header, 200, stored, 228, 1); // language
    FctCopyHeaderBytes(header, 204, stored, 194, 1); // restricted access
    FctCopyHeaderBytes(header, 206, stored, 202, 2);
    header[208] = 0;                                 // no communication module
    FctCopyHeaderBytes(header, 210, stored, 198, 2); // cycle factor
    FctCopyHeaderBytes(header, 212, stored, 200, 1); // watchdog action
    FctCopyHeaderBytes(header, 213, stored, 204, 1); // PWM frequency
    header[214] = 2;                                 // slow input filter
    FctCopyHeaderBytes(header, 215, stored, 206, 1); // date format
}

} // namespace

void FctReadHeaderN7A(CBaseBuffer& stream, SDiagramme& diagram)
{
    FctMapHeader(diagram, Map, FctReadOldSizedRecord(stream, 260));
}
