// The head of the address-book file "PhoneBook.aj9" on any bytes: refused or read with the
// reader's own errors only; a head that is read gives the stream the version's low byte; and
// loading the file from disk reads it or keeps it, byte for byte, beside it. (The two books
// join this target once their readers exist; here they read nothing.)

#include "FuzzSupport.h"
#include "app/CPhoneBookFile.h"
#include "base/CBaseException.h"
#include "app/IAddressBook.h"
#include "base/CBaseFile.h"
#include "platform/FileContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

class EmptyBook : public IAddressBook
{
public:
    void SerializeFlat(CBaseBuffer& /*stream*/) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool headRead = false;
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    file.WriteBytes(data, static_cast<u32>(size));
    file.Rewind();
    file.SetStoring(false);
    try
    {
        if (CPhoneBookFile::SerializePhoneBook(file))
        {
            headRead = true;
            FuzzBytes head(data, size);
            for (int i = 0; i < 11; ++i)
                head.U8();
            if (file.GetFormatMinor() != (head.U32() & 0xFF) || file.GetPosition() != 23)
                std::abort();
        }
    }
    catch (const CBaseException&)
    {
    }

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = FuzzWriteFile("PhoneBook.aj9", bytes);
    EmptyBook stations;
    EmptyBook recipients;
    const CPhoneBookFile::LoadResult result = CPhoneBookFile::Load(path, stations, recipients);
    if (headRead != (result == CPhoneBookFile::LoadResult::Read))
        std::abort();
    if (!headRead)
    {
        std::string kept;
        if (result != CPhoneBookFile::LoadResult::KeptAsBad ||
            !ReadWholeFile(CPhoneBookFile::BadFilePath(path), kept) || kept != bytes)
            std::abort();
        std::remove(CPhoneBookFile::BadFilePath(path).c_str());
    }
    return 0;
}
