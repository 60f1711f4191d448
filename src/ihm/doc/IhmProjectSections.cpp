/*
 * Reads the sections of a project body into the parts that SIhmProjectContent points to. Nothing
 * in the stream names a section, so the readers must be called in file order;
 * IhmReadFromProgramBlock holds the tail from the program block to the objects. Communication
 * settings, colours and the program block are gathered in locals and stored only when complete, so
 * an exception midway leaves those targets as they were. The history, print settings, pictures and
 * controller are read straight into their own objects. The objects come last, and the end of the
 * graph is checked before the load is closed.
 */
#include "ihm/doc/IhmProjectSections.h"

#include "base/BaseLoader.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "base/CBaseGestHisto.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxGestBitmap.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmStreamLimits.h"
#include "ihm/doc/SIhmCommSettings.h"
#include "shared/SProgImage.h"

#include <cstring>

namespace
{

constexpr u16 kRuleCount = 6;
constexpr u8 kFirstVersionWithCompileOption = 32;

u8 ReadByte(CBaseBuffer& stream)
{
    u8 value = 0;
    stream.ReadU8(value);
    return value;
}

u16 ReadWord16(CBaseBuffer& stream)
{
    u16 value = 0;
    stream.ReadU16(value);
    return value;
}

u32 ReadWord32(CBaseBuffer& stream)
{
    u32 value = 0;
    stream.ReadU32(value);
    return value;
}

/// 0xFFFF is the position "not shown".
int Position(u16 stored)
{
    // The result is an int so that -1 stays apart from real positions, which run up to 65534.
    return stored == 0xFFFF ? -1 : stored;
}

/// The first file version whose program graph is stored as today.
constexpr u8 kFirstVersionOfTodaysGraph = 20;
constexpr u32 kTypeMemberList = 0x20000000;

/// Records carry no length: a file cut between two records reads as a shorter list of them.
/// Today's graph ends its body with the member list of its macro definitions' container:
/// u32 type, u32 id, u32 owner, u16 count and the count's ids. The body was whole when its
/// last bytes are that list.
bool EndsWithTheGraph(CBaseBuffer& stream, const CFctGraphe& graph)
{
    // Graphs stored before version 20 are accepted without the test.
    if (stream.GetFormatMinor() < kFirstVersionOfTodaysGraph)
    {
        return true;
    }
    const auto* definitions =
        dynamic_cast<const CBaseGestObjet*>(BaseFindLoadedObject(graph.GetMacroDefListId()));
    auto* file = dynamic_cast<CBaseFile*>(&stream);
    // Looking back needs a real file, so another kind of stream counts as incomplete, as does a
    // container that was not loaded.
    if (definitions == nullptr || file == nullptr)
    {
        return false;
    }
    const u32 end = file->GetPosition();
    // The fixed fields take 4 + 4 + 4 + 2 = 14 bytes. With 3 macro definitions the list is 26
    // bytes long and must start 26 bytes before the end.
    const u32 listSize = 14 + 4 * static_cast<u32>(definitions->GetCount());
    // Without this test the unsigned subtraction below would wrap round for a very short file.
    if (end < listSize)
    {
        return false;
    }
    // Skip moves on from the current position, so the rewind is what makes the offset absolute.
    file->Rewind();
    file->Skip(end - listSize);
    const u32 type = ReadWord32(stream);
    ReadWord32(stream);
    const u32 owner = ReadWord32(stream);
    // Puts the position back where loading left it, so the check does not disturb later reads.
    file->Rewind();
    file->Skip(end);
    return type == kTypeMemberList && owner == graph.GetMacroDefListId();
}

} // namespace

void IhmReadCommSection(CBaseBuffer& stream, SIhmProjectContent& content)
{
    SIhmCommSettings read;
    read.programRecipients.SerializeFlat(stream);
    read.alarm1Recipients.SerializeFlat(stream);
    read.alarm2Recipients.SerializeFlat(stream);
    read.maxStationNameLength = ReadWord16(stream);
    read.maxEmailLength = ReadWord16(stream);
    read.alarm1Conditions = ReadByte(stream);
    read.alarm2Conditions = ReadByte(stream);
    stream.ReadString(read.alarm1Subject);
    stream.ReadString(read.alarm2Subject);
    stream.ReadString(read.alarm1Body);
    stream.ReadString(read.alarm2Body);
    read.alarm1ErrorPosition = Position(ReadWord16(stream));
    read.alarm2ErrorPosition = Position(ReadWord16(stream));
    *content.comm = read;
}

void IhmReadHistorySection(CBaseBuffer& stream, SIhmProjectContent& content)
{
    content.history->Serialize(stream);
}

void IhmReadPrintSection(CBaseBuffer& stream, SIhmProjectContent& content)
{
    content.printInfo->Serialize(stream);
}

void IhmReadPrintSection16(CBaseBuffer& stream, SIhmProjectContent& content)
{
    content.printInfo->ReadVersion16(stream);
}

void IhmReadImageStoreSection(CBaseBuffer& stream, SIhmProjectContent& content)
{
    // A snapshot goes straight on to the colours; reading pictures here would consume their bytes.
    if (!content.snapshot)
    {
        content.imageStore->Serialize(stream);
    }
}

void IhmReadColoursSection(CBaseBuffer& stream, SIhmProjectContent& content)
{
    std::array<u32, 6> colours{};
    for (u32& colour : colours)
    {
        colour = ReadWord32(stream);
    }
    *content.colours = colours;
}

void IhmReadProgramBlock(CBaseBuffer& stream, SIhmProjectContent& content, u8 version)
{
    std::string comment;
    stream.ReadString(comment);
    const u16 count = ReadWord16(stream);
    // Starts from the document's own rule, so a file with another count leaves it unchanged by the
    // assignment at the end.
    std::array<u8, 6> rule = *content.summerTimeRule;
    if (count == kRuleCount)
    {
        for (int index : kIhmRuleFileOrder)
        {
            // The file keeps the bytes in the order of kIhmRuleFileOrder, so each goes to the
            // index named there rather than to the next place.
            rule[static_cast<std::size_t>(index)] = ReadByte(stream);
        }
    }
    else
    {
        // The count is taken as a number of bytes, and passing over them keeps the following
        // fields aligned.
        stream.Skip(count);
    }
    // The value is dropped; the read only moves the stream past the word.
    ReadWord32(stream);
    // Before version 32 this word is absent, and reading it would eat the start of the controller
    // section. Such files set the option to 0 instead of keeping the document's value.
    const int compileOption =
        version >= kFirstVersionWithCompileOption ? static_cast<int>(ReadWord32(stream)) : 0;
    *content.comment = comment;
    *content.summerTimeRule = rule;
    *content.compileOption = compileOption;
}

void IhmReadControllerSection(CBaseBuffer& stream, SIhmProjectContent& content)
{
    content.controller->Serialize(stream);
}

void IhmReadRawImage(CBaseBuffer& stream, SIhmProjectContent& content)
{
    const u32 size = ReadWord32(stream);
    // Checked before the size is used, so that a damaged size is refused before it drives a read
    // or a skip.
    IhmRequireBytesLeft(stream, size);
    // The image is kept only when its size matches the structure exactly and the caller supplied a
    // place for it. In other cases it is skipped, so that the objects still start at the right
    // byte.
    if (size == sizeof(SProgImage) && content.programImage != nullptr)
    {
        if (stream.ReadBytes(content.programImage, size) != size)
        {
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
        return;
    }
    stream.Skip(size);
}

void IhmReadObjects(CBaseBuffer& stream, SIhmProjectContent& content)
{
    // Cleared first, so that a graph read by an earlier load cannot satisfy the test below.
    content.document->SetGraphRead(false);
    BaseLoadObjects(stream, 0, content.document);
    // The graph pointer is dereferenced here, so the caller must set it before the objects are
    // read.
    if (!content.document->WasGraphRead() || !EndsWithTheGraph(stream, *content.graph))
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    BaseEndLoad(stream);
}

// Returns false when a partial read stops after the controller and true once the objects are
// loaded. Damaged data is reported by an exception, not by the result.
bool IhmReadFromProgramBlock(CBaseBuffer& stream, SIhmProjectContent& content,
                             const SIhmBodyReading& how)
{
    IhmReadProgramBlock(stream, content, how.version);
    IhmReadControllerSection(stream, content);
    if (content.partial)
    {
        return false;
    }
    if (how.rawImage)
    {
        IhmReadRawImage(stream, content);
    }
    IhmReadObjects(stream, content);
    return true;
}
