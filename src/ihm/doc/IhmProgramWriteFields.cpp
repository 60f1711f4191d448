/*
 * Prepares values that accompany a program write: a project path cut to a fixed field, a clock
 * structure and a checked library binary. The three functions share no state and need no order
 * among them. Only the library reader reports failure, and it shows the message itself.
 */
#include "ihm/doc/IhmProgramWriteFields.h"

#include "app/IhmMessages.h"
#include "dev/CDevBinaireMetier.h"
#include "shared/SListeMetiers.h"

#include <algorithm>
#include <cstring>
#include <span>

void IhmStoreProjectPath(char (&field)[kIhmProjectPathField], const std::string& path,
                         const std::string& userFolder)
{
    std::memset(field, 0, sizeof field);
    std::string stored = path;
    // A 140-character path under a 20-character folder becomes 120 characters and fits.
    // IhmReadBackProjectPath puts the folder straight before a path without a leading '/', so the
    // folder must end in '/' for the file to be found again.
    if (stored.size() > kIhmProjectPathField && !userFolder.empty() &&
        stored.starts_with(userFolder))
    {
        stored.erase(0, userFolder.size());
    }
    if (stored.size() >= kIhmProjectPathField)
    {
        const std::size_t slash = stored.rfind('/');
        if (slash != std::string::npos)
        {
            stored.erase(0, slash + 1);
        }
    }
    // A name that fills the field is stored without its NUL.
    std::memcpy(field, stored.data(), std::min(stored.size(), sizeof field));
}

SHorlogeCible IhmClockFromLocalTime(const std::tm& local)
{
    constexpr int kFirstYear = 2000;
    // The year is stored in one byte as an offset from 2000, so 2255 is the last that fits.
    constexpr int kLastYear = 2255;
    const int year = local.tm_year + 1900;
    SHorlogeCible clock{};
    clock.second = static_cast<uint8_t>(local.tm_sec);
    clock.minute = static_cast<uint8_t>(local.tm_min);
    clock.hour = static_cast<uint8_t>(local.tm_hour);
    // tm counts Sunday 0 to Saturday 6; the controller Monday 0 to Sunday 6.
    clock.weekday = static_cast<uint8_t>((local.tm_wday + 6) % 7);
    clock.day = static_cast<uint8_t>(local.tm_mday);
    clock.month = static_cast<uint8_t>(local.tm_mon + 1);
    clock.year =
        year >= kFirstYear && year <= kLastYear ? static_cast<uint8_t>(year - kFirstYear) : 0;
    return clock;
}

bool IhmReadLibraryBinary(const std::string& path, SBinaireMetier& entry)
{
    constexpr unsigned kTextCorruptFile = 37185;
    // Cleared first, so a refused file leaves the length at 0 even if part of its payload is
    // already in the entry.
    entry.length = 0;
    const CDevBinaireMetier binary(path);
    u16 length = 0;
    const std::span<u8> field(entry.binary, sizeof entry.binary);
    // The order is needed: the length must be known to fit before field.first(length) may be
    // formed, and the checksum is tested only once all of the payload has been read.
    const bool sound = binary.ReadPayloadLength(length) && length <= field.size() &&
                       binary.ReadPayload(field) == length &&
                       binary.VerifyChecksum(field.first(length));
    if (!sound)
    {
        IhmMessageBox(IhmFormat(kTextCorruptFile, {path.c_str()}), MB_OK | MB_ICONERROR);
        return false;
    }
    entry.length = length;
    return true;
}
