#pragma once

#include "../platform/TemporaryFolder.h"

#include "platform/ProgramFolders.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A temporary program folder and user data folder for one test, put back to the defaults
/// when the test ends.
class AppTestFolders
{
public:
    AppTestFolders()
    {
        std::filesystem::create_directories(m_root / "program");
        std::filesystem::create_directories(m_root / "data");
        ProgramFolders::SetProgramFolder(ProgramFolder());
        ProgramFolders::SetUserDataFolder(DataFolder());
    }
    ~AppTestFolders()
    {
        ProgramFolders::SetProgramFolder("");
        ProgramFolders::SetUserDataFolder("");
    }

    std::string ProgramFolder() const { return m_root / "program/"; }
    std::string DataFolder() const { return m_root / "data/"; }

    /// Writes a file under the program folder, creating its folders.
    void WriteProgramFile(std::string_view relative, std::string_view content) const
    {
        WriteFile(ProgramFolder() + std::string(relative), content);
    }

    static void WriteFile(const std::string& path, std::string_view content)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TemporaryFolder m_root;
};
