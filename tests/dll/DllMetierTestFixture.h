#pragma once

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dev/IDevSlotVersionSource.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllMetier.h"
#include "metier_fakes/FakeMetierLog.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"
#include "shared/SimuEntries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// The FBD simulator's slot version as the checks ask it: the fixture simulator's, or no answer.
class FakeSlotVersion : public IDevSlotVersionSource
{
public:
    bool GetSlotVersion(SVersionDll& version) override
    {
        version = kSimuFbdSlotVersion; // {51, 1, 2}
        return answers;
    }
    bool answers = true;
};

/// A block-library test: the program's French texts, a recording message sink, a program folder
/// of its own (removed afterwards) into which the test copies fixture libraries, and the
/// fixture FBD simulator loaded as the program's, whose handle the libraries are given.
class DllMetierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetModule(
            CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", CLanguageModule::kFrench));
        IhmSetMessageSink(&m_sink);
        std::string pattern = (std::filesystem::temp_directory_path() / "j9metierXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_programFolder = pattern + "/";
        ProgramFolders::SetProgramFolder(m_programFolder);
        ASSERT_TRUE(g_DllSimuFbd.Load(FakesFolder() + "FakeSimuFbd.so"));
    }

    void TearDown() override
    {
        g_DllModLog.Unload();
        g_DllSimuFbd.Unload();
        ProgramFolders::SetProgramFolder("");
        IhmSetMessageSink(nullptr);
        g_Ressources.ResetModule();
        std::filesystem::remove_all(m_programFolder);
    }

    static std::string FakesFolder() { return std::string(J9_METIER_FAKES_DIR) + "/"; }

    /// Loads the program's real logic model library, in which libraries register their block.
    static void LoadModLog()
    {
        ASSERT_TRUE(g_DllModLog.Load(std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName));
    }

    /// Copies a fixture library to <program folder>/<set>/<folder>/<folder>.so with its
    /// behaviour file (key=value lines); the path of the copy.
    std::string AddLibrary(const std::string& set, const std::string& folder,
                           const std::string& behaviour,
                           const std::string& build = "FakeBlockLibrary.so")
    {
        const std::filesystem::path where = std::filesystem::path(m_programFolder) / set / folder;
        std::filesystem::create_directories(where);
        const std::filesystem::path library = where / (folder + ".so");
        std::filesystem::copy_file(FakesFolder() + build, library,
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(where / (folder + ".fake")) << behaviour;
        return library.string();
    }

    /// Writes a file (and its folders) under the program folder.
    void AddFile(const std::string& relative, const std::string& content)
    {
        const std::filesystem::path path = std::filesystem::path(m_programFolder) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    /// Whether the library's code ever ran: the fixture leaves a mark beside itself.
    static bool WasLoaded(const std::string& libraryPath)
    {
        return std::filesystem::exists(
            std::filesystem::path(libraryPath).replace_extension(".loaded"));
    }

    /// What the fixture library behind the wrapper recorded.
    static SFakeMetierLog* Log(const CDllMetier& library)
    {
        auto log = reinterpret_cast<FakeMetierLogFunction>(
            DynamicLibrary::FindSymbol(library.GetModule(), "FakeMetierLog"));
        return log != nullptr ? log() : nullptr;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    const std::string& ProgramFolder() const { return m_programFolder; }

    CRecordingMessageSink m_sink;

private:
    std::string m_programFolder;
};
