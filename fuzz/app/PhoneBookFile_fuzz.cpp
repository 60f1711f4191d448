// The address-book file "PhoneBook.aj9" on any bytes: its head refused or read with the
// reader's own errors only, a head that is read giving the stream the version's low byte; then
// the file loaded from disk through the station book and the recipient book, read or kept byte
// for byte beside it; books that were read are written and read again into the same counts.

#include "FuzzSupport.h"
#include "app/CPhoneBookFile.h"
#include "app/IhmUserFiles.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "platform/FileContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

/// Writes the books as the save does and reads them back into new books.
void CheckWrittenBooksReadBack(CBaseAnnuaireStation& stations,
                               CBaseAnnuaireDestinataire& recipients)
{
    CBaseFile out(true, true);
    out.CreateFileObject(CBaseFile::kGrowBytes);
    CPhoneBookFile::SerializePhoneBook(out);
    stations.SerializeFlat(out);
    recipients.SerializeFlat(out);
    const std::string written = IhmMemoryStreamBytes(out);

    CBaseFile in(true, true);
    in.CreateFileObject(CBaseFile::kGrowBytes);
    in.WriteBytes(written.data(), static_cast<u32>(written.size()));
    in.Rewind();
    in.SetStoring(false);
    CBaseAnnuaireStation stationsAgain;
    CBaseAnnuaireDestinataire recipientsAgain;
    if (!CPhoneBookFile::SerializePhoneBook(in))
        std::abort();
    stationsAgain.SerializeFlat(in);
    recipientsAgain.SerializeFlat(in);
    if (stationsAgain.GetCount() != stations.GetCount() || !recipientsAgain.IsEqual(recipients) ||
        in.GetPosition() != written.size())
        std::abort();
}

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
    CBaseAnnuaireStation stations;
    CBaseAnnuaireDestinataire recipients;
    const CPhoneBookFile::LoadResult result = CPhoneBookFile::Load(path, stations, recipients);
    if (result == CPhoneBookFile::LoadResult::Read)
    {
        if (!headRead)
            std::abort();
        CheckWrittenBooksReadBack(stations, recipients);
    }
    else
    {
        std::string kept;
        if (result != CPhoneBookFile::LoadResult::KeptAsBad ||
            !ReadWholeFile(CPhoneBookFile::BadFilePath(path), kept) || kept != bytes)
            std::abort();
        std::remove(CPhoneBookFile::BadFilePath(path).c_str());
    }
    return 0;
}
