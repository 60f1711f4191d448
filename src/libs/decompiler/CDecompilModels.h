#pragma once

#include "shared/ModLogEntries.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

/// The decompiler's access to the logic model library through the module handle it is given:
/// the block description entry bound by name on every call, each description fetched once per
/// type for the rest of the call.
class CDecompilModels
{
public:
    explicit CDecompilModels(void* module) : m_module(module) {}

    /// False when there is no module or it has no block description entry.
    bool Bind();
    /// The description of a block type; null when the library does not know it or when its
    /// counts exceed the tables of a block record.
    const SModeleLogique* Find(uint16_t type);

private:
    void* m_module;
    ModLogLogicEntry m_logic = nullptr;
    std::unordered_map<uint16_t, std::unique_ptr<SModeleLogique>> m_models;
};
