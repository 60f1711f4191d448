#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

/// A settings or address-book file whose content cannot be what the program wrote: the offset
/// of the bad value and what is wrong with it.
class CSettingsFormatError : public std::runtime_error
{
public:
    CSettingsFormatError(uint32_t offset, const std::string& what)
        : std::runtime_error("byte " + std::to_string(offset) + ": " + what), m_offset(offset)
    {
    }

    uint32_t GetOffset() const { return m_offset; }

private:
    uint32_t m_offset;
};
