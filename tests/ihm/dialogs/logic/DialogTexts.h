#pragma once

// The program's own French texts for the tests of the dialogs' logic, loaded from the data
// folder of the sources for the length of one test.

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"

#include <gtest/gtest.h>

class DialogTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetLanguage(0);
        g_Ressources.SetModule(CLanguageModule::Load(J9_SOURCE_DIR "/data/", 0));
    }
    void TearDown() override { g_Ressources.ResetModule(); }
};
