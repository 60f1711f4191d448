#include "ihm/doc/IhmProgramHeaders.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace
{

struct SRange
{
    std::size_t first;
    std::size_t last; ///< inclusive
};

/// Fields whose difference makes two programs different: each extension's key, name, version
/// bytes and the two bytes between them.
constexpr SRange kProgramFields[] = {{257, 269}, {307, 319}};

/// Fields whose difference is one of parameters: the extensions' settings, author, title,
/// version, byte 199, language, front-panel lock, cycle factor, watchdog, PWM, filter, date
/// format.
constexpr SRange kParameterFields[] = {{270, 306}, {320, 356}, {128, 159}, {160, 183}, {184, 185},
                                       {199, 200}, {204, 204}, {210, 211}, {212, 215}};

/// What a read-back of parameters takes from the controller's header: each extension's key,
/// name and two version bytes, not the bytes beside the versions.
constexpr SRange kCopiedFields[] = {{270, 306}, {320, 356}, {128, 159}, {160, 183}, {186, 193},
                                    {184, 185}, {194, 204}, {206, 208}, {210, 229}, {256, 266},
                                    {268, 268}, {307, 316}, {318, 318}};

bool Differs(const u8* a, const u8* b, const SRange& range)
{
    return std::memcmp(a + range.first, b + range.first, range.last - range.first + 1) != 0;
}

bool EndsWithPj9(const std::string& path)
{
    if (path.size() < 4)
    {
        return false;
    }
    std::string end = path.substr(path.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return end == ".pj9";
}

} // namespace

int IhmCompareProgramHeaders(const u8* read, const u8* document)
{
    for (const SRange& range : kProgramFields)
    {
        if (Differs(read, document, range))
        {
            return kIhmProgramsDiffer;
        }
    }
    for (const SRange& range : kParameterFields)
    {
        if (Differs(read, document, range))
        {
            return kIhmParametersDiffer;
        }
    }
    return kIhmHeadersSame;
}

void IhmCopyHeaderFields(const u8* read, u8* document)
{
    for (const SRange& range : kCopiedFields)
    {
        std::memcpy(document + range.first, read + range.first, range.last - range.first + 1);
    }
}

std::string IhmReadBackProjectPath(const u8* header, const std::string& userFolder)
{
    constexpr std::size_t kPathField = 128;
    const void* end = std::memchr(header, '\0', kPathField);
    const std::size_t length = end != nullptr ? static_cast<const u8*>(end) - header : kPathField;
    std::string path(reinterpret_cast<const char*>(header), length);
    if (path.empty() || std::any_of(path.begin(), path.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    {
        return {};
    }
    if (path.front() != '/')
    {
        path = userFolder + path;
    }
    struct stat status = {};
    if (!EndsWithPj9(path) || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        return {};
    }
    return path;
}
