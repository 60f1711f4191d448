#pragma once

// Helpers of the files that hold the user's data (settings, address books): the bytes written
// into a memory stream, a save that can lose nothing, and a bad file kept aside.

#include <string>
#include <string_view>

class CBaseFile;

/// Every byte written so far into a file stream in memory; the stream is left at its end.
std::string IhmMemoryStreamBytes(CBaseFile& file);

/// Says why on the standard error and shows text 37095 with the file's name: the one report of
/// a user file that could not be read or written.
void IhmReportUserFileError(const std::string& path, const std::string& why);

/// What became of a user file opened for reading.
enum class IhmUserFileOpening
{
    Opened,
    Absent,   ///< nothing at the path: a first run
    KeptAside ///< there but it could not be opened: renamed as a bad file
};

/// Opens the user file at path for reading into file. A file that is there but cannot be
/// opened (no permission, ...) is not a first run: it is kept aside with IhmKeepBadUserFile,
/// so that the save at the end of the run does not replace what the user cannot read now.
IhmUserFileOpening IhmOpenUserFile(CBaseFile& file, const std::string& path,
                                   const std::string& keepPath);

/// Creates the file's folder when needed and writes the bytes through a temporary file renamed
/// over the old one; on failure shows text 37095 with the file name, says why on the standard
/// error and returns false, the old file untouched.
bool IhmSaveUserFile(const std::string& path, std::string_view bytes);

/// Renames a file that could not be read to keepPath, so that the next save does not replace
/// it, and shows text 37095 with the file name once; reason goes to the standard error. When
/// keepPath is taken by a copy kept earlier, the first free one of keepPath + ".1", ".2"... is
/// used, so that no kept copy is ever replaced.
void IhmKeepBadUserFile(const std::string& path, const std::string& keepPath,
                        const std::string& reason);
