/*
 * Finds the settings field that belongs to the active document's mode and language, and reads or
 * writes it through a pointer. Each getter shares its lookup with its setter, so both work on the
 * same field. A document source must be registered first; until then the getters return their
 * fallback values and the setters store nothing. The stepping flag holds back only the storing of
 * a step, not the reading or sending of one.
 */
#include "app/IhmSimulationSettings.h"

#include "app/IActiveDocument.h"
#include "app/SAppSettings.h"

#include <atomic>

namespace
{

constexpr uint16_t kNoStep = 255;
constexpr int kTargetFbdSimulator = 2;
constexpr int kTargetLadderSimulator = 3;

// Not owned: the registered source must stay alive for as long as it can be called.
std::atomic<const IActiveDocumentSource*> g_documentSource{nullptr};
std::atomic<bool> g_steppingEnabled{false};


/// The setting that holds the refresh period of a document in that mode and language, or null
/// for the cases that all use the FBD simulation period.
uint16_t* ModePeriod(int mode, int language)
{
    bool ladder = language == IActiveDocument::kLanguageLadder;
    bool fbd = language == IActiveDocument::kLanguageFbd;
    if (mode == IActiveDocument::kModeSimulation && ladder)
        return &g_AppSettings.simulationPeriodLadder;
    if (mode == IActiveDocument::kModeMonitoring && ladder)
        return &g_AppSettings.monitoringPeriodLadder;
    if (mode == IActiveDocument::kModeMonitoring && fbd)
        return &g_AppSettings.monitoringPeriodFbd;
    if (mode == IActiveDocument::kModeSimulation && fbd)
        return &g_AppSettings.simulationPeriodFbd;
    // Reached in edition, or for a language other than ladder and FBD. The null lets the getter
    // fall back while the setter leaves the settings alone.
    return nullptr;
}

// The mode plays no part here, so simulation and monitoring share one step per language. Null
// means that the language has no step.
uint16_t* LanguageStep(int language)
{
    if (language == IActiveDocument::kLanguageLadder)
        return &g_AppSettings.simulationStepLadder;
    if (language == IActiveDocument::kLanguageFbd)
        return &g_AppSettings.simulationStepFbd;
    return nullptr;
}

} // namespace

const IActiveDocument* IhmGetActiveDocument()
{
    // Loaded once, so that the null test and the call use the same pointer even if another thread
    // changes the registration in between.
    const IActiveDocumentSource* source = g_documentSource.load();
    return source != nullptr ? source->GetActiveDocument() : nullptr;
}

void IhmSetActiveDocumentSource(const IActiveDocumentSource* source)
{
    g_documentSource.store(source);
}

int IhmGetActiveMode()
{
    const IActiveDocument* document = IhmGetActiveDocument();
    return document != nullptr ? document->GetMode() : IActiveDocument::kModeEdition;
}

uint16_t IhmGetRefreshPeriod()
{
    const IActiveDocument* document = IhmGetActiveDocument();
    if (document == nullptr)
        return g_AppSettings.simulationPeriodFbd;
    uint16_t* period = ModePeriod(document->GetMode(), document->GetProgramLanguage());
    return period != nullptr ? *period : g_AppSettings.simulationPeriodFbd;
}

void IhmSetRefreshPeriod(uint16_t period)
{
    const IActiveDocument* document = IhmGetActiveDocument();
    if (document == nullptr)
        return;
    // In edition nothing is stored, although IhmGetRefreshPeriod returns a value there: that value
    // is a fallback and not the document's own setting.
    if (uint16_t* setting = ModePeriod(document->GetMode(), document->GetProgramLanguage()))
        *setting = period;
}

uint16_t IhmGetSimulationStep()
{
    const IActiveDocument* document = IhmGetActiveDocument();
    if (document == nullptr)
        return kNoStep;
    uint16_t* step = LanguageStep(document->GetProgramLanguage());
    return step != nullptr ? *step : kNoStep;
}

void IhmSetSimulationStep(uint16_t step)
{
    const IActiveDocument* document = IhmGetActiveDocument();
    if (!g_steppingEnabled.load() || document == nullptr)
        return;
    if (uint16_t* setting = LanguageStep(document->GetProgramLanguage()))
        *setting = step;
}

void IhmSetSteppingEnabled(bool enabled)
{
    g_steppingEnabled.store(enabled);
}

bool IhmIsSteppingEnabled()
{
    return g_steppingEnabled.load();
}

bool IhmSendSimulationStep(ISimulationRateTarget& loader)
{
    // The step travels in one byte, so only 0 to 255 arrive unchanged: 10 is sent as 10, 0, 0, 0,
    // 1, while 300 would begin with 44.
    const std::array<uint8_t, 5> rate = {static_cast<uint8_t>(IhmGetSimulationStep() & 0xFF), 0, 0,
                                         0, 1};
    // The ladder call below is made whatever this one returns.
    loader.SetSimulationRate(kTargetFbdSimulator, rate);
    return loader.SetSimulationRate(kTargetLadderSimulator, rate);
}
