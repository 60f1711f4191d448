// The head of the address-book file "PhoneBook.aj9" on any bytes: refused or read with the
// reader's own errors only; a head that is read gives the stream the version's low byte.

#include "FuzzSupport.h"
#include "app/CPhoneBookFile.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    file.WriteBytes(data, static_cast<u32>(size));
    file.Rewind();
    file.SetStoring(false);
    try
    {
        if (CPhoneBookFile::SerializePhoneBook(file))
        {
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
    return 0;
}
