/*
 * Moves bytes between vectors and memory streams, so that tests can save a record, look at its
 * bytes and load it again. A stream has one position and one direction flag, so each change from
 * writing to reading needs a rewind and a switch of the flag. Fixtures on disk are read straight
 * into a vector.
 */
#include "DocStreams.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{

void SetFileVersion(CBaseBuffer& stream, u8 kind, u8 version)
{
    stream.SetVersionByte(0, 2);
    stream.SetVersionByte(1, 3);
    stream.SetVersionByte(2, kind);
    stream.SetVersionByte(3, version);
}

} // namespace

std::unique_ptr<CBaseFile> NewWritingStream()
{
    auto stream = std::make_unique<CBaseFile>(true, true);
    stream->CreateFileObject(CBaseFile::kGrowBytes);
    SetFileVersion(*stream, 3, 32);
    return stream;
}

std::vector<u8> StreamBytes(CBaseFile& stream)
{
    // The direction is remembered and put back, but the position is not: writing afterwards starts
    // at the beginning.
    const bool storing = stream.IsStoring();
    std::vector<u8> bytes(stream.GetLength());
    stream.Rewind();
    stream.SetStoring(false);
    if (!bytes.empty())
    {
        stream.ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    }
    stream.Rewind();
    stream.SetStoring(storing);
    return bytes;
}

std::unique_ptr<CBaseFile> NewReadingStream(const std::vector<u8>& bytes, u8 kind, u8 version)
{
    auto stream = NewWritingStream();
    if (!bytes.empty())
    {
        stream->WriteBytes(bytes.data(), static_cast<u32>(bytes.size()));
    }
    stream->Rewind();
    stream->SetStoring(false);
    // Replaces the version bytes that NewWritingStream set, so a test can present its bytes as an
    // older format.
    SetFileVersion(*stream, kind, version);
    return stream;
}

std::vector<u8> ReadFixture(const std::string& name)
{
    const std::string path = std::string(J9_TEST_DATA_DIR) + "/ihm/doc/" + name;
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("missing fixture " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
