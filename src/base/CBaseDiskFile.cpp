/*
 * Runs reads, writes, seeks and length changes on one POSIX descriptor, where -1 means closed.
 * Open and Create both go through OpenWithFlags and report failure as an error code; the later
 * operations throw a CBaseFileException built from errno instead. Those operations need a
 * successful open before them, since they pass the descriptor on without checking it.
 */
#include "base/CBaseDiskFile.h"

#include "base/CBaseFileException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CBaseDiskFile::~CBaseDiskFile()
{
    Close();
}

bool CBaseDiskFile::Open(const std::string& path, bool readWrite, std::error_code& error)
{
    return OpenWithFlags(path, readWrite ? O_RDWR : O_RDONLY, error);
}

bool CBaseDiskFile::Create(const std::string& path, std::error_code& error)
{
    return OpenWithFlags(path, O_RDWR | O_CREAT | O_TRUNC, error);
}

bool CBaseDiskFile::OpenWithFlags(const std::string& path, int flags, std::error_code& error)
{
    // The descriptor held so far is released first, so that opening twice leaks none.
    Close();
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0)
    {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    error.clear();
    m_descriptor = descriptor;
    m_path = path;
    return true;
}

// Must directly follow the failing system call, as another call may overwrite errno.
void CBaseDiskFile::ThrowLastError() const
{
    throw CBaseFileException(m_path, std::error_code(errno, std::generic_category()));
}

// A single read may deliver less than asked, so the loop requests the rest: 60 bytes out of 100
// leave 40 to place at data + 60. A result below n means that the file ended.
std::size_t CBaseDiskFile::Read(void* data, std::size_t n)
{
    std::size_t done = 0;
    while (done < n)
    {
        const ssize_t got = ::read(m_descriptor, static_cast<char*>(data) + done, n - done);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ThrowLastError();
        }
        if (got == 0)
        {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void CBaseDiskFile::Write(const void* data, std::size_t n)
{
    std::size_t done = 0;
    while (done < n)
    {
        const ssize_t put = ::write(m_descriptor, static_cast<const char*>(data) + done, n - done);
        if (put < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ThrowLastError();
        }
        done += static_cast<std::size_t>(put);
    }
}

std::uint64_t CBaseDiskFile::GetPosition() const
{
    const off_t position = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (position < 0)
    {
        ThrowLastError();
    }
    return static_cast<std::uint64_t>(position);
}

void CBaseDiskFile::Seek(std::uint64_t position)
{
    if (::lseek(m_descriptor, static_cast<off_t>(position), SEEK_SET) < 0)
    {
        ThrowLastError();
    }
}

std::uint64_t CBaseDiskFile::GetLength() const
{
    struct stat status = {};
    if (::fstat(m_descriptor, &status) != 0)
    {
        ThrowLastError();
    }
    return static_cast<std::uint64_t>(status.st_size);
}

void CBaseDiskFile::SetLength(std::uint64_t length)
{
    if (::ftruncate(m_descriptor, static_cast<off_t>(length)) != 0)
    {
        ThrowLastError();
    }
}

void CBaseDiskFile::Close()
{
    if (m_descriptor >= 0)
    {
        ::close(m_descriptor);
        // Without this reset a second Close, such as the destructor's, could close a descriptor
        // number since given to another file.
        m_descriptor = -1;
    }
}
