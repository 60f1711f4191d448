// The settings file "Infos.env" on any bytes: the reader stops with its own errors only,
// settings read from a file are written and read back unchanged, and loading the file from disk
// either takes those settings or keeps the file, byte for byte, as its backup.

#include "FuzzSupport.h"
#include "app/CSettingsFile.h"
#include "app/CSettingsFormatError.h"
#include "app/CSettingsReader.h"
#include "app/SAppSettings.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "base/CBaseFileException.h"
#include "platform/FileContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace
{

/// The settings that the file's bytes give, from the defaults; nothing when it is refused.
std::optional<SAppSettings> ReadSettings(std::string_view bytes)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    file.WriteBytes(bytes.data(), static_cast<u32>(bytes.size()));
    file.Rewind();
    file.SetStoring(false);
    SAppSettings settings = CSettingsFile::Defaults();
    try
    {
        if (CSettingsReader::Read(file, settings, {}) == CSettingsReader::Result::Read)
            return settings;
    }
    catch (const CBaseException&)
    {
    }
    catch (const CBaseFileException&)
    {
    }
    catch (const CSettingsFormatError&)
    {
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<SAppSettings> read = ReadSettings(bytes);

    const std::string path = FuzzWriteFile("Infos.env", bytes);
    SAppSettings loaded = CSettingsFile::Defaults();
    const CSettingsFile::LoadResult result = CSettingsFile::Load(path, loaded);
    if (read)
    {
        if (result != CSettingsFile::LoadResult::Read || !(loaded == *read))
            std::abort();
    }
    else
    {
        std::string kept;
        if (result != CSettingsFile::LoadResult::Replaced ||
            !(loaded == CSettingsFile::Defaults()) ||
            !ReadWholeFile(CSettingsFile::BackupPath(path), kept) || kept != bytes)
            std::abort();
        std::remove(CSettingsFile::BackupPath(path).c_str());
        return 0;
    }

    const std::string written = CSettingsFile::Serialize(*read);
    const std::optional<SAppSettings> again = ReadSettings(written);
    if (!again || !(*again == *read) || CSettingsFile::Serialize(*again) != written)
        std::abort();
    return 0;
}
