// Guards the stream format: every typed value is stored byte for byte, read back the same by
// every stream, and a failing memory-stream operation throws its code without moving.
#include "BaseTestSupport.h"
#include "base/BaseByteOrder.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// Negative coordinates, and 300, which needs two bytes, show that sign and high bytes survive the
// round trip.
const RECT kRect{-1, 2, 300, -400};
const POINT kPoint{7, -8};

// Order and values match typed_values.hex byte for byte, so a change here needs the same change in
// the fixture and in ReadTypedValues.
void WriteTypedValues(CBaseBuffer& stream)
{
    stream.WriteU8(0xA5);
    stream.WriteU16(0x1234);
    stream.WriteU32(0xDEADBEEF);
    stream.WriteString("Abc");
    stream.WriteString("");
    stream.WriteString("M\xE9moire");
    stream.WriteRect(kRect);
    stream.WritePoint(kPoint);
    // Four raw bytes that ReadTypedValues takes back as a fixed string of 3, that is three
    // characters and a terminator.
    stream.WriteBytes("AB\0\0", 4);
    stream.WriteBool(true);
    stream.WriteBool(false);
}

// Must read in the order of WriteTypedValues: a value read with the wrong width would shift those
// after it, and the final IsAtEnd catches bytes left over.
void ReadTypedValues(CBaseBuffer& stream)
{
    u8 byte = 0;
    u16 word = 0;
    u32 dword = 0;
    std::string text;
    RECT rect;
    POINT point;
    bool flag = false;
    stream.ReadU8(byte);
    EXPECT_EQ(byte, 0xA5);
    stream.ReadU16(word);
    EXPECT_EQ(word, 0x1234);
    stream.ReadU32(dword);
    EXPECT_EQ(dword, 0xDEADBEEFu);
    stream.ReadString(text);
    EXPECT_EQ(text, "Abc");
    stream.ReadString(text);
    EXPECT_EQ(text, "");
    stream.ReadString(text);
    EXPECT_EQ(text, "M\xE9moire");
    stream.ReadRect(rect);
    EXPECT_EQ(rect, kRect);
    stream.ReadPoint(point);
    EXPECT_EQ(point, kPoint);
    // A length of 3 uses up 4 bytes and the text stops at the first NUL, so "AB" and two NULs give
    // "AB" and leave the stream on the first boolean.
    stream.ReadFixedString(text, 3);
    EXPECT_EQ(text, "AB");
    EXPECT_TRUE(stream.ReadBool(flag));
    EXPECT_TRUE(flag);
    // ReadBool returns the value it read, not a success flag, so false is the right result for the
    // stored false.
    EXPECT_FALSE(stream.ReadBool(flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(stream.IsAtEnd());
}

} // namespace

TEST(CBaseBuffer, TypedValuesRoundTripThroughEveryStream)
{
    const std::vector<u8> expected = ReadHexFixture("typed_values.hex");
    ScratchFolder folder;

    {
        SCOPED_TRACE("size-counting stream");
        // The counter gets no block; its position advances as that of a writing stream would,
        // which gives the size a block needs before anything is stored.
        CBaseBufferTaille counter(CBaseBuffer::kPurposePayload);
        WriteTypedValues(counter);
        EXPECT_EQ(counter.GetPosition(), expected.size());
    }
    {
        SCOPED_TRACE("memory stream");
        // The block has exactly the expected size: one byte too many would throw, and one too few
        // would leave the writer short of its end.
        std::vector<u8> block(expected.size());
        CBaseBuffer writer(true, CBaseBuffer::kPurposePayload);
        writer.Attach(block.data(), static_cast<u32>(block.size()));
        WriteTypedValues(writer);
        EXPECT_TRUE(writer.IsAtEnd());
        EXPECT_EQ(block, expected);
        CBaseBuffer reader(false, CBaseBuffer::kPurposePayload);
        reader.Attach(block.data(), static_cast<u32>(block.size()));
        ReadTypedValues(reader);
    }
    {
        SCOPED_TRACE("disk file stream");
        const std::string path = folder.PathOf("typed.bin");
        std::error_code error;
        {
            // The writer's scope closes before the file is read back, so that its destruction has
            // finished the file by then.
            CBaseFile writer(true);
            ASSERT_TRUE(writer.Create(path, error)) << error.message();
            WriteTypedValues(writer);
        }
        EXPECT_EQ(ReadFileBytes(path), expected);
        CBaseFile reader(false);
        ASSERT_TRUE(reader.Open(path, error)) << error.message();
        ReadTypedValues(reader);
    }
    {
        SCOPED_TRACE("memory file stream");
        CBaseFile stream(true, true);
        ASSERT_TRUE(stream.CreateFileObject(CBaseFile::kGrowBytes));
        WriteTypedValues(stream);
        // Stops the test on a wrong length, because reading expected.size() bytes from a shorter
        // file would throw.
        ASSERT_EQ(stream.GetLength(), expected.size());
        stream.Rewind();
        std::vector<u8> stored(expected.size());
        // Raw reads are made while the stream is still storing; it is switched to loading only for
        // the typed reads below.
        stream.ReadBytes(stored.data(), static_cast<u32>(stored.size()));
        EXPECT_EQ(stored, expected);
        stream.SetStoring(false);
        stream.Rewind();
        ReadTypedValues(stream);
    }
}

TEST(CBaseBuffer, FailingOperationsThrowTheirCodeAndLeaveTheStreamWhereItWas)
{
    using Operation = std::function<void(CBaseBuffer&)>;
    // A case attaches a block of blockSize bytes, passes start bytes and runs one operation, which
    // must throw code. In the table a write or forward skip without room gives 0, a read without
    // enough bytes or a step back before the start gives 2, and a write without a block gives 1.
    struct Case
    {
        const char* name;
        int blockSize; ///< -1: no memory block
        u32 start;     ///< bytes passed before the operation
        Operation operation;
        u32 code;
    };
    const Case cases[] = {
        {"u8 write at the end", 4, 4, [](CBaseBuffer& s) { s.WriteU8(1); }, 0},
        {"u16 write with 1 byte left", 4, 3, [](CBaseBuffer& s) { s.WriteU16(1); }, 0},
        {"u32 write with 3 bytes left", 8, 5, [](CBaseBuffer& s) { s.WriteU32(1); }, 0},
        {"string write without room for its NUL", 8, 5,
         [](CBaseBuffer& s) { s.WriteString("abc"); }, 0},
        {"bytes write of 5 with 4 left", 4, 0, [](CBaseBuffer& s) { s.WriteBytes("12345", 5); }, 0},
        {"rect write with 10 bytes left", 10, 0, [](CBaseBuffer& s) { s.WriteRect(RECT{}); }, 0},
        {"u8 write without block", -1, 0, [](CBaseBuffer& s) { s.WriteU8(1); }, 1},
        {"u16 write without block", -1, 0, [](CBaseBuffer& s) { s.WriteU16(1); }, 1},
        {"u32 write without block", -1, 0, [](CBaseBuffer& s) { s.WriteU32(1); }, 1},
        {"string write without block", -1, 0, [](CBaseBuffer& s) { s.WriteString(""); }, 1},
        {"bytes write without block", -1, 0, [](CBaseBuffer& s) { s.WriteBytes("1", 1); }, 1},
        {"u8 read at the end", 4, 4,
         [](CBaseBuffer& s)
         {
             u8 v;
             s.ReadU8(v);
         },
         2},
        {"u16 read with 1 byte left", 4, 3,
         [](CBaseBuffer& s)
         {
             u16 v;
             s.ReadU16(v);
         },
         2},
        {"u32 read with 3 bytes left", 8, 5,
         [](CBaseBuffer& s)
         {
             u32 v;
             s.ReadU32(v);
         },
         2},
        {"fixed string of 3 with 3 bytes left", 8, 5,
         [](CBaseBuffer& s)
         {
             std::string v;
             s.ReadFixedString(v, 3);
         },
         2},
        {"fixed string longer than any block", 8, 0,
         [](CBaseBuffer& s)
         {
             std::string v;
             // Adding one byte for the terminator to 0xFFFFFFFF gives 0 in 32 bits, so a size
             // check done that way would let this length pass; the call must throw all the same.
             s.ReadFixedString(v, 0xFFFFFFFF);
         },
         2},
        {"string without NUL in the remaining bytes", 8, 4,
         [](CBaseBuffer& s)
         {
             // The four remaining bytes all hold the 0x5A filler, so the search for a NUL meets
             // the end of the block.
             std::string v;
             s.ReadString(v);
         },
         2},
        {"bytes read of 5 with 4 left", 4, 0,
         [](CBaseBuffer& s)
         {
             u8 v[5];
             s.ReadBytes(v, 5);
         },
         2},
        {"rect read with 12 bytes left", 12, 0,
         [](CBaseBuffer& s)
         {
             RECT v;
             s.ReadRect(v);
         },
         2},
        {"version bytes with 6 left", 6, 0, [](CBaseBuffer& s) { s.ReadVersionBytes(); }, 2},
        {"u8 read without block", -1, 0,
         [](CBaseBuffer& s)
         {
             // Without a block the u8 and u16 reads give 2, whereas the u32, string and raw byte
             // reads below give 1. The table holds the streams to this difference.
             u8 v;
             s.ReadU8(v);
         },
         2},
        {"u16 read without block", -1, 0,
         [](CBaseBuffer& s)
         {
             u16 v;
             s.ReadU16(v);
         },
         2},
        {"u32 read without block", -1, 0,
         [](CBaseBuffer& s)
         {
             u32 v;
             s.ReadU32(v);
         },
         1},
        {"fixed string without block", -1, 0,
         [](CBaseBuffer& s)
         {
             std::string v;
             s.ReadFixedString(v, 1);
         },
         1},
        {"string without block", -1, 0,
         [](CBaseBuffer& s)
         {
             std::string v;
             s.ReadString(v);
         },
         1},
        {"bytes read without block", -1, 0,
         [](CBaseBuffer& s)
         {
             u8 v;
             s.ReadBytes(&v, 1);
         },
         1},
        {"skip 8 with 7 left", 8, 1, [](CBaseBuffer& s) { s.Skip8(); }, 0},
        {"skip 5 with 4 left", 8, 4, [](CBaseBuffer& s) { s.Skip(5); }, 0},
        {"back 4 at offset 2", 8, 2, [](CBaseBuffer& s) { s.Back4(); }, 2},
        {"back 4 without block", -1, 0, [](CBaseBuffer& s) { s.Back4(); }, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No failing write uses the byte 0x5A, so even a partial write would show when the block
        // is compared with before.
        std::vector<u8> block(c.blockSize < 0 ? 0 : c.blockSize, 0x5A);
        CBaseBuffer stream(true, CBaseBuffer::kPurposePayload);
        if (c.blockSize >= 0)
        {
            stream.Attach(block.data(), static_cast<u32>(block.size()));
            // Leaves blockSize - start bytes for the operation: a block of 8 with start 5 leaves
            // 3, one too few for a u32.
            stream.Skip(c.start);
        }
        const std::vector<u8> before = block;
        try
        {
            c.operation(stream);
            // ADD_FAILURE records the failure and goes on, so the checks of position and content
            // below still run.
            ADD_FAILURE() << "no exception";
        }
        catch (const CBaseException& error)
        {
            EXPECT_EQ(error.GetCode(), c.code);
        }
        // The cases without a block have start 0, so the same check covers a stream that never had
        // anywhere to move.
        EXPECT_EQ(stream.GetPosition(), c.start);
        EXPECT_EQ(block, before);
    }
}

TEST(CBaseBuffer, EdgesOfTheMemoryStream)
{
    std::vector<u8> block(8, 0);
    CBaseBuffer stream(true, CBaseBuffer::kPurposePayload);
    {
        SCOPED_TRACE("a u32 with exactly 4 bytes left fills the block");
        // Attach also puts the position back to 0, so the parts below can reuse the stream
        // although this one leaves it at the end.
        stream.Attach(block.data(), 8);
        stream.Skip(4);
        EXPECT_TRUE(stream.WriteU32(0x01020304));
        EXPECT_TRUE(stream.IsAtEnd());
    }
    {
        SCOPED_TRACE("back 4 after a u32 read at offset 0 reads it again");
        stream.Attach(block.data(), 8);
        u32 first = 0;
        u32 again = 0;
        stream.ReadU32(first);
        // Bytes 0 to 3 are 0 and bytes 4 to 7 hold the 0x01020304 written above, so without the
        // step back the second read would differ from the first.
        stream.Back4();
        stream.ReadU32(again);
        EXPECT_EQ(first, again);
        EXPECT_EQ(stream.GetPosition(), 4u);
    }
    {
        SCOPED_TRACE("a boolean byte other than 1 reads false");
        // Only 1 counts as true, so 2 reads false. The variable starts as true to show that the
        // call overwrites it.
        block[0] = 2;
        stream.Attach(block.data(), 8);
        bool value = true;
        EXPECT_FALSE(stream.ReadBool(value));
        EXPECT_FALSE(value);
    }
    {
        SCOPED_TRACE("skipping without block does not move");
        CBaseBuffer empty(false, CBaseBuffer::kPurposePayload);
        EXPECT_TRUE(empty.IsAtEnd());
        // Both skips return quietly without a block, unlike Back4, which throws code 1 in the same
        // state.
        empty.Skip8();
        empty.Skip(3);
        EXPECT_EQ(empty.GetPosition(), 0u);
    }
}

TEST(CBaseBuffer, VersionBytesOfAPayloadGiveFamilyAndMinorNumber)
{
    // All seven bytes are consumed, which is why the table above expects a failure with 6 left.
    // The minor number 32 is the byte 0x20, and version byte 1 is 3, not the 0x01 that follows the
    // first byte.
    std::vector<u8> block{0x02, 0x01, 0x03, 0x03, 0x20, 0x00, 0x00};
    CBaseBuffer stream(false, CBaseBuffer::kPurposePayload);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    stream.ReadVersionBytes();
    EXPECT_EQ(stream.GetVersionByte(0), 2);
    EXPECT_EQ(stream.GetVersionByte(1), 3);
    EXPECT_EQ(stream.GetFormatFamily(), 3);
    EXPECT_EQ(stream.GetFormatMinor(), 32);
    EXPECT_TRUE(stream.IsAtEnd());
}

TEST(CBaseBuffer, PositionListFindsObjectsWrittenPastTheStart)
{
    CBaseObjet first;
    first.SetType(0x20000004);
    CBaseObjet second;
    second.SetType(0x40000020);
    // Held by pointer so that the test can destroy it midway while its bytes stay in the block.
    auto gone = std::make_unique<CBaseObjet>();
    gone->SetType(0x40000020);

    std::vector<u8> block(64);
    CBaseBuffer stream(true, CBaseBuffer::kPurposePayload);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    // Each object takes 8 bytes here, a 4-byte type code and a 4-byte id, which puts the three at
    // offsets 0, 8 and 16.
    first.Serialize(stream);
    gone->Serialize(stream);
    second.Serialize(stream);

    EXPECT_EQ(ReadLittleEndian32(block.data() + 0), 0x20000004u);
    EXPECT_EQ(ReadLittleEndian32(block.data() + 4), first.GetId());
    // Offset 0 is never recorded, so an object written there is not found.
    EXPECT_EQ(stream.FindObjectPosition(first.GetId()), 0u);
    EXPECT_EQ(stream.FindObjectPosition(gone->GetId()), 8u);
    EXPECT_EQ(stream.FindObjectPosition(second.GetId()), 16u);
    // Two recorded objects have this type, and the lookup gives the earlier one.
    EXPECT_EQ(stream.FindPositionOfType(0x40000020), 8u);
    gone.reset();
    // Once the object at 8 is destroyed the lookup passes over it and gives the one at 16,
    // although the block still holds the bytes of both.
    EXPECT_EQ(stream.FindPositionOfType(0x40000020), 16u);
    // The lookup by type also answers 0 for the object at offset 0, so a caller has to take 0 as
    // "not found" and not as a position.
    EXPECT_EQ(stream.FindPositionOfType(0x20000004), 0u);
}

TEST(CBaseBuffer, CopyBytesFromCopiesInChunksAndFailsOnAShortSource)
{
    std::vector<u8> source(50000);
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        // The cast keeps the low 8 bits, so byte 37 is 259 - 256 = 3. Neighbouring bytes differ,
        // and a copy shifted by one byte would not compare equal.
        source[i] = static_cast<u8>(i * 7);
    }
    CBaseBuffer from(false, CBaseBuffer::kPurposePayload);
    from.Attach(source.data(), static_cast<u32>(source.size()));
    CBaseFile to(true, true);
    to.CreateFileObject(CBaseFile::kGrowBytes);
    to.CopyBytesFrom(from, static_cast<u32>(source.size()));
    ASSERT_EQ(to.GetLength(), source.size());
    // The copy leaves the position behind the last byte written, so reading back has to start with
    // a rewind.
    to.Rewind();
    std::vector<u8> copied(source.size());
    to.ReadBytes(copied.data(), static_cast<u32>(copied.size()));
    EXPECT_EQ(copied, source);

    ScratchFolder folder;
    const std::string path = folder.PathOf("short.bin");
    // The file is 10000 bytes shorter than the 40000 requested below, so the source runs out
    // during the copy, which must throw and not stop quietly at 30000.
    WriteFileBytes(path, std::vector<u8>(30000, 0x11));
    CBaseFile shortSource(false);
    std::error_code error;
    ASSERT_TRUE(shortSource.Open(path, error));
    CBaseFile target(true, true);
    target.CreateFileObject(CBaseFile::kGrowBytes);
    try
    {
        target.CopyBytesFrom(shortSource, 40000);
        ADD_FAILURE() << "a short copy passed for a whole one";
    }
    catch (const CBaseException& failure)
    {
        EXPECT_EQ(failure.GetCode(), CBaseException::kUnexpectedData);
    }
}
