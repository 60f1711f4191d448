#pragma once

#include "shared/ModLogEntries.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

/// The built-in block descriptions read from the last logic model library compiled against,
/// kept from one compile to the next: the library registers them when it is loaded and never
/// changes them (it refuses to add or remove a built-in type), so each is read once per library
/// instead of once per compile. A library is known by its module handle and the address of its
/// block description entry; another library drops what was kept. Descriptions of the types
/// above the built-ins can change between compiles and are never kept here.
class CCompilBuiltinModels
{
public:
    /// The one set of the process, shared by the compiles of every thread.
    static CCompilBuiltinModels& Shared();

    /// The kept description of a built-in type of that library; null when none is kept.
    std::shared_ptr<const SModeleLogique> Find(void* module, ModLogLogicEntry entry, uint16_t type);
    /// Keeps the description of a built-in type read from that library (a type above the
    /// built-ins is not kept).
    void Keep(void* module, ModLogLogicEntry entry, uint16_t type,
              std::shared_ptr<const SModeleLogique> model);

private:
    std::mutex m_lock;
    void* m_module = nullptr;
    ModLogLogicEntry m_entry = nullptr;
    std::array<std::shared_ptr<const SModeleLogique>, kLastBuiltinType + 1> m_models;
};
