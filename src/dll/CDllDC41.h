#pragma once

#include "dll/CDllBase.h"
#include "shared/ModLogEntries.h"

#include <memory>

/// The program's access to the logic model library: the block descriptions every block class
/// asks for, and the registries of controller, extension and performance models that the
/// catalogue fills. Its module handle is what the compiler, the decompiler, the loader and the
/// monitoring library receive as their logic model library.
class CDllDC41 : public CDllBase
{
public:
    /// The macro pin pseudo-types (the connectors of a macro definition), registered at load.
    static constexpr u16 kMacroInputPinType = 0xFB41;
    static constexpr u16 kMacroOutputPinType = 0xFB42;

    /// What a failed call does: shows the wrapper's message (when reports are on), or only
    /// answers FALSE, for a caller to whom the failure is an answer. Chosen per call, so that a
    /// quiet call never silences another thread's.
    enum class OnFailure
    {
        Report,
        Quiet,
    };

    /// Binds the four entries (the first missing one unloads the library), then registers the
    /// two macro pin pseudo-blocks; TRUE only when both registrations succeed.
    bool Load(const std::string& path) override;
    void Unload() override;
    bool Init(SVersionDll* version) override;
    /// Nothing and 0 when reports are off; else the code's text under "...(erreur n° DC41_%d)".
    int ReportError(int result, unsigned additionalTextId) override;

    /// Copies the description of a block type; gives FALSE when it is unknown.
    bool GetLogicModel(u16 type, SModeleLogique* model, OnFailure onFailure = OnFailure::Report);
    bool AddLogicModel(u16 type, const SModeleLogique* model);
    /// TRUE also when the type was not registered.
    bool RemoveLogicModel(u16 type);

    bool AddControllerModel(u8 key, const SModeleControleur* model);
    bool GetControllerModel(u8 key, SModeleControleur* model,
                            OnFailure onFailure = OnFailure::Report);
    bool RemoveControllerModel(u8 key, OnFailure onFailure = OnFailure::Report);
    /// Registers an extension model under its key and its 8-byte reference.
    bool AddExtensionModel(u8 key, const SModeleExtension* model);
    bool AddPerformanceTable(u8 key, const SModelePerf* table);

    /// The description of a macro pin pseudo-block as it is registered: all zero except the
    /// type, one input "I1L" of that data type, the output flag and the last value.
    static std::unique_ptr<SModeleLogique> MakeMacroPinModel(u16 type, u32 inputDataType);

protected:
    /// The loader and the monitoring library receive its handle under the loader lock.
    bool SharesHandleWithLoader() const override { return true; }

private:
    /// The result of a registration call: FALSE unless 0, and then reported unless quiet.
    bool Conclude(int result, OnFailure onFailure = OnFailure::Report);

    ModLogLogicEntry m_logicEntry = nullptr;
    ModLogControllerEntry m_controllerEntry = nullptr;
    ModLogExtensionEntry m_extensionEntry = nullptr;
    ModLogPerfEntry m_perfEntry = nullptr;
};

/// The program's logic model library.
extern CDllDC41 g_DllModLog;
