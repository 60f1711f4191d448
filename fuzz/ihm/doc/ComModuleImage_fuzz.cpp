// The decode of a communication-module image read back from the module, on any bytes: as they
// come (a short image reads as zero past its end) and tiled over the whole image, so that a
// small input reaches the predefined alarms' slots too. Every slot's alarm keeps its texts at
// their widths and its error-code place in its body, every phone book and the command book give
// at most ten recipients, and a message number names a slot of the image or none.

#include "FuzzSupport.h"

#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/doc/CBaseComImage.h"
#include "shared/SProgImage.h"

#include <cstdlib>
#include <span>
#include <vector>

namespace
{

void Decode(std::span<const u8> bytes)
{
    const CBaseComImage image(bytes);
    for (int slot = -1; slot <= CBaseComImage::kSlotCount; ++slot)
    {
        const CBaseComImage::SAlarm alarm = image.DecodeAlarm(slot);
        if (alarm.subject.size() != CBaseComImage::kAlarmSubjectLength ||
            alarm.body.size() != CBaseComImage::kAlarmBodyLength || alarm.errorPosition < -1 ||
            alarm.errorPosition >= static_cast<int>(CBaseComImage::kAlarmBodyLength))
        {
            std::abort();
        }
        CBaseAnnuaireDestinataire book;
        image.DecodePhoneBook(book, slot);
        if (book.GetCount() > 10)
        {
            std::abort();
        }
    }
    for (int number = 0; number <= 0xFF; ++number)
    {
        const int slot = image.FindMessageSlot(static_cast<u8>(number));
        if (slot < -1 || slot >= CBaseComImage::kSlotCount || (number == 0 && slot != -1))
        {
            std::abort();
        }
    }
    CBaseAnnuaireDestinataire book;
    image.DecodeCommandBook(book);
    image.DecodeCommandBook(book);
    if (book.GetCount() > CBaseComImage::kStationCount)
    {
        std::abort();
    }
    SProgImageHeader header{};
    image.MatchesProgram(header);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Decode(std::span<const u8>(data, size));
    if (size > 0)
    {
        std::vector<u8> tiled(CBaseComImage::kImageSize);
        for (std::size_t i = 0; i < tiled.size(); ++i)
        {
            tiled[i] = data[i % size];
        }
        Decode(tiled);
    }
    return 0;
}
