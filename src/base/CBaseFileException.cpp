/*
 * Builds the message as path, colon, system text, keeping both parts.
 */
#include "base/CBaseFileException.h"

CBaseFileException::CBaseFileException(const std::string& path, std::error_code error)
    : std::runtime_error(path + ": " + error.message()), m_path(path), m_error(error)
{
}
