#pragma once

// The stream of the object model, here over a caller's memory block (clipboard and drag
// payloads). Every record is written and read through its typed operations, little-endian;
// CBaseFile and CBaseBufferTaille override them for files and for sizing a payload.
// A failing operation throws a CBaseException and leaves the stream where it was.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CIhmProjetDoc;

/// One entry of a stream's position list: where the record of an object starts.
struct sPosObjet
{
    u32 offset = 0; ///< stream offset of the record header
    u32 id = 0;     ///< identifier of the object written there
};

class CBaseBuffer : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000001;
    /// Purpose of the project file and of the undo snapshots.
    static constexpr u32 kPurposeFile = 2;
    /// Purpose of clipboard and drag-and-drop payloads.
    static constexpr u32 kPurposePayload = 0x80;
    /// CopyBytesFrom moves data through one buffer of this size.
    static constexpr u32 kCopyChunkSize = 20480;

    /// A stream without memory block yet.
    CBaseBuffer(bool storing, u32 purpose);
    ~CBaseBuffer() override;

    /// True without a memory block, else when every byte of the block has been passed.
    virtual bool IsAtEnd() const;
    /// Copies n bytes from the source in chunks; throws CBaseException code 2 when the source
    /// delivers fewer bytes than asked.
    virtual void CopyBytesFrom(CBaseBuffer& source, u32 n);
    virtual u32 GetPosition() const;
    virtual bool WriteU8(u8 value);
    virtual bool WriteU16(u16 value);
    virtual bool WriteU32(u32 value);
    /// The text up to its first NUL, then one NUL.
    virtual bool WriteString(const std::string& text);
    /// Left, top, right, bottom as four u32, written at once.
    virtual bool WriteRect(const RECT& rect);
    /// x, y as two u32.
    virtual bool WritePoint(const POINT& point);
    virtual bool WriteBytes(const void* data, u32 n);
    /// One byte, 1 for true and 0 for false.
    virtual bool WriteBool(bool value);
    virtual bool ReadU8(u8& value);
    virtual bool ReadU16(u16& value);
    virtual bool ReadU32(u32& value);
    /// Reads exactly n + 1 bytes; the text is those bytes up to the first NUL among them.
    virtual bool ReadFixedString(std::string& text, u32 n);
    /// The bytes up to the next NUL; the stream moves past the NUL.
    virtual bool ReadString(std::string& text);
    virtual bool ReadRect(RECT& rect);
    virtual bool ReadPoint(POINT& point);
    /// Reads n raw bytes and returns n.
    virtual u32 ReadBytes(void* data, u32 n);
    /// One byte; the value and the result are true only when the byte is 1.
    virtual bool ReadBool(bool& value);
    virtual void Skip8();
    virtual void Skip(u32 n);
    /// Moves 4 bytes back, to read again a u32 just read.
    virtual void Back4();

    /// Works over the caller's block from its first byte; the stream does not own the block.
    /// Empties the position list.
    void Attach(void* block, u32 size);

    bool IsStoring() const { return m_storing; }
    /// Switches between writing and reading (an undo snapshot is written, then read back).
    void SetStoring(bool storing) { m_storing = storing; }
    u32 GetPurpose() const { return m_purpose; }
    /// The document a load is meant for; readers fall back on the active document when null.
    CIhmProjetDoc* GetDocument() const { return m_document; }
    void SetDocument(CIhmProjetDoc* document) { m_document = document; }

    /// Format bytes V0 to V3 of the writer: V2 is the format family (1 previous controller
    /// generation, 2 partner-branded range, 3 current), V3 the minor number (32 today).
    u8 GetVersionByte(std::size_t index) const;
    void SetVersionByte(std::size_t index, u8 value);
    u8 GetFormatFamily() const { return m_version[2]; }
    u8 GetFormatMinor() const { return m_version[3]; }
    /// Reads seven bytes b0..b6 and keeps V0 = b0, V1 = b2, V2 = b3, V3 = b4.
    void ReadVersionBytes();

    /// Records {position, id} unless the position is 0.
    void RecordObjectPosition(u32 id);
    /// Offset of the first record of that object, 0 when none was recorded.
    u32 FindObjectPosition(u32 id) const;
    /// Offset of the first recorded object still alive whose type code is the one given;
    /// 0 when none.
    u32 FindPositionOfType(TYPE_OBJET type) const;

    /// Hands a record to the object of that id, whose own record, written later into this
    /// stream, carries it. The stream keeps it until then, so that writing a stream leaves the
    /// objects written unchanged.
    void CarryRecord(u32 ownerId, std::unique_ptr<CBaseObjet> record);
    /// The records handed to the object of that id, in the order given; the stream keeps none.
    std::vector<std::unique_ptr<CBaseObjet>> TakeCarriedRecords(u32 ownerId);

protected:
    /// Puts the stream back where a failing composed operation started.
    virtual void RestorePosition(u32 position);
    void ClearPositions() { m_positions.clear(); }

    /// Runs the operation; when it throws, the stream goes back to where it was.
    template <typename Operation> auto KeepPositionOnFailure(Operation operation)
    {
        const u32 position = GetPosition();
        try
        {
            return operation();
        }
        catch (...)
        {
            RestorePosition(position);
            throw;
        }
    }

private:
    u32 Remaining() const;
    /// The place of the next n bytes, the stream moved past them; throws when they do not fit.
    u8* TakeForWrite(std::size_t n);
    const u8* TakeForRead(std::size_t n, u32 codeWithoutBlock);

    bool m_storing;
    u32 m_capacity = 0;
    u8* m_start = nullptr;
    u8* m_current = nullptr;
    u32 m_purpose;
    CIhmProjetDoc* m_document = nullptr;
    std::array<u8, 4> m_version{};
    std::vector<sPosObjet> m_positions;
    std::map<u32, std::vector<std::unique_ptr<CBaseObjet>>> m_carried;
};
