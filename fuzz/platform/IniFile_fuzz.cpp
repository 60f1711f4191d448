// The profile (ini) reader on any bytes: every query on what it read, and a key written into it
// reads back as written, both from the changed file and from its saved text.

#include "platform/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile file = IniFile::FromText(text);

    for (const std::string& section : file.SectionNames())
    {
        // "[]" is listed, but the empty name stands for the lines before the first header.
        if (!section.empty() && !file.HasSection(section))
            std::abort();
        for (const std::string& key : file.KeyNames(section))
        {
            if (!file.FindValue(section, key))
                std::abort();
            (void)file.ReadInt(section, key, -1);
        }
        (void)file.SectionLines(section);
    }

    if (IniFile::FromText(file.Text()).SectionNames() != file.SectionNames())
        std::abort();

    if (!file.WriteString("FuzzSection", "FuzzKey", "fuzz value"))
        std::abort();
    if (file.ReadString("fuzzsection", "FUZZKEY", "") != "fuzz value")
        std::abort();
    if (IniFile::FromText(file.Text()).ReadString("FuzzSection", "FuzzKey", "") != "fuzz value")
        std::abort();
    (void)file.DeleteKey("FuzzSection", "FuzzKey");
    return 0;
}
