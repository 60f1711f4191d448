// The binary object streams on any bytes, through a memory block or a memory file: the typed
// reads, the element list, the subscriber list and the program history stop with the stream's
// own errors only, and a list or a history read is written and read back the same.

#include "FuzzSupport.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "base/CBaseGestHisto.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseHisto.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSerialiseList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// A stream that reads the bytes: a memory block or a memory file.
std::unique_ptr<CBaseBuffer> ReadingStream(bool asFile, std::vector<uint8_t>& bytes)
{
    if (asFile)
    {
        // The memory file is filled first and read second: the bytes are written, Rewind puts the
        // position back at the start, and SetStoring(false) turns the file to reading. Without the
        // rewind, reading would begin behind the last byte.
        auto file = std::make_unique<CBaseFile>(true, true);
        file->CreateFileObject(CBaseFile::kGrowBytes);
        file->WriteBytes(bytes.data(), static_cast<u32>(bytes.size()));
        file->Rewind();
        file->SetStoring(false);
        return file;
    }
    auto buffer = std::make_unique<CBaseBuffer>(false, CBaseBuffer::kPurposePayload);
    // The storage belongs to the caller's vector, which the target declares before the stream, so
    // it outlives the stream.
    buffer->Attach(bytes.data(), static_cast<u32>(bytes.size()));
    return buffer;
}

/// The bytes the object writes into a memory file.
std::vector<uint8_t> Written(CBaseObjet& object)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    object.Serialize(file);
    // The length is taken after Serialize, so the vector has exactly the size of what was written.
    std::vector<uint8_t> bytes(file.GetLength());
    file.Rewind();
    file.SetStoring(false);
    file.ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    return bytes;
}

/// Reads what an object of its class wrote; the header that CBaseObjet writes (type code and
/// identifier) is skipped first when `header`.
template <typename Object> std::unique_ptr<Object> ReadBack(std::vector<uint8_t> bytes, bool header)
{
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    if (header)
        stream.Skip8();
    auto object = std::make_unique<Object>();
    object->Serialize(stream);
    // Reader and writer must agree on the size: a byte left over means that the object read back
    // took less than was written.
    if (!stream.IsAtEnd())
        std::abort();
    return object;
}

// Runs typed reads in an order the input picks: each round takes an operation byte modulo 12, and
// some reads take a length from the operation bytes after it. For example, 21 gives 21 % 12 = 9, a
// Skip by the next 16-bit value. It ends after 32 rounds, when the operations run out, or when a
// read throws.
void ReadTypedValues(CBaseBuffer& stream, FuzzBytes& operations)
{
    for (int i = 0; i < 32 && !operations.Empty(); ++i)
    {
        u8 u8Value = 0;
        u16 u16Value = 0;
        u32 u32Value = 0;
        bool boolValue = false;
        std::string text;
        RECT rect{};
        POINT point{};
        std::vector<uint8_t> raw;
        switch (operations.U8() % 12)
        {
        case 0: stream.ReadU8(u8Value); break;
        case 1: stream.ReadU16(u16Value); break;
        case 2: stream.ReadU32(u32Value); break;
        case 3: stream.ReadString(text); break;
        case 4: stream.ReadFixedString(text, operations.U16()); break;
        case 5: stream.ReadRect(rect); break;
        case 6: stream.ReadPoint(point); break;
        case 7:
            // ReadBytes writes into this storage, so it is sized first; a one-byte length keeps it
            // at 255 bytes or fewer.
            raw.resize(operations.U8());
            stream.ReadBytes(raw.data(), static_cast<u32>(raw.size()));
            break;
        case 8: stream.ReadBool(boolValue); break;
        case 9: stream.Skip(operations.U16()); break;
        case 10: stream.Back4(); break;
        default: stream.ReadVersionBytes(); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    // One byte makes both choices: its remainder by 6 picks the reader, its top bit the kind of
    // stream. 5 gives the typed reads over a memory block, and 131 (0x83) gives them over a memory
    // file, as 131 % 6 is also 5.
    const uint8_t choice = input.U8();
    FuzzBytes operations(nullptr, 0);
    // Only the typed reads use operations, which must be split off before Rest takes what remains
    // as the stream.
    if (choice % 6 == 5)
    {
        const std::string_view ops = input.Text(64);
        operations = FuzzBytes(reinterpret_cast<const uint8_t*>(ops.data()), ops.size());
    }
    const std::string_view rest = input.Rest();
    std::vector<uint8_t> bytes(rest.begin(), rest.end());
    std::unique_ptr<CBaseBuffer> stream = ReadingStream((choice & 0x80) != 0, bytes);

    // Only CBaseException is an accepted stop; another exception type leaves the target uncaught
    // and ends the run.
    try
    {
        switch (choice % 6)
        {
        case 0:
        {
            CBaseSerialiseList list;
            list.Serialize(*stream);
            if (ReadBack<CBaseSerialiseList>(Written(list), true)->GetIds() != list.GetIds())
                std::abort();
            break;
        }
        case 1:
        {
            CBaseListAbonne list;
            list.Serialize(*stream);
            break;
        }
        case 2:
        {
            CBaseGestHisto history;
            // A history refused with false is not written back or compared.
            if (!history.Serialize(*stream))
                break;
            const auto again = ReadBack<CBaseGestHisto>(Written(history), false);
            if (again->GetCount() != history.GetCount())
                std::abort();
            // The loop tests only a: the equal counts checked above give b an entry for each step.
            for (POSITION a = history.GetHeadPosition(), b = again->GetHeadPosition(); a != nullptr;)
            {
                const auto* first = static_cast<const CBaseHisto*>(history.GetNext(a));
                const auto* second = static_cast<const CBaseHisto*>(again->GetNext(b));
                if (first->GetIndex() != second->GetIndex() || first->GetTexts() != second->GetTexts())
                    std::abort();
            }
            break;
        }
        case 3:
        {
            CBaseHisto entry;
            entry.Serialize(*stream);
            break;
        }
        case 4:
        {
            CBaseGestObjet container(true);
            container.Serialize(*stream);
            break;
        }
        default:
            ReadTypedValues(*stream, operations);
            break;
        }
    }
    catch (const CBaseException&)
    {
    }
    return 0;
}
