#pragma once

#include "app/CSettingsReader.h"

#include <string>

struct SAppSettings;

/// The settings file "Infos.env": read once at start-up, written once at shut-down. A file
/// that cannot be opened or read as a settings file (no permission, a folder, another header or
/// version, cut short, a bad length) is kept beside it as a backup and the defaults are used,
/// with one message; the file is
/// written through a temporary file renamed over the old one, so a failed write loses nothing.
class CSettingsFile
{
public:
    enum class LoadResult
    {
        Absent,  ///< no file: the settings keep their defaults
        Read,    ///< the settings are those of the file
        Replaced ///< a file that could not be read was kept as a backup; defaults are kept
    };

    /// The settings of a first run: the built-in values, the default user folder and the
    /// default print templates.
    static SAppSettings Defaults();

    /// Reads the file into settings, which hold the defaults on entry.
    static LoadResult Load(const std::string& path, SAppSettings& settings);
    /// Writes the file; on failure shows the file error and leaves the old file as it was.
    static bool Save(const std::string& path, const SAppSettings& settings);

    /// The bytes of the file that holds these settings.
    static std::string Serialize(const SAppSettings& settings);

    /// Where a bad file is kept: its path + ".bak" (".bak.1", ".bak.2"... when that is taken).
    static std::string BackupPath(const std::string& path);

    /// Sets how templates read from the file are brought to the neutral token form.
    static void SetTemplateNormaliser(CSettingsReader::TemplateNormaliser normaliser);
};
