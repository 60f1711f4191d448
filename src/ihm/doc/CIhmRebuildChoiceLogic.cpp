/*
 * Words the question put before a diagram is rebuilt and checks the answer to it. GetQuestion
 * shortens the expected path through IhmAbbreviatePath so that it fits the text; Check objects
 * only to a file choice whose path names no regular file.
 */
#include "ihm/doc/CIhmRebuildChoiceLogic.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"

#include <filesystem>
#include <system_error>

namespace
{

constexpr unsigned kTextQuestion = 36113;
constexpr unsigned kTextDiffers = 36117;
constexpr unsigned kTextNotFound = 36118;
constexpr unsigned kTextMissingFile = 37556;
constexpr const char* kEllipsis = "...";

} // namespace

std::string IhmAbbreviatePath(const std::string& path, std::size_t maximum)
{
    if (path.size() <= maximum)
        return path;
    const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    const std::string root = path.starts_with('/') ? "/" : "";
    // Each step drops the next leading folder; the rest keeps its leading separator.
    std::size_t restStart = root.size();
    // Example with a maximum of 16: "/data/work/old/a.prj" has 20 characters. Dropping "data"
    // gives "/.../work/old/a.prj", 19, still too long; dropping "work" gives "/.../old/a.prj", 14,
    // which is returned. The search stops at the start of the file name, so the name is never cut.
    while (true)
    {
        const std::size_t next = path.find('/', restStart);
        if (next == std::string::npos || next >= nameStart)
            break;
        const std::string shortened = root + kEllipsis + path.substr(next);
        if (shortened.size() <= maximum)
            return shortened;
        restStart = next + 1;
    }
    // Not even the last folder fits: the file name alone, whatever its length.
    return path.substr(nameStart);
}

std::string CIhmRebuildChoiceLogic::GetQuestion() const
{
    const std::string reason =
        m_path.empty() ? IhmLoadString(kTextNotFound)
                       : IhmFormat(kTextDiffers, {IhmAbbreviatePath(m_path, kShownPathLength)});
    return IhmFormat(kTextQuestion, {reason});
}

SIhmDialogCheck CIhmRebuildChoiceLogic::Check(int choice, const std::string& path) const
{
    if (choice != kChoiceFromFile)
        return {};
    std::error_code error;
    // The overload with an error code makes an unreadable path count as no file, where the other
    // overload would throw.
    if (!path.empty() && std::filesystem::is_regular_file(path, error))
        return {};
    return {kTextMissingFile, IhmFormat(kTextMissingFile, {path}), MB_ICONEXCLAMATION, 0};
}
