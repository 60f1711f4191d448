#pragma once

// A stream that stores nothing and counts the bytes that the same writes would take, so that a
// clipboard or drag payload gets exactly one memory block of the right size.

#include "base/CBaseBuffer.h"

class CBaseBufferTaille : public CBaseBuffer
{
public:
    /// Always storing; the count starts at 0.
    explicit CBaseBufferTaille(u32 purpose);

    /// The number of bytes counted so far.
    u32 GetPosition() const override { return m_count; }
    bool WriteU8(u8 value) override;
    bool WriteU16(u16 value) override;
    bool WriteU32(u32 value) override;
    bool WriteString(const std::string& text) override;
    bool WriteRect(const RECT& rect) override;
    bool WritePoint(const POINT& point) override;
    bool WriteBytes(const void* data, u32 n) override;
    bool WriteBool(bool value) override;

protected:
    void RestorePosition(u32 position) override { m_count = position; }

private:
    u32 m_count = 0;
};
