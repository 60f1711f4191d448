#pragma once

#include <string>

class CBaseBuffer;
class IAddressBook;

/// The address-book file "PhoneBook.aj9": its header (the header text, the format version, two
/// words kept at 0), then the station book and the recipient book. A file that cannot be opened
/// or read whole is kept beside it with ".bad" added to its name and the user is warned, so
/// that the books are never lost; what was read before the failure stays in the books. The file
/// is written through a temporary file renamed over the old one.
class CPhoneBookFile
{
public:
    enum class LoadResult
    {
        Absent, ///< no file: the books stay as they are
        Read,
        KeptAsBad ///< the file could not be read whole; it was renamed
    };

    /// Writes or reads the header by the stream's storing flag. Reading: false when the header
    /// text differs; otherwise the low byte of the version becomes the stream's format minor
    /// number, through which the book readers know the file's version (any version is read).
    static bool SerializePhoneBook(CBaseBuffer& stream);

    static LoadResult Load(const std::string& path, IAddressBook& stations,
                           IAddressBook& recipients);
    /// On failure (the file cannot be written, or a book throws while it is written) shows the
    /// file error and leaves the old file as it was.
    static bool Save(const std::string& path, IAddressBook& stations, IAddressBook& recipients);

    /// Where an unreadable file is kept: its path + ".bad" (".bad.1", ".bad.2"... when that is
    /// taken).
    static std::string BadFilePath(const std::string& path);
};
