/*
 * Keeps the encoded bytes of one picture beside its decoded form, and moves those bytes between an
 * image file, a project stream and memory. Both ways in, LoadFromFile and ReadBits, replace the
 * byte copy first and decode it afterwards, so the decoded picture follows the bytes. Ids come
 * from a counter shared by the whole run, which is raised past any id given or read. Users are
 * kept as bare addresses that are counted and compared here, not followed.
 */
#include "gfx/CGfxBitmapInfo.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "gfx/GfxDrawing.h"
#include "platform/FileContent.h"

#include <algorithm>

namespace
{

/// The first file version whose records hold the picture id.
constexpr u8 kVersionWithId = 10;
/// Bytes read from the stream at once: a length past the stream's end fails before a buffer
/// of that length is made.
constexpr u32 kReadChunk = 65536;

u32 g_nextPictureId = 1;

} // namespace

CGfxBitmapInfo::CGfxBitmapInfo() : m_id(g_nextPictureId++) {}

CGfxBitmapInfo::CGfxBitmapInfo(u32 id) : m_id(id)
{
    // With the counter at 5, a picture given id 9 moves it to 10, and one given id 3 leaves it at
    // 5.
    g_nextPictureId = std::max(g_nextPictureId, id + 1);
}

bool CGfxBitmapInfo::LoadFromFile(const std::string& path)
{
    std::string content;
    if (!ReadWholeFile(path, content))
    {
        m_bytes.clear();
        m_picture = QImage();
        IhmMessageBoxFormat(kTextFileError, path.c_str(), MB_ICONERROR);
        return false;
    }
    m_bytes.assign(content.begin(), content.end());
    LoadPicture();
    return true;
}

void CGfxBitmapInfo::LoadPicture()
{
    m_picture = GfxDecodePicture(m_bytes);
}

POINT CGfxBitmapInfo::GetPixelSize() const
{
    return GfxGetBitmapSize(m_picture);
}

bool CGfxBitmapInfo::IsSame(const CGfxBitmapInfo& other) const
{
    return m_sourcePath == other.m_sourcePath && m_bytes == other.m_bytes;
}

void CGfxBitmapInfo::AddUser(CBaseObjet* user)
{
    // The same user added twice stands twice in the list, and RemoveUser takes off one entry per
    // call, so the calls must be paired.
    m_users.push_back(user);
}

void CGfxBitmapInfo::RemoveUser(CBaseObjet* user)
{
    const auto found = std::find(m_users.begin(), m_users.end(), user);
    if (found != m_users.end())
    {
        m_users.erase(found);
    }
}

void CGfxBitmapInfo::AddUser(CFctBase* block)
{
    m_users.push_back(block);
}

void CGfxBitmapInfo::RemoveUser(CFctBase* block)
{
    // The list holds untyped addresses. A block must leave through the overload that added it,
    // because its CBaseObjet address may differ from its CFctBase one.
    const auto found = std::find(m_users.begin(), m_users.end(), block);
    if (found != m_users.end())
    {
        m_users.erase(found);
    }
}

bool CGfxBitmapInfo::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteString(m_sourcePath);
        stream.WriteU32(m_id);
        WriteBits(stream);
        return true;
    }
    stream.ReadString(m_sourcePath);
    if (stream.GetFormatMinor() >= kVersionWithId)
    {
        stream.ReadU32(m_id);
        // A later entry of the run never takes an id read from a project.
        g_nextPictureId = std::max(g_nextPictureId, m_id + 1);
    }
    ReadBits(stream);
    return true;
}

void CGfxBitmapInfo::ReadBits(CBaseBuffer& stream)
{
    u32 length = 0;
    stream.ReadU32(length);
    m_bytes.clear();
    // A length of 150000 is read in steps of 65536, 65536 and 18928 bytes.
    while (length > 0)
    {
        const u32 chunk = std::min(length, kReadChunk);
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + chunk);
        stream.ReadBytes(m_bytes.data() + at, chunk);
        length -= chunk;
    }
    LoadPicture();
}

void CGfxBitmapInfo::WriteBits(CBaseBuffer& stream) const
{
    stream.WriteU32(static_cast<u32>(m_bytes.size()));
    if (!m_bytes.empty())
    {
        stream.WriteBytes(m_bytes.data(), static_cast<u32>(m_bytes.size()));
    }
}
