/*
 * Writes the picture records to the project stream and reads them back in the same order: type
 * code, count, then path, id, length and bytes of each picture. Reading fills a local list and
 * hands it to the store as the last step, which is how a failure part way leaves the old entries
 * in place.
 */
#include "ihm/doc/CIhmImageStore.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "ihm/doc/IhmStreamLimits.h"

CIhmImageStore::CIhmImageStore()
{
    SetType(kTypeCode);
}

bool CIhmImageStore::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(kTypeCode);
        stream.WriteU32(static_cast<u32>(m_entries.size()));
        for (const SEntry& entry : m_entries)
        {
            stream.WriteString(entry.sourcePath);
            stream.WriteU32(entry.id);
            stream.WriteU32(static_cast<u32>(entry.bytes.size()));
            if (!entry.bytes.empty())
            {
                stream.WriteBytes(entry.bytes.data(), static_cast<u32>(entry.bytes.size()));
            }
        }
        return true;
    }
    u32 code = 0;
    stream.ReadU32(code);
    if (code != kTypeCode)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    u32 count = 0;
    stream.ReadU32(count);
    // Each record takes at least its path's NUL and its length word.
    if (count > IhmBytesLeft(stream) / 5)
    {
        // With 20 bytes left a count of 4 goes on to the records and a count of 5 is refused here,
        // before the loop starts.
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    // Records of older files have no id word; their entries keep the id 0.
    const bool withId = stream.GetFormatMinor() >= kFirstVersionWithId;
    std::vector<SEntry> read;
    for (u32 i = 0; i < count; ++i)
    {
        SEntry entry;
        stream.ReadString(entry.sourcePath);
        if (withId)
        {
            stream.ReadU32(entry.id);
        }
        u32 length = 0;
        stream.ReadU32(length);
        // This has to come before the resize, or a damaged length would decide how much memory is
        // requested.
        IhmRequireBytesLeft(stream, length);
        entry.bytes.resize(length);
        if (length != 0 && stream.ReadBytes(entry.bytes.data(), length) != length)
        {
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
        read.push_back(std::move(entry));
    }
    m_entries = std::move(read);
    return true;
}
