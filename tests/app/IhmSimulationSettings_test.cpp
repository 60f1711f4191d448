// Guards which setting the refresh period and the simulation step come from for each mode and
// program language, and that they are changed only where the main frame allows it.
#include "app/IhmSimulationSettings.h"

#include "app/IActiveDocument.h"
#include "app/SAppSettings.h"

#include <gtest/gtest.h>

namespace
{

// Plays both the active document and the source that hands it out, so a test can set mode,
// language and presence through plain fields. The fixture registers it and gives most settings in
// g_AppSettings distinct values, so a returned number tells which setting was read. The tests then
// check reading, storing and sending of the period and step, with a loader that records what it is
// sent.
class FakeDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return mode; }
    int GetProgramLanguage() const override { return language; }
    // A closed document is reported as null, which is how the tests reach the no-document case.
    const IActiveDocument* GetActiveDocument() const override { return open ? this : nullptr; }

    bool open = true;
    int mode = kModeEdition;
    int language = kLanguageFbd;
};

class RecordingLoader : public ISimulationRateTarget
{
public:
    // Accepts target 3 and refuses target 2, so the sending test also covers a first target that
    // answers false.
    bool SetSimulationRate(int target, const std::array<uint8_t, 5>& rate) override
    {
        calls.push_back({target, rate});
        return target == 3;
    }
    std::vector<std::pair<int, std::array<uint8_t, 5>>> calls;
};

class IhmSimulationSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from the defaults; simulationPeriodFbd is not set below and the tests count on
        // its default of 100.
        g_AppSettings = SAppSettings();
        g_AppSettings.simulationPeriodLadder = 101;
        g_AppSettings.monitoringPeriodLadder = 501;
        g_AppSettings.monitoringPeriodFbd = 301;
        g_AppSettings.simulationStepLadder = 11;
        g_AppSettings.simulationStepFbd = 12;
        IhmSetActiveDocumentSource(&m_document);
    }
    // The source, the stepping switch and the settings are global, so what a test leaves in them
    // would change the next one.
    void TearDown() override
    {
        IhmSetActiveDocumentSource(nullptr);
        IhmSetSteppingEnabled(false);
        g_AppSettings = SAppSettings();
    }

    FakeDocument m_document;
};

} // namespace

TEST_F(IhmSimulationSettingsTest, RefreshPeriodAndStepFollowModeAndLanguage)
{
    // With no document the mode is 3, as in edition, and the period is 100. A step of 255 is
    // expected when there is no document or the language is neither ladder nor FBD, as with
    // language 7.
    struct Case
    {
        const char* name;
        bool open;
        int mode;
        int language;
        int activeMode;
        uint16_t period;
        uint16_t step;
    } const cases[] = {
        {"no document", false, 0, 0, 3, 100, 255},
        {"edition of FBD", true, 3, 2, 3, 100, 12},
        {"edition of ladder", true, 3, 1, 3, 100, 11},
        {"simulation of ladder", true, 2, 1, 2, 101, 11},
        {"simulation of FBD", true, 2, 2, 2, 100, 12},
        {"monitoring of ladder", true, 1, 1, 1, 501, 11},
        {"monitoring of FBD", true, 1, 2, 1, 301, 12},
        {"another language", true, 1, 7, 1, 100, 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_document.open = c.open;
        m_document.mode = c.mode;
        m_document.language = c.language;
        EXPECT_EQ(IhmGetActiveMode(), c.activeMode);
        EXPECT_EQ(IhmGetRefreshPeriod(), c.period);
        EXPECT_EQ(IhmGetSimulationStep(), c.step);
    }
}

TEST_F(IhmSimulationSettingsTest, PeriodIsStoredOnlyInSimulationAndMonitoring)
{
    m_document.mode = IActiveDocument::kModeEdition;
    IhmSetRefreshPeriod(700);
    // The fake's default language is FBD, so this is the simulation setting that an unguarded
    // store could have changed.
    EXPECT_EQ(g_AppSettings.simulationPeriodFbd, 100);

    m_document.mode = IActiveDocument::kModeMonitoring;
    m_document.language = IActiveDocument::kLanguageLadder;
    IhmSetRefreshPeriod(700);
    EXPECT_EQ(g_AppSettings.monitoringPeriodLadder, 700);
    EXPECT_EQ(IhmGetRefreshPeriod(), 700);
}

TEST_F(IhmSimulationSettingsTest, StepIsStoredOnlyWhileSteppingIsEnabled)
{
    m_document.mode = IActiveDocument::kModeSimulation;
    IhmSetSimulationStep(40);
    EXPECT_EQ(g_AppSettings.simulationStepFbd, 12);

    IhmSetSteppingEnabled(true);
    IhmSetSimulationStep(40);
    EXPECT_EQ(g_AppSettings.simulationStepFbd, 40);

    // Stepping is still enabled here, so the missing document alone makes the 50 be dropped.
    m_document.open = false;
    IhmSetSimulationStep(50);
    EXPECT_EQ(g_AppSettings.simulationStepFbd, 40);
}

TEST_F(IhmSimulationSettingsTest, StepGoesToBothSimulatorsFbdFirst)
{
    m_document.language = IActiveDocument::kLanguageLadder;
    RecordingLoader loader;
    // True is expected although target 2 answered false, and the calls below show that target 3 is
    // still tried after that refusal.
    EXPECT_TRUE(IhmSendSimulationStep(loader));
    // The first byte is the ladder step 11 from SetUp. Both targets get the same five bytes, since
    // the step follows the document's language and not the target.
    const std::array<uint8_t, 5> rate = {11, 0, 0, 0, 1};
    ASSERT_EQ(loader.calls.size(), 2u);
    EXPECT_EQ(loader.calls[0], std::make_pair(2, rate));
    EXPECT_EQ(loader.calls[1], std::make_pair(3, rate));
}
