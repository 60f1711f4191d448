/*
 * Reads the print settings from a stream into a CIhmPrintInfo, field by field in a fixed order.
 * Both public readers run the same body routine, and two switches tell it which optional fields
 * the stream holds. No field is tagged, so a wrong switch would shift the fields that follow.
 * Settings that the form lacks keep the value they had in the target.
 */
#include "app/IhmMessages.h"
#include "base/BaseByteOrder.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/drawing/FctTemplateTokens.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/IhmPrintInfoRecord.h"

#include <bit>
#include <cstdint>

namespace
{

double ReadDouble(CBaseBuffer& stream)
{
    u8 bytes[8];
    // ReadBytes reports a short read through its result, so it is turned into an exception here;
    // otherwise uninitialised bytes would end up in a margin.
    if (stream.ReadBytes(bytes, sizeof bytes) != sizeof bytes)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    // The low half comes first: 1.0, with the bits 0x3FF0000000000000, is stored as 00 00 00 00 00
    // 00 F0 3F. The high half is widened before the shift, since a 32-bit value cannot be shifted
    // by 32.
    const std::uint64_t bits = ReadLittleEndian32(bytes) |
                               (static_cast<std::uint64_t>(ReadLittleEndian32(bytes + 4)) << 32);
    return std::bit_cast<double>(bits);
}

bool ReadFlag(CBaseBuffer& stream)
{
    bool value = false;
    stream.ReadBool(value);
    return value;
}

u8 ReadByte(CBaseBuffer& stream)
{
    u8 value = 0;
    stream.ReadU8(value);
    return value;
}

u32 ReadWord(CBaseBuffer& stream)
{
    u32 value = 0;
    stream.ReadU32(value);
    return value;
}

/// The body shared by every form; the forms differ in the cover switch at the start of the
/// flags and the macro fields at the end.
void ReadBody(CBaseBuffer& stream, CIhmPrintInfo& info, bool withCover, bool withMacroFields)
{
    stream.Skip8();
    // The cast restores the sign: a stored 0xFFFFFFFF becomes -1.
    info.SupervisionSheets = static_cast<s32>(ReadWord(stream));
    info.ProgramSheets = static_cast<s32>(ReadWord(stream));
    if (withCover)
    {
        info.PrintCover = ReadFlag(stream);
    }
    info.PrintDiagram = ReadFlag(stream);
    info.PrintSupervision = ReadFlag(stream);
    info.PrintTables = ReadFlag(stream);
    info.ProgramBackground = ReadFlag(stream);
    info.SupervisionBackground = ReadFlag(stream);
    info.ProgramArea = ReadByte(stream);
    info.SupervisionArea = ReadByte(stream);
    info.LadderTablesAll = ReadFlag(stream);
    info.LadderIoFilter = ReadByte(stream);
    info.LadderTextFilter = ReadByte(stream);
    info.LadderOtherFilter = ReadByte(stream);
    for (double& margin : info.Margins)
    {
        margin = ReadDouble(stream);
    }
    for (std::string& text : info.Templates)
    {
        stream.ReadString(text);
    }
    if (withMacroFields)
    {
        info.PrintMacros = ReadFlag(stream);
        info.MacroBackground = ReadFlag(stream);
        info.MacroArea = ReadByte(stream);
    }
}

} // namespace

void IhmReadPrintInfo(CBaseBuffer& stream, CIhmPrintInfo& info, bool withMacroFields)
{
    ReadBody(stream, info, true, withMacroFields);
}

void IhmReadPrintInfoVersion16(CBaseBuffer& stream, CIhmPrintInfo& info)
{
    ReadBody(stream, info, false, false);
    for (std::string& text : info.Templates)
    {
        // Converts each template in place, once the whole body is read; the lambda supplies
        // message texts by their number.
        FctTemplateTokensToNeutral(text, true, [](u32 number) { return IhmLoadString(number); });
    }
}
