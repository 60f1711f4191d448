/*
 * Reads and writes two address books behind one header, in a fixed order: header, stations,
 * recipients. Load reads straight into the books, and a wrong header or an exception leads to one
 * common ending that sets the file aside. Save builds all the bytes in memory and only then hands
 * them over for writing.
 */
#include "app/CPhoneBookFile.h"

#include "app/IAddressBook.h"
#include "app/IhmUserFiles.h"
#include "app/SettingsFileLayout.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"

#include <exception>

std::string CPhoneBookFile::BadFilePath(const std::string& path)
{
    return path + ".bad";
}

bool CPhoneBookFile::SerializePhoneBook(CBaseBuffer& stream)
{
    using namespace SettingsFileLayout;
    if (stream.IsStoring())
    {
        stream.WriteBytes(kHeaderText, kHeaderTextLength + 1);
        stream.WriteU32(kPhoneBookVersion);
        stream.WriteU32(0);
        stream.WriteU32(0);
        return true;
    }
    std::string header;
    stream.ReadFixedString(header, kHeaderTextLength);
    if (header != kHeaderText)
        return false;
    u32 version = 0;
    stream.ReadU32(version);
    // Must be set before the books are read, since their readers depend on it. Only the low byte
    // counts: a version of 0x0103 gives 3.
    stream.SetVersionByte(3, static_cast<u8>(version & 0xFF));
    u32 ignored = 0;
    stream.ReadU32(ignored);
    // Both words are read only to move the stream on to the first byte of the station book.
    stream.ReadU32(ignored);
    return true;
}

CPhoneBookFile::LoadResult CPhoneBookFile::Load(const std::string& path, IAddressBook& stations,
                                                IAddressBook& recipients)
{
    CBaseFile file(false);
    // The two early returns come before anything is read, so they leave both books untouched.
    switch (IhmOpenUserFile(file, path, BadFilePath(path)))
    {
    case IhmUserFileOpening::Absent:
        return LoadResult::Absent;
    case IhmUserFileOpening::KeptAside:
        return LoadResult::KeptAsBad;
    case IhmUserFileOpening::Opened:
        break;
    }
    std::string reason;
    try
    {
        if (SerializePhoneBook(file))
        {
            stations.SerializeFlat(file);
            recipients.SerializeFlat(file);
            return LoadResult::Read;
        }
        // Another header: it is not ours to overwrite at the next save.
        reason = "not an address-book file";
    }
    catch (const CBaseException&)
    {
        // The position has to be taken here, while the file is still open.
        reason = "cut short at byte " + std::to_string(file.GetPosition());
    }
    catch (const std::exception& e)
    {
        // A disk error, or whatever a book's reader throws: the file is kept all the same.
        reason = e.what();
    }
    // Closed first, because the next call renames the file.
    file.Close();
    IhmKeepBadUserFile(path, BadFilePath(path), reason);
    return LoadResult::KeptAsBad;
}

bool CPhoneBookFile::Save(const std::string& path, IAddressBook& stations, IAddressBook& recipients)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    try
    {
        // The stream is a storing one, so this takes the writing branch, which returns true in
        // every case; the result needs no test.
        SerializePhoneBook(file);
        stations.SerializeFlat(file);
        recipients.SerializeFlat(file);
    }
    catch (const std::exception& e)
    {
        // The save runs at shut-down: a book that cannot be written is reported, and the file
        // keeps what it held.
        IhmReportUserFileError(path, path + ": the books could not be written: " + e.what());
        return false;
    }
    return IhmSaveUserFile(path, IhmMemoryStreamBytes(file));
}
