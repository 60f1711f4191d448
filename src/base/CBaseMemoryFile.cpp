#include "base/CBaseMemoryFile.h"

#include <algorithm>
#include <cstring>

CBaseMemoryFile::CBaseMemoryFile(std::size_t growBytes)
    : m_growBytes(std::max<std::size_t>(growBytes, 1))
{
}

void CBaseMemoryFile::Reserve(std::size_t length)
{
    if (length > m_bytes.capacity())
    {
        // Doubling keeps a long run of writes linear: each byte is copied a bounded number of
        // times, where growing by one step copied the whole block at every step.
        const std::size_t wanted = std::max(length, 2 * m_bytes.capacity());
        const std::size_t steps = (wanted + m_growBytes - 1) / m_growBytes;
        m_bytes.reserve(steps * m_growBytes);
    }
}

std::size_t CBaseMemoryFile::Read(void* data, std::size_t n)
{
    // A read of nothing may come with no place to read into, which memcpy must never see.
    if (n == 0 || m_position >= m_bytes.size())
    {
        return 0;
    }
    const std::size_t available = m_bytes.size() - static_cast<std::size_t>(m_position);
    const std::size_t count = std::min(n, available);
    std::memcpy(data, m_bytes.data() + m_position, count);
    m_position += count;
    return count;
}

void CBaseMemoryFile::Write(const void* data, std::size_t n)
{
    if (n == 0)
    {
        return;
    }
    const std::size_t end = static_cast<std::size_t>(m_position) + n;
    if (end > m_bytes.size())
    {
        Reserve(end);
        m_bytes.resize(end);
    }
    std::memcpy(m_bytes.data() + m_position, data, n);
    m_position = end;
}

void CBaseMemoryFile::SetLength(std::uint64_t length)
{
    Reserve(static_cast<std::size_t>(length));
    m_bytes.resize(static_cast<std::size_t>(length));
}
