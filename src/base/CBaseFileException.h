#pragma once

// Failure of the operating system on a file stream (disk full, access denied, read error).
// A read past the end of the data is not one of these: it is a CBaseException, as for memory.

#include <stdexcept>
#include <string>
#include <system_error>

class CBaseFileException : public std::runtime_error
{
public:
    CBaseFileException(const std::string& path, std::error_code error);

    const std::string& GetPath() const { return m_path; }
    std::error_code GetError() const { return m_error; }

private:
    std::string m_path;
    std::error_code m_error;
};
