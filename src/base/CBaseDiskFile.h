#pragma once

// A file on disk under a POSIX descriptor, for the file streams.

#include "base/CBaseFileObject.h"

#include <system_error>

class CBaseDiskFile : public CBaseFileObject
{
public:
    CBaseDiskFile() = default;
    CBaseDiskFile(const CBaseDiskFile&) = delete;
    CBaseDiskFile& operator=(const CBaseDiskFile&) = delete;
    ~CBaseDiskFile() override;

    /// Opens an existing file, read-write or read-only; false with the error on failure.
    bool Open(const std::string& path, bool readWrite, std::error_code& error);
    /// Creates the file, or empties an existing one, read-write; false with the error on
    /// failure.
    bool Create(const std::string& path, std::error_code& error);

    std::size_t Read(void* data, std::size_t n) override;
    void Write(const void* data, std::size_t n) override;
    std::uint64_t GetPosition() const override;
    void Seek(std::uint64_t position) override;
    std::uint64_t GetLength() const override;
    void SetLength(std::uint64_t length) override;
    bool IsOpen() const override { return m_descriptor >= 0; }
    void Close() override;
    const std::string& GetPath() const override { return m_path; }

private:
    bool OpenWithFlags(const std::string& path, int flags, std::error_code& error);
    [[noreturn]] void ThrowLastError() const;

    int m_descriptor = -1;
    std::string m_path;
};
