#include "libs/loader/ProgramHeader.h"

#include "libs/loader/TargetBytes.h"

#include <cstring>

namespace
{

/// A run of the header: its place in the controller and in the image, its length, and whether
/// it is a run of words (converted between the byte orders) or of bytes.
struct SHeaderRun
{
    int controller;
    int image;
    int length; ///< in bytes
    bool words;
};

constexpr SHeaderRun kRuns[] = {
    {0, 0, 205, false},    // text, author, title, version, unchanged bytes
    {205, 206, 2, true},   // password
    {207, 208, 2, false},  // communication-module flag, unchanged byte
    {209, 210, 2, true},   // cycle factor
    {211, 212, 4, false},  // overrun action, two bytes, date format
    {215, 216, 16, true},  // the seven resource counters, an unchanged word
    {251, 252, 105, false} // checksum (most significant first), 0x55, the two extensions
};

} // namespace

void HeaderToController(const SProgImageHeader& header, bool littleEndian,
                        uint8_t (&controller)[kControllerHeaderSize])
{
    std::memset(controller, 0, sizeof controller);
    const auto* image = reinterpret_cast<const uint8_t*>(&header);
    for (const SHeaderRun& run : kRuns)
    {
        if (!run.words)
        {
            std::memcpy(controller + run.controller, image + run.image, run.length);
            continue;
        }
        for (int i = 0; i < run.length; i += 2)
        {
            const uint16_t word =
                static_cast<uint16_t>(GetTargetValue(image + run.image + i, 2, true));
            PutTargetValue(controller + run.controller + i, word, 2, littleEndian);
        }
    }
}

void HeaderFromController(const uint8_t (&controller)[kControllerHeaderSize], bool littleEndian,
                          SProgImageHeader& header)
{
    auto* image = reinterpret_cast<uint8_t*>(&header);
    for (const SHeaderRun& run : kRuns)
    {
        if (!run.words)
        {
            std::memcpy(image + run.image, controller + run.controller, run.length);
            continue;
        }
        for (int i = 0; i < run.length; i += 2)
        {
            const uint16_t word = static_cast<uint16_t>(
                GetTargetValue(controller + run.controller + i, 2, littleEndian));
            PutTargetValue(image + run.image + i, word, 2, true);
        }
    }
}
