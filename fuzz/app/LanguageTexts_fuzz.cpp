// A language file and a text table on any bytes: the numbered texts each reader finds, with
// their escapes replaced.

#include "FuzzSupport.h"
#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "platform/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = FuzzWriteFile("Texts_fuzz.ini", text);

    const std::optional<CLanguageModule::Table> table = CLanguageModule::ReadTable(path);
    if (!table)
        std::abort();

    // A fresh resource object reads the file itself instead of its last one.
    CBaseRessources resources;
    const IniFile file = IniFile::FromText(text);
    for (const std::string& key : file.KeyNames(CBaseRessources::kTextSection))
    {
        const uint32_t id = static_cast<uint32_t>(std::strtoul(key.c_str(), nullptr, 10));
        (void)resources.LoadStringFromIni(id, path);
    }
    return 0;
}
