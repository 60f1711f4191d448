/*
 * Loads an expected program image from a text file and locates where another image departs from
 * it. ReadGoldenImage dispatches on the first word of each text line and takes its values through
 * ReadHex. FirstDifference then compares two whole images byte by byte and turns the first
 * mismatch into a readable position.
 */
#include "CompilGoldenImage.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
bool ReadHex(std::istringstream& line, uint32_t& value)
{
    // Running out of words also returns false, which is how the value loops below end normally,
    // with ok still true.
    std::string word;
    if (!(line >> word))
        return false;
    size_t used = 0;
    const unsigned long parsed = std::stoul(word, &used, 16);
    value = static_cast<uint32_t>(parsed);
    return used == word.size() && parsed <= 0xFFFFFFFFul;
}
} // namespace

bool ReadGoldenImage(const std::string& path, SProgImage& image, std::string& error)
{
    // Whatever the text does not mention stays zero, padding included, so the bytewise comparison
    // has defined bytes everywhere.
    std::memset(static_cast<void*>(&image), 0, sizeof image);
    std::ifstream file(path);
    if (!file)
    {
        error = "cannot open " + path;
        return false;
    }
    std::string text;
    int number = 0;
    auto* header = reinterpret_cast<uint8_t*>(&image.header);
    while (std::getline(file, text))
    {
        ++number;
        std::istringstream line(text);
        std::string kind;
        if (!(line >> kind) || kind[0] == '#')
            continue;
        // The position is read as decimal, unlike the values, which are hexadecimal.
        size_t at = 0;
        if (!(line >> at))
        {
            error = path + ":" + std::to_string(number) + ": no position";
            return false;
        }
        uint32_t value = 0;
        bool ok = true;
        if (kind == "header")
            for (; ok && ReadHex(line, value); ++at)
                ok = at < sizeof image.header && value <= 0xFF && (header[at] = value, true);
        else if (kind == "init")
            for (; ok && ReadHex(line, value); ++at)
                ok = at < static_cast<size_t>(kProgInitSlots) && (image.init[at] = value, true);
        else if (kind == "cyclic")
            for (; ok && ReadHex(line, value); ++at)
                ok = at < static_cast<size_t>(kProgBlockSlots) && (image.cyclic[at] = value, true);
        else if (kind == "params")
            image.params.count = static_cast<uint16_t>(at);
        else if (kind == "param" && at < static_cast<size_t>(kProgParamEntries))
        {
            uint32_t type = 0, reference = 0;
            ok = ReadHex(line, type) && ReadHex(line, reference) && ReadHex(line, value);
            image.params.entries[at] = {type, static_cast<uint16_t>(reference), 0, value};
        }
        else
            ok = false;
        if (!ok)
        {
            error = path + ":" + std::to_string(number) + ": malformed";
            return false;
        }
    }
    return true;
}

std::string FirstDifference(const SProgImage& expected, const SProgImage& actual)
{
    const auto* a = reinterpret_cast<const uint8_t*>(&expected);
    const auto* b = reinterpret_cast<const uint8_t*>(&actual);
    for (size_t i = 0; i < sizeof(SProgImage); ++i)
    {
        if (a[i] == b[i])
            continue;
        std::ostringstream where;
        // The tests rely on the areas lying in this order. Slots are four bytes wide, so a
        // mismatch 9 bytes into init reports slot 2, with the two differing bytes in decimal
        // rather than whole slot values.
        if (i < offsetof(SProgImage, init))
            where << "header byte " << i;
        else if (i < offsetof(SProgImage, cyclic))
            where << "init slot " << (i - offsetof(SProgImage, init)) / 4;
        else if (i < offsetof(SProgImage, params))
            where << "cyclic slot " << (i - offsetof(SProgImage, cyclic)) / 4;
        else
            where << "parameter table byte " << i - offsetof(SProgImage, params);
        where << ": expected " << int(a[i]) << ", got " << int(b[i]);
        return where.str();
    }
    // An empty string means the images are identical.
    return {};
}
