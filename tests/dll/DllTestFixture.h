#pragma once

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dll/DllLoaderLock.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

/// TRUE when another thread cannot take the loader lock now, i.e. the calling thread holds it.
inline bool LoaderLockHeldHere()
{
    return !std::async(std::launch::async,
                       []
                       {
                           if (!DllLoaderCriticalSection().try_lock())
                               return false;
                           DllLoaderCriticalSection().unlock();
                           return true;
                       })
                .get();
}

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

#include "dll/CDllDC41.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/DllLinkContext.h"

#include <initializer_list>

/// Every library that the loader and monitoring calls hand on, loaded in the program's globals:
/// the real logic model library and the fakes of the others.
class DllLoadedLibrariesTest : public DllWrapperTest
{
protected:
    void SetUp() override
    {
        DllWrapperTest::SetUp();
        g_LienComm = SLienComm{};
        g_DllMonitor.ClearStateRecord(true);
        ASSERT_TRUE(g_DllModLog.Load(ProgramFolder() + kModLogFileName));
        ASSERT_TRUE(g_DllSimuFbd.Load("J9DC44_simuFBD_0.so"));
        ASSERT_TRUE(g_DllSimuLd.Load("J9DC4a_SimuLD_0.so"));
        ASSERT_TRUE(g_DllLoader.Load(kChargeurFileName));
        ASSERT_TRUE(g_DllComm.Load(kCommFileName));
        ASSERT_TRUE(g_DllMonitor.Load(kMonitorFileName));
    }
    void TearDown() override
    {
        for (CDllBase* wrapper :
             std::initializer_list<CDllBase*>{&g_DllMonitor, &g_DllComm, &g_DllLoader, &g_DllSimuLd,
                                              &g_DllSimuFbd, &g_DllModLog})
        {
            wrapper->Unload();
            wrapper->SetReportErrors(true);
        }
        g_DllMonitor.ClearStateRecord(true);
        g_LienComm = SLienComm{};
        DllWrapperTest::TearDown();
    }
};
