#pragma once

#include <functional>
#include <string>

class CBaseFile;
struct SAppSettings;

/// Reads the settings file "Infos.env" of format version 7 from a file stream opened for
/// reading (its length bounds every length read from it).
class CSettingsReader
{
public:
    /// Brings a print template to the neutral token form (the field names of every language
    /// replaced by their tokens); none leaves the templates as read.
    using TemplateNormaliser = std::function<void(std::string&)>;

    enum class Result
    {
        Read,
        WrongHeader ///< another header text or version: nothing was read into the settings
    };

    /// Reads the header and, when it is that of version 7, every setting into settings.
    /// Throws CBaseException (data ends early), CBaseFileException (the system failed) or
    /// CSettingsFormatError (a placement length other than 44, a port configuration longer than
    /// the rest of the file); settings may then hold part of the file.
    static Result Read(CBaseFile& stream, SAppSettings& settings,
                       const TemplateNormaliser& normaliser);

    /// The date and hour fields of older templates become the print date and print hour.
    static void MigrateTemplateTokens(std::string& text);

private:
    static void ReadSettings(CBaseFile& stream, SAppSettings& settings);
};
