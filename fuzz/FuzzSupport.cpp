/*
 * Cuts a fuzz input into fields, and gives the targets a folder on disk and a program set-up that
 * needs no user. The field readers advance one shared pointer and remaining size, so the order of
 * calls decides which bytes a field gets. FuzzWriteFile and FuzzQuietProgram both build their
 * paths on FuzzTemporaryFolder, whose first call creates the folder.
 */
#include "FuzzSupport.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IMessageSink.h"
#include "app/IhmMessages.h"
#include "platform/ProgramFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

uint8_t FuzzBytes::U8()
{
    if (m_size == 0)
        return 0;
    const uint8_t value = *m_data;
    ++m_data;
    --m_size;
    return value;
}

uint16_t FuzzBytes::U16()
{
    // Read in its own statement because C++ leaves the order of two calls within one | expression
    // open; bytes 34 12 give 0x1234.
    const uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
}

uint32_t FuzzBytes::U32()
{
    const uint32_t low = U16();
    // Widened before the shift, as a uint16_t would be promoted to a signed int.
    return low | (static_cast<uint32_t>(U16()) << 16);
}

std::string_view FuzzBytes::Text(size_t maxLength)
{
    // min takes m_size by reference, so it sees the size after the length byte is gone: with
    // maxLength 10, a byte of 25 asks for 3, cut to 2 if only 2 remain.
    const size_t length = std::min<size_t>(U8() % (maxLength + 1), m_size);
    // A view into the input itself, valid only while that buffer lives.
    const std::string_view text(reinterpret_cast<const char*>(m_data), length);
    m_data += length;
    m_size -= length;
    return text;
}

std::string_view FuzzBytes::Rest()
{
    const std::string_view rest(reinterpret_cast<const char*>(m_data), m_size);
    m_data += m_size;
    m_size = 0;
    return rest;
}

namespace
{

/// The temporary folder, removed by its destructor at the end of the process.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // In memory where the system has such a folder: the file readers write each input.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "j9fuzz.XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real name.
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_path = pattern + "/";
    }
    ~TemporaryFolder()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

/// Answers every box with its first button and keeps nothing, so that a long run does not grow.
class QuietSink : public IMessageSink
{
public:
    int ShowMessage(const std::string& /*text*/, unsigned type) override
    {
        return CRecordingMessageSink::FirstButton(type);
    }
    void ShowSplash(const std::string& /*text*/, unsigned /*durationMs*/) override {}
};

} // namespace

const std::string& FuzzTemporaryFolder()
{
    static const TemporaryFolder folder;
    return folder.Path();
}

std::string FuzzWriteFile(const std::string& name, std::string_view bytes)
{
    const std::string path = FuzzTemporaryFolder() + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        std::abort();
    // The stream is closed, and so flushed, on return, before the caller can open the path.
    return path;
}

void FuzzQuietProgram()
{
    static const bool done = []
    {
        const std::string& root = FuzzTemporaryFolder();
        for (const char* folder : {"program/", "data/", "config/"})
            std::filesystem::create_directories(root + folder);
        ProgramFolders::SetProgramFolder(root + "program/");
        ProgramFolders::SetUserDataFolder(root + "data/");
        ProgramFolders::SetUserConfigFolder(root + "config/");
        g_Ressources.SetLanguage(CLanguageModule::kFrench);
        g_Ressources.SetModule(
            CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", CLanguageModule::kFrench));
        // Static because its address outlives this lambda.
        static QuietSink sink;
        IhmSetMessageSink(&sink);
        return true;
    }();
    (void)done;
}
