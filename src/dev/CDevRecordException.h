#pragma once

// A device record of a project file that cannot be read: its announced size is not the size
// of its format version, or a count it holds lies outside its table. A stream error (unexpected
// data, text 37201) that also says where: the load of the project fails with it.

#include "base/CBaseException.h"

#include <string>

class CDevRecordException : public CBaseException
{
public:
    /// `offset`: where the faulty value stands in the stream; `detail`: what is wrong.
    CDevRecordException(u32 offset, const std::string& detail);

    u32 GetOffset() const { return m_offset; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    u32 m_offset;
    std::string m_message;
};

/// Throws when a stored size is not the expected one.
void DevCheckRecordSize(u32 offset, u32 size, u32 expected);
