/*
 * Implements the stream operations over one file object, on disk or in memory, which
 * CreateFileObject, Open and Create replace. Integers wider than a byte are encoded in a small
 * little-endian array; WriteAll and ReadExactly then move the bytes and put the position back when
 * the transfer throws. Operations on the content reach the file through OpenFile, which turns an
 * absent or closed file into exception code 1, whereas IsAtEnd and GetPosition answer for that
 * state without throwing. ReadString and ReadLine read ahead in chunks, then seek back to just
 * after the terminator they found.
 */
#include "base/CBaseFile.h"

#include "base/BaseByteOrder.h"
#include "base/CBaseDiskFile.h"
#include "base/CBaseException.h"
#include "base/CBaseMemoryFile.h"

#include <array>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// ReadString looks for the NUL in steps of this many bytes.
constexpr std::size_t kStringStep = 256;
} // namespace

CBaseFile::CBaseFile(bool storing) : CBaseFile(storing, false) {}

CBaseFile::CBaseFile(bool storing, bool inMemory)
    : CBaseBuffer(storing, kPurposeFile), m_inMemory(inMemory)
{
    SetType(kTypeCode);
}

CBaseFile::~CBaseFile()
{
    Close();
}

bool CBaseFile::CreateFileObject(u32 growBytes)
{
    if (m_inMemory)
    {
        m_file = std::make_unique<CBaseMemoryFile>(growBytes);
    }
    else
    {
        m_file = std::make_unique<CBaseDiskFile>();
    }
    // Recorded offsets belong to the file object just replaced and would point into unrelated
    // data.
    ClearPositions();
    return true;
}

bool CBaseFile::Open(const std::string& path, std::error_code& error)
{
    CreateFileObject(kGrowBytes);
    auto* const disk = dynamic_cast<CBaseDiskFile*>(m_file.get());
    // An in-memory stream holds a CBaseMemoryFile here, so the cast gives null and the path is
    // never used.
    if (disk == nullptr)
    {
        error = std::make_error_code(std::errc::operation_not_supported);
        return false;
    }
    return disk->Open(path, IsStoring(), error);
}

bool CBaseFile::Create(const std::string& path, std::error_code& error)
{
    CreateFileObject(kGrowBytes);
    auto* const disk = dynamic_cast<CBaseDiskFile*>(m_file.get());
    if (disk == nullptr)
    {
        error = std::make_error_code(std::errc::operation_not_supported);
        return false;
    }
    return disk->Create(path, error);
}

bool CBaseFile::Close()
{
    if (m_file != nullptr && m_file->IsOpen())
    {
        // The file object itself is kept, so a disk file's path stays available to GetFileName,
        // GetModificationTime and DeleteFile.
        m_file->Close();
    }
    return true;
}

CBaseFileObject& CBaseFile::OpenFile() const
{
    if (m_file == nullptr || !m_file->IsOpen())
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    return *m_file;
}

void CBaseFile::RestorePosition(u32 position)
{
    OpenFile().Seek(position);
}

void CBaseFile::RequireRemaining(std::uint64_t n) const
{
    const CBaseFileObject& file = OpenFile();
    const std::uint64_t position = file.GetPosition();
    const std::uint64_t length = file.GetLength();
    // The position is compared first because the subtraction is unsigned: position 12 in a file of
    // length 10 would wrap to a huge remainder and pass.
    if (position > length || length - position < n)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
}

void CBaseFile::WriteAll(const void* data, std::size_t n)
{
    KeepPositionOnFailure([&] { OpenFile().Write(data, n); });
}

void CBaseFile::ReadExactly(void* data, std::size_t n)
{
    // With 3 bytes left at offset 10, ReadU32 gets 3 instead of 4, so code 2 is thrown and the
    // position returns to 10.
    KeepPositionOnFailure(
        [&]
        {
            // A truncated file must not hand back what happened to be in the buffer.
            if (OpenFile().Read(data, n) != n)
            {
                BaseThrowBufferError(CBaseException::kUnexpectedData);
            }
        });
}

bool CBaseFile::IsAtEnd() const
{
    if (m_file == nullptr || !m_file->IsOpen())
    {
        return true;
    }
    return m_file->GetPosition() >= m_file->GetLength();
}

u32 CBaseFile::GetPosition() const
{
    if (m_file == nullptr || !m_file->IsOpen())
    {
        return 0;
    }
    return static_cast<u32>(m_file->GetPosition());
}

bool CBaseFile::WriteU8(u8 value)
{
    WriteAll(&value, 1);
    return true;
}

bool CBaseFile::WriteU16(u16 value)
{
    std::array<u8, 2> bytes{};
    WriteLittleEndian16(bytes.data(), value);
    WriteAll(bytes.data(), bytes.size());
    return true;
}

bool CBaseFile::WriteU32(u32 value)
{
    std::array<u8, 4> bytes{};
    WriteLittleEndian32(bytes.data(), value);
    WriteAll(bytes.data(), bytes.size());
    return true;
}

bool CBaseFile::WriteString(const std::string& text)
{
    WriteAll(text.c_str(), std::strlen(text.c_str()) + 1);
    return true;
}

bool CBaseFile::WriteBytes(const void* data, u32 n)
{
    WriteAll(data, n);
    return true;
}

bool CBaseFile::ReadU8(u8& value)
{
    ReadExactly(&value, 1);
    return true;
}

bool CBaseFile::ReadU16(u16& value)
{
    std::array<u8, 2> bytes{};
    ReadExactly(bytes.data(), bytes.size());
    value = ReadLittleEndian16(bytes.data());
    return true;
}

bool CBaseFile::ReadU32(u32& value)
{
    std::array<u8, 4> bytes{};
    ReadExactly(bytes.data(), bytes.size());
    value = ReadLittleEndian32(bytes.data());
    return true;
}

bool CBaseFile::ReadFixedString(std::string& text, u32 n)
{
    // Widened before the addition: with a 64-bit size_t, n = 0xFFFFFFFF gives 4294967296 instead
    // of wrapping to 0.
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    // Checked before the buffer is sized, so that a bad size never allocates.
    RequireRemaining(size);
    std::vector<char> bytes(size);
    ReadExactly(bytes.data(), size);
    // The search is bounded because the bytes need not contain a NUL; in that case all n + 1 of
    // them become the text.
    text.assign(bytes.data(), strnlen(bytes.data(), size));
    return true;
}

bool CBaseFile::ReadString(std::string& text)
{
    CBaseFileObject& file = OpenFile();
    const std::uint64_t start = file.GetPosition();
    std::string gathered;
    std::array<char, kStringStep> step{};
    for (;;)
    {
        const std::size_t got = file.Read(step.data(), step.size());
        // Only the bytes just read are searched, since after a short read the rest of the array
        // still holds zeros or the previous step.
        const void* const nul = std::memchr(step.data(), 0, got);
        if (nul != nullptr)
        {
            const std::size_t length = static_cast<const char*>(nul) - step.data();
            gathered.append(step.data(), length);
            // The step usually reads beyond the NUL. For a text of 300 bytes at offset 100, the
            // second step finds the NUL at index 44, and the stream continues at 100 + 300 + 1 =
            // 401.
            file.Seek(start + gathered.size() + 1);
            text = std::move(gathered);
            return true;
        }
        gathered.append(step.data(), got);
        // A short step without a NUL means that the file ended inside the text; the caller's
        // string is still untouched.
        if (got < step.size())
        {
            file.Seek(start);
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
    }
}

u32 CBaseFile::ReadBytes(void* data, u32 n)
{
    ReadExactly(data, n);
    return n;
}

void CBaseFile::Skip8()
{
    Skip(8);
}

void CBaseFile::Skip(u32 n)
{
    CBaseFileObject& file = OpenFile();
    // Only a reading stream is held to the file's length; a storing one passes the new position
    // straight to Seek.
    if (!IsStoring())
    {
        RequireRemaining(n);
    }
    file.Seek(file.GetPosition() + n);
}

void CBaseFile::Back4()
{
    CBaseFileObject& file = OpenFile();
    const std::uint64_t position = file.GetPosition();
    // The position is unsigned, so taking 4 from a smaller value would wrap.
    if (position < 4)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    file.Seek(position - 4);
}

bool CBaseFile::ReadLine(std::string& line)
{
    CBaseFileObject& file = OpenFile();
    line.clear();
    std::array<char, kLineChunkSize> chunk{};
    for (;;)
    {
        const std::uint64_t chunkStart = file.GetPosition();
        const std::size_t got = file.Read(chunk.data(), chunk.size());
        const void* const lineFeed = std::memchr(chunk.data(), '\n', got);
        const std::size_t textEnd =
            lineFeed == nullptr ? got : static_cast<const char*>(lineFeed) - chunk.data();
        // A NUL cuts only this chunk's share of the text; the search for the line feed has already
        // looked past it.
        line.append(chunk.data(), strnlen(chunk.data(), textEnd));
        if (lineFeed != nullptr)
        {
            const std::uint64_t next = chunkStart + textEnd + 1;
            file.Seek(next);
            // For the content "a\nb\n" the first line ends with next = 2, below the length 4, so
            // true; the second ends with next = 4, so false, and no empty line follows.
            return next < file.GetLength();
        }
        // A full chunk without a line feed continues the line in the next pass; a short one is the
        // unterminated end of the file. An empty file thus gives an empty line and false.
        if (got < chunk.size())
        {
            return false;
        }
    }
}

void CBaseFile::Rewind()
{
    OpenFile().Seek(0);
}

u32 CBaseFile::GetLength() const
{
    return static_cast<u32>(OpenFile().GetLength());
}

void CBaseFile::Truncate()
{
    CBaseFileObject& file = OpenFile();
    file.SetLength(0);
    // Changing the length of a disk file does not move its position, so without this seek the next
    // write would leave a gap of zeros before it.
    file.Seek(0);
    ClearPositions();
}

bool CBaseFile::DeleteFile()
{
    ClearPositions();
    if (m_file == nullptr || m_file->GetPath().empty())
    {
        return false;
    }
    const std::string path = m_file->GetPath();
    Close();
    return ::unlink(path.c_str()) == 0;
}

std::string CBaseFile::GetFileName() const
{
    if (m_file == nullptr)
    {
        return {};
    }
    const std::string& path = m_file->GetPath();
    const std::size_t slash = path.rfind('/');
    // "/a/b.txt" gives "b.txt"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CBaseFile::GetModificationTime(std::time_t& time) const
{
    if (m_file == nullptr || m_file->GetPath().empty())
    {
        return false;
    }
    struct stat status = {};
    if (::stat(m_file->GetPath().c_str(), &status) != 0)
    {
        return false;
    }
    time = status.st_mtime;
    return true;
}
