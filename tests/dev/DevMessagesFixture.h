#pragma once

// A test fixture that records the message boxes (French texts of the installed program) and
// points the program folder at a fresh temporary folder, restored when the test ends.

#include "../platform/TemporaryFolder.h"
#include "DevTestSupport.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DevMessagesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DevUseInstalledFrenchTexts();
        IhmSetMessageSink(&m_sink);
        ProgramFolders::SetProgramFolder(m_programFolder.Path());
    }

    void TearDown() override
    {
        ProgramFolders::SetProgramFolder({});
        IhmSetMessageSink(nullptr);
    }

    /// The texts of the boxes shown so far, as UTF-8.
    std::vector<std::string> Messages() const { return DevMessageTexts(m_sink); }

    /// The program folder of the test, with its trailing '/'.
    const std::string& ProgramFolder() const { return m_programFolder.Path(); }

    CRecordingMessageSink m_sink;
    TemporaryFolder m_programFolder;
};
