/*
 * Turns fixture files into bytes for the object model tests and gives them raw file access,
 * folders to write in and a subscriber to observe. ReadHexFixture parses text, while ReadFileBytes
 * and WriteFileBytes move bytes unchanged. A scratch folder exists exactly as long as its object.
 */
#include "BaseTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

std::string BaseFixturePath(const std::string& name)
{
    return std::string(J9_TEST_DATA_DIR) + "/base/" + name;
}

std::vector<u8> ReadHexFixture(const std::string& name)
{
    std::ifstream in(BaseFixturePath(name));
    if (!in)
    {
        throw std::runtime_error("missing fixture " + name);
    }
    std::vector<u8> bytes;
    std::string line;
    while (std::getline(in, line))
    {
        // Without a '#', find gives npos and substr keeps the whole line; "0A 1F # x" yields the
        // two bytes 0A and 1F.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word)
        {
            bytes.push_back(static_cast<u8>(std::stoul(word, nullptr, 16)));
        }
    }
    return bytes;
}

std::vector<u8> ReadFileBytes(const std::string& path)
{
    // A missing file gives an empty vector here, not an exception as in ReadHexFixture.
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "j9base_XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        throw std::runtime_error("cannot create a scratch folder");
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // With an error_code, remove_all does not throw on a file system error, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

int CRecordingSubscriber::Notify(CBaseObjet* publisher, u32 event, void*, u32)
{
    // Recorded before the action runs, so onNotify already finds this event in events.
    events.push_back(SReceivedEvent{publisher->GetId(), event});
    if (onNotify)
    {
        onNotify(publisher, event);
    }
    return 0;
}

CRecordingSubscriber::~CRecordingSubscriber()
{
    if (destroyed != nullptr)
    {
        ++*destroyed;
    }
}

std::size_t CRecordingSubscriber::CountOf(u32 event) const
{
    std::size_t count = 0;
    for (const SReceivedEvent& received : events)
    {
        count += received.event == event ? 1 : 0;
    }
    return count;
}
