#pragma once

#include "shared/ModLogEntries.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

/// Finds the block model of an opcode, null when it is not registered.
using LayoutModelLookup = std::function<const SModeleLogique*(uint16_t type)>;

/// The block models of one loader call, asked once each from the logic model library
/// (J9DC41_MODELE_LOGIQUE command 4) and kept for the rest of the call.
class CLoaderModels
{
public:
    explicit CLoaderModels(ModLogLogicEntry logic) : m_logic(logic) {}

    const SModeleLogique* Find(uint16_t type);
    LayoutModelLookup Lookup()
    {
        return [this](uint16_t type) { return Find(type); };
    }

private:
    ModLogLogicEntry m_logic;
    std::map<uint16_t, std::unique_ptr<SModeleLogique>> m_models; ///< null: not registered
};
