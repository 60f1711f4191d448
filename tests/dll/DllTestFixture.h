#pragma once

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A wrapper test: the program's French texts, a recording message sink, and the program folder
/// pointed at the folder of the fake libraries (the real logic model library lives in the
/// build's program folder).
class DllWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetModule(
            CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", CLanguageModule::kFrench));
        IhmSetMessageSink(&m_sink);
        ProgramFolders::SetProgramFolder(FakesFolder());
    }

    void TearDown() override
    {
        ProgramFolders::SetProgramFolder("");
        IhmSetMessageSink(nullptr);
        g_Ressources.ResetModule();
    }

    static std::string FakesFolder() { return std::string(J9_DLL_FAKES_DIR) + "/"; }
    static std::string ProgramFolder() { return std::string(J9_PROGRAM_DIR) + "/"; }

    /// The texts of the boxes shown so far.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    /// The control block of a fake library, found through the wrapper's module handle.
    template <class Control> static Control* FakeControl(void* module, const char* name)
    {
        using Getter = Control* (*)();
        auto getter = reinterpret_cast<Getter>(DynamicLibrary::FindSymbol(module, name));
        return getter != nullptr ? getter() : nullptr;
    }

    CRecordingMessageSink m_sink;
};
