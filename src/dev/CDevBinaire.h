#pragma once

// One binary file that the workbench hands to the loader without interpreting it: a controller
// firmware file, a communication-module firmware file or a block library's controller binary.
// It reads the few identity bytes of the file's head and checks its checksum; the derived
// classes say which kind of file it is. The rules by which a controller firmware file is chosen
// are here too.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CDevBinaireCible;

class CDevBinaire : public CBaseObjet
{
public:
    /// The firmware folder under the program folder.
    static constexpr const char* kFirmwareFolderName = "J9dc27";
    /// Offsets of the head of a firmware file.
    static constexpr std::uint64_t kVersionOffset = 11;  ///< bytes A, B (and C for a module)
    static constexpr std::uint64_t kIdentityOffset = 13; ///< compatibility major, minor, third

    explicit CDevBinaire(std::string path);
    ~CDevBinaire() override;

    const std::string& GetPath() const { return m_path; }
    /// The part of the path after its last '/' (the whole path when it has none).
    std::string GetFileName() const;

    // Readers. Each opens the file, reads, closes it again; a file that cannot be opened gives
    // false without a message, a read that fails once it is open (a file too short for the
    // offsets read) shows text 37163 with the path and gives false.
    /// Version bytes A and B (offsets 11 and 12); the greatest B is the newest file.
    bool ReadVersionBytes(u8& a, u8& b) const;
    /// The compatibility major and minor and the third identity byte (offsets 13 to 15);
    /// `report` off leaves out the message of a failed read.
    bool ReadIdentityBytes(u8& major, u8& minor, u8& third, bool report = true) const;
    virtual bool GetFileLength(u32& length) const;
    /// The checksum at offset 0, most significant byte first.
    bool ReadChecksum(u16& checksum) const;
    /// The whole file into the buffer when it fits: the number of bytes read; 0 when the file
    /// is longer than the buffer (no message) or cannot be read.
    std::size_t ReadAll(std::span<u8> buffer) const;
    /// True when the whole file can be read and the checksum of its first two bytes is that
    /// of the rest (VerifyChecksum over the file). The file is read in chunks of a fixed size,
    /// so a stray file of any length costs no more memory than a small one. A file that cannot
    /// be opened gives false without a message; a failed read, or a file longer than a u32
    /// counts, shows text 37163 with the path.
    bool HasValidChecksum() const;
    /// What a check of the checksum found.
    enum class EChecksum
    {
        kValid,      ///< read whole, the checksum is right
        kCorrupt,    ///< read whole, the checksum is wrong or the file has none
        kTooLong,    ///< longer than a u32 counts: no file of this kind
        kCannotOpen, ///< the file could not be opened
        kReadFailed  ///< opened, but a read failed (an I/O error, a folder in its place)
    };
    /// The check of HasValidChecksum, without any message, telling a file that reads and is
    /// bad from one that could not be read; `length` (when given) receives the file's length
    /// once it is known.
    EChecksum CheckChecksum(std::uint64_t* length = nullptr) const;
    /// The hardware family that the file name gives (its fourth field); false when the name
    /// does not have the form of a firmware file name.
    bool GetFamilyFromName(u8& family) const;

    /// The one's complement of the 16-bit sum of the bytes from index 2 to the end.
    static u16 ComputeChecksum(std::span<const u8> data);
    /// True when the checksum stored in the first two bytes of the data (most significant
    /// first) is that of the rest of the data.
    static bool VerifyChecksum(std::span<const u8> data);

    /// The program folder's firmware folder, with its trailing '/'.
    static std::string FirmwareFolder();
    /// "----------" with the digit of the language index at its place; an index outside 0 to
    /// 9 counts as 0.
    static std::string LanguageMask(int language);
    /// The name pattern of the controller firmware files of one operating mode.
    static std::string FirmwarePattern(const std::string& prefix, u8 softwareMajor, u8 family,
                                       u16 modeId, int language);
    /// The newest controller firmware file of an operating mode in the firmware folder: among
    /// the files of the mode's pattern, the greatest version byte B, the file last in name
    /// order among equal ones. Null when none can be read; when none matches, text 37164 with
    /// the pattern says so. `language` is the user-interface language index.
    static std::unique_ptr<CDevBinaireCible> FindNewestFirmware(const std::string& prefix,
                                                                u8 softwareMajor, u8 family,
                                                                u16 modeId, int language);
    /// Takes out of the list the file with the greatest version byte B, the last one among
    /// equal values; null when no file's version bytes can be read.
    template <typename File>
    static std::unique_ptr<File> TakeNewest(std::vector<std::unique_ptr<File>>& files)
    {
        std::unique_ptr<File>* newest = nullptr;
        u8 greatest = 0;
        for (auto& file : files)
        {
            u8 a = 0;
            u8 b = 0;
            if (file->CDevBinaire::ReadVersionBytes(a, b) && b >= greatest)
            {
                greatest = b;
                newest = &file;
            }
        }
        return newest != nullptr ? std::move(*newest) : nullptr;
    }
    /// Appends a controller firmware file for every file of the folder whose name matches the
    /// pattern (without regard to case), in ascending byte order of the names.
    static void ListSortedByName(std::vector<std::unique_ptr<CDevBinaireCible>>& files,
                                 const std::string& folder, const std::string& pattern);

protected:
    /// Reads exactly the bytes at the offset (see the readers for the failures); `report`
    /// off leaves out the message of a failed read.
    bool ReadBytesAt(std::uint64_t offset, std::span<u8> bytes, bool report = true) const;
    /// The file's length; `report` as above.
    bool ReadLength(u32& length, bool report) const;
    void ReportReadError() const;

private:
    std::string m_path;
};
