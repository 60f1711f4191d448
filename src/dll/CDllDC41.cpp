/*
 * Reaches the logic model library through four exported entries and turns their result codes into
 * TRUE or FALSE. Load binds the entries, then uses the first one to register the two macro pin
 * models, so the registry calls need a successful Load before them. Each call hands over a
 * command, its key by address and, where the command needs one, a record; Conclude judges the code
 * and shows a message unless the caller chose Quiet. A null entry is caught before the call and
 * ends as an ordinary failure.
 */
#include "dll/CDllDC41.h"

#include "app/IhmMessages.h"

#include <cstring>

CDllDC41 g_DllModLog;

namespace
{
constexpr unsigned kTextMissingEntry = 37074; ///< "Erreur fonction modèle logique inconnue"
constexpr unsigned kTextFormat = 37108;       ///< "%s\n(erreur n° DC41_%d)"
constexpr unsigned kTextFirstResult = 37100;  ///< result 1; results 1 to 8 follow in order
constexpr int kLastResultWithText = 8;
} // namespace

bool CDllDC41::Load(const std::string& path)
{
    if (!LoadModule(path))
        return false;
    // The chain stops at the first missing entry. CheckEntry has then already called this class's
    // Unload, which clears all four pointers, so those bound earlier do not point into a freed
    // library.
    if (!BindEntry(m_logicEntry, "J9DC41_MODELE_LOGIQUE", kTextMissingEntry) ||
        !BindEntry(m_controllerEntry, "J9DC41_MODELE_J9", kTextMissingEntry) ||
        !BindEntry(m_extensionEntry, "J9DC41_MODELE_X", kTextMissingEntry) ||
        !BindEntry(m_perfEntry, "J9DC41_MODELE_PERF", kTextMissingEntry))
        return false;
    const auto input = MakeMacroPinModel(kMacroInputPinType, kTypeBit);
    const auto output = MakeMacroPinModel(kMacroOutputPinType, 0);
    // A refused registration gives FALSE but leaves the library loaded and its entries bound; only
    // a missing entry unloads it.
    return AddLogicModel(kMacroInputPinType, input.get()) &&
           AddLogicModel(kMacroOutputPinType, output.get());
}

void CDllDC41::Unload()
{
    // Held until the pointers are cleared, so that handle and entries change as one step for
    // whoever takes the loader lock. CDllBase::Unload takes the same lock again on this thread, so
    // the lock must be re-entrant.
    const std::unique_lock<CriticalSection> lock = LockHandle();
    CDllBase::Unload();
    m_logicEntry = nullptr;
    m_controllerEntry = nullptr;
    m_extensionEntry = nullptr;
    m_perfEntry = nullptr;
}

bool CDllDC41::Init(SVersionDll* version)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_logicEntry), kTextMissingEntry))
        return false;
    const int result = m_logicEntry(MODLOG_VERSION, version, nullptr, nullptr);
    if (result == MODLOG_OK)
    {
        SetVersion(version);
        return true;
    }
    ReportError(result, 0);
    return false;
}

int CDllDC41::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    // Result 3 gives text 37100 + 2 = 37102. A result outside 1 to 8 has no text, and the box then
    // shows an empty first line above the number.
    const std::string first =
        result >= 1 && result <= kLastResultWithText
            ? IhmLoadString(kTextFirstResult + static_cast<unsigned>(result - 1))
            : std::string();
    return ShowLibraryError(kTextFormat, first, result, additionalTextId, MB_ICONERROR);
}

bool CDllDC41::GetLogicModel(u16 type, SModeleLogique* model, OnFailure onFailure)
{
    // Tested before CheckEntry, which would show a message and unload; a quiet caller must get
    // neither.
    if (onFailure == OnFailure::Quiet && m_logicEntry == nullptr)
        return false;
    if (!CheckEntry(reinterpret_cast<const void*>(m_logicEntry), kTextMissingEntry))
        return false;
    return Conclude(m_logicEntry(MODLOG_LIT_LOGIQUE, nullptr, &type, model), onFailure);
}

bool CDllDC41::AddLogicModel(u16 type, const SModeleLogique* model)
{
    // The add commands only read the record: the library keeps a copy of its own.
    return Conclude(m_logicEntry != nullptr ? m_logicEntry(MODLOG_AJOUTE_LOGIQUE, nullptr, &type,
                                                           const_cast<SModeleLogique*>(model))
                                            : MODLOG_ERR);
}

bool CDllDC41::RemoveLogicModel(u16 type)
{
    const int result = m_logicEntry != nullptr
                           ? m_logicEntry(MODLOG_RETIRE_LOGIQUE, nullptr, &type, nullptr)
                           : MODLOG_ERR;
    // The unknown-type code is tested first, so that Conclude neither reports it nor turns it into
    // FALSE.
    return result == MODLOG_ERR_LOGIQUE_INCONNU || Conclude(result);
}

bool CDllDC41::AddControllerModel(u8 key, const SModeleControleur* model)
{
    // Unlike CheckEntry, this path does not unload: a null entry becomes MODLOG_ERR and is
    // reported like a refusal by the library.
    return Conclude(m_controllerEntry != nullptr
                        ? m_controllerEntry(MODLOG_AJOUTE_CONTROLEUR, nullptr, &key,
                                            const_cast<SModeleControleur*>(model))
                        : MODLOG_ERR);
}

bool CDllDC41::GetControllerModel(u8 key, SModeleControleur* model, OnFailure onFailure)
{
    return Conclude(m_controllerEntry != nullptr
                        ? m_controllerEntry(MODLOG_LIT_CONTROLEUR, nullptr, &key, model)
                        : MODLOG_ERR,
                    onFailure);
}

bool CDllDC41::RemoveControllerModel(u8 key, OnFailure onFailure)
{
    return Conclude(m_controllerEntry != nullptr
                        ? m_controllerEntry(MODLOG_RETIRE_CONTROLEUR, nullptr, &key, nullptr)
                        : MODLOG_ERR,
                    onFailure);
}

bool CDllDC41::AddExtensionModel(u8 key, const SModeleExtension* model)
{
    // The record is checked here because its reference is read to form the name argument.
    if (m_extensionEntry == nullptr || model == nullptr)
        return Conclude(MODLOG_ERR);
    const auto* name = reinterpret_cast<const uint8_t*>(model->reference);
    return Conclude(m_extensionEntry(MODLOG_AJOUTE_EXTENSION, nullptr, &key, name,
                                     const_cast<SModeleExtension*>(model)));
}

bool CDllDC41::AddPerformanceTable(u8 key, const SModelePerf* table)
{
    // The entry takes its key and size by address, hence these locals.
    const int16_t entryKey = 0;
    const int32_t size = kPerfTableSize;
    return Conclude(m_perfEntry != nullptr ? m_perfEntry(MODLOG_AJOUTE_PERF, nullptr, &entryKey,
                                                         &key, &size, table, nullptr)
                                           : MODLOG_ERR);
}

std::unique_ptr<SModeleLogique> CDllDC41::MakeMacroPinModel(u16 type, u32 inputDataType)
{
    auto model = std::make_unique<SModeleLogique>(); // value-initialised: all zero
    model->type = type;
    model->inputCount = 1;
    // Takes four bytes of the name field, the terminating zero included.
    std::strcpy(model->inputs[0].name, "I1L");
    model->inputs[0].dataType = inputDataType;
    model->outputFlag = 1;
    model->lockState = 1;
    return model;
}

bool CDllDC41::Conclude(int result, OnFailure onFailure)
{
    if (result == MODLOG_OK)
        return true;
    if (onFailure == OnFailure::Report)
        ReportError(result, 0);
    return false;
}
