/*
 * Turns a stream error code into an exception that carries its text, loaded at construction so
 * that what() has nothing left to do. Codes 0 to 2 map to consecutive text numbers, and higher
 * codes get an empty text.
 */
#include "base/CBaseException.h"

#include "base/BaseTextLookup.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

constexpr unsigned kFirstText = 37199;

std::string TextOfCode(u32 code)
{
    if (code > CBaseException::kUnexpectedData)
    {
        return {};
    }
    return BaseLoadString(kFirstText + code);
}

} // namespace

CBaseException::CBaseException(u32 code) : m_code(code), m_text(TextOfCode(code)) {}

bool CBaseException::GetErrorMessage(char* buffer, u32 size, u32* helpContext) const
{
    if (helpContext != nullptr)
    {
        *helpContext = 0;
    }
    if (m_code > kUnexpectedData || buffer == nullptr || size == 0)
    {
        return true;
    }
    // One byte is kept for the NUL: a text of 10 bytes with size 8 gives 7 bytes.
    const std::size_t length = std::min<std::size_t>(m_text.size(), size - 1);
    std::memcpy(buffer, m_text.data(), length);
    buffer[length] = '\0';
    return true;
}

void BaseThrowBufferError(u32 code)
{
    throw CBaseException(code);
}

u16 BaseCount16(std::size_t count)
{
    // 65535 still passes; 65536 would wrap to 0.
    if (count > std::numeric_limits<u16>::max())
    {
        BaseThrowBufferError(CBaseException::kNotEnoughRoom);
    }
    return static_cast<u16>(count);
}
