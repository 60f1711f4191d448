#pragma once

// Helpers of the files that hold the user's data (settings, address books): the bytes written
// into a memory stream, a save that can lose nothing, and a bad file kept aside.

#include <string>
#include <string_view>

class CBaseFile;

/// Every byte written so far into a file stream in memory; the stream is left at its end.
std::string IhmMemoryStreamBytes(CBaseFile& file);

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
