#include "fct/old/FctOldHeaders.h"

#include "shared/SDiagramme.h"

namespace
{

void Map(FctHeaderBytes header, std::span<const u8> stored)
{
    FctCopyHeaderBytes(header, 0, stored, 0, 186);   // text, author, title, version
    header[199] = 2;                                 // program option
    FctCopyHeaderBytes(header, 200, stored, 200, 1); // language
    header[204] = stored[204] & 0x0F;                // restricted access, four bits only
    FctCopyHeaderBytes(header, 206, stored, 206, 2);
    FctCopyHeaderBytes(header, 208, stored, 208, 1); // communication module
    // Cycle factor, watchdog action, PWM frequency, input filter, date format.
    FctCopyHeaderBytes(header, 210, stored, 210, 6);
    FctCopyHeaderBytes(header, 252, stored, 252, 4);
}

} // namespace

void FctReadHeader19(CBaseBuffer& stream, SDiagramme& diagram)
{
    FctMapHeader(diagram, Map, FctReadOldSizedRecord(stream, 514));
}
