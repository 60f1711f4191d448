#pragma once

// What a file stream works over: a file on disk or a file in memory. Positions and lengths are
// in bytes; operating-system failures throw CBaseFileException.

#include <cstddef>
#include <cstdint>
#include <string>

class CBaseFileObject
{
public:
    virtual ~CBaseFileObject() = default;

    /// Reads up to n bytes at the position and moves past them; returns how many were read,
    /// fewer than n only at the end of the file.
    virtual std::size_t Read(void* data, std::size_t n) = 0;
    /// Writes n bytes at the position and moves past them; the file grows as needed.
    virtual void Write(const void* data, std::size_t n) = 0;
    virtual std::uint64_t GetPosition() const = 0;
    virtual void Seek(std::uint64_t position) = 0;
    virtual std::uint64_t GetLength() const = 0;
    virtual void SetLength(std::uint64_t length) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    /// The path of a file on disk, empty for a file in memory.
    virtual const std::string& GetPath() const = 0;
};
