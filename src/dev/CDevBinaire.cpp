/*
 * Reads parts of a firmware file, verifies its checksum and finds firmware files by name. Each
 * read opens the file anew through CReadOnlyFile and closes it on return, so two calls can see
 * different contents if the file changes between them. A file that cannot be opened gives a
 * failure answer without a message; a later read failure is shown, unless `report` is false or
 * CheckChecksum is called directly. For the search, FirmwarePattern builds a name pattern,
 * ListSortedByName wraps the matching files and one of them is taken, while GetFamilyFromName
 * reads a field back out of such a name.
 */
#include "dev/CDevBinaire.h"

#include "app/IhmMessages.h"
#include "dev/CDevBinaireCible.h"
#include "dev/DevFiles.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr unsigned kTextReadError = 37163;
constexpr unsigned kTextFirmwareNotFound = 37164;
// Also the length of the language mask, where each language is a single digit; an eleventh would
// have no digit of its own.
constexpr int kLanguageCount = 10;
/// The fields of a firmware file name, joined by '_': prefix, software major, two free
/// characters, hardware family, mode id, language mask and extension.
constexpr std::size_t kFirmwareNameFields = 6;
/// The family is the third field from the end, which keeps a prefix that holds '_' apart.
constexpr std::size_t kFamilyFieldFromEnd = 3;

/// A file opened for reading, closed with the object.
class CReadOnlyFile
{
public:
    explicit CReadOnlyFile(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY)) {}
    ~CReadOnlyFile()
    {
        if (m_fd >= 0)
        {
            close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    CReadOnlyFile(const CReadOnlyFile&) = delete;
    CReadOnlyFile& operator=(const CReadOnlyFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool Length(std::uint64_t& length) const
    {
        struct stat status
        {
        };
        // Opening for reading also succeeds on a folder, so the file type is checked before the
        // size is believed.
        if (fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
        {
            return false;
        }
        length = static_cast<std::uint64_t>(status.st_size);
        return true;
    }
    bool ReadAt(std::uint64_t offset, std::span<u8> bytes) const
    {
        std::size_t done = 0;
        // pread may give fewer bytes than asked, so the loop goes on from `done`. An interrupted
        // call is repeated; 0 bytes means that the file ends before the span is full, which counts
        // as a failure.
        while (done < bytes.size())
        {
            const ssize_t n = pread(m_fd, bytes.data() + done, bytes.size() - done,
                                    static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
            {
                continue;
            }
            if (n <= 0)
            {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
};

/// How much of a file the checksum reads at once.
constexpr std::size_t kChecksumChunkSize = 64 * 1024;
/// The bytes in front of the data that the checksum covers: the checksum itself.
constexpr std::size_t kChecksumSize = 2;

/// The 16-bit sum, carried on from `sum`, of the bytes.
u16 AddToSum(u16 sum, std::span<const u8> bytes)
{
    for (const u8 byte : bytes)
    {
        // The cast keeps the low 16 bits, so the sum wraps: 0xFFFF + 2 gives 1. Summing piece by
        // piece equals one pass, which CheckChecksum depends on.
        sum = static_cast<u16>(sum + byte);
    }
    return sum;
}

// High byte first: 0x12 and 0x34 give 0x1234. The caller must make sure that two bytes are there.
u16 StoredChecksum(std::span<const u8> data)
{
    return static_cast<u16>((data[0] << 8) | data[1]);
}

// Keeps out signs and leading blanks, which std::stoi would accept.
bool IsDecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

CDevBinaire::CDevBinaire(std::string path) : m_path(std::move(path)) {}

CDevBinaire::~CDevBinaire() = default;

std::string CDevBinaire::GetFileName() const
{
    return FileNamePart(m_path);
}

void CDevBinaire::ReportReadError() const
{
    IhmMessageBox(IhmFormat(kTextReadError, {m_path}), MB_OK | MB_ICONERROR);
}

bool CDevBinaire::ReadBytesAt(std::uint64_t offset, std::span<u8> bytes, bool report) const
{
    const CReadOnlyFile file(m_path);
    if (!file.IsOpen())
    {
        return false;
    }
    if (!file.ReadAt(offset, bytes))
    {
        if (report)
        {
            ReportReadError();
        }
        return false;
    }
    return true;
}

bool CDevBinaire::ReadLength(u32& length, bool report) const
{
    const CReadOnlyFile file(m_path);
    if (!file.IsOpen())
    {
        return false;
    }
    std::uint64_t size = 0;
    // The result has 32 bits, so a file of 4 GiB or more is refused instead of having its length
    // cut.
    if (!file.Length(size) || size > std::numeric_limits<u32>::max())
    {
        if (report)
        {
            ReportReadError();
        }
        return false;
    }
    length = static_cast<u32>(size);
    return true;
}

bool CDevBinaire::ReadVersionBytes(u8& a, u8& b) const
{
    u8 bytes[2] = {};
    // The outputs are set only after the whole read succeeded, so a failure leaves them as they
    // were.
    if (!ReadBytesAt(kVersionOffset, bytes))
    {
        return false;
    }
    a = bytes[0];
    b = bytes[1];
    return true;
}

bool CDevBinaire::ReadIdentityBytes(u8& major, u8& minor, u8& third, bool report) const
{
    u8 bytes[3] = {};
    if (!ReadBytesAt(kIdentityOffset, bytes, report))
    {
        return false;
    }
    major = bytes[0];
    minor = bytes[1];
    third = bytes[2];
    return true;
}

bool CDevBinaire::GetFileLength(u32& length) const
{
    return ReadLength(length, true);
}

bool CDevBinaire::ReadChecksum(u16& checksum) const
{
    u8 bytes[2] = {};
    if (!ReadBytesAt(0, bytes))
    {
        return false;
    }
    checksum = static_cast<u16>((bytes[0] << 8) | bytes[1]);
    return true;
}

// Answers the number of bytes read. 0 stands for a file that cannot be opened, one larger than the
// buffer, a read failure or an empty file; only the read failure shows a message. Nothing is read
// unless the whole file fits.
std::size_t CDevBinaire::ReadAll(std::span<u8> buffer) const
{
    const CReadOnlyFile file(m_path);
    if (!file.IsOpen())
    {
        return 0;
    }
    std::uint64_t size = 0;
    if (!file.Length(size))
    {
        ReportReadError();
        return 0;
    }
    if (size > buffer.size())
    {
        return 0;
    }
    const auto length = static_cast<std::size_t>(size);
    if (!file.ReadAt(0, buffer.first(length)))
    {
        ReportReadError();
        return 0;
    }
    return length;
}

bool CDevBinaire::GetFamilyFromName(u8& family) const
{
    const std::string name = GetFileName();
    // The fields are views into `name`, which has to live as long as they do.
    std::vector<std::string_view> fields;
    std::string_view rest(name);
    for (std::size_t underscore = rest.find('_'); underscore != std::string_view::npos;
         underscore = rest.find('_'))
    {
        fields.push_back(rest.substr(0, underscore));
        rest.remove_prefix(underscore + 1);
    }
    fields.push_back(rest);
    if (fields.size() < kFirmwareNameFields)
    {
        return false;
    }
    // "a_b_3_xx_12_40_0---------.bj9" has 7 fields, so index 7 - 3 = 4 gives "12" although the
    // prefix holds an underscore.
    const std::string_view field = fields[fields.size() - kFamilyFieldFromEnd];
    // The length is tested before std::stoi runs, so a long row of digits cannot make it throw.
    // 255 is the highest family accepted; 256 does not fit the byte.
    if (!IsDecimal(field) || field.size() > 3 || std::stoi(std::string(field)) > 0xFF)
    {
        return false;
    }
    family = static_cast<u8>(std::stoi(std::string(field)));
    return true;
}

// The complement of the sum of all bytes after the first two. Data bytes 0x01 and 0x02 sum to 3,
// which gives 0xFFFC; with no data the result is 0xFFFF.
u16 CDevBinaire::ComputeChecksum(std::span<const u8> data)
{
    return static_cast<u16>(~AddToSum(0, data.size() > kChecksumSize ? data.subspan(kChecksumSize)
                                                                     : std::span<const u8>()));
}

bool CDevBinaire::VerifyChecksum(std::span<const u8> data)
{
    // The size test must stay first, since StoredChecksum reads two bytes unchecked.
    return data.size() >= kChecksumSize && StoredChecksum(data) == ComputeChecksum(data);
}

bool CDevBinaire::HasValidChecksum() const
{
    const EChecksum check = CheckChecksum();
    if (check == EChecksum::kReadFailed || check == EChecksum::kTooLong)
    {
        ReportReadError();
    }
    return check == EChecksum::kValid;
}

CDevBinaire::EChecksum CDevBinaire::CheckChecksum(std::uint64_t* lengthOut) const
{
    const CReadOnlyFile file(m_path);
    if (!file.IsOpen())
    {
        return EChecksum::kCannotOpen;
    }
    std::uint64_t length = 0;
    if (!file.Length(length))
    {
        return EChecksum::kReadFailed;
    }
    // Set before the size limits are tested, so the caller also learns the length of a file that
    // is too long or too short. It stays untouched when the file cannot be opened or measured.
    if (lengthOut != nullptr)
    {
        *lengthOut = length;
    }
    if (length > std::numeric_limits<u32>::max())
    {
        return EChecksum::kTooLong;
    }
    if (length < kChecksumSize)
    {
        return EChecksum::kCorrupt;
    }
    u8 head[kChecksumSize] = {};
    // Keeps memory use to one chunk, however long the file is. A file of 100000 bytes is read as
    // 65536 bytes from offset 2, then 34462 bytes from offset 65538.
    std::vector<u8> chunk(std::min<std::size_t>(length, kChecksumChunkSize));
    u16 sum = 0;
    bool read = file.ReadAt(0, head);
    for (std::uint64_t offset = kChecksumSize; read && offset < length;)
    {
        const std::span<u8> bytes = std::span(chunk).first(
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), length - offset)));
        read = file.ReadAt(offset, bytes);
        // After a failed read this adds bytes that mean nothing, but the loop then ends and the
        // sum is not used.
        sum = AddToSum(sum, bytes);
        offset += bytes.size();
    }
    if (!read)
    {
        return EChecksum::kReadFailed;
    }
    return StoredChecksum(head) == static_cast<u16>(~sum) ? EChecksum::kValid
                                                          : EChecksum::kCorrupt;
}

std::string CDevBinaire::FirmwareFolder()
{
    return DevProgramEntry(kFirmwareFolderName) + "/";
}

std::string CDevBinaire::LanguageMask(int language)
{
    // A number outside 0 to 9 falls back to language 0, which keeps the index inside the mask.
    // Language 2 gives "--2-------".
    if (language < 0 || language >= kLanguageCount)
    {
        language = 0;
    }
    std::string mask(kLanguageCount, '-');
    mask[static_cast<std::size_t>(language)] = static_cast<char>('0' + language);
    return mask;
}

std::string CDevBinaire::FirmwarePattern(const std::string& prefix, u8 softwareMajor, u8 family,
                                         u16 modeId, int language)
{
    return prefix + "_" + std::to_string(softwareMajor) + "_??_" + std::to_string(family) + "_" +
           std::to_string(modeId) + "_" + LanguageMask(language) + ".bj9";
}

// Appends to the list without clearing it, so the result is in name order only when the list comes
// in empty.
void CDevBinaire::ListSortedByName(std::vector<std::unique_ptr<CDevBinaireCible>>& files,
                                   const std::string& folder, const std::string& pattern)
{
    // The folder scan gives the names in ascending byte order already.
    for (const std::string& name : ScanFolder(folder, pattern, ScanEntries::Files))
    {
        files.push_back(std::make_unique<CDevBinaireCible>(JoinPath(folder, name)));
    }
}

std::unique_ptr<CDevBinaireCible> CDevBinaire::FindNewestFirmware(const std::string& prefix,
                                                                  u8 softwareMajor, u8 family,
                                                                  u16 modeId, int language)
{
    const std::string pattern = FirmwarePattern(prefix, softwareMajor, family, modeId, language);
    std::vector<std::unique_ptr<CDevBinaireCible>> files;
    ListSortedByName(files, FirmwareFolder(), pattern);
    // The message shows the pattern searched for, so the user can see which file name was
    // expected.
    if (files.empty())
    {
        IhmMessageBox(IhmFormat(kTextFirmwareNotFound, {pattern}), MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // Several files can match, as they may differ in the two free characters.
    return TakeNewest(files);
}
