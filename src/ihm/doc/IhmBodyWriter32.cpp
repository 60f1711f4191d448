/*
 * Writes a project body to a stream as sections placed back to back, from the communication
 * settings to the graph. The order of the calls is the file layout and must match the order in
 * which the version 32 body is read. Snapshots take the same path, without the pictures.
 */
#include "base/CBaseBuffer.h"
#include "base/CBaseGestHisto.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxGestBitmap.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectSections.h"
#include "ihm/doc/SIhmCommSettings.h"

namespace
{

constexpr u16 kRuleCount = 6;

void WriteCommSettings(CBaseBuffer& stream, SIhmCommSettings& comm)
{
    comm.programRecipients.SerializeFlat(stream);
    comm.alarm1Recipients.SerializeFlat(stream);
    comm.alarm2Recipients.SerializeFlat(stream);
    stream.WriteU16(comm.maxStationNameLength);
    stream.WriteU16(comm.maxEmailLength);
    stream.WriteU8(comm.alarm1Conditions);
    stream.WriteU8(comm.alarm2Conditions);
    stream.WriteString(comm.alarm1Subject);
    stream.WriteString(comm.alarm2Subject);
    stream.WriteString(comm.alarm1Body);
    stream.WriteString(comm.alarm2Body);
    stream.WriteU16(static_cast<u16>(comm.alarm1ErrorPosition));
    stream.WriteU16(static_cast<u16>(comm.alarm2ErrorPosition));
}

void WriteProgramBlock(CBaseBuffer& stream, const SIhmProjectContent& content)
{
    stream.WriteString(*content.comment);
    // The count precedes the bytes, so it must equal the number of entries in kIhmRuleFileOrder,
    // which also sets their order.
    stream.WriteU16(kRuleCount);
    for (int index : kIhmRuleFileOrder)
    {
        stream.WriteU8((*content.summerTimeRule)[static_cast<std::size_t>(index)]);
    }
    stream.WriteU32(content.uiLanguageIndex);
    stream.WriteU32(static_cast<u32>(*content.compileOption));
}

} // namespace

void IhmWriteBody32(CBaseBuffer& stream, const SIhmProjectContent& content)
{
    WriteCommSettings(stream, *content.comm);
    content.history->Serialize(stream);
    content.printInfo->Serialize(stream);
    // A snapshot has no picture section: the colours follow the print settings directly, and its
    // reader must expect that.
    if (!content.snapshot)
    {
        content.imageStore->Serialize(stream);
    }
    for (u32 colour : *content.colours)
    {
        stream.WriteU32(colour);
    }
    WriteProgramBlock(stream, content);
    content.controller->Serialize(stream);
    // No count is written here, so reading back needs the same views in the same order.
    for (CIhmViewObject* view : content.views)
    {
        view->Serialize(stream);
    }
    content.graph->Serialize(stream);
}
