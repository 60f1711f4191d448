#pragma once

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <string>

/// A test of a program wrapper running a real library from the program folder:
/// the French texts, a message sink that records what the user would be shown,
/// the program folder and the logic model library loaded. A derived SetUp calls
/// this one first and stops on its failure; a derived TearDown unloads its own
/// library, then calls this one.
class RealLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetModule(
            CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", CLanguageModule::kFrench));
        IhmSetMessageSink(&m_sink);
        ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
        ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
    }
    void TearDown() override
    {
        g_DllModLog.Unload();
        ProgramFolders::SetProgramFolder("");
        IhmSetMessageSink(nullptr);
        g_Ressources.ResetModule();
    }

    CRecordingMessageSink m_sink;
};
