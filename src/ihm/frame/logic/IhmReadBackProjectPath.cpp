/*
 * Turns the raw name field into a path in stages: cut at the first NUL, look up in the root or the
 * user folder, confine a relative result, then require an existing file. A failure at any stage
 * gives an empty string.
 */
#include "ihm/frame/logic/IhmReadBackProjectPath.h"

#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <algorithm>

namespace
{
/// The image's file-name field.
constexpr std::size_t kFieldSize = 128;
} // namespace

std::string IhmReadBackProjectPath(std::span<const uint8_t> field, const std::string& userFolder)
{
    // Clamped first, since asking a span for more elements than it holds is undefined.
    const std::span<const uint8_t> bounded = field.first(std::min(field.size(), kFieldSize));
    const auto end = std::find(bounded.begin(), bounded.end(), uint8_t{0});
    const std::string name = ToNativeSeparators(std::string(bounded.begin(), end));
    if (name.empty())
        return {};

    std::optional<std::string> found;
    if (IsAbsolutePath(name))
    {
        found = ResolvePathNoCase("/", std::string_view(name).substr(1));
    }
    else
    {
        if (userFolder.empty())
            return {};
        found = ResolvePathNoCase(userFolder, name);
        if (found)
        {
            const std::string real = RealPath(*found);
            const std::string folder = RealPath(userFolder);
            if (real.empty() || folder.empty() || !IsInsideFolder(real, folder))
                return {};
        }
    }
    if (!found || !FileExists(*found))
        return {};
    // The path as looked up is returned; the link-resolved one serves only the containment test.
    return *found;
}
