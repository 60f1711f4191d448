#include "app/CPhoneBookFile.h"

#include "app/IAddressBook.h"
#include "app/IhmUserFiles.h"
#include "app/SettingsFileLayout.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "base/CBaseFileException.h"
#include "platform/PathNames.h"

#include <cstdio>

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
    stream.SetVersionByte(3, static_cast<u8>(version & 0xFF));
    u32 ignored = 0;
    stream.ReadU32(ignored);
    stream.ReadU32(ignored);
    return true;
}

CPhoneBookFile::LoadResult CPhoneBookFile::Load(const std::string& path, IAddressBook& stations,
                                                IAddressBook& recipients)
{
    if (!FileExists(path))
        return LoadResult::Absent;
    CBaseFile file(false);
    std::error_code openError;
    if (!file.Open(path, openError))
    {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), openError.message().c_str());
        return LoadResult::Absent;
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
        reason = "cut short at byte " + std::to_string(file.GetPosition());
    }
    catch (const CBaseFileException& e)
    {
        reason = e.what();
    }
    catch (const std::runtime_error& e)
    {
        reason = e.what();
    }
    file.Close();
    IhmKeepBadUserFile(path, BadFilePath(path), reason);
    return LoadResult::KeptAsBad;
}

bool CPhoneBookFile::Save(const std::string& path, IAddressBook& stations, IAddressBook& recipients)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    SerializePhoneBook(file);
    stations.SerializeFlat(file);
    recipients.SerializeFlat(file);
    return IhmSaveUserFile(path, IhmMemoryStreamBytes(file));
}
