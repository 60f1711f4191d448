/*
 * Writes the print settings in the order in which the reader's shared body takes them back. The
 * record has no field tags, so a field added, dropped or moved here needs the same change in the
 * reader. The cover switch and the macro fields are written unconditionally, so the output fits
 * only a read that expects both.
 */
#include "base/BaseByteOrder.h"
#include "base/CBaseBuffer.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/IhmPrintInfoRecord.h"

#include <bit>
#include <cstdint>

namespace
{

/// An IEEE 754 double as 8 little-endian bytes.
void WriteDouble(CBaseBuffer& stream, double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    u8 bytes[8];
    // The cast keeps the low 32 bits, which go first; for 1.0 they are zero and the second word is
    // 0x3FF00000.
    WriteLittleEndian32(bytes, static_cast<u32>(bits));
    WriteLittleEndian32(bytes + 4, static_cast<u32>(bits >> 32));
    stream.WriteBytes(bytes, sizeof bytes);
}

} // namespace

void IhmWritePrintInfo(CBaseBuffer& stream, const CIhmPrintInfo& info)
{
    stream.WriteU32(static_cast<u32>(info.SupervisionSheets));
    stream.WriteU32(static_cast<u32>(info.ProgramSheets));
    stream.WriteBool(info.PrintCover);
    stream.WriteBool(info.PrintDiagram);
    stream.WriteBool(info.PrintSupervision);
    stream.WriteBool(info.PrintTables);
    stream.WriteBool(info.ProgramBackground);
    stream.WriteBool(info.SupervisionBackground);
    // An area takes one byte, so only values from 0 to 255 survive a round trip.
    stream.WriteU8(static_cast<u8>(info.ProgramArea));
    stream.WriteU8(static_cast<u8>(info.SupervisionArea));
    stream.WriteBool(info.LadderTablesAll);
    stream.WriteU8(info.LadderIoFilter);
    stream.WriteU8(info.LadderTextFilter);
    stream.WriteU8(info.LadderOtherFilter);
    for (double margin : info.Margins)
    {
        WriteDouble(stream, margin);
    }
    for (const std::string& text : info.Templates)
    {
        stream.WriteString(text);
    }
    stream.WriteBool(info.PrintMacros);
    stream.WriteBool(info.MacroBackground);
    stream.WriteU8(static_cast<u8>(info.MacroArea));
}
