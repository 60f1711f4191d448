#pragma once

// A file held in memory (undo snapshots): as it is written its block at least doubles, in whole
// growth steps, so that writing n bytes costs time in proportion to n.

#include "base/CBaseFileObject.h"

#include <vector>

class CBaseMemoryFile : public CBaseFileObject
{
public:
    /// growBytes: the unit of the block's size, at least 1.
    explicit CBaseMemoryFile(std::size_t growBytes);

    std::size_t Read(void* data, std::size_t n) override;
    void Write(const void* data, std::size_t n) override;
    std::uint64_t GetPosition() const override { return m_position; }
    void Seek(std::uint64_t position) override { m_position = position; }
    std::uint64_t GetLength() const override { return m_bytes.size(); }
    void SetLength(std::uint64_t length) override;
    bool IsOpen() const override { return true; }
    void Close() override {}
    const std::string& GetPath() const override { return m_noPath; }

    /// Bytes the block holds room for: a multiple of the growth step.
    std::size_t GetCapacity() const { return m_bytes.capacity(); }

private:
    void Reserve(std::size_t length);

    std::size_t m_growBytes;
    std::vector<unsigned char> m_bytes;
    std::uint64_t m_position = 0;
    std::string m_noPath;
};
