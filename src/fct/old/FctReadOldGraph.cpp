/*
 * Restores the graph's own record from an old stream. A file stream holds the block and link
 * counters, two list ids and the header, in that order, while for other purposes only the link
 * list id may follow. The header's layout depends on format family and minor.
 */
#include "fct/old/FctReadOldGraph.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/old/FctOldHeaders.h"
#include "shared/SDiagramme.h"

namespace
{

/// Minor number from which the other families store the link container's id.
constexpr u8 kMinorWithLinkList = 13;
constexpr u32 kNoList = 0xFFFFFFFF;

// A combination outside these ranges, such as family 2 from minor 17, reads nothing and leaves the
// header as it is.
void ReadHeader(CBaseBuffer& stream, SDiagramme& diagram)
{
    const u8 family = stream.GetFormatFamily();
    const u8 minor = stream.GetFormatMinor();
    if (family == 2 && minor <= 14)
    {
        FctReadHeaderN7A(stream, diagram);
    }
    else if (family == 2 && minor <= 16)
    {
        FctReadHeaderN7B(stream, diagram);
    }
    else if (family == 1)
    {
        FctReadHeaderJ8(stream, diagram);
    }
    else if (family == 3 && minor <= 19)
    {
        FctReadHeader19(stream, diagram);
    }
}

} // namespace

void FctReadOldGraphRecord(CFctGraphe& graph, CBaseBuffer& stream)
{
    if (stream.GetPurpose() == CBaseBuffer::kPurposeFile)
    {
        // The diagram must exist before ReadHeader, which writes into it.
        if (graph.AllocDiagramme() == 0)
        {
            BaseThrowBufferError(CBaseException::kNotEnoughRoom);
        }
        u16 number = 0;
        stream.ReadU16(number);
        // The counter takes 16 bits in the stream but only its low byte is kept: 300 would become
        // 44.
        graph.SetNextBlockNumber(static_cast<u8>(number));
        u16 label = 0;
        stream.ReadU16(label);
        graph.SetNextLinkLabel(label);
        u32 id = 0;
        stream.ReadU32(id);
        graph.SetOldBlockListId(id);
        stream.ReadU32(id);
        graph.SetMacroDefListId(id);
        ReadHeader(stream, *graph.GetDiagramme());
    }
    u32 links = kNoList;
    // Where the id is not stored, nothing is read and the graph gets kNoList.
    if (stream.GetFormatMinor() >= kMinorWithLinkList && stream.GetFormatFamily() != 1)
    {
        stream.ReadU32(links);
    }
    graph.SetLinkListId(links);
}
