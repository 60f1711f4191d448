#pragma once

// A test fixture with a catalogue that registers into a recording registry and library set,
// the message boxes recorded (French texts of the installed program); the extension kinds that
// a load read are cleared when the test ends.

#include "DevTestSupport.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtensionKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DevCatalogueFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DevUseInstalledFrenchTexts();
        IhmSetMessageSink(&m_sink);
        m_catalogue.SetModelRegistry(&m_registry);
        m_catalogue.SetPerformanceSource(&m_libraries);
    }

    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        CDevExtensionKinds::Installed().Clear();
    }

    /// The texts of the boxes shown so far, as UTF-8.
    std::vector<std::string> Messages() const { return DevMessageTexts(m_sink); }

    CRecordingMessageSink m_sink;
    CFakeModelRegistry m_registry;
    CFakePerformanceSource m_libraries;
    CDevCatalogue m_catalogue;
};
