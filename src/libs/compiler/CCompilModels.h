#pragma once

#include "shared/ModLogEntries.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

/// The compiler's access to the logic model library, reached only through the module handle
/// it is given: the entries bound by name on every call, and the block descriptions fetched
/// once per type for the rest of the call (the built-in ones once per library, see
/// CCompilBuiltinModels).
class CCompilModels
{
public:
    explicit CCompilModels(void* module) : m_module(module) {}

    /// Binds the block description entry alone: 0, or COMPIL_ERR_MODELE_LOGIQUE.
    int BindLogic();
    /// Binds the four entries in order: 0, or the code of the first one missing (10, 20, 21,
    /// 30).
    int BindAll();

    /// The description of a block type; null with COMPIL_ERR_MODELE_LOGIQUE in `result` when
    /// the library does not know the type, with COMPIL_ERR_CAPACITE when its counts exceed the
    /// description's tables (and the instruction record's).
    const SModeleLogique* Find(uint16_t type, int& result);

    ModLogPerfEntry PerfEntry() const { return m_perf; }

private:
    void* m_module;
    ModLogLogicEntry m_logic = nullptr;
    ModLogControllerEntry m_controller = nullptr;
    ModLogExtensionEntry m_extension = nullptr;
    ModLogPerfEntry m_perf = nullptr;
    std::unordered_map<uint16_t, std::shared_ptr<const SModeleLogique>> m_models;
};
