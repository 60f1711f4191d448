/*
 * Loads and saves the settings as a whole: Load reads into a copy that replaces the caller's
 * settings only on success, and Save has all the bytes in memory before a file is written. The
 * template normaliser is shared by all loads and guarded by a mutex; a load uses the one set at
 * the time it starts reading.
 */
#include "app/CSettingsFile.h"

#include "app/CSettingsFormatError.h"
#include "app/CSettingsWriter.h"
#include "app/IhmFolders.h"
#include "app/IhmPrintTemplates.h"
#include "app/IhmUserFiles.h"
#include "app/SAppSettings.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "base/CBaseFileException.h"

#include <mutex>

namespace
{

std::mutex g_normaliserMutex;
CSettingsReader::TemplateNormaliser g_normaliser;

CSettingsReader::TemplateNormaliser Normaliser()
{
    // The caller gets a copy, so the lock is released before the normaliser runs, and a slow read
    // does not block SetTemplateNormaliser.
    std::lock_guard<std::mutex> lock(g_normaliserMutex);
    return g_normaliser;
}

} // namespace

SAppSettings CSettingsFile::Defaults()
{
    SAppSettings settings;
    settings.userFolder = IhmGetDefaultUserFolder();
    for (int zone = 0; zone < SAppSettings::kPrintTemplateCount; ++zone)
        IhmDefaultPrintTemplates(settings.printTemplates[zone], zone);
    return settings;
}

std::string CSettingsFile::BackupPath(const std::string& path)
{
    return path + ".bak";
}

void CSettingsFile::SetTemplateNormaliser(CSettingsReader::TemplateNormaliser normaliser)
{
    std::lock_guard<std::mutex> lock(g_normaliserMutex);
    g_normaliser = std::move(normaliser);
}

CSettingsFile::LoadResult CSettingsFile::Load(const std::string& path, SAppSettings& settings)
{
    CBaseFile file(false);
    switch (IhmOpenUserFile(file, path, BackupPath(path)))
    {
    case IhmUserFileOpening::Absent:
        return LoadResult::Absent;
    case IhmUserFileOpening::KeptAside:
        return LoadResult::Replaced;
    case IhmUserFileOpening::Opened:
        break;
    }
    std::string reason;
    try
    {
        // The copy starts from the caller's values, so a field the reader does not set keeps them.
        SAppSettings read = settings;
        if (CSettingsReader::Read(file, read, Normaliser()) == CSettingsReader::Result::Read)
        {
            settings = std::move(read);
            return LoadResult::Read;
        }
        reason = "not a settings file of version 7";
    }
    catch (const CBaseException&)
    {
        reason = "cut short at byte " + std::to_string(file.GetPosition());
    }
    catch (const CBaseFileException& e)
    {
        reason = e.what();
    }
    catch (const CSettingsFormatError& e)
    {
        reason = e.what();
    }
    file.Close();
    // Load does not fill in the defaults itself: settings still holds what the caller passed, so
    // the caller must pass Defaults() for this message to be true.
    IhmKeepBadUserFile(path, BackupPath(path), reason + ", the defaults are used");
    return LoadResult::Replaced;
}

std::string CSettingsFile::Serialize(const SAppSettings& settings)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    CSettingsWriter::Write(file, settings);
    return IhmMemoryStreamBytes(file);
}

bool CSettingsFile::Save(const std::string& path, const SAppSettings& settings)
{
    // Serialize finishes before IhmSaveUserFile is entered: if the writer throws, the exception
    // goes on to the caller and the old file is untouched.
    return IhmSaveUserFile(path, Serialize(settings));
}
