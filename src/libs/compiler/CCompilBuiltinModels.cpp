/*
 * Holds descriptions in an array indexed by type, for one library at a time, with both methods
 * working under the same mutex. Find answers only for the module and entry last recorded by Keep.
 */
#include "libs/compiler/CCompilBuiltinModels.h"

CCompilBuiltinModels& CCompilBuiltinModels::Shared()
{
    static CCompilBuiltinModels models;
    return models;
}

std::shared_ptr<const SModeleLogique>
CCompilBuiltinModels::Find(void* module, ModLogLogicEntry entry, uint16_t type)
{
    std::lock_guard lock(m_lock);
    if (module != m_module || entry != m_entry || type > kLastBuiltinType)
        return nullptr;
    return m_models[type];
}

void CCompilBuiltinModels::Keep(void* module, ModLogLogicEntry entry, uint16_t type,
                                std::shared_ptr<const SModeleLogique> model)
{
    if (model == nullptr || type > kLastBuiltinType)
        return;
    std::lock_guard lock(m_lock);
    if (module != m_module || entry != m_entry)
    {
        // Emptied before the new identity is recorded, so no description of the former library can
        // be found under it.
        m_models.fill(nullptr);
        m_module = module;
        m_entry = entry;
    }
    m_models[type] = std::move(model);
}
