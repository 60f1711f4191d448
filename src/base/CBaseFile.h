#pragma once

// The stream of the object model over a file on disk or over a growing file in memory: the
// project file, the undo snapshots, and text files read line by line (the catalogue).
// Data that ends before a read is complete throws CBaseException code 2, as for memory, with
// the stream left where it was; failures of the system throw CBaseFileException.

#include "base/CBaseBuffer.h"
#include "base/CBaseFileObject.h"

#include <ctime>
#include <memory>
#include <system_error>

class CBaseFile : public CBaseBuffer
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000002;
    /// Growth step of the memory file that Open and Create set up.
    static constexpr u32 kGrowBytes = 2048;
    /// ReadLine reads the file in chunks of this many bytes.
    static constexpr u32 kLineChunkSize = 512;

    /// A disk file stream; no file object until opened.
    explicit CBaseFile(bool storing);
    /// A disk or memory file stream; no file object until CreateFileObject, Open or Create.
    CBaseFile(bool storing, bool inMemory);
    ~CBaseFile() override;

    /// Replaces the file object by a memory file growing by growBytes (in memory) or by a disk
    /// file not yet open; empties the position list.
    bool CreateFileObject(u32 growBytes);
    /// Opens an existing disk file: read-write when storing, read-only when reading.
    bool Open(const std::string& path, std::error_code& error);
    /// Creates the disk file, or empties it, read-write.
    bool Create(const std::string& path, std::error_code& error);
    /// Closes the file when one is open; returns true.
    bool Close();
    /// Reads the next line; the line feed is dropped, a carriage return before it stays, a NUL
    /// ends the text of the chunk it is in. False when this line is the last of the file (it
    /// is still delivered).
    bool ReadLine(std::string& line);
    void Rewind();
    u32 GetLength() const;
    /// Length 0, position 0, position list emptied.
    void Truncate();
    /// Closes the disk file and removes it; empties the position list. False when there was no
    /// disk file to remove or it could not be removed.
    bool DeleteFile();
    /// The name part of the open file's path (empty in memory).
    std::string GetFileName() const;
    /// False when the file's status cannot be had.
    bool GetModificationTime(std::time_t& time) const;
    bool IsInMemory() const { return m_inMemory; }

    bool IsAtEnd() const override;
    u32 GetPosition() const override;
    bool WriteU8(u8 value) override;
    bool WriteU16(u16 value) override;
    bool WriteU32(u32 value) override;
    bool WriteString(const std::string& text) override;
    bool WriteBytes(const void* data, u32 n) override;
    bool ReadU8(u8& value) override;
    bool ReadU16(u16& value) override;
    bool ReadU32(u32& value) override;
    bool ReadFixedString(std::string& text, u32 n) override;
    bool ReadString(std::string& text) override;
    u32 ReadBytes(void* data, u32 n) override;
    void Skip8() override;
    void Skip(u32 n) override;
    void Back4() override;

protected:
    void RestorePosition(u32 position) override;

private:
    /// The open file object; throws CBaseException code 1 when there is none.
    CBaseFileObject& OpenFile() const;
    void WriteAll(const void* data, std::size_t n);
    void ReadExactly(void* data, std::size_t n);
    void RequireRemaining(std::uint64_t n) const;

    std::unique_ptr<CBaseFileObject> m_file;
    bool m_inMemory;
};
