// Guards the file stream: lines are cut as the catalogue reader expects, a truncated file
// fails like a memory stream instead of handing back stale bytes, the file operations act on
// the file they name, and a memory file keeps its bytes while growing in few steps.
#include "BaseTestSupport.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "base/CBaseMemoryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

// ReadLine drops the line feed and returns whether anything follows the line, so the last line of
// a fixture gives false even when it ends in a line feed.
TEST(CBaseFile, ReadLineCutsTheFixturesAsTheCatalogueReaderExpects)
{
    using Line = std::pair<std::string, bool>;
    struct Case
    {
        const char* name;
        const char* fixture;
        std::vector<Line> lines;
    };
    const std::string x512(512, 'x');
    const std::string y512(512, 'y');
    std::string alphabet1000;
    for (int i = 0; i < 1000; ++i)
    {
        // The letters repeat every 26, which does not divide 512: character 512 is 's' (512 % 26 =
        // 18), not 'a'. A chunk of 512 lost, repeated or joined in the wrong place would therefore
        // change the text.
        alphabet1000 += static_cast<char>('a' + i % 26);
    }
    // A line feed at the very end adds no empty line, so 512 characters and a line feed make one
    // line with false. After a NUL the rest of the chunk's text is dropped, but reading resumes
    // behind the line feed and the next call gives "next".
    const Case cases[] = {
        {"last line without line feed",
         "lines_last_without_lf.txt",
         {{"first", true}, {"second", true}, {"last", false}}},
        {"512 characters and a line feed, nothing after", "line_512_exact.txt", {{x512, false}}},
        {"512 characters, a line feed and one more line",
         "line_512_then_more.txt",
         {{y512, true}, {"next", false}}},
        {"a line across two chunks",
         "line_1000_across_chunks.txt",
         {{alphabet1000, true}, {"end", false}}},
        {"carriage returns stay", "lines_crlf.txt", {{"one\r", true}, {"two\r", false}}},
        {"a NUL ends the text of its chunk, not the line",
         "line_with_nul.bin",
         {{"ab", true}, {"next", false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseFile file(false);
        std::error_code error;
        ASSERT_TRUE(file.Open(BaseFixturePath(c.fixture), error)) << error.message();
        for (const Line& expected : c.lines)
        {
            std::string line;
            EXPECT_EQ(file.ReadLine(line), expected.second);
            EXPECT_EQ(line, expected.first);
        }
        // The flag and the position must agree: after the line that returned false nothing is left
        // to read.
        EXPECT_TRUE(file.IsAtEnd());
    }
}

TEST(CBaseFile, ReadsPastTheEndOfATruncatedFileFailWithoutMoving)
{
    using Operation = std::function<void(CBaseFile&)>;
    struct Case
    {
        const char* name;
        u32 start;
        Operation operation;
    };
    // Each operation needs more than the three bytes can give: a skip of 3 from offset 1 would end
    // at 4, and a step back of 4 from offset 3 would start at -1. The skip must give
    // kUnexpectedData here, while the CBaseBuffer table expects code 0 for it.
    const Case cases[] = {
        {"u32 from 3 bytes", 0,
         [](CBaseFile& f)
         {
             u32 v;
             f.ReadU32(v);
         }},
        {"u16 from 1 byte", 2,
         [](CBaseFile& f)
         {
             u16 v;
             f.ReadU16(v);
         }},
        {"u8 at the end", 3,
         [](CBaseFile& f)
         {
             u8 v;
             f.ReadU8(v);
         }},
        {"fixed string of 3", 0,
         [](CBaseFile& f)
         {
             std::string v;
             // Three characters need a fourth byte for their terminator, so a file of exactly 3
             // bytes is too short.
             f.ReadFixedString(v, 3);
         }},
        {"fixed string larger than memory", 0,
         [](CBaseFile& f)
         {
             std::string v;
             f.ReadFixedString(v, 0xFFFFFFFF);
         }},
        {"raw bytes", 1,
         [](CBaseFile& f)
         {
             u8 v[4];
             f.ReadBytes(v, 4);
         }},
        {"string without NUL", 0,
         [](CBaseFile& f)
         {
             std::string v;
             // The search for a NUL runs through the whole file, yet the position must be back at
             // 0 when the exception arrives.
             f.ReadString(v);
         }},
        {"rect", 0,
         [](CBaseFile& f)
         {
             RECT v;
             f.ReadRect(v);
         }},
        {"skip past the end", 1, [](CBaseFile& f) { f.Skip(3); }},
        {"back 4 at offset 3", 3, [](CBaseFile& f) { f.Back4(); }},
    };
    const std::vector<u8> threeBytes = ReadFileBytes(BaseFixturePath("three_bytes.bin"));
    // ReadFileBytes gives an empty vector for a missing file, so this check stops the test before
    // the offsets below lose their meaning.
    ASSERT_EQ(threeBytes.size(), 3u);
    for (bool inMemory : {false, true})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(inMemory ? "memory file: " : "disk file: ") + c.name);
            CBaseFile file(false, inMemory);
            if (inMemory)
            {
                file.CreateFileObject(CBaseFile::kGrowBytes);
                // The stream is built for loading, so it is switched to storing only to take in
                // the three bytes, then set back and rewound to match a freshly opened disk file.
                file.SetStoring(true);
                file.WriteBytes(threeBytes.data(), 3);
                file.SetStoring(false);
                file.Rewind();
            }
            else
            {
                std::error_code error;
                ASSERT_TRUE(file.Open(BaseFixturePath("three_bytes.bin"), error));
            }
            // Done outside the try block, so that an exception from the positioning itself is not
            // taken for the expected one.
            file.Skip(c.start);
            try
            {
                c.operation(file);
                ADD_FAILURE() << "no exception";
            }
            catch (const CBaseException& error)
            {
                EXPECT_EQ(error.GetCode(), CBaseException::kUnexpectedData);
            }
            EXPECT_EQ(file.GetPosition(), c.start);
        }
    }
}

TEST(CBaseFile, FileOperationsActOnTheNamedFile)
{
    ScratchFolder folder;
    const std::string path = folder.PathOf("project.pj9");
    std::error_code error;
    {
        SCOPED_TRACE("opening a missing file reports it");
        CBaseFile file(false);
        EXPECT_FALSE(file.Open(path, error));
        EXPECT_EQ(error, std::errc::no_such_file_or_directory);
        EXPECT_TRUE(file.IsAtEnd());
    }
    {
        SCOPED_TRACE("create writes, open for storing keeps the content");
        CBaseFile created(true);
        ASSERT_TRUE(created.Create(path, error));
        created.WriteU32(0x11223344);
        created.WriteU32(0x55667788);
        // Closed before the second stream opens the same path, so that both values are in the file
        // when its length is checked.
        created.Close();
        CBaseFile reopened(true);
        ASSERT_TRUE(reopened.Open(path, error));
        EXPECT_EQ(reopened.GetLength(), 8u);
        // Opening for storing starts at offset 0 and does not truncate, so this byte replaces
        // 0x44, the low byte of the first value.
        reopened.WriteU8(0xAA);
        EXPECT_EQ(reopened.GetFileName(), "project.pj9");
        std::time_t modified = 0;
        EXPECT_TRUE(reopened.GetModificationTime(modified));
        EXPECT_NE(modified, 0);
    }
    // The reopened stream has gone out of scope, so the file is complete. 0x11223344 is stored low
    // byte first as 44 33 22 11, and the 44 is now AA.
    EXPECT_EQ(ReadFileBytes(path),
              (std::vector<u8>{0xAA, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55}));
    {
        SCOPED_TRACE("truncate empties the file and the position list");
        CBaseFile file(true);
        ASSERT_TRUE(file.Open(path, error));
        // Leaves offset 0, where an object is not recorded, so that the position list has an entry
        // for Truncate to clear.
        file.Skip(4);
        CBaseObjet object;
        object.Serialize(file);
        EXPECT_EQ(file.FindObjectPosition(object.GetId()), 4u);
        file.Truncate();
        EXPECT_EQ(file.GetLength(), 0u);
        EXPECT_EQ(file.GetPosition(), 0u);
        // 0 means "not found" here: the entry for offset 4 is gone together with the bytes it
        // pointed to.
        EXPECT_EQ(file.FindObjectPosition(object.GetId()), 0u);
    }
    {
        SCOPED_TRACE("delete closes and removes the file");
        CBaseFile file(false);
        ASSERT_TRUE(file.Open(path, error));
        EXPECT_TRUE(file.DeleteFile());
        EXPECT_FALSE(std::filesystem::exists(path));
        std::time_t modified = 0;
        EXPECT_FALSE(file.GetModificationTime(modified));
    }
    {
        SCOPED_TRACE("a memory file stream cannot open a path");
        CBaseFile file(false, true);
        // The fixture exists, so the refusal comes from the kind of stream and not from a missing
        // file.
        EXPECT_FALSE(file.Open(BaseFixturePath("three_bytes.bin"), error));
        EXPECT_FALSE(file.DeleteFile());
    }
}

TEST(CBaseMemoryFile, ContentsSurviveGrowthAndTheBlockGrowsGeometrically)
{
    CBaseMemoryFile file(CBaseFile::kGrowBytes);
    // Writes of an odd size cross the step boundaries at every offset within a step.
    constexpr std::size_t kChunk = 1000;
    // 1 << 20 is 1048576, so the loop makes 1049 writes of 1000 bytes and ends at 1049000.
    constexpr std::size_t kTotal = 1 << 20;
    std::vector<u8> written;
    int reallocations = 0;
    std::size_t capacity = file.GetCapacity();
    while (written.size() < kTotal)
    {
        std::vector<u8> chunk(kChunk);
        for (std::size_t i = 0; i < kChunk; ++i)
        {
            // The value depends on the offset in the whole file. The products alone repeat every
            // 256 bytes; the quotient breaks that, so byte 0 is 0 but byte 256 is 1792 + 1, which
            // is 1 in 8 bits.
            chunk[i] = static_cast<u8>((written.size() + i) * 7 + (written.size() + i) / 251);
        }
        file.Write(chunk.data(), chunk.size());
        written.insert(written.end(), chunk.begin(), chunk.end());
        // A change of capacity counts as one reallocation, so the number of moves is found without
        // looking inside the file.
        if (file.GetCapacity() != capacity)
        {
            ++reallocations;
            capacity = file.GetCapacity();
            ASSERT_EQ(capacity % CBaseFile::kGrowBytes, 0u) << "the block keeps whole steps";
        }
    }
    ASSERT_EQ(file.GetLength(), written.size());
    // A block that grew by one step at a time would have moved some 500 times by 1 MiB.
    EXPECT_LE(reallocations, 12);

    std::vector<u8> read(written.size());
    file.Seek(0);
    ASSERT_EQ(file.Read(read.data(), read.size()), read.size());
    EXPECT_EQ(read, written);

    // A write over the middle changes those bytes only.
    const std::vector<u8> patch(3000, 0xA5);
    // The patch covers offsets 4095 to 7094, well inside the written bytes, so the content changes
    // while the length must stay the same.
    file.Seek(4095);
    file.Write(patch.data(), patch.size());
    std::copy(patch.begin(), patch.end(), written.begin() + 4095);
    file.Seek(0);
    ASSERT_EQ(file.Read(read.data(), read.size()), read.size());
    EXPECT_EQ(read, written);
    EXPECT_EQ(file.GetLength(), written.size());
}
