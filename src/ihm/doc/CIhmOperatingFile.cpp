/*
 * Loads a text file into cleaned lines: LoadFile reads the content and SetText splits it.
 */
#include "ihm/doc/CIhmOperatingFile.h"

#include "platform/FileContent.h"

#include <sys/stat.h>

namespace
{

std::string CleanLine(std::string line)
{
    // Line ends go first, or a trailing carriage return would become a mark; one inside the line
    // does.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    for (char& c : line)
    {
        // Where char is signed, accented letters are negative and would pass for control
        // characters.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 && c != '\t')
            c = CIhmOperatingFile::kControlMark;
    }
    return line;
}

} // namespace

bool CIhmOperatingFile::LoadFile(const std::string& path)
{
    m_lines.clear();
    struct stat status
    {
    };
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    std::string content;
    if (!ReadWholeFile(path, content))
        return false;
    SetText(content);
    return true;
}

void CIhmOperatingFile::SetText(const std::string& text)
{
    m_lines.clear();
    std::size_t start = 0;
    // "a\n\nb\n" gives "a", "" and "b"; empty text gives no line.
    while (start < text.size())
    {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
        {
            m_lines.push_back(CleanLine(text.substr(start)));
            break;
        }
        m_lines.push_back(CleanLine(text.substr(start, end - start)));
        start = end + 1;
    }
}
