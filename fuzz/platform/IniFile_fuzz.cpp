// The profile (ini) reader on any bytes: every query on what it read (the entries of a section
// are its keys with their values), and a key written into it reads back as written, both from
// the changed file and from its saved text.

#include "platform/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile file = IniFile::FromText(text);

    for (const std::string& section : file.SectionNames())
    {
        // "[]" is listed, but the empty name stands for the lines before the first header.
        if (!section.empty() && !file.HasSection(section))
            std::abort();
        const std::vector<std::string> keys = file.KeyNames(section);
        const std::vector<IniFile::KeyValue> entries = file.Entries(section);
        if (entries.size() != keys.size())
            std::abort();
        for (size_t i = 0; i < keys.size(); ++i)
        {
            if (entries[i].key != keys[i] || file.FindValue(section, keys[i]) != entries[i].value)
                std::abort();
            (void)file.ReadInt(section, keys[i], -1);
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
